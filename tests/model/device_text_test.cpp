// The device character table and the conversions in both directions.
#include "model/setting_store.h"

#include "model/device_charset.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs StringToDeviceText into a buffer four bytes longer than the capacity, then checks the
// result. Nothing past the capacity may change, the returned count must stay below the capacity,
// and the byte at that count must be the closing 0. The result is cut to the count plus one, so it
// holds the text bytes and the 0: "AB" with capacity 8 writes 2 and returns {'A', 'B', 0}. With
// capacity 0 the count must be 0 and the result is empty.
std::vector<std::uint8_t> ToDevice(const QString& text, std::size_t capacity)
{
    // Every byte starts as 0xEE, so a guard byte that differs after the call shows a write beyond
    // the capacity.
    std::vector<std::uint8_t> buffer(capacity + 4, 0xEE);  // guard bytes after the capacity
    const std::size_t written = StringToDeviceText(text, buffer.data(), capacity);
    for (std::size_t i = capacity; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xEE) << "wrote past the capacity at " << i;
    buffer.resize(capacity);
    // With room for at least one byte the conversion must end in a 0 inside the capacity; with no
    // room it writes nothing at all.
    if (capacity > 0) {
        EXPECT_LT(written, capacity);
        EXPECT_EQ(buffer[written], 0) << "no closing 0";
        buffer.resize(written + 1);
    } else {
        EXPECT_EQ(written, 0u);
    }
    return buffer;
}

// The bytes the table leaves without a character.
const std::set<int> kBytesWithoutRow = {1,  2,  3,  4,  5,  6,  7,   8,   9,   16,  17,  18,  19,  20, 21,
                                        22, 23, 28, 29, 30, 31, 127, 175, 184, 211, 213, 214, 216, 255};

// Walks the table to its end row, whose deviceByte is -1, and checks that no byte or character
// stands in two rows, that bytes lie in 1..254 and that characters are positive.
TEST(DeviceCharTable, HoldsEachByteAndEachCharacterOnce)
{
    const DeviceCharPair* table = DeviceCharTable();
    ASSERT_EQ(table, g_DeviceCharTable);
    std::size_t rows = 0;
    std::set<int> bytes;
    std::set<int> characters;
    for (; table[rows].deviceByte != -1; ++rows) {
        // Stops the walk if the end row is missing, instead of reading on past the table.
        ASSERT_LT(rows, 300u) << "end row missing";
        EXPECT_TRUE(bytes.insert(table[rows].deviceByte).second) << "byte twice: " << table[rows].deviceByte;
        EXPECT_TRUE(characters.insert(table[rows].character).second) << "character twice: " << table[rows].character;
        EXPECT_GE(table[rows].deviceByte, 1);
        EXPECT_LE(table[rows].deviceByte, 254);
        EXPECT_GT(table[rows].character, 0);
    }
    // 226 rows plus the 29 bytes of kBytesWithoutRow make up all 255 bytes from 1 to 255, which
    // the comparison below confirms byte by byte.
    EXPECT_EQ(rows, 226u);
    EXPECT_EQ(rows, kDeviceCharRowCount);
    // The end row marks its character -1 as well.
    EXPECT_EQ(table[rows].character, -1);

    std::set<int> missing;
    for (int b = 1; b <= 255; ++b)
        if (!bytes.count(b))
            missing.insert(b);
    EXPECT_EQ(missing, kBytesWithoutRow);
}

// Checks each sample both ways: the byte followed by 0 reads as the character, and the character
// written with capacity 4 gives the byte and the closing 0.
TEST(DeviceCharTable, SampleRows)
{
    const struct {
        int deviceByte;
        char16_t character;
    } kRows[] = {{10, 0x00C4}, {15, 0x0130}, {24, 0x20AC}, {27, 0x00B5}, {32, 0x0020}, {126, 0x007E},
                 {128, 0x0411}, {143, 0x042D}, {149, 0x0451}, {174, 0x0449}, {176, 0x0141}, {183, 0x00B0},
                 {185, 0x0155}, {201, 0x0111}, {207, 0x0153}, {208, 0x00BF}, {212, 0x0171}, {215, 0x0163},
                 {217, 0x00C6}, {221, 0x00D8}, {222, 0x00DE}, {233, 0x00E9}, {254, 0x00FE}};
    for (const auto& row : kRows) {
        const std::uint8_t bytes[] = {static_cast<std::uint8_t>(row.deviceByte), 0};
        EXPECT_EQ(DeviceTextToString(bytes, 2), QString(QChar(row.character))) << row.deviceByte;
        EXPECT_EQ(ToDevice(QString(QChar(row.character)), 4),
                  (std::vector<std::uint8_t>{static_cast<std::uint8_t>(row.deviceByte), 0}))
            << row.deviceByte;
    }
}

