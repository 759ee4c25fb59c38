/*
 * Checks the digits typed into the date and time fields, steps the focus from hour to day and pads
 * single digits when a field is left. Each check looks only at two-character text.
 */
#include "pages/machine/date_time_entry.h"

#include "app/input_check.h"

namespace qnk::datetime {

namespace {

bool IsThirtyDayMonth(int month)
{
    return month == 4 || month == 6 || month == 9 || month == 11;
}

}  // namespace

bool Refuses(Field field, const QString& text, const DayContext& day)
{
    if (text.size() < 2)
        return false;
    const QChar first = text.front();
    const QChar last = text.back();
    switch (field) {
    // Example: hour 24 and minutes 60 are refused; 23 and 59 pass.
    case Field::Hour:
        return first > u'2' || (first == u'2' && last > u'3');
    case Field::Minutes:
        return first > u'5';
    case Field::Year:
        return false;
    case Field::Month:
        return first > u'1' || text == QLatin1String("00") || (first == u'1' && last > u'2');
    case Field::Day:
        if (LeadingDecimalValue(day.monthText) == 2) {
            // A year text divisible by 4 counts as leap, so 29 passes in February only then.
            const bool leapYear = LeadingDecimalValue(day.yearText) % 4 == 0;
            return first > u'2' || LeadingDecimalValue(text) == 0 || (text == QLatin1String("29") && !leapYear);
        }
        if (first > u'3' || text == QLatin1String("00"))
            return true;
        // Outside February, 31 is refused when day.lastMonthText holds a thirty-day month; 30
        // always passes.
        return first == u'3' && last > (IsThirtyDayMonth(LeadingDecimalValue(day.lastMonthText)) ? u'0' : u'1');
    }
    return false;
}

bool NextField(Field field, Field& next)
{
    switch (field) {
    case Field::Hour: next = Field::Minutes; return true;
    case Field::Minutes: next = Field::Year; return true;
    case Field::Year: next = Field::Month; return true;
    case Field::Month: next = Field::Day; return true;
    case Field::Day: return false;
    }
    return false;
}

QString PaddedOnLeave(const QString& text)
{
    if (text.size() == 1 && IsValidInputText(text, INPUT_TYPE_DIGITS, 0))
        return QStringLiteral("0") + text;
    return text;
}

}  // namespace qnk::datetime
