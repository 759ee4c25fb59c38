/*
 * Checks the four qnk number parsers, feeding each case both as a std::string_view and as a
 * QString and expecting the same answer from both overloads. The lenient pair skips leading
 * whitespace, takes at most one sign and reads ASCII digits up to the first other character. They
 * clamp overflow to the type's limits and give zero when no digits are read. The strict pair
 * returns std::optional and yields a value only when the whole text is one in-range number.
 */
#include "platform/number_parse.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>

namespace {

// Overflowing integer text clamps to these limits instead of wrapping.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr double kDblMax = std::numeric_limits<double>::max();

// Worked cases: "2147483648" is one past kMax and clamps to kMax, "+-3" has two signs and gives 0,
// and the leading zeros of "-000…1" do not count toward overflow, so it gives -1.
TEST(ParseIntLenient, FollowsAtoiRules)
{
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"", 0}, {"   ", 0}, {"42", 42}, {"  -17xyz", -17}, {"+5", 5}, {"\t\n\v\f\r 8", 8},
        {"-", 0}, {"+-3", 0}, {"- 5", 0}, {"007", 7}, {"12 34", 12}, {"1,5", 1}, {"1.9", 1},
        {"0x1A", 0}, {"abc", 0}, {"2147483647", kMax}, {"2147483648", kMax},
        {"-2147483648", kMin}, {"-2147483649", kMin}, {"99999999999999999999999", kMax},
        {"-000000000000000000000001", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qnk::ParseIntLenient(std::string_view(c.text)), c.value);
        // fromLatin1 maps each byte to one character, so both overloads see the same characters.
        EXPECT_EQ(qnk::ParseIntLenient(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(ParseIntLenient, NonAsciiDigitsAreNotDigits)
{
    // Only ASCII '0' to '9' count as digits, so "3" followed by another script's four stops after
    // the 3.
    EXPECT_EQ(qnk::ParseIntLenient(QStringLiteral("１２")), 0);  // full-width
    EXPECT_EQ(qnk::ParseIntLenient(QStringLiteral("3٤")), 3);    // Arabic-Indic four
    EXPECT_EQ(qnk::ParseIntLenient(std::string_view("\xB2")), 0);
}

// Unlike the lenient parser, out-of-range text such as "2147483648" gives nullopt rather than
// kMax, and blanks on either side are refused.
TEST(ParseIntStrict, WholeTextOrNothing)
{
    struct Case { const char* text; std::optional<int> value; };
    const Case cases[] = {
        {"42", 42}, {"-0", 0}, {"+7", 7}, {"-2147483648", kMin}, {"2147483647", kMax},
        {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"1a", std::nullopt}, {"--1", std::nullopt}, {"+-1", std::nullopt},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"1.0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qnk::ParseIntStrict(std::string_view(c.text)), c.value);
        EXPECT_EQ(qnk::ParseIntStrict(QString::fromLatin1(c.text)), c.value);
    }
    EXPECT_EQ(qnk::ParseIntStrict(QStringLiteral("１")), std::nullopt);
}

// The comma in "1,5" is never a decimal mark, whatever the locale. An exponent with no digits
// ("1e", "1e+") is dropped and keeps the mantissa. Overflow clamps to ±kDblMax instead of
// infinity, so "0.0000001e400" (1e393) gives kDblMax, and underflow gives 0.
TEST(ParseDoubleLenient, FollowsAtofRulesWithoutLocale)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"", 0.0}, {"1.5", 1.5}, {"  -2.25e2abc", -225.0}, {"1,5", 1.0}, {".5", 0.5}, {"5.", 5.0},
        {"+.5e1", 5.0}, {"e5", 0.0}, {".", 0.0}, {"-.", 0.0}, {"1e", 1.0}, {"1e+", 1.0}, {"2E-1x", 0.2},
        {"inf", 0.0}, {"nan", 0.0}, {"0x10", 0.0}, {"1e400", kDblMax}, {"-1e400", -kDblMax},
        {"0.0000001e400", kDblMax}, {"1e-400", 0.0}, {"1000e-402", 0.0}, {"00012.50", 12.5},
        {"1e99999999999999999999", kDblMax}, {"0e99999", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Exact double equality means "2E-1x" must round to the same double as the literal 0.2.
        EXPECT_EQ(qnk::ParseDoubleLenient(std::string_view(c.text)), c.value);
        EXPECT_EQ(qnk::ParseDoubleLenient(QString::fromLatin1(c.text)), c.value);
    }
}

// An exponent without digits, "inf" and overflow all give nullopt here.
TEST(ParseDoubleStrict, WholeTextOrNothing)
{
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"1.5", 1.5}, {"-0.25", -0.25}, {"+3", 3.0}, {"1e3", 1000.0}, {"1.5x", std::nullopt},
        {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1e400", std::nullopt}, {".", std::nullopt},
        {"", std::nullopt}, {"1e", std::nullopt}, {"inf", std::nullopt}, {"1,5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qnk::ParseDoubleStrict(std::string_view(c.text)), c.value);
        EXPECT_EQ(qnk::ParseDoubleStrict(QString::fromLatin1(c.text)), c.value);
    }
}

// EXPECT_EQ treats -0.0 and 0.0 as equal, so signbit checks the sign itself.
TEST(ParseDoubleLenient, NegativeZeroKeepsItsSign)
{
    EXPECT_TRUE(std::signbit(qnk::ParseDoubleLenient(std::string_view("-0"))));
}

}  // namespace