// 0x41 reads as 'A', 0x0A as U+00C4 from row 10 and 0xC9 (201) as U+0111; the 0 ends the text, so
// the trailing 0x42 is never read.
TEST(DeviceText, ReadsByteByByteUpToTheFirstZero)
{
    const std::uint8_t bytes[] = {0x41, 0x0A, 0xC9, 0x00, 0x42};
    EXPECT_EQ(DeviceTextToString(bytes, sizeof bytes), QString::fromUtf16(u"A\u00C4\u0111"));
    // Bytes without a row whose own value no row owns, such as 127, 1, 175 and 255, read as the
    // character of that value.
    const std::uint8_t del[] = {127, 0};
    EXPECT_EQ(DeviceTextToString(del, sizeof del), QString(QChar(0x7F)));
    const std::uint8_t unmapped[] = {1, 175, 255};
    EXPECT_EQ(DeviceTextToString(unmapped, sizeof unmapped), QString::fromUtf16(u"\u0001\u00AF\u00FF"));
}

// A fixed-width field filled to its end has no 0: reading stops at its length.
TEST(DeviceText, FixedFieldIsReadOnlyUpToItsLength)
{
    const std::array<std::uint8_t, 8> record = {'N', 'A', 'M', 'E', 'X', 'Y', 'Z', 0};
    // A length of 4 ends the text before 'X', although no 0 follows.
    EXPECT_EQ(DeviceTextToString(record.data(), 4).toStdString(), "NAME");
    EXPECT_EQ(DeviceTextToString(record.data(), 1).toStdString(), "N");
    EXPECT_TRUE(DeviceTextToString(record.data(), 0).isEmpty());
    // A null pointer yields the empty string whatever length is given.
    EXPECT_TRUE(DeviceTextToString(nullptr, 16).isEmpty());
    // With the whole record, reading ends at the 0 in its last place.
    EXPECT_EQ(DeviceTextToString(record.data(), record.size()).toStdString(), "NAMEXYZ");
}

struct ToDeviceCase {
    const char* what;
    QString text;
    // Counts the closing 0, so a capacity of n holds at most n - 1 characters.
    std::size_t capacity;
    std::vector<std::uint8_t> expected;  // up to and including the closing 0
};

TEST(DeviceText, WritesCharacterByCharacterAndCutsToCapacity)
{
    // A character with no row stops the writing, and nothing after it is written, as the lost 'b'
    // shows. U+0080 cannot go as its own value because byte 128 has a row of its own. U+007F,
    // U+00AF and U+00FF go as their values because those bytes have no row. A surrogate pair stops
    // at its first unit. "one short" keeps three characters because the fourth place holds the 0.
    const ToDeviceCase kCases[] = {
        {"plain", QString::fromLatin1("AB"), 8, {'A', 'B', 0}},
        {"row of its own value", QString::fromUtf16(u"\u00E9"), 4, {233, 0}},
        {"row of another byte", QString::fromUtf16(u"\u00C4\u20AC\u0416"), 8, {10, 24, 131, 0}},
        {"no row ends the text", QString::fromUtf16(u"a\u4E00b"), 8, {'a', 0}},
        {"no row, its byte has a row", QString::fromUtf16(u"x\u0080y"), 8, {'x', 0}},
        {"no row, its byte is free", QString::fromUtf16(u"\u007F\u00AF\u00FF"), 8, {127, 175, 255, 0}},
        {"surrogate pair", QString::fromUtf16(u"a\U0001F600"), 8, {'a', 0}},
        {"exactly fits", QString::fromLatin1("ABC"), 4, {'A', 'B', 'C', 0}},
        {"one short", QString::fromLatin1("ABCD"), 4, {'A', 'B', 'C', 0}},
        {"room for the 0 only", QString::fromLatin1("ABCD"), 1, {0}},
        {"no room at all", QString::fromLatin1("ABCD"), 0, {}},
        {"empty text", QString(), 3, {0}},
    };
    for (const ToDeviceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToDevice(c.text, c.capacity), c.expected);
    }
    // With no buffer, nothing is written and the count is 0.
    EXPECT_EQ(StringToDeviceText(QString::fromLatin1("A"), nullptr, 8), 0u);
}

