// Parsing hand-written streams: what each record fills, and bad streams that change nothing.
#include "device/record_stream.h"

#include "device/device_item_table.h"
#include "record_test_util.h"

#include <cstring>
#include <functional>

#include "device/record_bytes.h"

namespace {

using rectest::Bytes;
using rectest::Data;
using rectest::Put;
using rectest::Record;
using rectest::Stream;

// Shorthands that turn the tests' ASCII section and key literals into the QString lookups of the
// setting store.
int Int(const char* section, const char* key) { return GetSettingInt(QString::fromLatin1(section), QString::fromLatin1(key)); }
QString Text(const char* section, const char* key)
{
    return GetSettingString(QString::fromLatin1(section), QString::fromLatin1(key));
}

// Indexes g_CounterTable without a bounds check; the tests read rows 29 and 30, which the single
// 0x2050E record fills.
const CounterItem& CounterRow(std::size_t row) { return g_CounterTable[row]; }
// Finds the first machine-information row whose infoCode matches and returns its first text.
const QString& InfoText(std::uint32_t code)
{
    for (const MachineInfoItem& row : g_MachineInfoTable) {
        if (row.infoCode == code)
            return row.firstText;
    }
    // An unknown code yields this empty static, so the reference stays valid and the comparison
    // fails instead of crashing.
    static const QString none;
    return none;
}

// Record lays out the first record's id little-endian in bytes 0 to 3, so overwriting them renames
// that record: 0x1024E writes 4E 02 01 00. One 16 MiB stream can then be reused under each id.
void SetFirstRecordId(Bytes& stream, std::uint32_t id)
{
    for (int i = 0; i < 4; ++i)
        stream[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id >> (8 * i));
}

// A 64-byte switch block with bit 0x10 of byte 63 set and a set bit in byte 4. The full-stream
// test expects dial mode 1 and byte 10 still zero.
Bytes SwitchBlockDialModeOne()
{
    Bytes block(64, 0);
    block[63] = 0x10;
    block[4] = 0x04;
    return block;
}

// The record id is 0x12050 + number - 1, so number 1 is 0x12050 and number 4 is 0x12053. Byte 0
// repeats the number.
Bytes FaxSpeedDial(std::uint8_t number)
{
    Bytes data = Data(120, {{0, number}, {1, 0x80}, {2, 6}, {3, 2}, {31, 0x21}});
    return Record(0x12050 + number - 1u, data);
}

// Byte 3 is the length of the text at offset 32: 3 for "a@b", which ends at byte 35 of 120. The
// bad-stream case that sets 20 in a 40-byte record runs past its record.
Bytes EmailSpeedDial(std::uint8_t number)
{
    Bytes data = Data(120, {{0, number}, {1, 0x80}, {2, 5}, {3, 3}});
    Put(data, 32, "a@b");
    return Record(0x12050 + number - 1u, data);
}

// Byte 31 names the group's first member speed dial. Group 1 points at fax dial 1 and group 2 at
// e-mail dial 3, which is how their kinds of 0 and 1 come about.
Bytes Group(std::uint8_t number, std::uint8_t firstMember)
{
    return Record(0x12000 + number - 1u, Data(152, {{0, number}, {2, 0x80}, {3, 1}, {30, 4}, {31, firstMember}}));
}

// Carries one record of most kinds, deliberately out of order. E-mail dial 3 comes before fax dial
// 1 and group 2 before group 1, so the sorted lists can be told from the lists kept in stream
// order.
Bytes FullStream()
{
    Bytes adminName = Data(128, {{0, 5}});
    Put(adminName, 1, "Admin");
    Bytes memoryRx = Data(12, {{2, 0x00}, {3, 0xB0}, {8, 0xC0}, {9, 0x33}, {10, 0xC0}, {11, 4}});
    Put(memoryRx, 4, "0042");
    Bytes info = Data(65, {{1, 3}, {4, 0}, {5, 0x34}, {6, 0x12}, {64, 0x99}});
    // Worked values: {0x39,0x30,0,0} is 0x3039 = 12345 and {0xE8,0x07,...} begins with 0x07E8 =
    // 2024. {0x10,0x27,0,0} is 0x2710 = 10000, and {0x00,0x02} is 0x0200 = 512. In the 65-byte
    // information record, byte 1 = 3 gives both trays and bytes 5 and 6 give 0x1234.
    return Stream({
        Record(0x13000, {1, 3}),
        Record(0x13001, {0, 2}),
        EmailSpeedDial(3),
        FaxSpeedDial(1),
        Group(2, 3),
        Group(1, 1),
        Record(0x10005, {3}),
        Record(0x10200, {0x39, 0x30, 0x00, 0x00}),
        Record(0x10012, adminName),
        Record(0x10605, {3}),
        Record(0x10604, {'F', 'a', 'x'}),
        Record(0x10607, {0x41, 0x0A}),
        Record(0x10608, {0xE8, 0x07, 5, 17, 9, 30, 0}),
        Record(0x10901, memoryRx),
        Record(0x10906, Data(72, {{0, 2}, {1, 3}, {5, 0x21}, {6, 0x03}})),
        Record(0x21000, SwitchBlockDialModeOne()),
        Record(0x21002, info),
        Record(0x20014, {1}),
        Record(0x2050E, {0x10, 0x27, 0x00, 0x00}),
        Record(0x20907, {0x00, 0x02}),
        Record(0x1024E, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}),
        Record(0x20700, {0x55}),
        Record(0x20701, {0xFF}),
        Record(0x20915, {'1', '.', '0', '0', ' ', 'V', ' ', '2'}),
        Record(0x20905, {'1', ' ', '2', ' ', '3'}),
        Record(0x20710, {2}),
        Record(0x20909, {1}),
        Record(0x30000, {1, 2, 3}),
        Record(0x21001, {1, 0}),
    });
}

