// Download, upload and the fax-country check against the simulated device. What the device
// receives is compared with the sample image's own hand-written records, never with bytes made
// by the program's record code.
#include "link_session_fixture.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include "device/record_stream.h"
#include "support/device_setting_row_ids.h"
#include "support/sim_device_fixture.h"

using linktest::Bytes;
using linktest::LinkFixture;
using qnk::usb::SimBytes;
using qnk::usb::SimFault;
using qnk::usb::SimFaultStep;
using qnk::usb::SimImage;
using qnk::usb::SimRecord;
using qnk::usb::SimReplyKind;

namespace {

using qnk::test::kDeviceSettingRowIds;

std::vector<std::uint32_t> Range(std::uint32_t first, std::uint32_t count)
{
    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

// The dial records in upload order: address book, speed dials, destinations, groups.
std::vector<std::uint32_t> DialUploadIds()
{
    std::vector<std::uint32_t> ids = Range(0x13000, 20);
    for (const auto& part : {Range(0x12050, 220), Range(0x1212C, 30), Range(0x12000, 20)})
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// The image's own records for these ids, in this order.
std::vector<SimRecord> ImageRecords(const SimImage& image, const std::vector<std::uint32_t>& ids)
{
    std::vector<SimRecord> records;
    for (std::uint32_t id : ids) {
        const SimBytes* data = image.Find(id);
        EXPECT_NE(data, nullptr) << std::hex << "the sample image lacks 0x" << id;
        records.push_back({id, data ? *data : SimBytes{}});
    }
    return records;
}

const SimRecord kEndOfUpload{0x21001, {1, 0}};

// What a service-man upload of the sample device's own data sends (tray 2, no tray 3): the dial
// records, then the rows but the fax country, the clock and tray 3's paper size (always left out)
// and the rows of tray 3, then the energy-save flag and the end.
std::vector<SimRecord> ServiceManUploadOfTheImage(const SimImage& image)
{
    const std::uint32_t leftOut[] = {0x10600, 0x10608, 0x10107, 0x1090B, 0x1010B};
    std::vector<std::uint32_t> ids = DialUploadIds();
    for (std::uint32_t id : kDeviceSettingRowIds) {
        if (std::find(std::begin(leftOut), std::end(leftOut), id) == std::end(leftOut))
            ids.push_back(id);
    }
    std::vector<SimRecord> expected = ImageRecords(image, ids);
    expected.push_back({0x20014, {0}});
    expected.push_back(kEndOfUpload);
    return expected;
}

// The device item rows as text.
std::string DeviceRowsText()
{
    std::ostringstream out;
    for (const DeviceItem& row : g_DeviceItemTable)
        out << row.id << ':' << row.width << ',' << row.value << ',' << row.data.size() << ' ';
    return out.str();
}

// ---- download -------------------------------------------------------------------------------

using LinkDownloadTest = LinkFixture;

TEST_F(LinkDownloadTest, AsksForEveryRecordInTwoRequestsAndFillsTheProgram)
{
    ConnectedLink();
    EXPECT_EQ(RunCommand(LinkOperation::Download), QNK_OK);

    const auto requests = m_firmware->ReadRequests();
    ASSERT_EQ(requests.size(), 2u);
    std::vector<std::uint32_t> first = Range(0x13000, 20);
    for (const auto& part : {Range(0x12050, 220), Range(0x12000, 20)})
        first.insert(first.end(), part.begin(), part.end());
    first.insert(first.end(), std::begin(kDeviceSettingRowIds), std::end(kDeviceSettingRowIds));
    EXPECT_EQ(requests[0], first);
    ASSERT_EQ(requests[1].size(), 164u);
    EXPECT_EQ(std::vector<std::uint32_t>(requests[1].begin(), requests[1].begin() + 30), Range(0x1212C, 30));
    for (std::size_t i = 0; i < kCounterRowCount; ++i)
        EXPECT_EQ(requests[1][30 + i], g_CounterTable[i].recordId) << i;
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i)
        EXPECT_EQ(requests[1][30 + kCounterRowCount + i], g_MachineInfoTable[i].infoCode) << i;
    EXPECT_EQ(requests[1][162], 0x20014u);
    EXPECT_EQ(requests[1][163], 0x21002u);
    EXPECT_EQ(m_firmware->Counters().statusQueries, 1u);  // asked once, before the requests

    EXPECT_EQ(Link().Dials().m_vecSpeedDial.size(), std::size(qnk::usb::sample::kSpeedDialNumbers));
    EXPECT_EQ(Link().Dials().m_vecGroupDial.size(), std::size(qnk::usb::sample::kGroupNumbers));
    EXPECT_EQ(Link().Dials().m_vecFavorite.size(), std::size(qnk::usb::sample::kFavoriteSlots));
    ASSERT_EQ(Link().Dials().m_vecServerDest.size(), std::size(qnk::usb::sample::kServerDestNumbers));
    EXPECT_EQ(Link().Dials().m_vecServerDest[0].m_strAddress, QStringLiteral("192.168.1.20"));
    EXPECT_STREQ(Link().Dials().m_vecSpeedDial.back().m_szName, "Helpdesk");
    EXPECT_EQ(GetSettingInt(QStringLiteral("ADMINSTRATOR_NO_DLG"), QStringLiteral("ADMINSTRATOR_NO")), 123456);
    EXPECT_EQ(GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET")), 39);
    EXPECT_EQ(GetSettingString(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("MACHINE_DEVICE_NAME_EDT")),
              QStringLiteral("MFP-Sales-2F"));
    for (const CounterItem& row : g_CounterTable) {
        if (row.recordId == 0x2050E) {
            EXPECT_EQ(row.countText, QStringLiteral("2745"));  // both rows that carry it
        }
    }
    EXPECT_EQ(theApp.m_bHasTray2, 1);
    EXPECT_EQ(theApp.m_bHasTray3, 0);
    // One pause after each reply.
    EXPECT_EQ(m_commandClock.totalSlept(), std::chrono::milliseconds(2000));
    EXPECT_TRUE(m_boxes.records().empty());
}

TEST_F(LinkDownloadTest, RepliesSplitOverManyReadsGiveTheSameData)
{
    ConnectedLink();
    ASSERT_EQ(DownloadAndCommit(), QNK_OK);
    const std::string whole = linktest::LinkDataText(Link());
    const std::string settings = linktest::SettingTablesText();

    Link().Dials().m_vecSpeedDial.clear();
    ResetSettingTablesToDefaults();
    m_firmware->SetReadPieceSize(7);
    ASSERT_EQ(DownloadAndCommit(), QNK_OK);
    EXPECT_EQ(linktest::LinkDataText(Link()), whole);
    EXPECT_EQ(linktest::SettingTablesText(), settings);
}

TEST_F(LinkDownloadTest, ADeviceWithoutRegistrationsEmptiesAllFourLists)
{
    ConnectedLink();
    ASSERT_EQ(DownloadAndCommit(), QNK_OK);
    ASSERT_FALSE(Link().Dials().m_vecServerDest.empty());
    m_firmware->SetImage(qnk::usb::EmptyDialsDeviceImage());
    ASSERT_EQ(DownloadAndCommit(), QNK_OK);
    EXPECT_TRUE(Link().Dials().m_vecSpeedDial.empty());
    EXPECT_TRUE(Link().Dials().m_vecGroupDial.empty());
    EXPECT_TRUE(Link().Dials().m_vecFavorite.empty());
    EXPECT_TRUE(Link().Dials().m_vecServerDest.empty());
}

// The command reads and changes nothing of the program's: the user-interface thread takes over
// what it read once it is over, and makes the information texts from its text table then.
TEST_F(LinkDownloadTest, WhatItReadReachesTheProgramOnlyWhenCommitted)
{
    ConnectedLink();
    const std::string data = linktest::LinkDataText(Link());
    const std::string settings = linktest::SettingTablesText();
    const std::string rows = DeviceRowsText();
    ClearStringTableForTest();  // each information text looked up is then a box

    ASSERT_EQ(Link().RunCommand(LinkOperation::Download,
                                [&](const CUsbLink::CommandWork& work) {
                                    const QnkResult result = work();
                                    EXPECT_EQ(linktest::LinkDataText(Link()), data);
                                    EXPECT_EQ(linktest::SettingTablesText(), settings);
                                    EXPECT_EQ(DeviceRowsText(), rows);
                                    EXPECT_TRUE(m_boxes.records().empty());
                                    return result;
                                }),
              QNK_OK);
    EXPECT_FALSE(m_boxes.records().empty());
    EXPECT_NE(DeviceRowsText(), rows);
    EXPECT_NE(linktest::SettingTablesText(), settings);
    EXPECT_NE(linktest::LinkDataText(Link()), data);
    EXPECT_EQ(Link().Dials().m_vecSpeedDial.size(), std::size(qnk::usb::sample::kSpeedDialNumbers));
    EXPECT_EQ(Link().Dials().m_vecServerDest.size(), std::size(qnk::usb::sample::kServerDestNumbers));
    EXPECT_EQ(GetSettingInt(QStringLiteral("ADMINSTRATOR_NO_DLG"), QStringLiteral("ADMINSTRATOR_NO")), 123456);
    EXPECT_EQ(theApp.m_bHasTray2, 1);
    // A result is taken over once.
    DownloadResult read;
    ASSERT_EQ(Link().Download(read), QNK_OK);
    ASSERT_EQ(Link().CommitDownload(read), QNK_OK);
    Link().Dials().m_vecSpeedDial.clear();
    ASSERT_EQ(Link().CommitDownload(read), QNK_OK);
    EXPECT_TRUE(Link().Dials().m_vecSpeedDial.empty());
}

// ---- bad replies ----------------------------------------------------------------------------

class LinkBadReplyTest : public LinkFixture {
protected:
    // State a failed download must leave alone: a list entry and a setting the device would
    // replace, and a switch block of its own.
    void GiveTheProgramData()
    {
        CSpeedDialEntry marker;
        marker.m_nNumber = 200;
        std::snprintf(marker.m_szName, sizeof marker.m_szName, "%s", "Kept");
        Link().Dials().m_vecSpeedDial.assign(1, marker);
        Link().Dials().m_vecServerDest.assign(1, CServerDestEntry{});
        Link().Dials().m_vecServerDest[0].m_nNumber = 240;
        SetSettingInt(QStringLiteral("LCD_CONSTRAST_SET_DLG"), QStringLiteral("LCD_CONTRAST_VALUE"), 4);
        theApp.m_abySwitch[10] = 0;
    }
};

// Replies framed as the device frames them: {0x202, n} and n body bytes.
SimBytes Reply(const SimBytes& body)
{
    return qnk::test::LinkMessage(0x202, body);
}

TEST_F(LinkBadReplyTest, AnyBadReplyOfEitherRequestChangesNothing)
{
    SimBytes overrun = qnk::test::RecordStream({{0x10005, {1}}});
    overrun.insert(overrun.end(), {0x06, 0x00, 0x01, 0x00, 100, 0, 0, 0, 1, 2, 3});  // 100 announced, 3 there
    SimBytes cutHeader = qnk::test::RecordStream({{0x10005, {1}}});
    cutHeader.insert(cutHeader.end(), {0x06, 0x00, 0x01});

    // A reply longer than its request can bring is the device's fault, and one that stops coming
    // is a device that did not answer in time: each is told, and the session ends.
    const QString machine = QStringLiteral("Machine problem");
    const QString timeOut = QStringLiteral("Time out");
    struct Case {
        const char* what;
        SimFaultStep fault;
        QString told = {};  // empty: the command's own failure, for the window to show
    };
    const Case cases[] = {
        {"half a reply header", {SimFault::Truncate, 4, {}}, timeOut},
        {"body cut short", {SimFault::Truncate, 8 + 100, {}}, timeOut},
        {"oversized length", {SimFault::AnnounceLength, 0xFFFFFFF0u, {}}, machine},
        {"length past all the request can bring", {SimFault::AnnounceLength, 400000, {}}, machine},
        {"length past the body", {SimFault::Replace, 0, qnk::test::LeWords({0x202, 100})}, timeOut},
        {"length ending inside a record", {SimFault::AnnounceLength, 13, {}}},
        // Noise whose length word announces far more than the request can bring.
        {"garbage", {SimFault::Garbage, 64, {}}, machine},
        {"more garbage", {SimFault::Garbage, 3000, {}}, machine},
        {"record past the end", {SimFault::Replace, 0, Reply(overrun)}},
        {"record header cut off", {SimFault::Replace, 0, Reply(cutHeader)}},
        {"no reply at all", {SimFault::Silence, 0, {}}, timeOut},
    };
    for (int request = 0; request < 2; ++request) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "request " << request + 1 << ": " << c.what);
            m_firmware->ClearFaults();
            ConnectedLink();
            GiveTheProgramData();
            const std::string data = linktest::LinkDataText(Link());
            const std::string settings = linktest::SettingTablesText();
            if (request == 1)
                m_firmware->QueueFault(SimReplyKind::Read, {});  // the first reply goes through
            m_firmware->QueueFault(SimReplyKind::Read, c.fault);

            EXPECT_EQ(RunCommand(LinkOperation::Download), c.told.isEmpty() ? LINK_E_TRANSFER : LINK_E_REPORTED);

            EXPECT_EQ(linktest::LinkDataText(Link()), data);
            EXPECT_EQ(linktest::SettingTablesText(), settings);
            // A failed transfer keeps the session.
            EXPECT_EQ(Link().IsConnected(), c.told.isEmpty());
            EXPECT_EQ(BoxTexts(), c.told.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.told});
            m_boxes.clear();
            // Each reply is read as it comes: a bad first one ends the download at once.
            EXPECT_EQ(m_firmware->ReadRequests().size(), request == 0 ? 1u : 2u);
        }
    }
}

