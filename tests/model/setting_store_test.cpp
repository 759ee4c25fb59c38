// Lookups by section and item key: exact, first match, and harmless on keys that do not exist.
#include "model/setting_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// Each test starts and ends from the default tables, because the setters write into shared global
// tables and a value left by one test would change what the next one reads.
class SettingStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingTablesToDefaults(); }
    void TearDown() override { ResetSettingTablesToDefaults(); }
};

// Builds a QString from an ASCII literal by Latin-1 conversion, which keeps the cases short.
QString Q(const char* text)
{
    return QString::fromLatin1(text);
}

// One lookup that must miss: a label for SCOPED_TRACE, plus the section and key passed unchanged
// to every getter and setter.
struct MissingCase {
    const char* what;
    const char* section;
    const char* key;
};

// None of these must reach an item: wrong case, stray blank, other section, empty keys.
const MissingCase kMissing[] = {
    {"unknown section", "NO_SUCH_DLG", "SOUND_SOUND_SETTING"},
    {"section in lower case", "sound_set_dlg", "SOUND_SOUND_SETTING"},
    {"section with trailing blank", "SOUND_SET_DLG ", "SOUND_SOUND_SETTING"},
    {"empty section", "", "SOUND_SOUND_SETTING"},
    {"unknown key", "SOUND_SET_DLG", "NO_SUCH_KEY"},
    {"key in lower case", "SOUND_SET_DLG", "sound_sound_setting"},
    {"key prefix only", "SOUND_SET_DLG", "SOUND_SOUND"},
    {"empty key (the end item)", "SOUND_SET_DLG", ""},
    {"key of another section", "SOUND_SET_DLG", "IPP_RAW_PORT_NO"},
    {"blank key without its blank", "SNMP_SET_DLG", "SNMP_READ_SECU_LEVEL"},
};

// Every setter is tried first and every getter after, so a miss must read 0 or empty text. The
// caller's buffer must also stay untouched, which shows that writes to a missing item are dropped
// rather than redirected.
TEST_F(SettingStoreTest, MissingSectionsAndKeysReadZeroAndWriteNothing)
{
    EXPECT_EQ(FindSettingSection(Q("NO_SUCH_DLG")), nullptr);
    // An unknown section yields both a null table pointer and a count of 0.
    EXPECT_EQ(SettingItemCount(Q("NO_SUCH_DLG")), 0u);
    for (const MissingCase& c : kMissing) {
        SCOPED_TRACE(c.what);
        const QString section = Q(c.section);
        const QString key = Q(c.key);
        SetSettingInt(section, key, 99);
        SetSettingString(section, key, Q("written"));
        // The device bytes carry their own closing zero and are passed with their full size of 4.
        const std::uint8_t device[] = {'D', 'E', 'V', 0};
        SetSettingStringFromDevice(section, key, device, sizeof device);
        EXPECT_EQ(GetSettingInt(section, key), 0);
        EXPECT_TRUE(GetSettingString(section, key).isEmpty());

        std::array<std::uint8_t, 8> buffer;
        // 0xEE marks untouched bytes; any other value after the call means the getter wrote into
        // the buffer although no item matched.
        buffer.fill(0xEE);
        EXPECT_TRUE(GetSettingString(section, key, buffer.data(), buffer.size()).isEmpty());
        for (std::uint8_t b : buffer)
            EXPECT_EQ(b, 0xEE) << "buffer touched for a missing item";
    }
    // And nothing leaked into the real items.
    EXPECT_EQ(GetSettingInt(Q("SOUND_SET_DLG"), Q("SOUND_SOUND_SETTING")), 1);
    // The "key of another section" case wrote 99 under SOUND_SET_DLG, yet the port item still
    // holds its default 9100, so that write never reached RAW_PORT_SET_DLG.
    EXPECT_EQ(GetSettingInt(Q("RAW_PORT_SET_DLG"), Q("IPP_RAW_PORT_NO")), 9100);
    // Index 11 is the end item of SOUND_SET_DLG; its empty key must not match the empty-key case,
    // so its key and text stay empty.
    EXPECT_TRUE(FindSettingSection(Q("SOUND_SET_DLG"))[11].key.isEmpty());
    EXPECT_TRUE(FindSettingSection(Q("SOUND_SET_DLG"))[11].text.isEmpty());
}