// Number 200 is used by no speed dial these streams carry (1, 3, 4). If it is still there after a
// parse, the list was not replaced.
CSpeedDialEntry FaxSpeedDialEntryForTest()
{
    CSpeedDialEntry entry;
    entry.m_nNumber = 200;
    return entry;
}

// Each test starts from the defaults RecordFixture restores, with "today" fixed and the
// information texts loaded.
class RecordStreamParseTest : public rectest::RecordFixture {};

// The parse runs where the device is read; what it tells about the device goes to the program's
// state only when the caller applies it, on the windows' thread.
TEST_F(RecordStreamParseTest, WhatTheStreamTellsAboutTheDeviceWaitsForTheCaller)
{
    // A snapshot of every piece of device state the report may touch: the switch block, the
    // device-information bytes, the application flags, each counter as a number and a hash of each
    // information text. Two equal snapshots mean nothing moved.
    const auto deviceState = [] {
        std::vector<std::uint32_t> state(theApp.m_abySwitch, theApp.m_abySwitch + SWITCH_BLOCK_SIZE);
        state.insert(state.end(), g_abyDeviceInfo, g_abyDeviceInfo + DEVICE_INFO_SIZE);
        for (int value : {theApp.m_nDialMode, theApp.m_bHasTray2, theApp.m_bHasTray3, theApp.m_bDevInfoByte4,
                          int(theApp.m_wDevInfoWord5), theApp.m_nEnergySaveFlag})
            state.push_back(static_cast<std::uint32_t>(value));
        for (const CounterItem& row : g_CounterTable)
            state.push_back(row.countText.toUInt());
        for (std::size_t i = 0; i < g_MachineInfoCount; ++i)
            state.push_back(static_cast<std::uint32_t>(qHash(g_MachineInfoTable[i].firstText)));
        return state;
    };
    const Bytes stream = FullStream();
    const std::vector<std::uint32_t> before = deviceState();
    DialLists lists;
    DeviceReport report;
    // With DIAL_LIST_NONE, the parse writes only to lists and report; globals must wait for
    // ApplyDeviceReport.
    ASSERT_EQ(LoadSettingRecords(stream.data(), lists, stream.size(), DIAL_LIST_NONE, report), QNK_OK);
    EXPECT_EQ(deviceState(), before);
    EXPECT_TRUE(report.switchBlock.has_value());
    EXPECT_TRUE(report.deviceInfo.has_value());
    EXPECT_EQ(report.energySave, std::optional<int>(1));
    // One counter entry for the one 0x2050E record, and eight information texts for the eight
    // information records in FullStream.
    EXPECT_EQ(report.counters.size(), 1u);
    EXPECT_EQ(report.infoTexts.size(), 8u);

    ApplyDeviceReport(report);
    EXPECT_NE(deviceState(), before);
    EXPECT_EQ(theApp.m_wDevInfoWord5, 0x1234);
    EXPECT_EQ(CounterRow(29).countText, QStringLiteral("10000"));

    // A failed parse hands back nothing to apply.
    const std::uint8_t cut[4] = {0x00, 0x10, 0x01, 0x00};
    EXPECT_EQ(LoadSettingRecords(cut, lists, sizeof cut, DIAL_LIST_NONE, report), LINK_E_TRANSFER);
    EXPECT_FALSE(report.switchBlock.has_value());
    EXPECT_TRUE(report.counters.empty());
}