// A reply of no records is a device that holds none of what was asked, not a broken reply: the
// download succeeds, the empty reply replaces nothing and the other reply is applied as usual.
TEST_F(LinkBadReplyTest, AnEmptyReplyChangesNothingAndTheOtherIsApplied)
{
    for (int emptyRequest = 0; emptyRequest < 3; ++emptyRequest) {  // the first, the second, both
        SCOPED_TRACE(emptyRequest);
        ConnectedLink();
        GiveTheProgramData();
        const std::string settings = linktest::SettingTablesText();
        const SimFaultStep empty{SimFault::Replace, 0, Reply({})};
        m_firmware->QueueFault(SimReplyKind::Read, emptyRequest == 1 ? SimFaultStep{} : empty);
        m_firmware->QueueFault(SimReplyKind::Read, emptyRequest == 0 ? SimFaultStep{} : empty);

        EXPECT_EQ(RunCommand(LinkOperation::Download), QNK_OK);

        const bool firstApplied = emptyRequest == 1;
        const bool secondApplied = emptyRequest == 0;
        // The marker speed dial stays only while the first reply is the empty one.
        ASSERT_FALSE(Link().Dials().m_vecSpeedDial.empty());
        EXPECT_EQ(Link().Dials().m_vecSpeedDial.size() == 1 && Link().Dials().m_vecSpeedDial[0].m_nNumber == 200, !firstApplied);
        EXPECT_EQ(linktest::SettingTablesText() == settings, !firstApplied);
        ASSERT_FALSE(Link().Dials().m_vecServerDest.empty());
        EXPECT_EQ(Link().Dials().m_vecServerDest.size() == 1 && Link().Dials().m_vecServerDest[0].m_nNumber == 240, !secondApplied);
        EXPECT_TRUE(Link().IsConnected());
        Link().Disconnect();
    }
}

