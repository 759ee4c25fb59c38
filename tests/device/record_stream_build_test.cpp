// The upload and settings-file streams: which records, in which order, and what they hold.
#include "device/record_stream.h"

#include "device/device_item_table.h"
#include "record_test_util.h"
#include "support/device_setting_row_ids.h"

#include <algorithm>
#include <set>

namespace {

using rectest::Bytes;
using rectest::Data;
using rectest::Put;
using rectest::Record;
using rectest::Split;
using rectest::SplitRecord;

// Builds the upload and settings-file record streams from dial lists and the setting tables with
// BuildSettingRecords, splits the bytes back into records and checks their ids, order and
// contents. The fixture's Build runs one mode with given tray flags over m_lists, and Get looks a
// record up by id. Several tests first parse a received stream with ParseAndApply, so the rows
// built afterwards show what the parse left behind, such as a row's width. The last test builds,
// resets the tables, parses and builds again, and expects the same bytes. SetText and SetInt write
// one setting item, given Latin-1 section and key names.
void SetText(const char* section, const char* key, const QString& text)
{
    SetSettingString(QString::fromLatin1(section), QString::fromLatin1(key), text);
}
void SetInt(const char* section, const char* key, int value)
{
    SetSettingInt(QString::fromLatin1(section), QString::fromLatin1(key), value);
}

// The dial record ids in the order both modes write them, 290 in all: 20 from 0x13000, 220 from
// 0x12050, 30 from 0x1212C, then 20 from 0x12000.
std::vector<std::uint32_t> DialIdsInOrder()
{
    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 0; i < 20; ++i)
        ids.push_back(0x13000 + i);
    for (std::uint32_t i = 0; i < 220; ++i)
        ids.push_back(0x12050 + i);
    for (std::uint32_t i = 0; i < 30; ++i)
        ids.push_back(0x1212C + i);
    for (std::uint32_t i = 0; i < 20; ++i)
        ids.push_back(0x12000 + i);
    return ids;
}

// Record ids in stream order, so one EXPECT_EQ checks both which records came out and their order.
std::vector<std::uint32_t> Ids(const std::vector<SplitRecord>& records)
{
    std::vector<std::uint32_t> ids;
    for (const SplitRecord& record : records)
        ids.push_back(record.id);
    return ids;
}

using qnk::test::kDeviceSettingRowIds;

class RecordStreamBuildTest : public rectest::RecordFixture {
protected:
    // A failed build is reported but its bytes are still split, so the test goes on and shows what
    // it got.
    std::vector<SplitRecord> Build(int mode, LinkTrayFlags trays = {1, 1})
    {
        std::vector<std::uint8_t> stream;
        EXPECT_EQ(BuildSettingRecords(m_lists, trays, mode, stream), QNK_OK);
        return Split(stream);
    }
    // A missing id fails with the id in hex and yields a static empty record, so later checks
    // compare against empty data instead of reading through null.
    const SplitRecord& Get(const std::vector<SplitRecord>& records, std::uint32_t id)
    {
        const SplitRecord* record = rectest::FindRecord(records, id);
        static const SplitRecord none{0, {}};
        EXPECT_NE(record, nullptr) << std::hex << id;
        return record != nullptr ? *record : none;
    }
    DialLists m_lists;
};

TEST_F(RecordStreamBuildTest, UploadOutsideServiceManModeIsDialRecordsAndTheEnd)
{
    std::vector<std::uint8_t> stream;
    ASSERT_EQ(BuildSettingRecords(m_lists, {1, 1}, RECORD_STREAM_UPLOAD, stream), QNK_OK);
    // 20 + 220 empty records of 8 bytes, 30 destinations of 954, 20 groups of 160, the end of 10.
    EXPECT_EQ(stream.size(), 20u * 8 + 220u * 8 + 30u * 954 + 20u * 160 + 10);
    // The expected size above comes to 160 + 1760 + 28620 + 3200 + 10 = 33750 bytes.
    const std::vector<SplitRecord> records = Split(stream);
    std::vector<std::uint32_t> expected = DialIdsInOrder();
    // Without service-man mode no setting rows are written; the stream ends with 0x21001, whose
    // data is {1, 0}.
    expected.push_back(0x21001);
    EXPECT_EQ(Ids(records), expected);
    EXPECT_EQ(records.back().data, (Bytes{1, 0}));
}