TEST_F(RecordStreamParseTest, FullStreamFillsEverythingItCarries)
{
    const Bytes stream = FullStream();
    DialLists lists;
    ASSERT_EQ(rectest::ParseAndApply(stream.data(), lists, stream.size()), QNK_OK);

    EXPECT_EQ(Int("LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE"), 3);
    // 0x39 0x30 read little-endian is 12345.
    EXPECT_EQ(Int("ADMINSTRATOR_NO_DLG", "ADMINSTRATOR_NO"), 12345);
    EXPECT_EQ(Text("MACHINE_SET_DLG", "MACHINE_ADMIN_NAME_EDT"), QStringLiteral("Admin"));
    EXPECT_EQ(Text("USER_SET_DLG", "USER_FAXNAME"), QStringLiteral("Fax"));
    EXPECT_EQ(Text("USER_SET_DLG", "USER_NAME"), QString::fromUtf8("A\u00C4"));
    // The stream carries 2024 and the setting keeps 24.
    EXPECT_EQ(Int("USER_SET_DLG", "USER_TIME_YEAR"), 24);
    EXPECT_EQ(Int("USER_SET_DLG", "USER_TIME_MOUTH"), 5);
    EXPECT_EQ(Int("USER_SET_DLG", "USER_TIME_DAY"), 17);
    EXPECT_EQ(Int("USER_SET_DLG", "USER_TIME_HOUR"), 9);
    EXPECT_EQ(Int("USER_SET_DLG", "USER_TIME_MINUTES"), 30);
    EXPECT_EQ(Int("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME"), 22);
    EXPECT_EQ(Int("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME"), 0);
    EXPECT_EQ(Int("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME"), 6);
    EXPECT_EQ(Int("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME"), 30);
    EXPECT_EQ(Int("FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_PASS"), 42);
    EXPECT_EQ(Int("FORWARD_LOCATION_DLG", "FAX_RX_OPE_FAX_EMAIL_MODE"), 0);
    EXPECT_EQ(Text("FORWARD_LOCATION_DLG", "FAX_RX_OPE_FAX_NUMBER"), QStringLiteral("123"));

    EXPECT_EQ(theApp.m_nDialMode, 1);  // byte 63 bit 0x10, whatever the pulse bit says
    EXPECT_EQ(theApp.m_abySwitch[63], 0x10);
    EXPECT_EQ(theApp.m_abySwitch[10], 0x00);
    // Tray code 3 sets both tray flags, as TrayCodes checks.
    EXPECT_EQ(theApp.m_bHasTray2, 1);
    EXPECT_EQ(theApp.m_bHasTray3, 1);
    EXPECT_EQ(theApp.m_bDevInfoByte4, 0);
    EXPECT_EQ(theApp.m_wDevInfoWord5, 0x1234);
    EXPECT_EQ(g_abyDeviceInfo[64], 0x99);
    EXPECT_EQ(theApp.m_nEnergySaveFlag, 1);

    EXPECT_EQ(CounterRow(29).countText, QStringLiteral("10000"));  // 0x2050E stands in two rows
    EXPECT_EQ(CounterRow(30).countText, QStringLiteral("10000"));
    // 0x0200 read little-endian is 512, shown with the "MB" text from the fixture's table.
    EXPECT_EQ(InfoText(0x20907), QStringLiteral("512 MB"));
    // Each byte becomes two lowercase hex digits, joined by colons.
    EXPECT_EQ(InfoText(0x1024E), QStringLiteral("00:1a:2b:3c:4d:5e"));
    EXPECT_EQ(InfoText(0x20700), QStringLiteral("85 %"));
    // 0x55 shows as 85, while 0xFF shows as -1, so this byte is read signed.
    EXPECT_EQ(InfoText(0x20701), QStringLiteral("-1 %"));
    EXPECT_EQ(InfoText(0x20915), QStringLiteral("1.00 V2"));
    // The spaces of "1 2 3" are dropped.
    EXPECT_EQ(InfoText(0x20905), QStringLiteral("123"));
    // These two texts come from kInformationTexts, the fixture's text table.
    EXPECT_EQ(InfoText(0x20710), QStringLiteral("Full"));
    EXPECT_EQ(InfoText(0x20909), QStringLiteral("Tray 2"));

    ASSERT_EQ(lists.m_vecFavorite.size(), 2u);
    EXPECT_EQ(lists.m_vecFavorite[0].m_nSlot, 1);  // stream order kept
    EXPECT_EQ(lists.m_vecFavorite[1].m_nSlot, 2);
    ASSERT_EQ(lists.m_vecSpeedDial.size(), 2u);
    EXPECT_EQ(lists.m_vecSpeedDial[0].m_nNumber, 1);  // sorted
    EXPECT_EQ(lists.m_vecSpeedDial[1].m_nNumber, 3);
    ASSERT_EQ(lists.m_vecGroupDial.size(), 2u);
    EXPECT_EQ(lists.m_vecGroupDial[0].m_nNumber, 1);
    EXPECT_EQ(lists.m_vecGroupDial[0].m_nKind, 0);  // member 1 is a fax number
    EXPECT_EQ(lists.m_vecGroupDial[1].m_nKind, 1);  // member 3 is an e-mail address

    // The device item row keeps the raw record: width is the byte count received and value the
    // number read.
    const DeviceItem* lcd = FindDeviceItem(0x10005);
    ASSERT_NE(lcd, nullptr);
    EXPECT_EQ(lcd->width, 1u);
    EXPECT_EQ(lcd->value, 3);
    const DeviceItem* faxName = FindDeviceItem(0x10604);
    ASSERT_NE(faxName, nullptr);
    EXPECT_EQ(faxName->data, (Bytes{'F', 'a', 'x'}));
}

