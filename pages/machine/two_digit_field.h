#pragma once
// The entry of a two-digit date or time edit (the user page's clock fields, the fax receive
// page's reception window): a text the field's rule refuses goes back to the text the field last
// accepted, with the caret one place before the end of the selection it had, and a single digit
// left behind becomes "0" and that digit. Where the focus goes next stays the page's own.
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace qnk {

// After a change of the edit's text: none when the text is the one accepted last (the put-back's
// own notification among them). Otherwise a text refuses refuses is replaced by last; any other
// becomes last. The text the edit holds then.
std::optional<QString> TakeTwoDigitChange(QLineEdit& edit, QString& last,
                                          const std::function<bool(const QString&)>& refuses);

// When the edit is left holding one digit, it becomes "0" and that digit; padding is true while
// the text changes, so that the change handler can tell the page's own padding from typing.
void PadTwoDigitField(QLineEdit& edit, bool& padding);

}  // namespace qnk