TEST_F(LinkBadReplyTest, BadFaxCountryRepliesRefuseTheUploadAndKeepTheTrays)
{
    theApp.m_dwState |= STATE_SERVICE_MAN;
    struct Case {
        const char* what;
        SimFaultStep fault;
        QnkResult result = LINK_E_TRANSFER;
    };
    const Case cases[] = {
        // A reply that stops coming is a device that did not answer in time, told by the command.
        {"body cut short", {SimFault::Truncate, 20, {}}, LINK_E_REPORTED},
        // More than the two records asked for can be: the device's fault, told by the command.
        {"oversized length", {SimFault::AnnounceLength, 0x7FFFFFFF, {}}, LINK_E_REPORTED},
        {"one byte more than the two records can be", {SimFault::AnnounceLength, (8 + 8) + (8 + 65) + 1, {}}, LINK_E_REPORTED},
        {"as long as the two records can be, past the body", {SimFault::AnnounceLength, (8 + 8) + (8 + 65), {}}, LINK_E_REPORTED},
        {"garbage", {SimFault::Garbage, 50, {}}, LINK_E_REPORTED},
    };
    SimBytes bothTrays = *m_firmware->ImageCopy().Find(DEVICE_INFO_RECORD);
    bothTrays[1] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_firmware->ClearFaults();
        // A device with both trays, checked once: a bad reply that cleared a tray would show.
        m_firmware->SetRecord(DEVICE_INFO_RECORD, bothTrays);
        ConnectedLink();
        ASSERT_EQ(DownloadAndCommit(), QNK_OK);
        ASSERT_EQ(CheckHeldFaxCountry(), QNK_OK);
        ASSERT_EQ(Link().TrayFlags().m_bHasTray2, 1);
        ASSERT_EQ(Link().TrayFlags().m_bHasTray3, 1);
        m_firmware->ClearRecordings();
        m_firmware->QueueFault(SimReplyKind::Read, c.fault);

        EXPECT_EQ(RunCommand(LinkOperation::Upload), c.result);

        EXPECT_EQ(m_firmware->Counters().writes, 0u);
        EXPECT_EQ(Link().TrayFlags().m_bHasTray2, 1);
        EXPECT_EQ(Link().TrayFlags().m_bHasTray3, 1);
    }
}