TEST_F(SettingStoreTest, KeyOfAnotherSectionReadsZero)
{
    // The key exists only in RAW_PORT_SET_DLG; asking IPP_SET_DLG for it reads 0, so the search
    // stays inside the named section.
    SetSettingInt(Q("RAW_PORT_SET_DLG"), Q("IPP_RAW_PORT_NO"), 515);
    EXPECT_EQ(GetSettingInt(Q("IPP_SET_DLG"), Q("IPP_RAW_PORT_NO")), 0);
    EXPECT_EQ(GetSettingInt(Q("RAW_PORT_SET_DLG"), Q("IPP_RAW_PORT_NO")), 515);
    // A key of one section asked of a neighbouring section with similar keys.
    SetSettingInt(Q("PAPER_SET_DLG"), Q("PAPER_TRAY1_PAPER_SIZE"), 3);
    EXPECT_EQ(GetSettingInt(Q("CAMERA_DIRECT_PRINT_DLG"), Q("PAPER_TRAY1_PAPER_SIZE")), 0);
}

TEST_F(SettingStoreTest, RepeatedKeyAlwaysReachesTheFirstItem)
{
    const QString section = Q("COMMUNICATE_SET_DLG");
    const QString key = Q("COMM_SET_PSTN_PBX");
    // The returned pointer addresses the live table, so writes made later through the setters are
    // visible through items without another lookup.
    const CSettingItem* items = FindSettingSection(section);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(SettingItemCount(section), 8u);
    // Items 3 and 4 share a key; the setters and getters must stop at the first of them.
    ASSERT_EQ(items[3].key, key);
    ASSERT_EQ(items[4].key, key);

    SetSettingInt(section, key, 1);
    SetSettingString(section, key, Q("9"));
    EXPECT_EQ(items[3].value, 1);
    EXPECT_EQ(items[3].text.toStdString(), "9");
    // The second duplicate keeps 0 and empty text, which shows the writes stopped at item 3.
    EXPECT_EQ(items[4].value, 0);
    EXPECT_TRUE(items[4].text.isEmpty());

    FindSettingSection(section)[4].value = 7;  // only reachable through the table itself
    // Item 4 now differs from item 3, yet the getters still return item 3's 1 and "9".
    EXPECT_EQ(GetSettingInt(section, key), 1);
    EXPECT_EQ(GetSettingString(section, key).toStdString(), "9");
    // The duplicates are followed by an ordinary item, which pins the table layout this test
    // relies on.
    EXPECT_EQ(items[5].key.toStdString(), "COMM_SET_TEL_FAXMODE");
}

TEST_F(SettingStoreTest, KeyWithABlankIsAnOrdinaryKey)
{
    const QString section = Q("SNMP_SET_DLG");
    // The key contains a blank and matches only when given exactly so; the missing case that drops
    // the blank reads 0.
    EXPECT_EQ(GetSettingInt(section, Q("SNMP_READ_SECU LEVEL")), 2);
    SetSettingInt(section, Q("SNMP_READ_SECU LEVEL"), 3);
    EXPECT_EQ(GetSettingInt(section, Q("SNMP_READ_SECU LEVEL")), 3);
    // The neighbouring write-level item keeps its default 2 after its sibling changed from 2 to 3.
    EXPECT_EQ(GetSettingInt(section, Q("SNMP_WRITE_SECURITY_LEVEL")), 2);
}