TEST_F(RecordStreamBuildTest, SettingsFileHoldsEveryRowThenDeviceBlocksAndNoEnd)
{
    // Tray flags of {0, 0} still give every setting row in this mode; 0x21002 and 0x20014 follow,
    // and no 0x21001 ends the stream.
    const std::vector<SplitRecord> records = Build(RECORD_STREAM_SAVE, {0, 0});
    std::vector<std::uint32_t> expected = DialIdsInOrder();
    expected.insert(expected.end(), std::begin(kDeviceSettingRowIds), std::end(kDeviceSettingRowIds));
    expected.push_back(0x21002);
    expected.push_back(0x20014);
    EXPECT_EQ(Ids(records), expected);
    EXPECT_EQ(Get(records, 0x21002).data.size(), 65u);
    EXPECT_EQ(Get(records, 0x20014).data, (Bytes{0}));
    // 0x21000 carries the first 64 bytes of theApp.m_abySwitch.
    EXPECT_EQ(Get(records, 0x21000).data, Bytes(theApp.m_abySwitch, theApp.m_abySwitch + 64));
}

TEST_F(RecordStreamBuildTest, ServiceManUploadLeavesOutRowsByTrays)
{
    // Service-man mode is what puts setting rows into an upload.
    theApp.m_dwState |= STATE_SERVICE_MAN;
    // Rows never sent in a service-man upload, whatever the trays.
    const std::set<std::uint32_t> always = {0x10600, 0x10608, 0x10107};
    struct Case {
        const char* what;
        LinkTrayFlags link;
        int appTray2;
        int appTray3;
        int copyPriority;
        std::set<std::uint32_t> leftOut;
    };
    const Case cases[] = {
        {"tray 1 only", {0, 0}, 1, 1, 1, {0x10700, 0x1090A, 0x1090B, 0x10104, 0x1010A, 0x1010B}},
        {"download said no tray 2", {1, 1}, 0, 1, 1, {0x10700, 0x1090A, 0x1090B, 0x10104, 0x1010A, 0x1010B}},
        {"tray 2, no tray 3", {1, 0}, 1, 1, 1, {0x1090B, 0x1010B}},
        {"tray 2, no tray 3, priority 2", {1, 0}, 1, 1, 2, {0x1090B, 0x1010B, 0x10700}},
        {"all trays", {1, 1}, 1, 1, 2, {}},
    };
    // Either the link's flags or theApp saying there is no tray 2 drops the same six rows; tray 2
    // without tray 3 drops 0x1090B and 0x1010B, plus 0x10700 when copy priority is 2.
    for (const Case& c : cases) {
        theApp.m_bHasTray2 = c.appTray2;
        theApp.m_bHasTray3 = c.appTray3;
        SetInt("COPY_SET_DLG", "COPY1_PAPER_PRIORITY", c.copyPriority);
        const std::vector<SplitRecord> records = Build(RECORD_STREAM_UPLOAD, c.link);
        std::vector<std::uint32_t> expected = DialIdsInOrder();
        for (const std::uint32_t id : kDeviceSettingRowIds) {
            if (!always.count(id) && !c.leftOut.count(id))
                expected.push_back(id);
        }
        // A service-man upload ends with 0x20014 then 0x21001, and carries no 0x21002.
        expected.push_back(0x20014);
        expected.push_back(0x21001);
        EXPECT_EQ(Ids(records), expected) << c.what;
    }
}

TEST_F(RecordStreamBuildTest, IntegerRowsKeepTheWidthTheDeviceUsed)
{
    // The device sends 0x10005 two bytes wide and 0x10010 one byte wide; the build writes each
    // back at the width received.
    const Bytes received = rectest::Stream({Record(0x10005, {0x05, 0x01}), Record(0x10010, {0xFF})});
    DialLists lists;
    ASSERT_EQ(rectest::ParseAndApply(received.data(), lists, received.size()), QNK_OK);
    // -1 in a one-byte row goes out as 0xFF.
    SetInt("KEY_SPEED_SET_DLG", "KEY_SPEED_TIME_TO_START", -1);  // a 1-byte row
    const std::vector<SplitRecord> records = Build(RECORD_STREAM_SAVE);
    EXPECT_EQ(Get(records, 0x10005).data, (Bytes{0x05, 0x01}));
    EXPECT_EQ(Get(records, 0x10010).data, (Bytes{0xFF}));
    EXPECT_EQ(Get(records, 0x1000F).data, (Bytes{0xFF}));
    // Rows the device never sent keep the widths the build gives them: 4 bytes for 0x10200, 2 for
    // 0x10102.
    EXPECT_EQ(Get(records, 0x10200).data.size(), 4u);
    EXPECT_EQ(Get(records, 0x10102).data.size(), 2u);
    EXPECT_EQ(FindDeviceItem(0x10005)->width, 2u);
}