// What the device sends comes back unchanged on upload, every byte: also 214 and 216, which have
// no row and whose own values are characters other rows own (U+00D6 at 11, U+00D8 at 221).
TEST(DeviceText, EveryByteSurvivesARoundTrip)
{
    // Each byte sits between '<' and '>', so the read must show it as exactly one UTF-16 unit, and
    // writing it back must give the same three bytes. By the reference scan below, 214 and 216
    // read as U+F7D6 and U+F7D8, and these write back as 214 and 216.
    for (int b = 1; b <= 255; ++b) {
        const std::uint8_t in[] = {'<', static_cast<std::uint8_t>(b), '>', 0};
        const QString text = DeviceTextToString(in, sizeof in);
        ASSERT_EQ(text.size(), 3) << b;
        EXPECT_EQ(ToDevice(text, 8), (std::vector<std::uint8_t>{'<', static_cast<std::uint8_t>(b), '>', 0}))
            << "byte " << b;
    }
    // The characters those rows own still go to their rows.
    EXPECT_EQ(ToDevice(QStringLiteral("\u00D6\u00D8"), 4), (std::vector<std::uint8_t>{11, 221, 0}));
}

// Capacity 2 leaves room for one byte and the 0, so every character the table owns must come back
// unchanged from its single byte.
TEST(DeviceText, EveryWritableCharacterSurvivesARoundTrip)
{
    for (const DeviceCharPair* row = DeviceCharTable(); row->deviceByte != -1; ++row) {
        const QString text(QChar(static_cast<char16_t>(row->character)));
        const std::vector<std::uint8_t> bytes = ToDevice(text, 2);
        EXPECT_EQ(DeviceTextToString(bytes.data(), bytes.size()), text) << row->deviceByte;
    }
}

// The conversions as a scan of the table from the top finds them, one character at a time: the
// first row of a byte or a character wins, a byte without a row reads as its own value or, when a
// row owns that value, as the private-use stand-in U+F700 + byte.
namespace reference {

constexpr char16_t kStandIn = 0xF700;

// Linear scan from the top, so the first row with the byte wins; returns nullptr when no row has
// it.
const DeviceCharPair* RowOfByte(int byte)
{
    for (const DeviceCharPair* row = DeviceCharTable(); row->deviceByte != -1; ++row)
        if (row->deviceByte == byte)
            return row;
    return nullptr;
}

// The same first-match scan, keyed by character; returns nullptr when no row owns it.
const DeviceCharPair* RowOfCharacter(int character)
{
    for (const DeviceCharPair* row = DeviceCharTable(); row->deviceByte != -1; ++row)
        if (row->character == character)
            return row;
    return nullptr;
}

// True only for a byte without a row whose own value is a character some row owns, such as 214,
// whose U+00D6 belongs to byte 11. Such a byte cannot read as its own value, because writing that
// character back would give 11.
bool ReadsAsStandIn(int byte) { return RowOfByte(byte) == nullptr && RowOfCharacter(byte) != nullptr; }

char16_t CharacterOf(std::uint8_t byte)
{
    if (const DeviceCharPair* row = RowOfByte(byte))
        return static_cast<char16_t>(row->character);
    return static_cast<char16_t>(ReadsAsStandIn(byte) ? kStandIn + byte : byte);
}

// Reverses CharacterOf and returns 0 for a unit that cannot be written; the writers treat that 0
// as the end of the text.
std::uint8_t ByteOf(char16_t character)
{
    if (const DeviceCharPair* row = RowOfCharacter(character))
        return static_cast<std::uint8_t>(row->deviceByte);
    if (character >= 1 && character <= 0xFF && RowOfByte(character) == nullptr && !ReadsAsStandIn(character))
        return static_cast<std::uint8_t>(character);
    if (character > kStandIn && character <= kStandIn + 0xFF && ReadsAsStandIn(character - kStandIn))
        return static_cast<std::uint8_t>(character - kStandIn);
    // Every other unit, U+0000 included, cannot be written.
    return 0;
}

QString ToText(const std::uint8_t* bytes, std::size_t length)
{
    QString text;
    // Stops at the length or at the first 0, whichever comes first.
    for (std::size_t i = 0; i < length && bytes[i] != 0; ++i)
        text.append(QChar(CharacterOf(bytes[i])));
    return text;
}

// Up to and including the closing 0; empty when there is no room at all.
std::vector<std::uint8_t> ToDevice(const QString& text, std::size_t capacity)
{
    std::vector<std::uint8_t> bytes;
    // There is no room even for the closing 0, so nothing is written.
    if (capacity == 0)
        return bytes;
    for (const QChar character : text) {
        // Stops when only the place for the 0 is left: with capacity 4, after three bytes 3 + 1 >=
        // 4 ends the loop.
        if (bytes.size() + 1 >= capacity)
            break;
        const std::uint8_t byte = ByteOf(character.unicode());
        // An unwritable unit ends the text; later units are dropped, not skipped over.
        if (byte == 0)
            break;
        bytes.push_back(byte);
    }
    // With a capacity above 0, the result always ends in a 0.
    bytes.push_back(0);
    return bytes;
}

} // namespace reference

