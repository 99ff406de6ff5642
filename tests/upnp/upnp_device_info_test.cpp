// SPDX-License-Identifier: MIT
#include "upnp/manual_reset_event.h"
#include "upnp/root_description.h"
#include "upnp/upnp_device_info.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

using namespace Upnp;

TEST(UpnpDeviceInfo, CountTexts)
{
    EXPECT_EQ(ChildrenText(0), "No: Zero children");
    EXPECT_EQ(ChildrenText(1), "Yes: One child");
    EXPECT_EQ(ChildrenText(2), "Yes: 2 children");
    EXPECT_EQ(ChildrenText(12), "Yes: 12 children");
    // Services have no blank before the word, as the finder has always shown them.
    EXPECT_EQ(ServicesText(0), "No: Zero services");
    EXPECT_EQ(ServicesText(1), "Yes: One service");
    EXPECT_EQ(ServicesText(3), "Yes: 3services");
    EXPECT_EQ(ServicesText(4), "Yes: 4services");
    EXPECT_EQ(YesNo(true), "Yes");
    EXPECT_EQ(YesNo(false), "No");
}

TEST(UpnpDeviceInfo, KeptManufacturersAreCaseSensitive)
{
    for (const char* kept : {"AXIS", "AXIS Communications AB", "by AXIS", "Vivotek", "Vivotek Inc."})
        EXPECT_TRUE(IsKeptManufacturer(kept)) << kept;
    for (const char* dropped : {"Axis", "axis", "VIVOTEK", "vivotek", "Axis-less Storage Inc. vivotek-compatible", ""})
        EXPECT_FALSE(IsKeptManufacturer(dropped)) << dropped;
}

TEST(UpnpDeviceInfo, FieldsByIndexFollowTheNamedOrder)
{
    UpnpDeviceInfo info;
    std::set<const std::string*> seen;
    for (int i = 0; i < kUpnpFieldCount; ++i) {
        std::string* field = FieldAt(info, i);
        ASSERT_NE(field, nullptr) << i;
        EXPECT_TRUE(seen.insert(field).second) << "field " << i << " repeats";
        *field = std::string(kUpnpFieldNames[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(info.children, "children");
    EXPECT_EQ(info.icon_url, "icon_url");
    EXPECT_EQ(info.parent_device, "parent_device");
    EXPECT_EQ(info.services, "services");
    EXPECT_EQ(info.upc, "upc");
    EXPECT_EQ(FieldAt(info, -1), nullptr);
    EXPECT_EQ(FieldAt(info, kUpnpFieldCount), nullptr);
}

TEST(ManualResetEvent, StaysSetAndReleasesEveryWaiter)
{
    ManualResetEvent event;
    EXPECT_FALSE(event.isSet());
    EXPECT_FALSE(event.waitFor(std::chrono::milliseconds(1)));

    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            event.wait();
            ++woken;
        });
    event.set();
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(woken.load(), 4);
    // Manual reset: later waits return at once.
    EXPECT_TRUE(event.isSet());
    EXPECT_TRUE(event.waitFor(std::chrono::milliseconds(0)));
    event.wait();
}

TEST(UpnpDeviceInfo, LongTextsAreCutWithoutSplittingACharacter)
{
    std::string ascii(kUpnpTextLimit + 5, 'a');
    CutText(ascii);
    EXPECT_EQ(ascii.size(), kUpnpTextLimit);
    // "é" is two bytes; one straddling the limit goes whole.
    std::string accents = std::string(kUpnpTextLimit - 1, 'a') + "\xC3\xA9" + "b";
    CutText(accents);
    EXPECT_EQ(accents, std::string(kUpnpTextLimit - 1, 'a'));
    std::string euro = "\xE2\x82\xAC\xE2\x82\xAC"; // two three-byte signs
    CutText(euro, 4);
    EXPECT_EQ(euro, "\xE2\x82\xAC");
    std::string shortText = "Lobby";
    CutText(shortText, 5);
    EXPECT_EQ(shortText, "Lobby");
}

TEST(UpnpDeviceInfo, HostileDescriptionsAreRefusedOrCleaned)
{
    const std::string location = "http://10.0.0.7:80/description.xml";
    // Credentials out of the presentation URL, an overlong text cut.
    const std::string good = "<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\"><device>"
                             "<manufacturer>AXIS</manufacturer><modelDescription>" +
                             std::string(5000, 'd') +
                             "</modelDescription><UDN>uuid:cam</UDN>"
                             "<presentationURL>http://admin:secret@10.0.0.7/</presentationURL></device></root>";
    const std::optional<UpnpDeviceInfo> read = ReadRootDescription(nullptr, location, good, "uuid:usn");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->presentation_url, "http://10.0.0.7/");
    EXPECT_EQ(read->description.size(), kUpnpTextLimit);
    EXPECT_EQ(read->unique_device_name, "uuid:cam");
    // A URLBase with credentials hands them to every URL resolved on it.
    const std::string based = "<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\">"
                              "<URLBase>http://admin:secret@10.0.0.7:8080/</URLBase><device>"
                              "<manufacturer>AXIS</manufacturer><manufacturerURL>/maker</manufacturerURL>"
                              "<modelURL>model.html</modelURL><presentationURL>/</presentationURL><iconList><icon>"
                              "<mimetype>image/gif</mimetype><width>32</width><height>32</height><depth>8</depth>"
                              "<url>/icon.gif</url></icon></iconList></device></root>";
    const std::optional<UpnpDeviceInfo> fromBase = ReadRootDescription(nullptr, location, based, "uuid:usn");
    ASSERT_TRUE(fromBase);
    EXPECT_EQ(fromBase->icon_url, "http://10.0.0.7:8080/icon.gif");
    EXPECT_EQ(fromBase->manufacturer_url, "http://10.0.0.7:8080/maker");
    EXPECT_EQ(fromBase->model_url, "http://10.0.0.7:8080/model.html");
    EXPECT_EQ(fromBase->presentation_url, "http://10.0.0.7:8080/");
    // A bare DOCTYPE declares nothing: such a camera is still read.
    std::string bare = good;
    bare.insert(bare.find("<root"), "<!DOCTYPE root>");
    EXPECT_TRUE(ReadRootDescription(nullptr, location, bare, "uuid:usn"));
    // Entities that would expand a few bytes into gigabytes; no XML; no device.
    const std::string entities = "<?xml version=\"1.0\"?><!DOCTYPE root [<!ENTITY a \"aaaaaaaaaa\">"
                                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                 "<root><device><manufacturer>AXIS &b;</manufacturer></device></root>";
    EXPECT_FALSE(ReadRootDescription(nullptr, location, entities, "uuid:usn"));
    EXPECT_FALSE(ReadRootDescription(nullptr, location, "HTTP/1.1 200 OK", "uuid:usn"));
    EXPECT_FALSE(ReadRootDescription(nullptr, location, "<root><other/></root>", "uuid:usn"));
}
