// The user page's date, time and time-zone rules without widgets: the texts each date or time
// field refuses, where a full field hands the focus, the padding of one digit, and the device's
// time-zone codes against the two combo boxes.
#include <gtest/gtest.h>

#include <set>

#include "model/user_set_tables.h"
#include "pages/machine/date_time_entry.h"
#include "pages/machine/time_zone_choice.h"

using namespace qnk::datetime;

namespace {

// One refusal case: the field typed into, its text, the month, year and last accepted month a day
// is judged by, and whether that text is refused.
struct EntryCase {
    Field field;
    const char* text;
    DayContext day;
    bool refused;
};

// The last accepted month defaults to the month itself, so the two differ only in a case that
// passes a third argument.
DayContext Month(const char* month, const char* year = "24", const char* lastMonth = nullptr)
{
    return {QString::fromLatin1(month), QString::fromLatin1(year),
            QString::fromLatin1(lastMonth ? lastMonth : month)};
}

// The day cases follow month length and leap year. A day of 31 passes in 05 but is refused in 04
// and 11, and 29 in 02 passes for year 24 but not for 23.
const EntryCase kEntryCases[] = {
    {Field::Hour, "2", {}, false},  // one character is never tested
    {Field::Hour, "9", {}, false},
    {Field::Hour, "23", {}, false},
    {Field::Hour, "24", {}, true},
    {Field::Hour, "30", {}, true},
    {Field::Hour, "19", {}, false},
    {Field::Minutes, "59", {}, false},
    {Field::Minutes, "60", {}, true},
    {Field::Year, "99", {}, false},
    {Field::Month, "00", {}, true},
    {Field::Month, "01", {}, false},
    {Field::Month, "12", {}, false},
    {Field::Month, "13", {}, true},
    {Field::Month, "20", {}, true},
    {Field::Day, "00", Month("05"), true},
    {Field::Day, "31", Month("05"), false},
    {Field::Day, "32", Month("05"), true},
    {Field::Day, "40", Month("05"), true},
    {Field::Day, "30", Month("04"), false},
    {Field::Day, "31", Month("04"), true},
    {Field::Day, "31", Month("11"), true},
    {Field::Day, "31", Month("05", "24", "06"), true},   // the month last accepted counts
    {Field::Day, "28", Month("02", "23"), false},
    {Field::Day, "29", Month("02", "23"), true},
    {Field::Day, "29", Month("02", "24"), false},
    {Field::Day, "30", Month("02"), true},
    {Field::Day, "00", Month("02"), true},
    {Field::Day, "2", Month("02"), false},
};

}  // namespace

// On failure, prints the field as its number, the text and the month.
TEST(DateTimeEntry, RefusedTexts)
{
    for (const EntryCase& c : kEntryCases) {
        EXPECT_EQ(Refuses(c.field, QString::fromLatin1(c.text), c.day), c.refused)
            << static_cast<int>(c.field) << " " << c.text << " month " << qPrintable(c.day.monthText);
    }
}

// Only the first four fields are checked for a successor; Day is last, so NextField returns false
// for it.
TEST(DateTimeEntry, FullFieldHandsOnUpToTheDay)
{
    const Field order[] = {Field::Hour, Field::Minutes, Field::Year, Field::Month, Field::Day};
    for (int i = 0; i + 1 < 5; ++i) {
        Field next{};
        ASSERT_TRUE(NextField(order[i], next));
        EXPECT_EQ(next, order[i + 1]);
    }
    Field next{};
    EXPECT_FALSE(NextField(Field::Day, next));
}

// Only a single digit is padded; two digits, an empty text and a non-digit stay as they are.
TEST(DateTimeEntry, OneDigitIsPaddedOnLeaving)
{
    EXPECT_EQ(PaddedOnLeave(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(PaddedOnLeave(QStringLiteral("07")), QStringLiteral("07"));
    EXPECT_EQ(PaddedOnLeave(QString()), QString());
    EXPECT_EQ(PaddedOnLeave(QStringLiteral("x")), QStringLiteral("x"));
}

// Rebuilds each code from its two combo choices. hours counts up from choice 13 or down from
// choice 12, and the lower side adds 32. For example, choice 11 without the half gives 32 + 2 =
// 34, choice 25 gives 0 + 24 = 24, and choice 12 with the half gives 32 + 0 + 1 = 33.
TEST(TimeZoneCodes, TableHoldsExactlyTheDeviceCodes)
{
    std::set<int> codes;
    for (const TimeZoneCode& row : g_TimeZoneCodeTable) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        const int hours = row.hourChoice >= 13 ? row.hourChoice - 13 : 12 - row.hourChoice;
        const int expected = (row.hourChoice >= 13 ? 0 : 32) + 2 * hours + row.halfHour;
        EXPECT_EQ(row.code, expected) << row.code;
    }
    // The codes must be exactly 0..24 and 33..56, so 25..32 never appear in the table.
    std::set<int> wanted;
    for (int code = 0; code <= 24; ++code)
        wanted.insert(code);
    for (int code = 33; code <= 56; ++code)
        wanted.insert(code);
    EXPECT_EQ(codes, wanted);
}

TEST(TimeZoneCodes, CodeToChoiceAndBack)
{
    using namespace qnk::timezone;
    struct Row {
        int code;
        int hour;
        int half;
    };
    // The codes 57, -1 and 25 are outside the table and load as hour 0 with the half set; 32 loads
    // as hour 0 without it.
    const Row loads[] = {{0, 13, 0}, {1, 13, 1}, {24, 25, 0}, {33, 12, 1}, {34, 11, 0}, {56, 0, 0},
                         {57, 0, 1}, {32, 0, 0}, {-1, 0, 1}, {25, 0, 1}};
    for (const Row& r : loads) {
        const Choice choice = ChoiceOfCode(r.code);
        EXPECT_EQ(choice.hour, r.hour) << r.code;
        EXPECT_EQ(choice.half, r.half) << r.code;
    }
    // Storing inverts the formula. Hour 18 with the half gives 2 * 5 + 1 = 11, and hour 7 with the
    // half gives 32 + 2 * 5 + 1 = 43.
    const Row stores[] = {{33, 12, 1}, {11, 18, 1}, {43, 7, 1}, {56, 0, 0}, {0, 13, 0}, {24, 25, 0}};
    for (const Row& r : stores)
        EXPECT_EQ(CodeOfChoice(r.hour, r.half), r.code) << r.hour << ":" << r.half;
    EXPECT_FALSE(CodeOfChoice(12, 0));   // GMT-00:00
    EXPECT_FALSE(CodeOfChoice(25, 1));   // GMT+12:30
    EXPECT_FALSE(CodeOfChoice(0, 1));    // GMT-12:30
    EXPECT_FALSE(CodeOfChoice(-1, 0));   // no hour selected
    // Hours 0 and 25 force the half to 0, and hour 12 forces it to 1; hour 13 and no selection
    // force nothing.
    EXPECT_EQ(ForcedHalf(0), 0);
    EXPECT_EQ(ForcedHalf(25), 0);
    EXPECT_EQ(ForcedHalf(12), 1);
    EXPECT_FALSE(ForcedHalf(13));
    EXPECT_FALSE(ForcedHalf(-1));
}