TEST_F(RecordStreamParseTest, SmallRecordRules)
{
    struct Case {
        const char* what;
        Bytes stream;
        const char* section;
        const char* key;
        int expected;
    };
    // {0x2C, 0x01} is 0x012C = 300. An all-zero memory-reception block reads as -1 both for the on
    // time and for the password.
    const Case cases[] = {
        {"integer of length 0 is 0", Record(0x10005, {}), "LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE", 0},
        {"0xFF reads as 255", Record(0x10005, {0xFF}), "LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE", 255},
        {"two bytes", Record(0x10102, {0x2C, 0x01}), "CUSTOM_PAPER_SIZE_DLG", "PAPER_TRAY1_CUSTOM_X", 300},
        {"memory reception off", Record(0x10901, Data(12, {})), "FAX_RX_SET_DLG",
         "FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", -1},
        {"no password", Record(0x10901, Data(12, {})), "FAX_RX_SET_DLG", "FAX_RX_OPE_MEMORY_RX_MODD_PASS", -1},
        {"e-mail form", Record(0x10906, Data(72, {{0, 1}, {1, 1}, {6, 'x'}})), "FORWARD_LOCATION_DLG",
         "FAX_RX_OPE_FAX_EMAIL_MODE", 1},
    };
    for (const Case& c : cases) {
        // Reset per case, because two cases read the same record, and a value left by one case
        // would hide the next.
        ResetSettingTablesToDefaults();
        DialLists lists;
        ASSERT_EQ(rectest::ParseAndApply(c.stream.data(), lists, c.stream.size()), QNK_OK) << c.what;
        EXPECT_EQ(Int(c.section, c.key), c.expected) << c.what;
    }
}

