/*
 * Checks that FillPlaceholder puts its argument in place of the first %s, %d or %i of a text and
 * turns a %% ahead of it into a single %. It keeps every later directive, any other directive and
 * the inserted text as they are. The tests cover text arguments, the integer overload and a very
 * long run of directives.
 */
#include <gtest/gtest.h>

#include "core/text_format.h"

namespace {

struct FillCase {
    const char* text;
    const char* insert;
    const char* expected;
};

class FillPlaceholderTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillPlaceholderTest, FillsOnlyTheFirstPlaceholder)
{
    const FillCase& c = GetParam();
    EXPECT_EQ(qnk::FillPlaceholder(QString::fromUtf8(c.text), QString::fromUtf8(c.insert)), QString::fromUtf8(c.expected));
}

// For example, "%s%s%n" with "A" gives "A%s%n" because only the first directive is filled. "%5s
// and %ls" comes back unchanged because a width or a length letter makes no placeholder.
INSTANTIATE_TEST_SUITE_P(Cases, FillPlaceholderTest, ::testing::Values(
    FillCase{"Save the changes to %s before you quit?", "/home/u/a.DAT", "Save the changes to /home/u/a.DAT before you quit?"},
    FillCase{"Can not find %sQNKSTR.tbl.", "RN-QT52", "Can not find RN-QT52QNKSTR.tbl."},
    FillCase{"no placeholder", "x", "no placeholder"},
    FillCase{"", "x", ""},
    FillCase{"%s", "", ""},
    FillCase{"100%% sure: %s", "yes", "100% sure: yes"},
    FillCase{"%%s stays", "x", "%s stays"},
    FillCase{"%s%s%n", "A", "A%s%n"},
    FillCase{"%n%x%p%s", "A", "%n%x%pA"},
    FillCase{"%d items", "12", "12 items"},
    FillCase{"item %i of", "3", "item 3 of"},
    FillCase{"trailing %", "x", "trailing %"},
    FillCase{"%", "x", "%"},
    FillCase{"%5s and %ls", "x", "%5s and %ls"},
    FillCase{"%s", "%s%n%%", "%s%n%%"},
    FillCase{"\xC3\xA9t\xC3\xA9 %s", "\xE2\x82\xAC", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"}));

TEST(FillPlaceholderNumber, FillsTheNumber)
{
    EXPECT_EQ(qnk::FillPlaceholder(QStringLiteral("%d dials"), 220), QStringLiteral("220 dials"));
    EXPECT_EQ(qnk::FillPlaceholder(QStringLiteral("%i"), -5), QStringLiteral("-5"));
    EXPECT_EQ(qnk::FillPlaceholder(QStringLiteral("%s%d"), 7), QStringLiteral("7%d"));
}

TEST(FillPlaceholderHostile, LongRunsOfDirectivesNeverCrash)
{
    QString text;
    // Ten thousand copies of the nine-character run make a 90,000-character text. A single X in
    // the result shows that only the first %s was filled.
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("%s%n%d%%%");
    const QString result = qnk::FillPlaceholder(text, QStringLiteral("X"));
    EXPECT_TRUE(result.startsWith(QStringLiteral("X%n%d%%")));
    EXPECT_EQ(result.count(QLatin1Char('X')), 1);
}

}  // namespace
