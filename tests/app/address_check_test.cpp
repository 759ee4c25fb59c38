// Server address forms, the IPv6 parsing helpers, the e-mail shape and the range check of an edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "app/input_check.h"
#include "core/app.h"
#include "core/text_table.h"
#include "support/gui_app.h"
#include "platform/widgets/message_box.h"
#include "platform/win_types.h"

namespace {

// One row: a form constant, or a number that names no form, a Latin-1 text, and whether
// CheckAddressByForm must accept it.
struct FormCase {
    int form;
    const char* text;
    bool valid;
};

// clang-format off
const FormCase kFormCases[] = {
    // IPv4
    {ADDRESS_FORM_IPV4, "192.168.1.1", true},
    {ADDRESS_FORM_IPV4, "0.0.0.0", true},
    {ADDRESS_FORM_IPV4, "255.255.255.255", true},
    {ADDRESS_FORM_IPV4, "010.001.000.255", true},       // leading zeros read as decimal
    {ADDRESS_FORM_IPV4, "256.1.1.1", false},
    {ADDRESS_FORM_IPV4, "1.2.3.256", false},
    {ADDRESS_FORM_IPV4, "192.168..1", false},
    {ADDRESS_FORM_IPV4, ".1.2.3", false},
    {ADDRESS_FORM_IPV4, "1.2.3.", false},               // an empty fourth part
    {ADDRESS_FORM_IPV4, "1.2.3", false},
    {ADDRESS_FORM_IPV4, "1.2.3.4.5", false},
    {ADDRESS_FORM_IPV4, "", false},
    {ADDRESS_FORM_IPV4, "...", false},
    {ADDRESS_FORM_IPV4, "1.2.3.4 ", false},
    {ADDRESS_FORM_IPV4, "-1.2.3.4", false},
    {ADDRESS_FORM_IPV4, "a.b.c.d", false},
    {ADDRESS_FORM_IPV4, "1.2.3.99999999999999999999", false},
    // IPv6
    {ADDRESS_FORM_IPV6, "fe80::1", true},
    {ADDRESS_FORM_IPV6, "::", true},
    {ADDRESS_FORM_IPV6, "::1", true},
    {ADDRESS_FORM_IPV6, "1::", true},
    {ADDRESS_FORM_IPV6, "1:2:3:4:5:6:7:8", true},
    {ADDRESS_FORM_IPV6, "FFFF:ffff:0:0:0:0:0:1", true},
    {ADDRESS_FORM_IPV6, "1:2:3:4:5:6:7::", true},
    {ADDRESS_FORM_IPV6, "1:2:3:4:5:6:7", false},
    {ADDRESS_FORM_IPV6, "1:2:3:4:5:6:7:8:9", false},
    {ADDRESS_FORM_IPV6, "1::2::3", false},
    {ADDRESS_FORM_IPV6, ":::", false},
    {ADDRESS_FORM_IPV6, "1:::2", false},
    {ADDRESS_FORM_IPV6, "12345::", false},
    {ADDRESS_FORM_IPV6, "g::1", false},
    {ADDRESS_FORM_IPV6, ":1:2:3:4:5:6:7", false},       // a lone colon at either end
    {ADDRESS_FORM_IPV6, "1:2:3:4:5:6:7:", false},
    {ADDRESS_FORM_IPV6, "1:2:3:4::5:6:7:8", false},     // "::" stands for at least one group
    {ADDRESS_FORM_IPV6, "fe80::1/64", false},
    {ADDRESS_FORM_IPV6, "192.168.1.1", false},
    {ADDRESS_FORM_IPV6, "", false},
    // IPv6 with prefix length
    {ADDRESS_FORM_IPV6_PREFIX, "fe80::/64", true},
    {ADDRESS_FORM_IPV6_PREFIX, "fe80::1", true},
    {ADDRESS_FORM_IPV6_PREFIX, "2001:db8::/128", true},
    {ADDRESS_FORM_IPV6_PREFIX, "2001:db8::/0", true},
    {ADDRESS_FORM_IPV6_PREFIX, "2001:db8::/129", false},
    {ADDRESS_FORM_IPV6_PREFIX, "2001:db8::/99999999999999999999", false},
    {ADDRESS_FORM_IPV6_PREFIX, "/64", false},
    {ADDRESS_FORM_IPV6_PREFIX, "fe80::1/", false},
    {ADDRESS_FORM_IPV6_PREFIX, "fe80::1/6a", false},
    {ADDRESS_FORM_IPV6_PREFIX, "fe80::1/64/1", false},
    {ADDRESS_FORM_IPV6_PREFIX, "fe80:::1/64", false},
    {ADDRESS_FORM_IPV6_PREFIX, "", false},
    // host name
    {ADDRESS_FORM_HOST_NAME, "printer-01.example.com", true},
    {ADDRESS_FORM_HOST_NAME, "localhost", true},
    {ADDRESS_FORM_HOST_NAME, "192.168.1.1", true},
    {ADDRESS_FORM_HOST_NAME, "a..b", false},
    {ADDRESS_FORM_HOST_NAME, ".a", false},
    {ADDRESS_FORM_HOST_NAME, "a.", false},
    {ADDRESS_FORM_HOST_NAME, ".", false},
    {ADDRESS_FORM_HOST_NAME, "", false},
    {ADDRESS_FORM_HOST_NAME, "a_b", false},
    {ADDRESS_FORM_HOST_NAME, "host name", false},
    {ADDRESS_FORM_HOST_NAME, "fe80::1", false},
    // no such form
    {0, "192.168.1.1", false},
    {3, "192.168.1.1", false},
    {16, "host", false},
    {-1, "host", false},
};
// clang-format on

TEST(AddressCheck, EachFormWithValidAndInvalidTexts) {
    // CheckAddressByForm answers 0 for a fitting text and -1 otherwise; the message names form and
    // text so a failing row can be found.
    for (const FormCase& c : kFormCases) {
        EXPECT_EQ(CheckAddressByForm(c.form, QString::fromLatin1(c.text)), c.valid ? 0 : -1)
            << "form " << c.form << " \"" << c.text << "\"";
    }
}

// Full-width letters and digits, an accented letter, a character beyond 16 bits and an accented
// IPv6 group must fit no form.
TEST(AddressCheck, NonAsciiTextsFitNoForm) {
    const QString texts[] = {QStringLiteral("ｈｏｓｔ"), QStringLiteral("hôte.example"), QStringLiteral("１.2.3.4"),
                             QString::fromUcs4(U"a\U0001F600"), QStringLiteral("fe80::\u00e9")};
    for (const QString& text : texts) {
        // Each single form is refused with -1, and the mask 0xF of all four gives 0, meaning no
        // match.
        for (const int form : {1, 2, 4, 8}) EXPECT_EQ(CheckAddressByForm(form, text), -1) << form;
        EXPECT_EQ(MatchServerAddressForm(0xF, text), 0);
    }
}

TEST(AddressCheck, FormsAreTriedInOrderAndLimitedTo125Bytes) {
    const std::tuple<int, const char*, int> cases[] = {
        {0xB, "192.168.1.1", ADDRESS_FORM_IPV4},
        {0xB, "fe80::1", ADDRESS_FORM_IPV6},
        {0xB, "mail.example.com", ADDRESS_FORM_HOST_NAME},
        {0xB, "192.168..1", 0},
        {0xB, "fe80::/64", 0},
        {0xF, "fe80::/64", ADDRESS_FORM_IPV6_PREFIX},
        {0x8, "192.168.1.1", ADDRESS_FORM_HOST_NAME},
        {0x9, "256.1.1.1", ADDRESS_FORM_HOST_NAME},  // digits and dots make a host name too
        {0x2, "192.168.1.1", 0},
        {0x0, "192.168.1.1", 0},
        {0xF, "", 0},
    };
    for (const auto& [forms, text, matched] : cases)
        EXPECT_EQ(MatchServerAddressForm(forms, QString::fromLatin1(text)), matched) << std::hex << forms << " " << text;

    // Texts up to 125 characters are accepted and 126 are not. A text of 2^20 digits is refused
    // under all forms.
    EXPECT_EQ(MatchServerAddressForm(0x8, QString(125, u'a')), ADDRESS_FORM_HOST_NAME);
    EXPECT_EQ(MatchServerAddressForm(0x8, QString(126, u'a')), 0);
    EXPECT_EQ(MatchServerAddressForm(0xF, QString(1 << 20, u'1')), 0);
    // Each form alone on a long text gives a plain refusal too.
    for (const int form : {1, 2, 4, 8}) EXPECT_EQ(CheckAddressByForm(form, QString(1 << 20, u':')), -1) << form;
}

// The two fields ValidateServerAddress uses: the allowed-form mask it reads and the matched form
// it writes, starting at 8 so a write shows.
struct FakeAddressControl {
    int m_nAllowedForms = 0;
    int m_nMatchedForm = 8;
};

// ValidateServerAddress returns false when the text fits. It then writes the matched form to the
// control and to holder. On a miss it returns true and writes neither.
TEST(AddressCheck, ValidateServerAddressStoresTheMatchedForm) {
    FakeAddressControl control;
    control.m_nAllowedForms = 0xB;
    int holder = -5;
    EXPECT_FALSE(ValidateServerAddress(&holder, control, QStringLiteral("fe80::1")));
    EXPECT_EQ(control.m_nMatchedForm, ADDRESS_FORM_IPV6);
    EXPECT_EQ(holder, ADDRESS_FORM_IPV6);

    EXPECT_TRUE(ValidateServerAddress(&holder, control, QStringLiteral("a..b")));
    EXPECT_EQ(control.m_nMatchedForm, ADDRESS_FORM_IPV6);  // unchanged by a failure
    EXPECT_EQ(holder, ADDRESS_FORM_IPV6);

    // A null holder is accepted; the control still gets the form.
    EXPECT_FALSE(ValidateServerAddress(nullptr, control, QStringLiteral("10.0.0.1")));
    EXPECT_EQ(control.m_nMatchedForm, ADDRESS_FORM_IPV4);
}

// SplitIPv6Groups spreads an address over eight group texts, turning "::" into empty groups. It
// fails on an empty text or one with too few groups.
TEST(AddressCheck, IPv6GroupsAndValues) {
    std::array<QString, 8> groups;
    ASSERT_TRUE(SplitIPv6Groups(QStringLiteral("1::8"), groups));
    EXPECT_EQ(groups, (std::array<QString, 8>{QStringLiteral("1"), {}, {}, {}, {}, {}, {}, QStringLiteral("8")}));
    ASSERT_TRUE(SplitIPv6Groups(QStringLiteral("::"), groups));
    for (const QString& g : groups) EXPECT_TRUE(g.isEmpty());
    ASSERT_TRUE(SplitIPv6Groups(QStringLiteral("a:b:c:d:e:f:1:2"), groups));
    EXPECT_EQ(groups[7], QStringLiteral("2"));
    // The split itself does not judge the group texts.
    ASSERT_TRUE(SplitIPv6Groups(QStringLiteral("fe80::1/64"), groups));
    // The prefix stays on the last group; ParseIPv6Group reads "1/64" as 1.
    EXPECT_EQ(groups[7], QStringLiteral("1/64"));
    EXPECT_FALSE(SplitIPv6Groups(QString(), groups));
    EXPECT_FALSE(SplitIPv6Groups(QStringLiteral("1:2"), groups));

    // ParseIPv6Address reads hexadecimal groups of either case into eight numbers. On failure it
    // returns -1.
    std::array<std::uint32_t, 8> values{};
    ASSERT_EQ(ParseIPv6Address(QStringLiteral("fe80::1"), &values), 0);
    EXPECT_EQ(values, (std::array<std::uint32_t, 8>{0xfe80, 0, 0, 0, 0, 0, 0, 1}));
    ASSERT_EQ(ParseIPv6Address(QStringLiteral("1:2:3:4:5:6:7:FFFF"), &values), 0);
    EXPECT_EQ(values[7], 0xFFFFu);
    // Filled with 7 so that a write during a failed parse would show; a group above FFFF must
    // leave the array as it was.
    values.fill(7);
    EXPECT_EQ(ParseIPv6Address(QStringLiteral("1:2:3:4:5:6:7:10000"), &values), -1);
    EXPECT_EQ(values[0], 7u);  // left alone on failure
    // The output array may be left out when only the check is wanted.
    EXPECT_EQ(ParseIPv6Address(QStringLiteral("::1")), 0);
}

// Rows for ParseIPv6Group and ParseIPv6Prefix, which agree on each text: result 1 accepts it with
// the value, 0 refuses it.
struct GroupCase {
    const char* group;
    int result;
    std::uint32_t value;
};

TEST(AddressCheck, IPv6GroupAndPrefixParsing) {
    // An empty group reads as 0. A prefix from 0 to 128 is accepted and left out of the value
    // ("1/64" gives 1), and "/64" gives 0. A prefix of 129, a second slash, an empty or
    // non-numeric prefix, a 20-digit prefix or a leading space is refused.
    const GroupCase cases[] = {
        {"ffff", 1, 0xffff}, {"FfFf", 1, 0xffff}, {"0", 1, 0}, {"", 1, 0}, {"1/64", 1, 1}, {"1/0", 1, 1},
        {"1/128", 1, 1}, {"/64", 1, 0}, {"10000", 0, 0}, {"g", 0, 0}, {"1/129", 0, 0}, {"1/", 0, 0},
        {"1/x", 0, 0}, {"1/6/4", 0, 0}, {"1/99999999999999999999", 0, 0}, {" 1", 0, 0},
    };
    for (const GroupCase& c : cases) {
        // 0xDEAD shows whether a value was written; it is compared only for accepted texts.
        std::uint32_t value = 0xDEAD;
        EXPECT_EQ(ParseIPv6Group(QString::fromLatin1(c.group), value), c.result) << c.group;
        if (c.result == 1) {
            EXPECT_EQ(value, c.value) << c.group;
        }
        std::uint32_t prefixValue = 0xDEAD;
        EXPECT_EQ(ParseIPv6Prefix(QString::fromLatin1(c.group), prefixValue), c.result) << c.group;
        if (c.result == 1) {
            EXPECT_EQ(prefixValue, c.value) << c.group;
        }
    }
}

// HasInnerAtSign asks only for an at sign with text on both sides, so "a@@b" passes while "@a" and
// "a@" fail.
TEST(AddressCheck, EmailShape) {
    const std::pair<const char*, bool> cases[] = {
        {"a@b", true}, {"user@example.com", true}, {"a@@b", true}, {"@", false}, {"@a", false},
        {"a@", false}, {"", false}, {"ab", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(HasInnerAtSign(QString::fromLatin1(text)), ok) << text;
}

// ---- the range check of an edit (real widgets, scripted message box) ----

class EditRangeCheckTest : public ::testing::Test {
protected:
    // Each case starts from a reset application and a text table read from the source tree, so the
    // range message has words; TearDown clears both for the tests that follow.
    void SetUp() override {
        qnk::test::EnsureGuiApplication();
        theApp.ResetForTest();
        ClearStringTableForTest();
        LoadStringTableFromFileForTest(QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl"));
    }
    void TearDown() override {
        ClearStringTableForTest();
        theApp.ResetForTest();
    }
};

// CheckEditRange returns true when the edit holds no number within 1 to 99. It then asks for one
// MB_OK box owned by the edit's window and gives the edit the focus. It also selects the edit's
// text.
TEST_F(EditRangeCheckTest, OutOfRangeReportsTheCodeAndSelectsTheField) {
    QWidget dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* other = new QLineEdit(&dialog);
    dialog.show();
    // Focus starts on the other edit so that the move to the checked one can be seen.
    other->setFocus();
    qnk::MessageBoxScript script;

    // An empty text counts as out of range.
    edit->setText(QString());
    EXPECT_TRUE(CheckEditRange(edit, 1, 99, E_INVALID_RANGE_VALUE));
    ASSERT_EQ(script.records().size(), 1u);
    EXPECT_EQ(script.records()[0].owner, &dialog);
    EXPECT_EQ(script.records()[0].style, MB_OK);
    EXPECT_FALSE(script.records()[0].text.isEmpty());
    EXPECT_EQ(dialog.focusWidget(), edit);  // the dialog's focus child, active or not

    // 123 is above 99: the whole text is selected with the cursor at its end, ready to be typed
    // over.
    edit->setText(QStringLiteral("123"));
    EXPECT_TRUE(CheckEditRange(edit, 1, 99, E_INVALID_RANGE_VALUE));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("123"));
    EXPECT_EQ(edit->cursorPosition(), 3);
}

// The leading number decides: "50abc" and " 7" pass as 50 and 7. A null edit is no error, and none
// of these asks for a box.
TEST_F(EditRangeCheckTest, InRangeShowsNothing) {
    QWidget dialog;
    auto* edit = new QLineEdit(&dialog);
    qnk::MessageBoxScript script;
    for (const char* text : {"1", "99", "50abc", " 7"}) {
        edit->setText(QString::fromLatin1(text));
        EXPECT_FALSE(CheckEditRange(edit, 1, 99, E_INVALID_RANGE_VALUE)) << text;
    }
    EXPECT_FALSE(CheckEditRange(nullptr, 1, 99, E_INVALID_RANGE_VALUE));
    EXPECT_TRUE(script.records().empty());
}

}  // namespace