TEST_F(RecordStreamParseTest, LengthPrefixedTextIsBoundedByItsRecord)
{
    // The length byte says 100 but only 4 bytes follow it.
    const Bytes stream = Record(0x10013, {100, 'D', 'e', 'v', '1'});
    DialLists lists;
    ASSERT_EQ(rectest::ParseAndApply(stream.data(), lists, stream.size()), QNK_OK);
    // The length byte claims 100, but only the four bytes inside the record are taken; the parse
    // still succeeds.
    EXPECT_EQ(Text("MACHINE_SET_DLG", "MACHINE_DEVICE_NAME_EDT"), QStringLiteral("Dev1"));
}

TEST_F(RecordStreamParseTest, DeviceInformationOfAnotherLengthChangesNothing)
{
    // Only 64 bytes against the 65 of a full information record, so the record is not applied. The
    // asserted flags are those the fixture's reset left.
    const Bytes stream = Record(0x21002, Data(64, {{1, 0}, {4, 0}}));
    DialLists lists;
    ASSERT_EQ(rectest::ParseAndApply(stream.data(), lists, stream.size()), QNK_OK);
    EXPECT_EQ(theApp.m_bHasTray2, 1);
    EXPECT_EQ(theApp.m_bHasTray3, 1);
    EXPECT_EQ(theApp.m_bDevInfoByte4, 1);
    EXPECT_EQ(g_abyDeviceInfo[1], 0);
}

TEST_F(RecordStreamParseTest, TrayCodes)
{
    struct Case {
        std::uint8_t code;
        int tray2;
        int tray3;
    };
    // Code 2 means tray 2 only, 3 means both, and 1 or an unknown 7 means neither.
    for (const Case& c : {Case{2, 1, 0}, Case{3, 1, 1}, Case{1, 0, 0}, Case{7, 0, 0}}) {
        const Bytes stream = Record(0x21002, Data(65, {{1, c.code}}));
        DialLists lists;
        ASSERT_EQ(rectest::ParseAndApply(stream.data(), lists, stream.size()), QNK_OK);
        EXPECT_EQ(theApp.m_bHasTray2, c.tray2) << int(c.code);
        EXPECT_EQ(theApp.m_bHasTray3, c.tray3) << int(c.code);
    }
}

TEST_F(RecordStreamParseTest, ClearOnSuccessReplacesOnlyTheNamedLists)
{
    DialLists lists;
    lists.m_vecFavorite.push_back(CFavoriteEntry{5, 1, 9});
    CServerDestEntry dest;
    dest.m_nNumber = 230;
    lists.m_vecServerDest.push_back(dest);
    const Bytes stream = Stream({Record(0x13000, {1, 3})});
    // Only the favorites are cleared. The old slot-5 entry goes and the stream's one favorite
    // replaces it, while the server destinations the stream did not name stay.
    ASSERT_EQ(rectest::ParseAndApply(stream.data(), lists, stream.size(), DIAL_LIST_FAVORITE), QNK_OK);
    ASSERT_EQ(lists.m_vecFavorite.size(), 1u);
    EXPECT_EQ(lists.m_vecFavorite[0].m_nSlot, 1);
    EXPECT_EQ(lists.m_vecServerDest.size(), 1u);
}

// ---- bad streams: a result code, and nothing changed

