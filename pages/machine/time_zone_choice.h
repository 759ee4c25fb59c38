#pragma once
// The user page's time zone: the device's code on one side, the hour and minute combo boxes on the
// other (the rows of g_TimeZoneCodeTable), and the minute rule of the hour choices that have only
// one minute choice.
#include <optional>

namespace qnk::timezone {

struct Choice {
    int hour = 0;  // the hour combo's row
    int half = 0;  // the minute combo's row: 0 :00, 1 :30
};

// The choice a stored code shows: the hour of its row (GMT-12 when no row has the code) and :30
// for every odd code.
Choice ChoiceOfCode(int code);
// The code of the first row with this hour and half hour; none when no row has them.
std::optional<int> CodeOfChoice(int hour, int half);

// The minute that an hour choice forces (GMT-12 and GMT+12 only :00, GMT-00 only :30); none when
// both are possible (also for no hour at all, -1).
std::optional<int> ForcedHalf(int hour);

}  // namespace qnk::timezone
