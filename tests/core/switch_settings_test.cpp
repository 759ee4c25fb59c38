/*
 * Tests DeriveSwitchSettings, which turns a SWITCH_BLOCK_SIZE-byte switch block into
 * kSwitchSettingCount rows of section, item and value, and corrects out-of-range fields in the
 * block in place. It also tests ApplySwitchSettings, which puts the rows derived from a block into
 * the model's setting tables and returns a dial mode. One test fixes the order and values the
 * default block gives. A table of cases then changes one byte each and checks the value derived,
 * the byte after correction, and that no other byte moved. The apply tests reset the shared
 * setting tables before and after, so no test sees another's values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/app.h"
#include "core/switch_settings.h"
#include "model/setting_store.h"

namespace {

using Block = std::uint8_t[SWITCH_BLOCK_SIZE];

// Each test starts from a fresh copy, because deriving may rewrite the block it is given.
void CopyDefault(Block& block)
{
    std::copy(DefaultSwitchBlock(), DefaultSwitchBlock() + SWITCH_BLOCK_SIZE, block);
}

// Finds the first row with that item key. A missing item records a failure and gives -1, which no
// expected value uses.
int ValueOf(const std::array<SwitchSetting, kSwitchSettingCount>& rows, const char* item)
{
    for (const SwitchSetting& row : rows) {
        if (std::string(row.itemKey) == item)
            return row.value;
    }
    ADD_FAILURE() << "no row for " << item;
    return -1;
}

// The default block gives 24 rows in a fixed order and needs no correction.
TEST(SwitchSettings, DefaultBlockGivesTheKnownValuesInOrderWithoutCorrections)
{
    Block block;
    CopyDefault(block);
    const auto rows = DeriveSwitchSettings(block);
    const struct { const char* section; const char* item; int value; } expected[] = {
        {"SCAN_SET_DLG", "SCANNER_START_KEY", 1},
        {"AUTO_REDIAL_DLG", "AUTO_REDIAL_CONF_FAX_NUM", 0},
        {"COMMUNICATE_SET_DLG", "COMM_SET_PULSE", 0},
        {"AUTO_REDIAL_DLG", "AUTO_REDIAL_DETECT_DIAL_TONE", 0},
        {"COMMUNICATE_SET_DLG", "COMM_SET_PSTN_PBX", 0},
        {"AUTO_REDIAL_DLG", "AUTO_REDIAL_NUMBER_OF_TIME", 1},
        {"AUTO_REDIAL_DLG", "AUTO_REDIAL_WAIT_TIME", 2},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_CALL_TRANSFER", 0},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_CALL_TRANSFER_NUM", 0},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_RX_PRINT", 1},
        {"FAX_TX_SET_DLG", "FAX_TX_OPE_DEFAULT_TX", 0},
        {"FAX_TX_SET_DLG", "FAX_TX_OPE_HEADER", 1},
        {"USER_SET_DLG", "USER_DAYLIGHT_SAVING", 0},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_RX_MODE", 1321},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_FOOTER", 0},
        {"REPORT_SET_DLG", "REPORTING_ACTIVITY_REPORT", 1},
        {"REPORT_SET_DLG", "REPORTING_TX_RESULT_REPORT", 1},
        {"REPORT_SET_DLG", "REPORTING_RX_RESULT_REPORT", 1},
        {"FAX_RX_SET_DLG", "FAX_RX_OPE_NUM_OF_RINGS", 1},
        {"USER_SET_DLG", "USER_DATE_FORMAT_SET", 1},
        {"USER_SET_DLG", "USER_TIME_ZOON", 42},
        {"COMMUNICATE_SET_DLG", "COMM_SET_TEL_FAXMODE", 0},
        {"COMMUNICATE_SET_DLG", "COMM_SET_ANSWER_MACHINE", 0},
        {"COMMUNICATE_SET_DLG", "COMM_SET_RBT_SIGNAL_TIME", 0},
    };
    // Checked first with ASSERT, so the loop never indexes past the end of expected.
    ASSERT_EQ(std::size(expected), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(rows[i].sectionKey, expected[i].section) << i;
        EXPECT_STREQ(rows[i].itemKey, expected[i].item) << i;
        EXPECT_EQ(rows[i].value, expected[i].value) << expected[i].item;
    }
    // Shows the default block needed no correction.
    EXPECT_TRUE(std::equal(block, block + SWITCH_BLOCK_SIZE, DefaultSwitchBlock()));
}

// One field changed in the default block: the value derived and the block afterwards.
struct FieldCase {
    const char* name;
    std::size_t index;
    std::uint8_t byte;
    const char* item;
    int value;
    // Pairs with value. A case where correction rewrites the field sets this apart from byte.
    std::uint8_t byteAfter;  // the corrected byte (same as byte when no correction applies)
    // Because 0 means none, byte 0 can be the field under test but never the second byte.
    std::size_t otherIndex = 0;  // a second byte to set first (0: none)
    std::uint8_t otherByte = 0;
};

class SwitchFieldTest : public ::testing::TestWithParam<FieldCase> {};

// The second byte is set before the tested one, and the snapshot is taken after both. So only a
// correction of c.index may differ from before; a correction of the second byte fails the loop
// below.
TEST_P(SwitchFieldTest, DerivesAndCorrects)
{
    const FieldCase& c = GetParam();
    Block block;
    CopyDefault(block);
    if (c.otherIndex)
        block[c.otherIndex] = c.otherByte;
    block[c.index] = c.byte;
    Block before;
    std::copy(block, block + SWITCH_BLOCK_SIZE, before);
    const auto rows = DeriveSwitchSettings(block);
    EXPECT_EQ(ValueOf(rows, c.item), c.value);
    EXPECT_EQ(block[c.index], c.byteAfter);
    for (std::size_t i = 0; i < SWITCH_BLOCK_SIZE; ++i) {
        if (i != c.index) {
            EXPECT_EQ(block[i], before[i]) << "byte " << i << " changed";
        }
    }
}

// Byte 30 holds the redial limit in its low nibble (0 or above 10 becomes 10: 0x3C gives 0x3A) and
// the interval class in its high nibble (0 and 7 become 2: 0x7A gives 0x2A). A redial count above
// the limit is capped only in the value: 0x0F derives 10 while byte 17 keeps 0x0F. Rings are
// corrected in the byte itself: 0x39 against a limit of 4 becomes 0x34. In byte 47, 0xE0 carries
// the unused code 3 in the bits under 0x60, so those bits clear to 0x80 and bit 7 stays.
INSTANTIATE_TEST_SUITE_P(Cases, SwitchFieldTest,
    ::testing::Values(
        FieldCase{"scan_key_bit_set", 0, 0x05, "SCANNER_START_KEY", 0, 0x05},
        FieldCase{"pulse_bit", 4, 0x04, "COMM_SET_PULSE", 1, 0x04},
        FieldCase{"pbx_bit", 6, 0x47, "COMM_SET_PSTN_PBX", 1, 0x47},
        FieldCase{"dial_tone_bit", 6, 0x87, "AUTO_REDIAL_DETECT_DIAL_TONE", 1, 0x87},
        // redials: b[17] low nibble against the limit in b[30]
        FieldCase{"redials_zero_gives_one", 17, 0x00, "AUTO_REDIAL_NUMBER_OF_TIME", 1, 0x00},
        FieldCase{"redials_within_limit", 17, 0xF7, "AUTO_REDIAL_NUMBER_OF_TIME", 7, 0xF7},
        FieldCase{"redials_above_limit", 17, 0x0F, "AUTO_REDIAL_NUMBER_OF_TIME", 10, 0x0F},
        FieldCase{"redial_limit_zero_becomes_ten", 30, 0x20, "AUTO_REDIAL_NUMBER_OF_TIME", 1, 0x2A},
        FieldCase{"redial_limit_above_ten_becomes_ten", 30, 0x3C, "AUTO_REDIAL_NUMBER_OF_TIME", 1, 0x3A},
        FieldCase{"redial_limit_three_caps", 30, 0x13, "AUTO_REDIAL_NUMBER_OF_TIME", 3, 0x13, 17, 0x09},
        // interval: b[23] clamped to the class's lower limit and 99
        FieldCase{"interval_class_five_raises", 30, 0x5A, "AUTO_REDIAL_WAIT_TIME", 5, 0x5A},
        FieldCase{"interval_class_zero_corrected", 30, 0x0A, "AUTO_REDIAL_WAIT_TIME", 2, 0x2A},
        FieldCase{"interval_class_seven_corrected", 30, 0x7A, "AUTO_REDIAL_WAIT_TIME", 2, 0x2A},
        FieldCase{"interval_above_99", 23, 0xFF, "AUTO_REDIAL_WAIT_TIME", 99, 0xFF},
        FieldCase{"interval_in_range", 23, 0x40, "AUTO_REDIAL_WAIT_TIME", 64, 0x40},
        // call transfer
        FieldCase{"call_transfer_bit", 44, 0x10, "FAX_RX_OPE_CALL_TRANSFER", 1, 0x10},
        FieldCase{"call_transfer_count", 44, 0x19, "FAX_RX_OPE_CALL_TRANSFER_NUM", 9, 0x19},
        FieldCase{"call_transfer_count_above_9", 44, 0xBC, "FAX_RX_OPE_CALL_TRANSFER_NUM", 9, 0xB9},
        FieldCase{"rx_mode_bit", 46, 0x20, "FAX_RX_OPE_RX_MODE", 1322, 0x20},
        FieldCase{"daylight_bit", 45, 0x40, "USER_DAYLIGHT_SAVING", 1, 0x40},
        // reports
        FieldCase{"tx_report_two", 47, 0xC0, "REPORTING_TX_RESULT_REPORT", 2, 0xC0},
        FieldCase{"tx_report_unused_cleared", 47, 0xE0, "REPORTING_TX_RESULT_REPORT", 0, 0x80},
        FieldCase{"rx_report_unused_cleared", 47, 0x18, "REPORTING_RX_RESULT_REPORT", 0, 0x00},
        FieldCase{"rx_report_unused_keeps_other_bits", 47, 0xB8, "REPORTING_RX_RESULT_REPORT", 0, 0xA0},
        FieldCase{"rx_report_two", 47, 0x10, "REPORTING_RX_RESULT_REPORT", 2, 0x10},
        // rings: b[48] against the limit in b[60]
        FieldCase{"rings_zero_gives_one", 48, 0xF0, "FAX_RX_OPE_NUM_OF_RINGS", 1, 0xF1},
        FieldCase{"rings_within_limit", 48, 0x05, "FAX_RX_OPE_NUM_OF_RINGS", 5, 0x05},
        FieldCase{"rings_above_limit", 48, 0x39, "FAX_RX_OPE_NUM_OF_RINGS", 4, 0x34, 60, 0x04},
        FieldCase{"rings_with_limit_zero", 48, 0x03, "FAX_RX_OPE_NUM_OF_RINGS", 0, 0x00, 60, 0x00},
        // date format and time zone
        FieldCase{"date_format_zero", 53, 0x88, "USER_DATE_FORMAT_SET", 0, 0x88},
        FieldCase{"date_format_two", 53, 0xC8, "USER_DATE_FORMAT_SET", 2, 0xC8},
        FieldCase{"date_format_unused_becomes_one", 53, 0xE8, "USER_DATE_FORMAT_SET", 1, 0xA8},
        FieldCase{"time_zone_24", 58, 0x18, "USER_TIME_ZOON", 24, 0x18},
        FieldCase{"time_zone_30_cleared", 58, 0xDE, "USER_TIME_ZOON", 0, 0xC0},
        FieldCase{"time_zone_33", 58, 0x21, "USER_TIME_ZOON", 33, 0x21},
        FieldCase{"time_zone_57_cleared", 58, 0x39, "USER_TIME_ZOON", 0, 0x00},
        FieldCase{"time_zone_63_cleared", 58, 0x3F, "USER_TIME_ZOON", 0, 0x00},
        // byte 63
        FieldCase{"tel_fax_mode", 63, 0x80, "COMM_SET_TEL_FAXMODE", 1, 0x80},
        FieldCase{"answer_machine", 63, 0x40, "COMM_SET_ANSWER_MACHINE", 1, 0x40},
        FieldCase{"rbt_signal_time", 63, 0xC7, "COMM_SET_RBT_SIGNAL_TIME", 7, 0xC7}),
    [](const auto& info) { return std::string(info.param.name); });

// The setting tables are shared state, so they are reset on both sides of each test.
class ApplySwitchSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettingTablesToDefaults(); }
    void TearDown() override { ResetSettingTablesToDefaults(); }
};

// The two table defaults, 5 and 0, are checked first, so the later values 1 and 1321 can only come
// from the block. The block is copied again before applying so that both calls start from the same
// bytes.
TEST_F(ApplySwitchSettingsTest, OverwritesTheTableDefaults)
{
    ASSERT_EQ(GetSettingInt(QStringLiteral("AUTO_REDIAL_DLG"), QStringLiteral("AUTO_REDIAL_NUMBER_OF_TIME")), 5);
    ASSERT_EQ(GetSettingInt(QStringLiteral("FAX_RX_SET_DLG"), QStringLiteral("FAX_RX_OPE_RX_MODE")), 0);
    Block block;
    CopyDefault(block);
    const auto rows = DeriveSwitchSettings(block);
    CopyDefault(block);
    EXPECT_EQ(ApplySwitchSettings(block), 0);
    for (const SwitchSetting& row : rows) {
        EXPECT_EQ(GetSettingInt(QString::fromLatin1(row.sectionKey), QString::fromLatin1(row.itemKey)), row.value)
            << row.itemKey;
    }
    EXPECT_EQ(GetSettingInt(QStringLiteral("AUTO_REDIAL_DLG"), QStringLiteral("AUTO_REDIAL_NUMBER_OF_TIME")), 1);
    EXPECT_EQ(GetSettingInt(QStringLiteral("FAX_RX_SET_DLG"), QStringLiteral("FAX_RX_OPE_RX_MODE")), 1321);
    EXPECT_EQ(GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_TIME_ZOON")), 42);
}

// COMM_SET_PSTN_PBX appears twice in its section. Only the first gets the block's 1, and the
// second keeps 0. The walk stops at the entry with an empty key, which ends the section.
TEST_F(ApplySwitchSettingsTest, PbxGoesToTheFirstOfItsTwoItems)
{
    Block block;
    CopyDefault(block);
    block[6] |= 0x40;
    ApplySwitchSettings(block);
    CSettingItem* section = FindSettingSection(QStringLiteral("COMMUNICATE_SET_DLG"));
    ASSERT_NE(section, nullptr);
    int seen = 0;
    for (CSettingItem* item = section; !item->key.isEmpty(); ++item) {
        if (item->key == QStringLiteral("COMM_SET_PSTN_PBX")) {
            EXPECT_EQ(item->value, seen++ == 0 ? 1 : 0);
        }
    }
    EXPECT_EQ(seen, 2);
}

// With bytes 10 and 63 cleared and the pulse bit 0x04 set in byte 4, the return value is 2, and
// the pulse setting reaches the table as 1.
TEST_F(ApplySwitchSettingsTest, ReturnsTheDialModeOfTheBlock)
{
    Block block;
    CopyDefault(block);
    block[10] = 0;
    block[63] = 0;
    block[4] = 0x04;
    EXPECT_EQ(ApplySwitchSettings(block), 2);
    EXPECT_EQ(GetSettingInt(QStringLiteral("COMMUNICATE_SET_DLG"), QStringLiteral("COMM_SET_PULSE")), 1);
}

}  // namespace