TEST_F(SettingStoreTest, TextAndIntegerOfAnItemAreIndependent)
{
    const QString section = Q("IPP_SET_DLG");
    const QString key = Q("IPP_USER_NAME");
    // The integer and the text are separate fields: setting 5 leaves the default text "user", and
    // changing the text later leaves the 5.
    SetSettingInt(section, key, 5);
    EXPECT_EQ(GetSettingString(section, key).toStdString(), "user");
    SetSettingString(section, key, Q("operator"));
    EXPECT_EQ(GetSettingInt(section, key), 5);
    EXPECT_EQ(GetSettingString(section, key).toStdString(), "operator");
    // A null QString clears the text, while the integer stays 5.
    SetSettingString(section, key, QString());
    EXPECT_TRUE(GetSettingString(section, key).isEmpty());
    EXPECT_EQ(GetSettingInt(section, key), 5);
}

TEST_F(SettingStoreTest, ReadsTextIntoADeviceBuffer)
{
    const QString section = Q("USER_SET_DLG");
    const QString key = Q("USER_NAME");
    SetSettingString(section, key, QString::fromUtf16(u"Jürgen Öz"));

    std::array<std::uint8_t, 16> buffer;
    buffer.fill(0xEE);
    // With 16 bytes, the 9 characters take one byte each and a closing zero follows, filling bytes
    // 0 to 9. Byte 10 keeps 0xEE, so nothing beyond the text's end is written.
    const QString text = GetSettingString(section, key, buffer.data(), buffer.size());
    EXPECT_EQ(text, QString::fromUtf16(u"Jürgen Öz"));
    const std::array<std::uint8_t, 10> expected = {'J', 0xFC, 'r', 'g', 'e', 'n', ' ', 11, 'z', 0};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(buffer[i], expected[i]) << i;
    EXPECT_EQ(buffer[10], 0xEE);

    // A buffer too small still gets a closed, cut text, and the full text is returned.
    std::array<std::uint8_t, 5> small;
    small.fill(0xEE);
    // Passing size 4 for the 5-byte array: three characters and the closing zero fill bytes 0 to
    // 3, and byte 4 stays 0xEE. The returned QString is still the whole text.
    EXPECT_EQ(GetSettingString(section, key, small.data(), 4), QString::fromUtf16(u"Jürgen Öz"));
    EXPECT_EQ(small[0], 'J');
    EXPECT_EQ(small[2], 'r');
    EXPECT_EQ(small[3], 0);
    EXPECT_EQ(small[4], 0xEE);
}

TEST_F(SettingStoreTest, StoresTextFromDeviceBytes)
{
    const QString section = Q("FORWARD_LOCATION_DLG");
    const QString key = Q("FAX_RX_OPE_FAX_NUMBER");
    // The integer is set first, so the later text writes can be shown to leave it at 12.
    SetSettingInt(section, key, 12);
    const std::uint8_t fixedField[6] = {'5', '5', 0x0A, '1', '2', '3'};  // no closing 0
    // Without a closing zero all 6 bytes are read. The test expects byte 0x0A to read back as
    // U+00C4, so device bytes go through the store's conversion rather than a plain Latin-1 copy.
    SetSettingStringFromDevice(section, key, fixedField, sizeof fixedField);
    EXPECT_EQ(GetSettingString(section, key), QString::fromUtf16(u"55\u00C4123"));
    EXPECT_EQ(GetSettingInt(section, key), 12);

    const std::uint8_t zeroEnded[] = {'7', 0, '8'};
    // Reading stops at the first zero byte, so the '8' after it is ignored even though the given
    // size covers it.
    SetSettingStringFromDevice(section, key, zeroEnded, sizeof zeroEnded);
    EXPECT_EQ(GetSettingString(section, key).toStdString(), "7");

    // A null pointer with size 0 stores empty text.
    SetSettingStringFromDevice(section, key, nullptr, 0);
    EXPECT_TRUE(GetSettingString(section, key).isEmpty());
}

} // namespace
