// The number lists of the print selection: which texts the dialog refuses, what the printer
// expands them to, and the printed date in each date format.
#include <gtest/gtest.h>

#include <vector>

#include "dial/dial_list_printer.h"
#include "dial/print_number_list.h"
#include "model/setting_store.h"

namespace {

struct ParseCase {
    const char* text;
    int maximum;
    bool refused;
};

TEST(PrintNumberList, ParseRefusesWhatCannotBePrinted)
{
    const ParseCase cases[] = {
        {"1,3,5-8", 250, false},
        {"8-5", 250, false},
        {"250", 250, false},
        {"1-250", 250, false},
        {"0", 250, true},
        {"251", 250, true},
        {"5-251", 250, true},
        {"0-5", 250, true},
        {"1-2-3", 250, true},
        {"", 250, true},
        {"1,,2", 250, true},
        {",1", 250, true},
        {"1,", 250, true},
        {"-5", 250, true},
        {"5-", 250, true},
        {"21", 20, true},
        {"21", 250, false},
        {"20", 20, false},
        // Numbers beyond the int range saturate, so they stay out of range instead of wrapping.
        {"4294967297", 250, true},
        {"1-4294967297", 250, true},
        {"99999999999999999999", 20, true},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseNumberList(QString::fromLatin1(c.text), c.maximum), c.refused) << c.text << " / " << c.maximum;
}

struct ExpandCase {
    const char* text;
    int highest;
    std::vector<int> numbers;
};

TEST(PrintNumberList, ExpandGivesAscendingNumbersOnce)
{
    const ExpandCase cases[] = {
        {"1,3,5-8", 250, {1, 3, 5, 6, 7, 8}},
        {"8-5", 250, {5, 6, 7, 8}},
        {"5,1,5,3-1", 20, {1, 2, 3, 5}},
        {"19-25", 20, {19, 20}},
        {"0-2", 20, {1, 2}},
        {"21", 20, {}},
        {"", 20, {}},
        // A saturated end is clipped before counting: no loop over two billion numbers.
        {"248-99999999999", 250, {248, 249, 250}},
        {"99999999999-99999999999", 250, {}},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(ExpandNumberList(QString::fromLatin1(c.text), c.highest), c.numbers) << c.text;
}

struct DateCase {
    int format;
    std::uint16_t date;
    const char* text;
};

TEST(PrintNumberList, DateFollowsTheDateFormatSetting)
{
    const std::uint16_t dec31 = PackDate(2024, 12, 31);
    const std::uint16_t noMonth = static_cast<std::uint16_t>((24 << 9) | 5);
    const DateCase cases[] = {
        {0, dec31, "2024.DEC.31"},
        {1, dec31, "DEC.31.2024"},
        {2, dec31, "31.DEC.2024"},
        {1, PackDate(2001, 1, 2), "JAN.02.2001"},
        {3, dec31, ""},
        {-1, dec31, ""},
        {1, noMonth, "---.05.2024"},
        {1, static_cast<std::uint16_t>((24 << 9) | (13 << 5) | 5), "---.05.2024"},
    };
    for (const DateCase& c : cases) {
        SetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_DATE_FORMAT_SET"), c.format);
        EXPECT_EQ(FormatDialDate(c.date).toStdString(), c.text) << c.format;
    }
    ResetSettingTablesToDefaults();
}

}  // namespace