// Each byte is given alone, with length 1 and no closing 0, so the read ends at the length.
TEST(DeviceTextLookup, EveryByteReadsAsTheTableScanSays)
{
    for (int b = 1; b <= 255; ++b) {
        const std::uint8_t bytes[] = {static_cast<std::uint8_t>(b)};
        EXPECT_EQ(DeviceTextToString(bytes, 1), QString(QChar(reference::CharacterOf(bytes[0])))) << "byte " << b;
    }
}

// Writes every UTF-16 code unit alone into two bytes preset to 0xEE. A writable unit must give
// count 1, its byte and a 0; an unwritable one must give count 0 and a 0 in the first place.
// DeviceCharsetHolds must be true exactly for the writable units. Failures are gathered and
// reported once, with their number and the first unit, instead of one failure per unit.
TEST(DeviceTextLookup, EveryCodeUnitWritesAsTheTableScanSays)
{
    std::vector<int> wrong;
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text(QChar(static_cast<char16_t>(unit)));
        const std::uint8_t expected = reference::ByteOf(static_cast<char16_t>(unit));
        std::uint8_t bytes[2] = {0xEE, 0xEE};
        const std::size_t written = StringToDeviceText(text, bytes, sizeof bytes);
        const bool same = written == (expected != 0 ? 1u : 0u) && bytes[0] == expected
                          && (expected == 0 || bytes[1] == 0) && DeviceCharsetHolds(text) == (expected != 0);
        if (!same)
            wrong.push_back(unit);
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " code units differ, the first U+" << std::hex << std::uppercase
                               << wrong.front();
}

TEST(DeviceTextLookup, TextsWriteAsTheTableScanSays)
{
    const struct {
        const char* what;
        QString text;
    } kTexts[] = {
        {"plain", QStringLiteral("Office 12")},
        {"rows of other bytes", QStringLiteral("\u00C4\u20AC\u0416 \u0130\u00B5")},
        {"surrogate pair", QStringLiteral("a\U0001F600b")},
        {"lone high surrogate", QString::fromUtf16(u"ab\xD83D" u"cd")},
        {"lone low surrogate", QString::fromUtf16(u"ab\xDE00" u"cd")},
        {"embedded 0", QString::fromUtf16(u"ab\0cd", 5)},
        {"stand-ins of the bytes whose values rows own", QStringLiteral("x\uF7D6\uF7D8y")},
        {"stand-in of a byte with a row", QStringLiteral("x\uF741y")},
        {"own values of bytes without a row", QStringLiteral("\u0001\u007F\u00AF\u00FF")},
        {"unwritable in the middle", QStringLiteral("abc\u4E00def")},
        {"empty", QString()},
    };
    for (const auto& t : kTexts) {
        // Tries every capacity from 0 to two past the text length, so each cut point, the exact
        // fit and spare room are all compared.
        for (std::size_t capacity = 0; capacity <= static_cast<std::size_t>(t.text.size()) + 2; ++capacity) {
            SCOPED_TRACE(std::string(t.what) + ", capacity " + std::to_string(capacity));
            EXPECT_EQ(ToDevice(t.text, capacity), reference::ToDevice(t.text, capacity));
        }
        // The reference keeps a text whole when, with room to spare, it writes every unit plus the
        // 0. The empty text gives {0} and counts as kept; the embedded 0 stops early and does not.
        const bool keptWhole = reference::ToDevice(t.text, 100).size() == static_cast<std::size_t>(t.text.size()) + 1;
        EXPECT_EQ(DeviceCharsetHolds(t.text), keptWhole) << t.what;
    }
}

TEST(DeviceTextLookup, ByteRunsReadAsTheTableScanSays)
{
    // Holds the 255 nonzero bytes from 255 down to 1, so no 0 ends the run early.
    std::vector<std::uint8_t> everyByte;
    for (int b = 255; b >= 1; --b)
        everyByte.push_back(static_cast<std::uint8_t>(b));
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } kRuns[] = {
        {"every byte, none 0", everyByte},
        {"embedded 0", {'a', 214, 0, 216, 'b'}},
        {"0 first", {0, 'a', 'b'}},
        {"bytes without a row", {1, 127, 175, 184, 211, 213, 214, 216, 255}},
    };
    for (const auto& run : kRuns) {
        // Tries every prefix length from 0 up to the whole run, so both the length and the first 0
        // are tested as the end of the text.
        for (std::size_t length = 0; length <= run.bytes.size(); ++length) {
            SCOPED_TRACE(std::string(run.what) + ", length " + std::to_string(length));
            EXPECT_EQ(DeviceTextToString(run.bytes.data(), length), reference::ToText(run.bytes.data(), length));
        }
    }
}

} // namespace