Bytes Truncated(Bytes stream, std::size_t cut)
{
    // Drops cut bytes from the end, so cut must not exceed the size. Cutting 6 from a trailing
    // 9-byte record leaves 3 bytes of its header.
    stream.resize(stream.size() - cut);
    return stream;
}

TEST_F(RecordStreamParseTest, BadStreamsChangeNothing)
{
    // Each bad stream starts with good records that would change state if they were applied.
    const Bytes good = Stream({Record(0x10005, {7}), FaxSpeedDial(4), Record(0x21000, Bytes(64, 0xAA)),
                               Record(0x2050E, {1}), Record(0x20700, {0x10}), Record(0x21002, Data(65, {{1, 1}})),
                               Record(0x20014, {1})});
    const auto after = [&](const Bytes& tail) {
        Bytes s = good;
        s.insert(s.end(), tail.begin(), tail.end());
        return s;
    };
    // Holds 0x10005 as id and 100 as length, but only 4 data bytes follow the header.
    Bytes headerOnly(12, 0);
    headerOnly[0] = 0x05;
    headerOnly[1] = 0x00;
    headerOnly[2] = 0x01;
    headerOnly[4] = 100;  // length 100, 4 bytes follow
    const Bytes garbage(37, 0xFF);
    // A text length of 20 at offset 32 ends at byte 52 of a 40-byte record.
    Bytes shortEmail = Data(40, {{0, 1}, {1, 0x80}, {2, 5}, {3, 20}});

    struct Case {
        const char* what;
        Bytes stream;
    };
    const Case cases[] = {
        {"header cut short", Truncated(after(Record(0x10005, {1})), 6)},
        {"record cut short", Truncated(after(Record(0x10012, Bytes(128, 1))), 1)},
        {"length past the end", after(headerOnly)},
        {"oversized length", after(Bytes{0x05, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 1})},
        {"speed-dial count past its record", after(Record(0x12050, shortEmail))},
        {"forwarding count past its record", after(Record(0x10906, Data(10, {{0, 1}, {1, 30}})))},
        {"garbage", garbage},
    };
    // Full reset per case, then the marker state, so each case proves on its own that nothing of
    // the good prefix was applied.
    for (const Case& c : cases) {
        ResetSettingTablesToDefaults();
        theApp.ResetForTest();
        ResetRecordStreamStateForTest();
        SetSettingInt(QStringLiteral("LCD_CONSTRAST_SET_DLG"), QStringLiteral("LCD_CONTRAST_VALUE"), 2);
        DialLists lists;
        lists.m_vecSpeedDial.push_back(FaxSpeedDialEntryForTest());
        const std::uint8_t switchBefore = theApp.m_abySwitch[0];

        // DIAL_LIST_ALL would clear every list on success. The marker dial still being there shows
        // the failed parse replaced nothing.
        EXPECT_EQ(rectest::ParseAndApply(c.stream.data(), lists, c.stream.size(), DIAL_LIST_ALL), LINK_E_TRANSFER) << c.what;

        EXPECT_EQ(Int("LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE"), 2) << c.what;
        ASSERT_EQ(lists.m_vecSpeedDial.size(), 1u) << c.what;
        EXPECT_EQ(lists.m_vecSpeedDial[0].m_nNumber, 200) << c.what;
        EXPECT_EQ(theApp.m_abySwitch[0], switchBefore) << c.what;
        EXPECT_EQ(theApp.m_nEnergySaveFlag, 0) << c.what;
        EXPECT_EQ(theApp.m_bHasTray2, 1) << c.what;
        EXPECT_TRUE(g_CounterTable[29].countText.isEmpty()) << c.what;
        EXPECT_TRUE(g_MachineInfoTable[35].firstText.isEmpty()) << c.what;
        // A width of 0 means the 0x10005 item row was never filled.
        EXPECT_EQ(FindDeviceItem(0x10005)->width, 0u) << c.what;
    }
}

