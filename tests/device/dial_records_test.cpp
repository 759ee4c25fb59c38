// Dial records against bytes written out by hand from the record layouts.
#include "device/dial_records.h"

#include "record_test_util.h"

#include <algorithm>
#include <cstring>

namespace {

using rectest::Bytes;
using rectest::Data;
using rectest::Put;

// Empty on purpose: each test in this suite takes its setup and teardown from
// rectest::RecordFixture.
class DialRecordsTest : public rectest::RecordFixture {};


// The data of the one record an appender wrote, after checking its header.
Bytes OnlyRecord(const std::vector<std::uint8_t>& out, std::uint32_t id)
{
    // Splits the output into {id, length, data} records. On any count other than one, the
    // expectation fails and an empty Bytes is returned, so the caller's comparison fails too
    // instead of indexing a record that is not there.
    const std::vector<rectest::SplitRecord> records = rectest::Split(out);
    EXPECT_EQ(records.size(), 1u);
    if (records.size() != 1)
        return {};
    EXPECT_EQ(records[0].id, id);
    return records[0].data;
}

// A fax speed dial, kind 0. strncpy copies at most size - 1 bytes, so a longer name or address is
// cut short.
CSpeedDialEntry FaxEntry(int number, const char* name, const char* address)
{
    CSpeedDialEntry entry;
    entry.m_nNumber = number;
    entry.m_nKind = 0;
    std::strncpy(entry.m_szName, name, kDialNameSize - 1);
    std::strncpy(entry.m_szAddress, address, kDialAddressSize - 1);
    return entry;
}

// ---- address-book slots

TEST_F(DialRecordsTest, FavoriteBothWays)
{
    // Slot 3, kind 1, number 17. The record id is 0x13000 + slot - 1, here 0x13002, written
    // little-endian as 02 30 01 00. It is followed by the length 2 and the two data bytes, kind
    // and number.
    CFavoriteEntry entry{3, 1, 17};
    std::vector<std::uint8_t> out;
    AppendFavoriteRecord(out, 3, &entry);
    EXPECT_EQ(out, (Bytes{0x02, 0x30, 0x01, 0x00, 0x02, 0, 0, 0, 0x01, 17}));

    CFavoriteEntry decoded;
    // The decoder takes the slot back from the id: 0x13002 gives slot 3.
    ASSERT_EQ(DecodeFavoriteRecord(0x13002, Bytes{1, 17}, decoded), RecordDecode::Kept);
    EXPECT_EQ(decoded.m_nSlot, 3);
    EXPECT_EQ(decoded.m_nKind, 1);
    EXPECT_EQ(decoded.m_nNumber, 17);

    out.clear();
    // A null entry still gets a record: slot 20 gives id 0x13013, length 0 and no data.
    AppendFavoriteRecord(out, 20, nullptr);
    EXPECT_EQ(out, (Bytes{0x13, 0x30, 0x01, 0x00, 0, 0, 0, 0}));
}

// What a received slot names, and that a kept slot is written back with the bytes it came with.
TEST_F(DialRecordsTest, FavoriteRecordsKeepWhatASlotCanName)
{
    struct Case {
        const char* what;
        Bytes data;
        bool kept;
    };
    // Kind 1 accepts numbers 1 to 250, with speed dials up to 220 and destinations above that.
    // Kind 0 accepts groups 1 to 20. A record shorter than two bytes, a number of 0 or any other
    // kind is Skipped, and bytes after the first two are ignored.
    const Case cases[] = {
        {"speed dial 1", {1, 1}, true},
        {"speed dial 220", {1, 220}, true},
        {"destination 221", {1, 221}, true},
        {"destination 250", {1, 250}, true},
        {"group 1", {0, 1}, true},
        {"group 20", {0, 20}, true},
        {"bytes behind the first two", {1, 222, 9}, true},
        {"empty", {}, false},
        {"both bytes 0", {0, 0}, false},
        {"number 0", {1, 0}, false},
        {"one byte only", {1}, false},
        {"group number above 20", {0, 21}, false},
        {"number above 250", {1, 251}, false},
        {"number 255", {1, 255}, false},
        {"unknown kind", {2, 5}, false},
    };
    for (const Case& c : cases) {
        CFavoriteEntry decoded;
        const RecordDecode result = DecodeFavoriteRecord(0x13004, c.data, decoded);
        EXPECT_EQ(result, c.kept ? RecordDecode::Kept : RecordDecode::Skipped) << c.what;
        if (!c.kept)
            continue;
        EXPECT_EQ(decoded.m_nSlot, 5) << c.what;
        EXPECT_EQ(decoded.m_nKind, c.data[0]) << c.what;
        EXPECT_EQ(decoded.m_nNumber, c.data[1]) << c.what;
        std::vector<std::uint8_t> out;
        AppendFavoriteRecord(out, decoded.m_nSlot, &decoded);
        // Re-encoding writes only kind and number, so the third byte of the longer received record
        // does not come back.
        EXPECT_EQ(OnlyRecord(out, 0x13004), Bytes(c.data.begin(), c.data.begin() + 2)) << c.what;
    }
}

// ---- speed dials

TEST_F(DialRecordsTest, FaxSpeedDialWithoutDateOrBatchTime)
{
    // Entry 5 goes out with id 0x12050 + 5 - 1 = 0x12054.
    CSpeedDialEntry entry = FaxEntry(5, "Office", "12*#P -");
    entry.m_nSpeed = 3;
    std::vector<std::uint8_t> out;
    AppendSpeedDialRecord(out, 5, &entry);

    // Byte 0 is the number. Byte 3 is the address length, 7. Byte 4 is the name length, 6, with
    // the name from byte 5. Byte 28 is 4 for speed 3. Bytes 31 to 34 hold the seven address
    // characters packed into four bytes. Bytes 26 and 27 hold the same 0xB1 0x30 that
    // FtpDestinationAndEmptySlot gets for an entry with no date.
    Bytes expected = Data(120, {{0, 5}, {1, 0x80}, {2, 6}, {3, 7}, {4, 6}, {26, 0xB1}, {27, 0x30}, {28, 4},
                                {31, 0x21}, {32, 0xBA}, {33, 0xDC}, {34, 0x0F}, {118, 0xE0}, {119, 0xFF}});
    Put(expected, 5, "Office");
    EXPECT_EQ(OnlyRecord(out, 0x12054), expected);
}

TEST_F(DialRecordsTest, FaxSpeedDialWithBatchTimeBothWays)
{
    // Byte 2 is 0x16, the fax kind 6 plus the batch-time flag 0x10. Bytes 118 and 119 give 0x6DA0
    // = 13 << 11 | 45 << 5, which decodes to 13:45.
    Bytes data = Data(120, {{0, 9}, {1, 0x80}, {2, 0x16}, {3, 5}, {4, 2}, {26, 0x21}, {27, 0x2C}, {28, 2},
                            {31, 0x10}, {32, 0x32}, {33, 0x04}, {118, 0xA0}, {119, 0x6D}});
    Put(data, 5, "Jo");

    CSpeedDialEntry decoded;
    ASSERT_EQ(DecodeSpeedDialRecord(0x12058, data, decoded), RecordDecode::Kept);
    EXPECT_EQ(decoded.m_nNumber, 9);
    EXPECT_EQ(decoded.m_nKind, 0);
    // Byte 28 of 2 decodes to speed 1, one below, just as speed 3 went out as 4 in the test above.
    EXPECT_EQ(decoded.m_nSpeed, 1);
    EXPECT_EQ(decoded.m_nBatchHour, 13);
    EXPECT_EQ(decoded.m_nBatchMinute, 45);
    // Bytes 26 and 27, read little-endian, give the date 0x2C21.
    EXPECT_EQ(decoded.m_wDate, 0x2C21);
    EXPECT_STREQ(decoded.m_szName, "Jo");
    EXPECT_STREQ(decoded.m_szAddress, "01234");

    std::vector<std::uint8_t> out;
    AppendSpeedDialRecord(out, 9, &decoded);
    // All 120 bytes must come back, so every field the decoder reads is written by the appender at
    // the same place.
    EXPECT_EQ(OnlyRecord(out, 0x12058), data);
}

// A batch time needs both parts; one that has only its hour or only its minute still goes out as a
// batch time (flag 0x10 in byte 2), the missing part as 0, rather than being dropped.
TEST_F(DialRecordsTest, BatchTimeWithOnePartMissingSendsThatPartAsZero)
{
    struct Case {
        const char* what;
        int hour;
        int minute;
        std::uint16_t time;  // hour << 11 | minute << 5
    };
    const Case cases[] = {
        {"no minute", 13, -1, 13 << 11},
        {"no hour", -1, 30, 30 << 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpeedDialEntry entry = FaxEntry(5, "Office", "1");
        entry.m_nBatchHour = c.hour;
        entry.m_nBatchMinute = c.minute;
        std::vector<std::uint8_t> out;
        AppendSpeedDialRecord(out, 5, &entry);
        const Bytes sent = OnlyRecord(out, 0x12054);
        ASSERT_EQ(sent.size(), 120u);
        EXPECT_EQ(sent[2] & 0x10, 0x10);
        // Read little-endian: hour 13 with no minute gives 13 << 11 = 0x6800, and no hour with
        // minute 30 gives 30 << 5 = 0x3C0.
        EXPECT_EQ(sent[118] | sent[119] << 8, c.time);

        CSpeedDialEntry decoded;
        ASSERT_EQ(DecodeSpeedDialRecord(0x12054, sent, decoded), RecordDecode::Kept);
        // On the way back the missing part reads as 0, not -1, so the decoded entry has a full
        // batch time.
        EXPECT_EQ(decoded.m_nBatchHour, std::max(c.hour, 0));
        EXPECT_EQ(decoded.m_nBatchMinute, std::max(c.minute, 0));
    }
}

TEST_F(DialRecordsTest, EmailSpeedDialComesBackByteForByte)
{
    // These two settings produce bytes 29 and 31 of an e-mail record, as
    // EmailScanBytesFollowTheSettings shows; they are chosen to match the bytes below so that the
    // record round-trips.
    SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_PRESET_ZOOM_CHANGE"), 1);
    SetSettingInt(QStringLiteral("SCAN_SET_DLG"), QStringLiteral("SCANNER_CODING_METHOD"), 2);
    // Byte 2 is 5 for the e-mail kind, without 0x10. Byte 3 is the address length, 11, and the
    // address starts at byte 32.
    Bytes data = Data(120, {{0, 220}, {1, 0x80}, {2, 5}, {3, 11}, {4, 4}, {26, 0x21}, {27, 0x2C},
                            {29, 2}, {30, 1}, {31, 2}});
    Put(data, 5, "Mail");
    Put(data, 32, "a@b.example");

    CSpeedDialEntry decoded;
    ASSERT_EQ(DecodeSpeedDialRecord(0x1212B, data, decoded), RecordDecode::Kept);
    EXPECT_EQ(decoded.m_nKind, 1);
    EXPECT_EQ(decoded.m_nSpeed, 0);
    // No batch time at all: not 0:00, which would go back with 0x10 in byte 2.
    EXPECT_EQ(decoded.m_nBatchHour, -1);
    EXPECT_EQ(decoded.m_nBatchMinute, -1);
    EXPECT_STREQ(decoded.m_szAddress, "a@b.example");

    std::vector<std::uint8_t> out;
    AppendSpeedDialRecord(out, 220, &decoded);
    // The round trip holds only with the settings set above; with zoom 0, byte 29 would come out
    // as 12 instead of 2.
    EXPECT_EQ(OnlyRecord(out, 0x1212B), data);
}

TEST_F(DialRecordsTest, EmailScanBytesFollowTheSettings)
{
    struct Case {
        int zoom;
        int coding;
        std::uint8_t byte29;
        std::uint8_t byte31;
    };
    // Byte 29 is 2 when zoom is 1, and 12 when zoom is 0 or 2. Byte 31 follows coding values 0 to
    // 2 and is 0 for coding 7. Byte 30 is 1 in every case.
    const Case cases[] = {{0, 0, 12, 0}, {1, 1, 2, 1}, {2, 2, 12, 2}, {1, 7, 2, 0}};
    CSpeedDialEntry entry;
    entry.m_nNumber = 1;
    entry.m_nKind = 1;
    std::strcpy(entry.m_szAddress, "x@y");
    for (const Case& c : cases) {
        SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_PRESET_ZOOM_CHANGE"), c.zoom);
        SetSettingInt(QStringLiteral("SCAN_SET_DLG"), QStringLiteral("SCANNER_CODING_METHOD"), c.coding);
        std::vector<std::uint8_t> out;
        AppendSpeedDialRecord(out, 1, &entry);
        const Bytes data = OnlyRecord(out, 0x12050);
        ASSERT_EQ(data.size(), 120u);
        EXPECT_EQ(data[29], c.byte29) << c.zoom;
        EXPECT_EQ(data[30], 1);
        EXPECT_EQ(data[31], c.byte31) << c.coding;
    }
}

TEST_F(DialRecordsTest, SpeedDialWithDateKeepsItAndEmptyNumberIsLengthZero)
{
    // A date that is set goes out unchanged in bytes 26 and 27, instead of the value an undated
    // entry gets.
    CSpeedDialEntry entry = FaxEntry(1, "", "1");
    entry.m_wDate = 0x2C21;
    std::vector<std::uint8_t> out;
    AppendSpeedDialRecord(out, 1, &entry);
    const Bytes data = OnlyRecord(out, 0x12050);
    ASSERT_EQ(data.size(), 120u);
    EXPECT_EQ(data[26], 0x21);
    EXPECT_EQ(data[27], 0x2C);

    out.clear();
    AppendSpeedDialRecord(out, 2, nullptr);
    // Speed dial 2 with no entry gives id 0x12051 and a length of 0.
    EXPECT_EQ(out, (Bytes{0x51, 0x20, 0x01, 0x00, 0, 0, 0, 0}));
}

TEST_F(DialRecordsTest, ReceivedSpeedDialEdgeCases)
{
    struct Case {
        const char* what;
        std::uint32_t id;
        Bytes data;
        RecordDecode result;
    };
    // Each buffer breaks one rule. noKind leaves byte 2 at 0, otherNumber names 2 under the id for
    // 1, and zeroNumber has number 0 with 0x80 in byte 1.
    Bytes noKind = Data(120, {{0, 1}, {1, 0x80}, {3, 3}});
    Bytes otherNumber = Data(120, {{0, 2}, {1, 0x80}, {2, 6}});
    Bytes zeroNumber = Data(120, {{0, 0}, {1, 0x80}, {2, 6}});
    // Each length is checked against the record's size: a field that would run past the end makes
    // the record Malformed rather than Skipped. shortFax's ten digits pack into five bytes
    // starting at byte 32.
    Bytes shortEmail = Data(40, {{0, 1}, {1, 0x80}, {2, 5}, {3, 20}});     // address runs to byte 52
    Bytes shortFax = Data(33, {{0, 1}, {1, 0x80}, {2, 6}, {3, 10}});       // digits run to byte 36
    Bytes shortName = Data(10, {{0, 1}, {1, 0x80}, {2, 6}, {4, 8}});       // name runs to byte 13
    // Three bytes are enough for a record to be Kept, as long as no length points past the end.
    Bytes headOnly = Bytes{1, 0x80, 6};                                    // fields missing read as 0
    const Case cases[] = {
        {"byte 2 is 0", 0x12050, noKind, RecordDecode::Skipped},
        {"number differs from the id", 0x12050, otherNumber, RecordDecode::Skipped},
        {"number 0 with the flag", 0x12050, zeroNumber, RecordDecode::Skipped},
        {"empty record", 0x12050, {}, RecordDecode::Skipped},
        {"e-mail address past the record", 0x12050, shortEmail, RecordDecode::Malformed},
        {"fax digits past the record", 0x12050, shortFax, RecordDecode::Malformed},
        {"name past the record", 0x12050, shortName, RecordDecode::Malformed},
        {"three bytes", 0x12050, headOnly, RecordDecode::Kept},
    };
    for (const Case& c : cases) {
        CSpeedDialEntry decoded;
        EXPECT_EQ(DecodeSpeedDialRecord(c.id, c.data, decoded), c.result) << c.what;
    }
}

TEST_F(DialRecordsTest, ReceivedTextsStopAtTheirFieldOrFirstZero)
{
    // Lengths of 200 exceed both fields. The name bytes 5 to 25 and the address bytes from 32 are
    // filled with letters, so only the field bounds stop the copy: 20 name characters and 64
    // address characters come back.
    Bytes data = Data(120, {{0, 1}, {1, 0x80}, {2, 5}, {3, 200}, {4, 200}});
    for (std::size_t i = 5; i < 26; ++i)
        data[i] = 'N';
    for (std::size_t i = 32; i < 120; ++i)
        data[i] = 'a';
    CSpeedDialEntry decoded;
    ASSERT_EQ(DecodeSpeedDialRecord(0x12050, data, decoded), RecordDecode::Kept);
    EXPECT_EQ(std::strlen(decoded.m_szName), 20u);
    EXPECT_EQ(std::strlen(decoded.m_szAddress), 64u);

    // The name length is 5, but byte 7 is zero. The copy stops there, so the 'C' at byte 8 is
    // never read.
    Bytes withZero = Data(120, {{0, 1}, {1, 0x80}, {2, 6}, {4, 5}});
    Put(withZero, 5, "AB");
    withZero[8] = 'C';
    ASSERT_EQ(DecodeSpeedDialRecord(0x12050, withZero, decoded), RecordDecode::Kept);
    EXPECT_STREQ(decoded.m_szName, "AB");
}

// ---- groups

TEST_F(DialRecordsTest, GroupBothWays)
{
    // A 152-byte record. Byte 0 is the number, and byte 2 is 0x80; without it the group is
    // Skipped, as notRegistered shows. Byte 3 is the member count, 3. Byte 5 is the name length,
    // 4, with the name from byte 6. The date is in bytes 26 and 27. The members are byte pairs
    // from byte 30, the second byte of each pair being the speed dial number.
    Bytes data = Data(152, {{0, 4}, {2, 0x80}, {3, 3}, {5, 4}, {26, 0x21}, {27, 0x2C},
                            {30, 4}, {31, 3}, {32, 4}, {33, 7}, {34, 4}, {35, 12}});
    Put(data, 6, "Team");

    CGroupDialEntry decoded;
    ASSERT_EQ(DecodeGroupDialRecord(0x12003, data, decoded), RecordDecode::Kept);
    EXPECT_EQ(decoded.m_nNumber, 4);
    EXPECT_EQ(decoded.MemberCount(), 3);
    EXPECT_EQ(decoded.m_anMembers[0], 3);
    EXPECT_EQ(decoded.m_anMembers[1], 7);
    EXPECT_EQ(decoded.m_anMembers[2], 12);
    EXPECT_EQ(decoded.m_wDate, 0x2C21);
    EXPECT_STREQ(decoded.m_szName, "Team");

    std::vector<std::uint8_t> out;
    AppendGroupDialRecord(out, 4, &decoded);
    // The round trip shows that the appender writes 4 before each member number, just as the
    // hand-written bytes do.
    EXPECT_EQ(OnlyRecord(out, 0x12003), data);
}

// A member byte of 0 names no speed dial. Taking it as the end of the list would hide the members
// after it, so it is skipped and the rest are kept in their order.
TEST_F(DialRecordsTest, ZeroMemberBytesInsideAGroupAreSkipped)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> memberBytes;
        std::vector<int> members;
    };
    const Case cases[] = {
        {"a zero between two members", {5, 0, 7}, {5, 7}},
        {"zeros first and last", {0, 9, 0}, {9}},
        {"only zeros", {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Byte 3 counts every pair, including zero ones, so {5, 0, 7} declares 3 but decodes to 2
        // members.
        Bytes data = Data(152, {{0, 2}, {2, 0x80}, {3, static_cast<std::uint8_t>(c.memberBytes.size())}});
        for (std::size_t k = 0; k < c.memberBytes.size(); ++k) {
            data[30 + 2 * k] = 4;
            data[31 + 2 * k] = c.memberBytes[k];
        }
        CGroupDialEntry decoded;
        ASSERT_EQ(DecodeGroupDialRecord(0x12001, data, decoded), RecordDecode::Kept);
        ASSERT_EQ(decoded.MemberCount(), static_cast<int>(c.members.size()));
        for (std::size_t k = 0; k < c.members.size(); ++k)
            EXPECT_EQ(decoded.m_anMembers[k], c.members[k]);
    }
}

TEST_F(DialRecordsTest, GroupWithoutMembersIsSentEmpty)
{
    CGroupDialEntry group;
    group.m_nNumber = 9;
    std::strcpy(group.m_szName, "Nobody");
    std::vector<std::uint8_t> out;
    AppendGroupDialRecord(out, 9, &group);
    // A group with no members goes out as 152 bytes with only byte 0 set; its name is not written.
    EXPECT_EQ(OnlyRecord(out, 0x12008), Data(152, {{0, 9}}));

    out.clear();
    AppendGroupDialRecord(out, 20, nullptr);
    // A null entry gives the same full-size record, not a record of length 0 as for speed dials
    // and favorites.
    EXPECT_EQ(OnlyRecord(out, 0x12013), Data(152, {{0, 20}}));
}

TEST_F(DialRecordsTest, GroupMembersAreBoundedByFiftyAndByTheRecord)
{
    CGroupDialEntry full;
    full.m_nNumber = 1;
    // Every one of the kGroupMemberSlots slots is filled, but only the first 50 are sent.
    for (int k = 0; k < kGroupMemberSlots; ++k)
        full.m_anMembers[k] = k + 1;  // more than a group may hold
    std::vector<std::uint8_t> out;
    AppendGroupDialRecord(out, 1, &full);
    const Bytes sent = OnlyRecord(out, 0x12000);
    ASSERT_EQ(sent.size(), 152u);
    // Byte 3 is capped at 50. The 50th member sits at 31 + 2 * 49 = 129, and byte 130, which
    // follows it, stays 0.
    EXPECT_EQ(sent[3], 50);
    EXPECT_EQ(sent[31 + 2 * 49], 50);
    EXPECT_EQ(sent[30 + 2 * 50], 0);

    // Sixty pairs run only to byte 150, still inside 152 bytes, so the record is Kept and only the
    // member count is cut to 50.
    Bytes data = Data(152, {{0, 1}, {2, 0x80}, {3, 60}});
    for (int k = 0; k < 60; ++k) {
        data[30 + 2 * k] = 4;
        data[31 + 2 * k] = static_cast<std::uint8_t>(k + 1);
    }
    CGroupDialEntry decoded;
    ASSERT_EQ(DecodeGroupDialRecord(0x12000, Bytes(data.begin(), data.begin() + 152), decoded), RecordDecode::Kept);
    EXPECT_EQ(decoded.MemberCount(), 50);

    // Ten members would need bytes up to 50 in a 40-byte record, so the record is Malformed.
    const Bytes shortGroup = Data(40, {{0, 1}, {2, 0x80}, {3, 10}});  // members run to byte 50
    EXPECT_EQ(DecodeGroupDialRecord(0x12000, shortGroup, decoded), RecordDecode::Malformed);
    // Number 2 under the id for group 1 is Skipped, and so is a group without 0x80 in byte 2.
    const Bytes otherNumber = Data(152, {{0, 2}, {2, 0x80}});
    EXPECT_EQ(DecodeGroupDialRecord(0x12000, otherNumber, decoded), RecordDecode::Skipped);
    const Bytes notRegistered = Data(152, {{0, 1}});
    EXPECT_EQ(DecodeGroupDialRecord(0x12000, notRegistered, decoded), RecordDecode::Skipped);
}

// ---- scan-to-server destinations

Bytes HandWrittenDestination()
{
    // A 946-byte record in which each text has its length in the byte before it: name 5 at byte 4,
    // address 3 at 25, directory 6 at 90, user 3 at 230 and password 2 at 251. Bytes 220 and 221
    // give the port, 0x01BD = 445. Bytes 294 to 303 hold one length per notification address, and
    // the addresses sit in 64-byte fields from 304, so the tenth starts at 880 and the date
    // follows at 944.
    Bytes data = Data(946, {{0, 223}, {2, 1}, {3, 0}, {4, 5}, {25, 3}, {90, 6}, {219, 1}, {220, 0xBD}, {221, 0x01},
                            {222, 7}, {223, 1}, {224, 2}, {225, 3}, {226, 4}, {227, 5}, {228, 6}, {229, 1},
                            {230, 3}, {251, 2}, {272, 0}, {293, 1}, {294, 5}, {303, 5}, {944, 0x21}, {945, 0x2C}});
    Put(data, 5, "Scans");
    Put(data, 26, "srv");
    Put(data, 91, "in/box");
    Put(data, 231, "bob");
    Put(data, 252, "pw");
    Put(data, 304, "n@x.y");
    Put(data, 304 + 64 * 9, "z@q.r");
    return data;
}

TEST_F(DialRecordsTest, ServerDestinationBothWays)
{
    const Bytes data = HandWrittenDestination();
    CServerDestEntry decoded;
    ASSERT_EQ(DecodeServerDestRecord(0x1212E, data, decoded), RecordDecode::Kept);
    EXPECT_EQ(decoded.m_nNumber, 223);
    EXPECT_EQ(decoded.m_nProtocol, 1);  // SMB
    EXPECT_STREQ(decoded.m_szName, "Scans");
    EXPECT_EQ(decoded.m_strAddress, QStringLiteral("srv"));
    EXPECT_EQ(decoded.m_strDirectory, QStringLiteral("in/box"));
    EXPECT_EQ(decoded.m_bProxy, 1);
    EXPECT_EQ(decoded.m_nPort, 445);
    EXPECT_EQ(decoded.m_nReserved, 7);
    EXPECT_EQ(decoded.m_nColor, 1);
    EXPECT_EQ(decoded.m_nResolution, 2);
    EXPECT_EQ(decoded.m_nMode, 3);
    EXPECT_EQ(decoded.m_nFormat, 4);
    EXPECT_EQ(decoded.m_nCoding, 5);
    EXPECT_EQ(decoded.m_nScanArea, 6);
    EXPECT_EQ(decoded.m_nAccount, 1);
    EXPECT_EQ(decoded.m_strUser, QStringLiteral("bob"));
    EXPECT_EQ(decoded.m_strPassword, QStringLiteral("pw"));
    EXPECT_EQ(decoded.m_bNotify, 1);
    EXPECT_EQ(decoded.m_astrNotify[0], QStringLiteral("n@x.y"));
    EXPECT_EQ(decoded.m_astrNotify[9], QStringLiteral("z@q.r"));
    EXPECT_EQ(decoded.m_nDate, 0x2C21);

    std::vector<std::uint8_t> out;
    AppendServerDestRecord(out, 223, &decoded);
    // Every byte must be written back in place, including the password and all ten notification
    // fields.
    EXPECT_EQ(OnlyRecord(out, 0x1212E), data);
}

TEST_F(DialRecordsTest, FtpDestinationAndEmptySlot)
{
    CServerDestEntry entry;
    entry.m_nNumber = 250;
    entry.m_nProtocol = 0;
    std::vector<std::uint8_t> out;
    AppendServerDestRecord(out, 250, &entry);
    const Bytes data = OnlyRecord(out, 0x12149);
    // An entry with nothing set but its number and protocol still fills all 946 bytes.
    ASSERT_EQ(data.size(), 946u);
    EXPECT_EQ(data[0], 250);
    EXPECT_EQ(data[2], 1);
    EXPECT_EQ(data[3], 1);
    EXPECT_EQ(data[944], 0xB1);  // today, as the entry has no date
    EXPECT_EQ(data[945], 0x30);

    out.clear();
    // A null entry gives 946 bytes with only the number set, unlike the zero-length speed dial
    // record.
    AppendServerDestRecord(out, 221, nullptr);
    EXPECT_EQ(OnlyRecord(out, 0x1212C), Data(946, {{0, 221}}));
}

TEST_F(DialRecordsTest, ReceivedDestinationEdgeCases)
{
    CServerDestEntry decoded;
    // Without byte 2 set, the slot is empty and Skipped. The second call names 222 under the id
    // for 221 and is Skipped too.
    EXPECT_EQ(DecodeServerDestRecord(0x1212C, Data(946, {{0, 221}}), decoded), RecordDecode::Skipped);
    EXPECT_EQ(DecodeServerDestRecord(0x1212C, Data(946, {{0, 222}, {2, 1}}), decoded), RecordDecode::Skipped);
    // A notification address whose length runs past a short record.
    const Bytes shortDest = Data(310, {{0, 221}, {2, 1}, {294, 20}});
    // Its first notification address would run from byte 304 to 324 in a 310-byte record.
    EXPECT_EQ(DecodeServerDestRecord(0x1212C, shortDest, decoded), RecordDecode::Malformed);
    // The directory length is bounded by its 128-byte field.
    Bytes longDir = Data(946, {{0, 221}, {2, 1}, {90, 255}});
    for (std::size_t i = 91; i < 219; ++i)
        longDir[i] = 'd';
    // Byte 219 lies just past the directory field, so the 'X' there must not be read even though
    // the length says 255.
    longDir[219] = 'X';
    ASSERT_EQ(DecodeServerDestRecord(0x1212C, longDir, decoded), RecordDecode::Kept);
    EXPECT_EQ(decoded.m_strDirectory, QString(128, QLatin1Char('d')));
}

TEST(PackedDigits, SevenCharactersPackIntoFourBytes)
{
    std::vector<std::uint8_t> out;
    CSpeedDialEntry entry = FaxEntry(1, "", "12*#P -");
    AppendSpeedDialRecord(out, 1, &entry);
    // 8 header bytes for id and length, plus 120 data bytes, so data byte k is out[8 + k].
    ASSERT_EQ(out.size(), 128u);
    // Byte 3 counts the characters, 7, not the packed bytes.
    EXPECT_EQ(out[8 + 3], 7);
    // Two characters go in each byte, so seven fill bytes 31 to 34 and byte 35 stays 0.
    EXPECT_EQ(out[8 + 31], 0x21);
    EXPECT_EQ(out[8 + 32], 0xBA);
    EXPECT_EQ(out[8 + 33], 0xDC);
    EXPECT_EQ(out[8 + 34], 0x0F);
    EXPECT_EQ(out[8 + 35], 0x00);
}

// The whole set of dial records reads the settings and today's date once for all of them: every
// record must still come out as it does on its own, e-mail bytes and the dates of undated entries
// included.
TEST_F(DialRecordsTest, AllDialRecordsMatchTheRecordsWrittenOneByOne)
{
    // Set before both runs so that the e-mail entry's bytes 29 and 31 come from the same settings
    // in each.
    SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_PRESET_ZOOM_CHANGE"), 1);
    SetSettingInt(QStringLiteral("SCAN_SET_DLG"), QStringLiteral("SCANNER_CODING_METHOD"), 1);
    DialLists lists;
    CSpeedDialEntry mail;
    mail.m_nNumber = 2;
    mail.m_nKind = 1;
    std::strcpy(mail.m_szAddress, "x@y");
    lists.m_vecSpeedDial = {FaxEntry(1, "Fax", "123"), mail};
    CGroupDialEntry group;
    group.m_nNumber = 3;
    group.m_anMembers[0] = 1;
    lists.m_vecGroupDial = {group};
    CServerDestEntry dest;
    dest.m_nNumber = 221;
    dest.m_strAddress = QStringLiteral("host");
    lists.m_vecServerDest = {dest};
    lists.m_vecFavorite = {{1, 1, 2}};

    std::vector<std::uint8_t> all;
    AppendDialRecords(all, lists);

    std::vector<std::uint8_t> oneByOne;
    // The order the whole set must keep: every favorite slot, every speed dial, every server
    // destination and then every group, with empty ones written as their null records.
    AppendFavoriteRecord(oneByOne, 1, &lists.m_vecFavorite[0]);
    for (int slot = 2; slot <= kFavoriteSlotCount; ++slot)
        AppendFavoriteRecord(oneByOne, slot, nullptr);
    for (int number = 1; number <= kSpeedDialCount; ++number)
        AppendSpeedDialRecord(oneByOne, number, number <= 2 ? &lists.m_vecSpeedDial[number - 1] : nullptr);
    for (int number = kServerDestFirstNumber; number <= kServerDestLastNumber; ++number)
        AppendServerDestRecord(oneByOne, number, number == 221 ? &dest : nullptr);
    for (int number = 1; number <= kGroupDialCount; ++number)
        AppendGroupDialRecord(oneByOne, number, number == 3 ? &group : nullptr);
    EXPECT_EQ(all, oneByOne);
    // Each slot gets a record whether it is filled or not, so the count does not depend on what
    // the lists hold.
    EXPECT_EQ(rectest::Split(all).size(), static_cast<std::size_t>(kDialRecordCount));
}

}  // namespace
