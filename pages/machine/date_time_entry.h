#pragma once
// The entry rules of the user page's five date and time fields (two digits each), widget-free:
// which texts a field refuses, where the focus goes once a field holds two characters, and the
// padding of a single digit when a field is left.
#include <QString>

namespace qnk::datetime {

enum class Field { Hour, Minutes, Year, Month, Day };

// What the day rule looks at besides the day's own text.
struct DayContext {
    QString monthText;       // the month field as it reads now
    QString yearText;        // the year field as it reads now
    QString lastMonthText;   // the month text the month field last accepted
};

// True when the field refuses text (the last accepted text goes back). Only a text of at least
// two characters is tested; the first and the last character are the digits the rules name.
bool Refuses(Field field, const QString& text, const DayContext& day = {});

// The field the focus moves to once field holds two characters, or none (the day field).
bool NextField(Field field, Field& next);

// A single digit padded with a leading "0" when the field is left; other texts unchanged.
QString PaddedOnLeave(const QString& text);

}  // namespace qnk::datetime