// ---- upload ---------------------------------------------------------------------------------

using LinkUploadTest = LinkFixture;

TEST_F(LinkUploadTest, RoundTripSendsBackTheDialRecordsAndTheEndRecord)
{
    const SimImage image = m_firmware->ImageCopy();
    ConnectedLink();
    ASSERT_EQ(RunCommand(LinkOperation::Download), QNK_OK);
    m_firmware->ClearRecordings();

    ASSERT_EQ(RunCommand(LinkOperation::Upload), QNK_OK);

    std::vector<SimRecord> expected = ImageRecords(image, DialUploadIds());
    expected.push_back(kEndOfUpload);
    const auto payloads = m_firmware->WritePayloads();
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], qnk::test::RecordStream(expected));
    // No status question and no fax-country check outside service-man mode.
    EXPECT_EQ(m_firmware->Counters().statusQueries, 0u);
    EXPECT_TRUE(m_firmware->ReadRequests().empty());
    // The header on its own, then the stream in packets of 64 bytes.
    EXPECT_EQ(m_firmware->Counters().writeTransfers, 1 + (payloads[0].size() + 63) / 64);
    EXPECT_EQ(m_commandClock.totalSlept(), std::chrono::milliseconds(2000 + 5000));
}

TEST_F(LinkUploadTest, ServiceManRoundTripSendsTheSettingRowsTheDeviceMayTake)
{
    const SimImage image = m_firmware->ImageCopy();
    ConnectedLink();
    ASSERT_EQ(RunCommand(LinkOperation::Download), QNK_OK);
    theApp.m_dwState |= STATE_SERVICE_MAN;
    m_firmware->ClearRecordings();

    ASSERT_EQ(RunCommand(LinkOperation::Upload), QNK_OK);

    EXPECT_EQ(m_firmware->ReadRequests(), (std::vector<std::vector<std::uint32_t>>{{0x10600, 0x21002}}));
    EXPECT_EQ(Link().TrayFlags().m_bHasTray2, 1);  // the sample device has tray 2 and no tray 3
    EXPECT_EQ(Link().TrayFlags().m_bHasTray3, 0);
    const std::vector<SimRecord> expected = ServiceManUploadOfTheImage(image);

    const auto payloads = m_firmware->WritePayloads();
    ASSERT_EQ(payloads.size(), 1u);
    std::vector<SimRecord> sent;
    ASSERT_TRUE(qnk::test::SplitRecordStream(payloads[0], &sent));
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], expected[i]) << std::hex << "record 0x" << expected[i].id;
    // Status, fax-country check (with its pause), then the upload (with its pause).
    EXPECT_EQ(m_firmware->Counters().statusQueries, 1u);
    EXPECT_EQ(m_commandClock.totalSlept(), std::chrono::milliseconds(2000 + 1000 + 5000));
}