TEST_F(RecordStreamParseTest, NullStream)
{
    DialLists lists;
    // A null pointer fails even with length 0, while a non-null pointer with length 0 is an empty
    // stream and succeeds.
    EXPECT_EQ(rectest::ParseAndApply(nullptr, lists, 100), LINK_E_TRANSFER);
    EXPECT_EQ(rectest::ParseAndApply(nullptr, lists, 0), LINK_E_TRANSFER);  // no stream is not an empty one
}

// A stream of no records (a settings file with nothing after its header, a reply of nothing) is
// read without complaint and changes nothing, not even the lists a parse would replace.
TEST_F(RecordStreamParseTest, EmptyStreamParsesToNothing)
{
    DialLists lists;
    lists.m_vecSpeedDial.push_back(FaxSpeedDialEntryForTest());
    SetSettingInt(QStringLiteral("LCD_CONSTRAST_SET_DLG"), QStringLiteral("LCD_CONTRAST_VALUE"), 2);
    // The length given is exactly one header plus 128 bytes, the whole stream.
    ASSERT_EQ(rectest::ParseAndApply(Stream({Record(0x10012, Data(128, {{0, 1}, {1, 'A'}}))}).data(), lists,
                                  RECORD_HEADER_SIZE + 128),
              QNK_OK);
    const std::uint8_t nothing = 0;

    // Even with DIAL_LIST_ALL, an empty stream replaces no list and resets no row.
    EXPECT_EQ(rectest::ParseAndApply(&nothing, lists, 0, DIAL_LIST_ALL), QNK_OK);

    ASSERT_EQ(lists.m_vecSpeedDial.size(), 1u);
    EXPECT_EQ(lists.m_vecSpeedDial[0].m_nNumber, 200);
    EXPECT_EQ(Int("LCD_CONSTRAST_SET_DLG", "LCD_CONTRAST_VALUE"), 2);
    EXPECT_EQ(FindDeviceItem(0x10012)->data.size(), 128u);  // the last parse's texts stay too
}

// Texts without a width of their own are read up to RECORD_TEXT_LIMIT bytes: a record of 16 MiB
// must not cost seconds and hundreds of megabytes.
TEST_F(RecordStreamParseTest, HugeTextRecordsAreCutToTheTextLimit)
{
    struct Case {
        std::uint32_t id;
        std::function<QString()> text;
        std::size_t longestText;
    };
    // The MAC text spends at most three characters per byte read ("41:"), hence three times the
    // limit.
    const Case cases[] = {
        {0x1024E, [] { return InfoText(0x1024E); }, RECORD_TEXT_LIMIT * 3},  // "41:" per byte
        {0x20905, [] { return InfoText(0x20905); }, RECORD_TEXT_LIMIT},
        {0x10607, [] { return Text("USER_SET_DLG", "USER_NAME"); }, RECORD_TEXT_LIMIT},
        {0x10604, [] { return Text("USER_SET_DLG", "USER_FAXNAME"); }, RECORD_TEXT_LIMIT},
        {0x10504, [] { return Text("COMMUNICATE_SET_DLG", "COMM_SET_PSTN_PBX"); }, RECORD_TEXT_LIMIT},
    };
    // Each case copies these 16 MiB and renames the one record with SetFirstRecordId.
    const Bytes huge = Stream({Record(0, Bytes(16u << 20, 'A'))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Bytes stream = huge;
        SetFirstRecordId(stream, c.id);
        DialLists lists;
        ASSERT_EQ(rectest::ParseAndApply(stream.data(), lists, stream.size()), QNK_OK);
        const QString text = c.text();
        EXPECT_FALSE(text.isEmpty());
        EXPECT_LE(static_cast<std::size_t>(text.size()), c.longestText);
        // Not every id has a device item row, so the row is checked only where one exists. Its
        // data is capped, while its width keeps the full 16 MiB.
        if (const DeviceItem* row = FindDeviceItem(c.id)) {
            EXPECT_LE(row->data.size(), RECORD_TEXT_LIMIT);
            EXPECT_EQ(row->width, 16u << 20);  // the width is what came
        }
    }
}

}  // namespace
