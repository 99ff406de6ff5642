// SPDX-License-Identifier: MIT
#include "sim/upnp/camera_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace SimUpnp {

namespace {

constexpr int kMaxListed = 64; // services or embedded devices per camera
constexpr int kMaxModelDescriptionBytes = 200 * 1000 * 1000;
constexpr int kHugeModelDescriptionBytes = 150 * 1000 * 1000;

struct ServingName {
    const char* name;
    DescriptionServing serving;
};
constexpr ServingName kServingNames[] = {
    {"served", DescriptionServing::Served},
    {"silent", DescriptionServing::Silent},
    {"endless", DescriptionServing::Endless},
};

QString ServingText(DescriptionServing serving)
{
    for (const ServingName& s : kServingNames)
        if (s.serving == serving)
            return QLatin1String(s.name);
    return {};
}

using TextMember = std::optional<QString> CameraConfig::*;

struct TextKey {
    const char* key;
    TextMember member;
};

constexpr TextKey kTextKeys[] = {
    {"friendlyName", &CameraConfig::friendlyName},
    {"manufacturer", &CameraConfig::manufacturer},
    {"manufacturerUrl", &CameraConfig::manufacturerUrl},
    {"modelDescription", &CameraConfig::modelDescription},
    {"modelName", &CameraConfig::modelName},
    {"modelNumber", &CameraConfig::modelNumber},
    {"modelUrl", &CameraConfig::modelUrl},
    {"serialNumber", &CameraConfig::serialNumber},
    {"upc", &CameraConfig::upc},
    {"presentationUrl", &CameraConfig::presentationUrl},
};

bool ReadCount(const QJsonObject& object, const char* key, int& out, int low, int high, QString& error)
{
    if (!object.contains(QLatin1String(key)))
        return true;
    const QJsonValue value = object.value(QLatin1String(key));
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number != static_cast<int>(number) || number < low || number > high) {
        error = QStringLiteral("\"%1\" wants a whole number from %2 to %3").arg(QLatin1String(key)).arg(low).arg(high);
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

std::optional<CameraConfig> CameraFromJson(const QJsonObject& object, QString& error)
{
    static const QStringList known = [] {
        QStringList keys{QStringLiteral("preset"), QStringLiteral("udn"), QStringLiteral("deviceType"),
                         QStringLiteral("httpPort"), QStringLiteral("services"),
                         QStringLiteral("embeddedDevices"), QStringLiteral("icon"),
                         QStringLiteral("serving"), QStringLiteral("modelDescriptionBytes")};
        for (const TextKey& t : kTextKeys)
            keys << QLatin1String(t.key);
        return keys;
    }();
    for (const QString& key : object.keys()) {
        if (!known.contains(key)) {
            error = QStringLiteral("unknown camera key \"%1\"").arg(key);
            return std::nullopt;
        }
    }

    CameraConfig camera;
    if (object.contains(QLatin1String("preset"))) {
        const std::optional<CameraConfig> preset = PresetCamera(object.value(QLatin1String("preset")).toString());
        if (!preset) {
            error = QStringLiteral("unknown preset \"%1\" (%2)")
                        .arg(object.value(QLatin1String("preset")).toString(), PresetNames().join(QLatin1String(", ")));
            return std::nullopt;
        }
        camera = *preset;
    }
    for (const char* key : {"udn", "deviceType"}) {
        if (!object.contains(QLatin1String(key)))
            continue;
        if (!object.value(QLatin1String(key)).isString()) {
            error = QStringLiteral("\"%1\" wants a text").arg(QLatin1String(key));
            return std::nullopt;
        }
        (std::string_view(key) == "udn" ? camera.udn : camera.deviceType) = object.value(QLatin1String(key)).toString();
    }
    for (const TextKey& t : kTextKeys) {
        if (!object.contains(QLatin1String(t.key)))
            continue;
        const QJsonValue value = object.value(QLatin1String(t.key));
        if (value.isNull()) {
            camera.*t.member = std::nullopt;
        } else if (value.isString()) {
            camera.*t.member = value.toString();
        } else {
            error = QStringLiteral("\"%1\" wants a text or null").arg(QLatin1String(t.key));
            return std::nullopt;
        }
    }
    if (!ReadCount(object, "httpPort", camera.httpPort, 0, 65535, error) ||
        !ReadCount(object, "services", camera.services, 0, kMaxListed, error) ||
        !ReadCount(object, "embeddedDevices", camera.embeddedDevices, 0, kMaxListed, error) ||
        !ReadCount(object, "modelDescriptionBytes", camera.modelDescriptionBytes, 0, kMaxModelDescriptionBytes,
                   error))
        return std::nullopt;
    if (object.contains(QLatin1String("serving"))) {
        const QString wanted = object.value(QLatin1String("serving")).toString();
        bool known = false;
        for (const ServingName& s : kServingNames) {
            if (wanted == QLatin1String(s.name)) {
                camera.serving = s.serving;
                known = true;
            }
        }
        if (!known) {
            error = QStringLiteral("\"serving\" wants \"served\", \"silent\" or \"endless\"");
            return std::nullopt;
        }
    }
    if (object.contains(QLatin1String("icon"))) {
        if (!object.value(QLatin1String("icon")).isBool()) {
            error = QStringLiteral("\"icon\" wants true or false");
            return std::nullopt;
        }
        camera.icon = object.value(QLatin1String("icon")).toBool();
    }
    return camera;
}

} // namespace

namespace {

std::optional<CameraConfig> HostilePreset(const QString& name)
{
    if (!name.endsWith(QLatin1String("-description")) && name != QLatin1String("axis-credentials") &&
        name != QLatin1String("axis-ipv6") && name != QLatin1String("axis-empty-host"))
        return std::nullopt;
    CameraConfig camera = *PresetCamera(QStringLiteral("axis"));
    if (name == QLatin1String("silent-description"))
        camera.serving = DescriptionServing::Silent;
    else if (name == QLatin1String("endless-description"))
        camera.serving = DescriptionServing::Endless;
    else if (name == QLatin1String("huge-description"))
        camera.modelDescriptionBytes = kHugeModelDescriptionBytes;
    else if (name == QLatin1String("axis-credentials")) {
        camera.presentationUrl = QStringLiteral("http://admin:secret@{host}:{port}/index.html");
        camera.manufacturerUrl = QStringLiteral("http://admin:secret@maker.example/");
        camera.modelUrl = QStringLiteral("http://admin:secret@maker.example/model");
    }
    else if (name == QLatin1String("axis-ipv6"))
        camera.presentationUrl = QStringLiteral("http://[fe80::1]:{port}/index.html");
    else if (name == QLatin1String("axis-empty-host"))
        camera.presentationUrl = QStringLiteral("http:///index.html");
    else
        return std::nullopt;
    return camera;
}

} // namespace

QStringList PresetNames()
{
    return {QStringLiteral("axis"),
            QStringLiteral("vivotek"),
            QStringLiteral("other"),
            QStringLiteral("axis-port80"),
            QStringLiteral("silent-description"),
            QStringLiteral("endless-description"),
            QStringLiteral("huge-description"),
            QStringLiteral("axis-credentials"),
            QStringLiteral("axis-ipv6"),
            QStringLiteral("axis-empty-host")};
}

std::optional<CameraConfig> PresetCamera(const QString& name)
{
    // The hostile ones are AXIS cameras, so a search keeps them if it reads them.
    if (std::optional<CameraConfig> hostile = HostilePreset(name))
        return hostile;
    CameraConfig camera;
    camera.deviceType = QStringLiteral("urn:schemas-upnp-org:device:Basic:1");
    if (name == QLatin1String("axis") || name == QLatin1String("axis-port80")) {
        camera.friendlyName = QStringLiteral("AXIS 211 - 00408C123456");
        camera.manufacturer = QStringLiteral("AXIS");
        camera.manufacturerUrl = QStringLiteral("http://www.axis.com/");
        camera.modelDescription = QStringLiteral("AXIS 211 Network Camera");
        camera.modelName = QStringLiteral("AXIS 211");
        camera.modelNumber = QStringLiteral("211");
        camera.modelUrl = QStringLiteral("http://www.axis.com/products/cam_211");
        camera.serialNumber = QStringLiteral("00408C123456");
        camera.upc = QStringLiteral("123456789012");
        camera.services = 1;
        if (name == QLatin1String("axis-port80")) {
            camera.presentationUrl = QStringLiteral("http://{host}/index.html");
            camera.httpPort = 80;
        }
        return camera;
    }
    if (name == QLatin1String("vivotek")) {
        camera.friendlyName = QStringLiteral("Lobby (IP7137 front door)");
        camera.manufacturer = QStringLiteral("Vivotek");
        camera.manufacturerUrl = QStringLiteral("http://www.vivotek.com/");
        camera.modelDescription = QStringLiteral("Vivotek IP7137 Network Camera");
        camera.modelName = QStringLiteral("IP7137");
        camera.modelNumber = QStringLiteral("7137");
        camera.modelUrl = QStringLiteral("http://www.vivotek.com/ip7137/");
        camera.serialNumber = QStringLiteral("0002D1A1B2C3");
        camera.upc = QStringLiteral("000000000000");
        camera.services = 4;
        camera.embeddedDevices = 2;
        return camera;
    }
    if (name == QLatin1String("other")) {
        camera.deviceType = QStringLiteral("urn:schemas-upnp-org:device:MediaServer:1");
        camera.friendlyName = QStringLiteral("Basement NAS (media)");
        camera.manufacturer = QStringLiteral("Axis-less Storage Inc. vivotek-compatible");
        camera.modelDescription = QStringLiteral("A media server that is no camera");
        camera.modelName = QStringLiteral("NAS-1");
        camera.services = 2;
        camera.embeddedDevices = 1;
        return camera;
    }
    return std::nullopt;
}

std::optional<std::vector<CameraConfig>> CamerasFromJson(const QByteArray& json, QString& error)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = QStringLiteral("config is no JSON: %1 at %2").arg(parse.errorString()).arg(parse.offset);
        return std::nullopt;
    }
    const QJsonValue list = document.object().value(QLatin1String("cameras"));
    if (!document.isObject() || !list.isArray()) {
        error = QStringLiteral("config wants {\"cameras\": [...]}");
        return std::nullopt;
    }
    std::vector<CameraConfig> cameras;
    int index = 0;
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject()) {
            error = QStringLiteral("camera %1 is no object").arg(index);
            return std::nullopt;
        }
        std::optional<CameraConfig> camera = CameraFromJson(entry.toObject(), error);
        if (!camera) {
            error = QStringLiteral("camera %1: %2").arg(index).arg(error);
            return std::nullopt;
        }
        cameras.push_back(std::move(*camera));
        ++index;
    }
    return cameras;
}

QJsonObject CameraToJson(const CameraConfig& camera)
{
    QJsonObject object{{QStringLiteral("udn"), camera.udn},
                       {QStringLiteral("deviceType"), camera.deviceType},
                       {QStringLiteral("httpPort"), camera.httpPort},
                       {QStringLiteral("services"), camera.services},
                       {QStringLiteral("embeddedDevices"), camera.embeddedDevices},
                       {QStringLiteral("icon"), camera.icon},
                       {QStringLiteral("serving"), ServingText(camera.serving)},
                       {QStringLiteral("modelDescriptionBytes"), camera.modelDescriptionBytes}};
    for (const TextKey& t : kTextKeys) {
        const std::optional<QString>& value = camera.*t.member;
        object.insert(QLatin1String(t.key), value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
    }
    return object;
}

} // namespace SimUpnp