// A number comes in as many bytes as the device likes: a counter, a setting and a machine
// information number of every width are read whole, the counter and the information shown whole
// (wider than any integer the program keeps), and the setting, left as it came, goes back to the
// device, and into a settings file, byte for byte; edited, it goes back in the width it came in.
TEST_F(LinkUploadTest, NumbersOfEveryWidthAreReadWholeAndGoBackAsTheyCame)
{
    constexpr std::uint32_t kCounter = 0x20500;  // total faces, the counter page's first line
    constexpr std::uint32_t kSetting = 0x10200;  // the administrator number
    constexpr std::uint32_t kMemory = 0x20907;   // the memory size, in MB
    const QString section = QStringLiteral("ADMINSTRATOR_NO_DLG");
    const QString key = QStringLiteral("ADMINSTRATOR_NO");
    const auto findRecord = [](const std::vector<SimRecord>& records, std::uint32_t id) -> std::optional<SimBytes> {
        for (const SimRecord& record : records) {
            if (record.id == id)
                return record.data;
        }
        return std::nullopt;
    };
    theApp.m_dwState |= STATE_SERVICE_MAN;
    for (const std::size_t width : {1u, 2u, 3u, 4u, 5u, 8u}) {
        SCOPED_TRACE(testing::Message() << width << " bytes");
        // Every byte set, the top one too, so that no byte can be dropped unseen.
        SimBytes number;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            number.push_back(static_cast<std::uint8_t>(0x81 + i));
            value |= static_cast<std::uint64_t>(0x81 + i) << (8 * i);
        }
        for (const std::uint32_t id : {kCounter, kSetting, kMemory})
            m_firmware->SetRecord(id, number);
        ConnectedLink();

        ASSERT_EQ(DownloadAndCommit(), QNK_OK);

        EXPECT_EQ(g_CounterTable[2].countText, QString::number(value));
        EXPECT_EQ(g_MachineInfoTable[4].firstText, QString::number(value) + QStringLiteral(" MB"));
        EXPECT_EQ(GetSettingInt(section, key), static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));

        m_firmware->ClearRecordings();
        ASSERT_EQ(RunCommand(LinkOperation::Upload), QNK_OK);
        std::optional<SimBytes> sent = findRecord(m_firmware->WrittenRecords(), kSetting);
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, number);
        std::vector<std::uint8_t> file;
        ASSERT_EQ(BuildSettingRecords(Link().Dials(), {}, RECORD_STREAM_SAVE, file), QNK_OK);
        std::vector<SimRecord> saved;
        ASSERT_TRUE(qnk::test::SplitRecordStream(file, &saved));
        const std::optional<SimBytes> kept = findRecord(saved, kSetting);
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, number);

        SetSettingInt(section, key, 7);
        m_firmware->ClearRecordings();
        ASSERT_EQ(RunCommand(LinkOperation::Upload), QNK_OK);
        sent = findRecord(m_firmware->WrittenRecords(), kSetting);
        ASSERT_TRUE(sent);
        SimBytes edited(width, 0);
        edited[0] = 7;
        EXPECT_EQ(*sent, edited);
        EXPECT_TRUE(m_boxes.records().empty());
        Link().Disconnect();
    }
}