TEST_F(RecordStreamBuildTest, BufferLengthRowAlwaysFramesOneByte)
{
    // The device sent the length row 2 bytes wide; the row still goes out as one byte with a
    // header that says one byte, so the records after it stay in step.
    const Bytes received = Record(0x10605, {3, 0});
    DialLists lists;
    ASSERT_EQ(rectest::ParseAndApply(received.data(), lists, received.size()), QNK_OK);
    SetText("USER_SET_DLG", "USER_FAXNAME", QStringLiteral("Faxes"));
    const std::vector<SplitRecord> records = Build(RECORD_STREAM_SAVE);
    // The length row follows the text now held: "Faxes" gives 5, not the 3 received.
    EXPECT_EQ(Get(records, 0x10605).data, (Bytes{5}));
    EXPECT_EQ(Get(records, 0x10604).data, (Bytes{'F', 'a', 'x', 'e', 's'}));
}

TEST_F(RecordStreamBuildTest, TextRows)
{
    SetText("MACHINE_SET_DLG", "MACHINE_DEVICE_NAME_EDT", QString(200, QLatin1Char('m')));
    SetText("MACHINE_SET_DLG", "MACHINE_DEVICE_PLACE_EDT", QStringLiteral("Hall"));
    SetText("USER_SET_DLG", "USER_NAME", QString::fromUtf8("A\u00C4B"));
    SetText("COMMUNICATE_SET_DLG", "COMM_SET_PSTN_PBX", QStringLiteral("9"));
    const std::vector<SplitRecord> records = Build(RECORD_STREAM_SAVE);

    // 200 characters are cut to 127; byte 0 holds that length, so the row is 128 bytes.
    const Bytes& name = Get(records, 0x10013).data;
    ASSERT_EQ(name.size(), 128u);
    EXPECT_EQ(name[0], 127);
    EXPECT_EQ(name[127], 'm');
    // A short text fills the rest of the 128 bytes with zeros.
    Bytes place(128, 0);
    place[0] = 4;
    Put(place, 1, "Hall");
    EXPECT_EQ(Get(records, 0x10014).data, place);
    // The length counts device bytes: the three characters of "AÄB" make three bytes.
    EXPECT_EQ(Get(records, 0x10606).data, (Bytes{3}));
    EXPECT_EQ(Get(records, 0x10607).data, (Bytes{0x41, 0x0A, 0x42}));  // device character set
    // The PBX prefix has its own length row, 1 for "9".
    EXPECT_EQ(Get(records, 0x10505).data, (Bytes{1}));
    EXPECT_EQ(Get(records, 0x10504).data, (Bytes{'9'}));
}

TEST_F(RecordStreamBuildTest, StructureRows)
{
    SetInt("USER_SET_DLG", "USER_TIME_YEAR", 24);
    SetInt("USER_SET_DLG", "USER_TIME_MOUTH", 5);
    SetInt("USER_SET_DLG", "USER_TIME_DAY", 17);
    SetInt("USER_SET_DLG", "USER_TIME_HOUR", 9);
    SetInt("USER_SET_DLG", "USER_TIME_MINUTES", 30);
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODE", 1);
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", 22);
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME", 0);
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME", 6);
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME", 30);
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_PASS", 42);
    SetInt("FORWARD_LOCATION_DLG", "FAX_RX_OPE_FAX_EMAIL_MODE", 1);
    SetText("FORWARD_LOCATION_DLG", "FAX_RX_OPE_EMAIL_ADDRESS", QStringLiteral("0123"));
    std::vector<SplitRecord> records = Build(RECORD_STREAM_SAVE);

    // Year 24 goes out as 2024, little-endian 0xE8 0x07, then month, day, hour, minute and a zero
    // byte.
    EXPECT_EQ(Get(records, 0x10608).data, (Bytes{0xE8, 0x07, 5, 17, 9, 30, 0}));
    Bytes memoryRx = Data(12, {{2, 0x00}, {3, 0xB0}, {8, 0xC0}, {9, 0x33}, {10, 0xC0}, {11, 4}});
    // The pass number 42 goes in as the four digits "0042" from offset 4.
    Put(memoryRx, 4, "0042");
    EXPECT_EQ(Get(records, 0x10901).data, memoryRx);
    // An e-mail address made only of digits goes in the fax form.
    EXPECT_EQ(Get(records, 0x10906).data, Data(72, {{0, 2}, {1, 4}, {5, 0x10}, {6, 0x32}}));

    SetText("FORWARD_LOCATION_DLG", "FAX_RX_OPE_EMAIL_ADDRESS", QStringLiteral("a@b"));
    // A pass or start hour of -1 empties the memory-receive row to 12 zero bytes.
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_PASS", -1);
    SetInt("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", -1);
    records = Build(RECORD_STREAM_SAVE);
    // An address with other than digits goes in the e-mail form: the text from offset 6 and its
    // length of 3 at offset 1.
    Bytes email = Data(72, {{0, 1}, {1, 3}, {3, 0x0C}, {4, 1}});
    Put(email, 6, "a@b");
    EXPECT_EQ(Get(records, 0x10906).data, email);
    EXPECT_EQ(Get(records, 0x10901).data, Data(12, {}));
}

