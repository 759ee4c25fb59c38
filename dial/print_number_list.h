#pragma once
// The number lists the user types to print only some entries ("1,3,5-8"): the check of the
// selection dialog and the expansion the printer uses. Numbers read saturating, so an overlong
// number is out of range rather than wrapped into it.
#include <QString>
#include <vector>

// True when text is not a valid list for numbers 1..maximum: a token that is empty, out of
// range, or a range with other than one "-" or an end out of range.
bool ParseNumberList(const QString& text, int maximum);

// The numbers the text names within 1..highest, ascending and without repeats; a range may come
// in either order and is clipped to 1..highest.
std::vector<int> ExpandNumberList(const QString& text, int highest);
