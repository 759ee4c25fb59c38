/*
 * Converts between stored time zone codes and the hour and minute combo rows by searching
 * g_TimeZoneCodeTable.
 */
#include "pages/machine/time_zone_choice.h"

#include "model/user_set_tables.h"

namespace qnk::timezone {

Choice ChoiceOfCode(int code)
{
    // The half comes from the code's parity alone; for example, an odd code that no row has gives
    // the GMT-12 row with :30.
    Choice choice{kTimeZoneHourMinus12, code % 2 != 0 ? 1 : 0};
    for (const TimeZoneCode& row : g_TimeZoneCodeTable) {
        if (row.code == code) {
            choice.hour = row.hourChoice;
            break;
        }
    }
    return choice;
}

std::optional<int> CodeOfChoice(int hour, int half)
{
    for (const TimeZoneCode& row : g_TimeZoneCodeTable) {
        if (row.hourChoice == hour && row.halfHour == half)
            return row.code;
    }
    return std::nullopt;
}

std::optional<int> ForcedHalf(int hour)
{
    if (hour == kTimeZoneHourMinus12 || hour == kTimeZoneHourPlus12)
        return 0;
    if (hour == kTimeZoneHourMinus00)
        return 1;
    return std::nullopt;
}

}  // namespace qnk::timezone
