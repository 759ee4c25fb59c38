// The edit rules: an edit set up by its input type filters by that type's mask, takes the local
// characters exactly for the local-character type, keeps its limit unless the rule names one, and
// a password rule hides the text and refuses copying. What can be typed and what the validation
// accepts then follow the one input type the edit carries.
#include <gtest/gtest.h>

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "platform/widgets/limit_text.h"
#include "support/gui_app.h"

namespace {

struct EditRuleTest : ::testing::Test {
    qnk::test::GuiApplicationFirst app;
};

TEST_F(EditRuleTest, TheEditTakesTheTypeItsMaskAndTheRuleRest)
{
    const struct {
        const char* name;
        qnk::EditRule rule;
        std::uint32_t mask;
        int localChars;
    } cases[] = {
        {"digits", {1, 2, INPUT_TYPE_DIGITS}, 0x40000000, 0},
        {"dial number with pauses", {1, 50, INPUT_TYPE_DIAL_NUMBER, CHARMODE_ALLOW_PAUSE}, 0x40001209, 0},
        {"local characters", {1, 20, INPUT_TYPE_LOCAL_CHARS}, 0, 1},
        {"mail text without ~ in Japanese", {1, 64, INPUT_TYPE_MAIL_TEXT, CHARMODE_NO_TILDE_JAPANESE}, 0x7fbcfffb, 0},
        {"the device's own number", {1, 20, INPUT_TYPE_PHONE_NUMBER}, 0x40001401, 0},
        {"printable password", {1, 32, INPUT_TYPE_PRINTABLE, 0, true}, 0x7fffffff, 0},
        {"number list", {1, 0, INPUT_TYPE_NUMBER_LIST}, 0x40001800, 0},
        {"admin name", {1, 127, INPUT_TYPE_ADMIN_NAME}, 0x7fbcf7f9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMyEdit edit;
        // What an earlier rule left must not survive the next one.
        edit.m_bLocalChars = c.localChars ? 0 : 1;
        edit.m_nCharMode = 7;
        qnk::LimitText(&edit, 9);
        qnk::ApplyEditRule(&edit, c.rule);
        EXPECT_EQ(edit.m_nInputType, c.rule.inputType);
        EXPECT_EQ(edit.m_dwCharMask, c.mask);
        EXPECT_EQ(edit.m_dwCharMask, GetInputTypeCharMask(c.rule.inputType));
        EXPECT_EQ(edit.m_nCharMode, c.rule.charMode);
        EXPECT_EQ(edit.m_bLocalChars, c.localChars);
        // A rule without a limit keeps the one the edit has.
        EXPECT_EQ(qnk::TextLimit(&edit), c.rule.limit == 0 ? 9 : c.rule.limit);
        EXPECT_EQ(edit.echoMode() == QLineEdit::Password, c.rule.password);
        EXPECT_EQ(edit.m_bNoCopy != 0, c.rule.password);
    }
}

TEST(InputTypes, EveryNamedTypeHasItsMask)
{
    // The names stand for the numbers the fields and checks have always used.
    const struct {
        InputType type;
        int number;
        std::uint32_t mask;
    } cases[] = {
        {INPUT_TYPE_NONE, 0, 0},
        {INPUT_TYPE_DIGITS, 4, 0x40000000},
        {INPUT_TYPE_DIAL_NUMBER, 5, 0x40001209},
        {INPUT_TYPE_LOCAL_CHARS, 6, 0},
        {INPUT_TYPE_MAIL_TEXT, 7, 0x7fbcfffb},
        {INPUT_TYPE_LETTERS_DIGITS, 8, 0x60000000},
        {INPUT_TYPE_FTP_ADDRESS, 9, 0x6000b000},
        {INPUT_TYPE_HOST_NAME, 10, 0x60001000},
        {INPUT_TYPE_PHONE_NUMBER, 11, 0x40001401},
        {INPUT_TYPE_DOMAIN_NAME, 14, 0x60003000},
        {INPUT_TYPE_PRINTABLE, 15, 0x7fffffff},
        {INPUT_TYPE_NUMBER_LIST, 16, 0x40001800},
        {INPUT_TYPE_LETTERS, 20, 0x20000000},
        {INPUT_TYPE_SUBJECT_TEXT, 21, 0x61007d01},
        {INPUT_TYPE_SUBJECT_STATE, 22, 0x60007d01},
        {INPUT_TYPE_COMMUNITY, 24, 0x7fbffffe},
        {INPUT_TYPE_SERVER_NAME, 25, 0x6000f000},
        {INPUT_TYPE_ADMIN_NAME, 26, 0x7fbcf7f9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        EXPECT_EQ(GetInputTypeCharMask(c.type), c.mask) << c.number;
    }
    // A dial number takes a pause, the device's own number a "+", and neither the other's.
    EXPECT_TRUE(IsValidInputText(QStringLiteral("0P12#*"), INPUT_TYPE_DIAL_NUMBER, 0));
    EXPECT_FALSE(IsValidInputText(QStringLiteral("+4912"), INPUT_TYPE_DIAL_NUMBER, 0));
    EXPECT_TRUE(IsValidInputText(QStringLiteral("+49 12-3"), INPUT_TYPE_PHONE_NUMBER, 0));
    EXPECT_FALSE(IsValidInputText(QStringLiteral("0P12"), INPUT_TYPE_PHONE_NUMBER, 0));
}

}  // namespace