TEST_F(RecordStreamBuildTest, DeviceInformationGoesBackWithTrayAndByteFourSet)
{
    // Each byte is 0x40 plus its index, so any byte the build changes stands out; byte 1 starts at
    // 0.
    Bytes info(65, 0);
    for (std::size_t i = 0; i < info.size(); ++i)
        info[i] = static_cast<std::uint8_t>(0x40 + i);
    info[1] = 0;
    const Bytes received = Record(0x21002, info);
    DialLists lists;
    ASSERT_EQ(rectest::ParseAndApply(received.data(), lists, received.size()), QNK_OK);
    theApp.m_bHasTray2 = 1;
    theApp.m_bHasTray3 = 0;
    theApp.m_nEnergySaveFlag = 1;
    const std::vector<SplitRecord> records = Build(RECORD_STREAM_SAVE);
    Bytes expected = info;
    // With tray 2 and no tray 3, byte 1 goes back as 2.
    expected[1] = 2;
    expected[4] = 0;  // byte 4 was 0x44, so m_bDevInfoByte4 is 0
    EXPECT_EQ(Get(records, 0x21002).data, expected);
    // 0x20014 carries the energy-save flag.
    EXPECT_EQ(Get(records, 0x20014).data, (Bytes{1}));
}

TEST_F(RecordStreamBuildTest, SettingsFileRoundTripKeepsListsAndSettings)
{
    CSpeedDialEntry fax;
    fax.m_nNumber = 7;
    std::strcpy(fax.m_szName, "Fax");
    std::strcpy(fax.m_szAddress, "0123-45");
    fax.m_nBatchHour = 23;
    fax.m_nBatchMinute = 59;
    fax.m_wDate = 0x2C21;
    CSpeedDialEntry mail;
    mail.m_nNumber = 8;
    mail.m_nKind = 1;
    std::strcpy(mail.m_szAddress, "x@y.z");
    mail.m_wDate = 0x2C21;
    m_lists.m_vecSpeedDial = {fax, mail};
    CGroupDialEntry group;
    group.m_nNumber = 3;
    group.m_anMembers[0] = 8;
    group.m_wDate = 0x2C21;
    m_lists.m_vecGroupDial = {group};
    m_lists.m_vecFavorite = {CFavoriteEntry{2, 0, 3}};
    SetText("MACHINE_SET_DLG", "MACHINE_DEVICE_NAME_EDT", QString::fromUtf8("Caf\u00E9"));
    SetInt("SOUND_SET_DLG", "SOUND_CAUTION_HIGH", 1);

    std::vector<std::uint8_t> first;
    ASSERT_EQ(BuildSettingRecords(m_lists, {1, 1}, RECORD_STREAM_SAVE, first), QNK_OK);
    ResetSettingTablesToDefaults();
    DialLists read;
    // The tables are reset before parsing, so the name read back must come from the file and not
    // be left over from the build.
    ASSERT_EQ(rectest::ParseAndApply(first.data(), read, first.size()), QNK_OK);
    EXPECT_EQ(GetSettingString(QStringLiteral("MACHINE_SET_DLG"), QStringLiteral("MACHINE_DEVICE_NAME_EDT")),
              QString::fromUtf8("Caf\u00E9"));
    ASSERT_EQ(read.m_vecSpeedDial.size(), 2u);
    EXPECT_EQ(read.m_vecSpeedDial[0].m_nBatchHour, 23);
    // The mail entry's batch hour was never set and reads back as -1.
    EXPECT_EQ(read.m_vecSpeedDial[1].m_nBatchHour, -1);
    ASSERT_EQ(read.m_vecGroupDial.size(), 1u);
    // The group reads back with kind 1, though the test never set it.
    EXPECT_EQ(read.m_vecGroupDial[0].m_nKind, 1);

    // What was read builds the same bytes again.
    std::vector<std::uint8_t> second;
    ASSERT_EQ(BuildSettingRecords(read, {1, 1}, RECORD_STREAM_SAVE, second), QNK_OK);
    // Building from what was read gives the same bytes, so parse and build agree on every field
    // these lists and settings use.
    EXPECT_EQ(first, second);
}

}  // namespace