// The device's fax country is the number of all its bytes: a wide record of the country held
// passes, one whose high bytes make it another country does not.
TEST_F(LinkUploadTest, AWideFaxCountryIsComparedWhole)
{
    ConnectedLink();
    ASSERT_EQ(DownloadAndCommit(), QNK_OK);
    const auto held = static_cast<std::uint8_t>(GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET")));
    m_firmware->SetRecord(0x10600, {held, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(CheckHeldFaxCountry(), QNK_OK);
    m_firmware->SetRecord(0x10600, {held, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(CheckHeldFaxCountry(), E_PTT_MISMATCH);
}

// The upload is built before the command: what changes in the program after that reaches
// neither the fax-country check nor the stream.
TEST_F(LinkUploadTest, SendsWhatWasBuiltBeforeTheCommand)
{
    const SimImage image = m_firmware->ImageCopy();
    ConnectedLink();
    ASSERT_EQ(RunCommand(LinkOperation::Download), QNK_OK);
    theApp.m_dwState |= STATE_SERVICE_MAN;
    ASSERT_EQ(Link().RunCommand(LinkOperation::Upload,
                                [&](const CUsbLink::CommandWork& work) {
                                    theApp.m_dwState &= ~STATE_SERVICE_MAN;
                                    theApp.m_bHasTray2 = 0;
                                    SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"),
                                                  40);
                                    SetSettingString(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAXNAME"),
                                                     QStringLiteral("Changed"));
                                    Link().Dials().m_vecSpeedDial.clear();
                                    m_firmware->ClearRecordings();
                                    return work();
                                }),
              QNK_OK);
    EXPECT_EQ(m_firmware->ReadRequests(), (std::vector<std::vector<std::uint32_t>>{{0x10600, 0x21002}}));
    const auto payloads = m_firmware->WritePayloads();
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0], qnk::test::RecordStream(ServiceManUploadOfTheImage(image)));
}

TEST_F(LinkUploadTest, ServiceManUploadIsRefusedWhenTheFaxCountryDiffers)
{
    ConnectedLink();
    ASSERT_EQ(RunCommand(LinkOperation::Download), QNK_OK);
    theApp.m_dwState |= STATE_SERVICE_MAN;
    SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"), 40);
    m_firmware->ClearRecordings();

    EXPECT_EQ(RunCommand(LinkOperation::Upload), E_PTT_MISMATCH);

    EXPECT_EQ(m_firmware->Counters().writes, 0u);
    EXPECT_TRUE(Link().IsConnected());
    EXPECT_TRUE(m_boxes.records().empty());  // the caller shows it
}

TEST_F(LinkUploadTest, FaxCountryCheckPassesWithoutACountryRecordAndReadsTheTrays)
{
    ConnectedLink();
    m_firmware->EraseRecord(0x10600);
    SimBytes info(65, 0);
    info[1] = 3;  // trays 2 and 3
    m_firmware->SetRecord(0x21002, info);
    EXPECT_EQ(CheckHeldFaxCountry(), QNK_OK);
    EXPECT_EQ(Link().TrayFlags().m_bHasTray2, 1);
    EXPECT_EQ(Link().TrayFlags().m_bHasTray3, 1);
    info[1] = 1;  // tray 1 only
    m_firmware->SetRecord(0x21002, info);
    EXPECT_EQ(CheckHeldFaxCountry(), QNK_OK);
    EXPECT_EQ(Link().TrayFlags().m_bHasTray2, 0);
    EXPECT_EQ(Link().TrayFlags().m_bHasTray3, 0);
}

TEST_F(LinkUploadTest, AnUploadWriteFailedByALostDeviceEndsTheSession)
{
    ConnectedLink();
    m_firmware->DropConnectionAfter(3, qnk::usb::UsbStatus::IoError);
    // The status exchange that follows the failed write finds the device gone.
    EXPECT_EQ(RunCommand(LinkOperation::Upload), LINK_E_REPORTED);
    EXPECT_FALSE(Link().IsConnected());
    EXPECT_EQ(m_commandClock.totalSlept(), std::chrono::milliseconds(0));  // no pause after a failure
}

// ---- transfer counts ------------------------------------------------------------------------

using TransferCountTest = LinkFixture;

TEST_F(TransferCountTest, FullDownloadAndUploadAgainstTheSimulatedDevice)
{
    ConnectedLink();
    ASSERT_EQ(DownloadAndCommit(), QNK_OK);
    const qnk::usb::SimCounters download = m_firmware->Counters();
    m_firmware->ClearRecordings();
    ASSERT_EQ(UploadNow(), QNK_OK);
    const qnk::usb::SimCounters upload = m_firmware->Counters();
    m_firmware->ClearRecordings();
    theApp.m_dwState |= STATE_SERVICE_MAN;
    ASSERT_EQ(RunCommand(LinkOperation::Upload), QNK_OK);
    const qnk::usb::SimCounters serviceUpload = m_firmware->Counters();

    const auto line = [](const char* what, const qnk::usb::SimCounters& c) {
        std::cout << "[transfers] " << what << ": " << c.writeTransfers << " writes (" << c.bytesWritten
                  << " bytes), " << c.readTransfers << " reads (" << c.bytesRead << " bytes), 64-byte packets\n";
    };
    line("download", download);
    line("upload", upload);
    line("service-man upload", serviceUpload);
    RecordProperty("download_writes", static_cast<int>(download.writeTransfers));
    RecordProperty("download_reads", static_cast<int>(download.readTransfers));
    RecordProperty("upload_writes", static_cast<int>(upload.writeTransfers));
    RecordProperty("service_upload_writes", static_cast<int>(serviceUpload.writeTransfers));

    // Status: 2 writes, 2 reads. Each request: its header and its packets; each reply: header
    // and body in one read each, as the simulated device hands over everything queued.
    EXPECT_EQ(download.readTransfers, 2u + 2u + 2u);
    EXPECT_EQ(download.writeTransfers, 2u + (1 + (377 * 8 + 63) / 64) + (1 + (164 * 8 + 63) / 64));
    EXPECT_EQ(upload.readTransfers, 0u);
    EXPECT_EQ(upload.writeTransfers, 1 + (upload.bytesWritten - 8 + 63) / 64);
}

}  // namespace
