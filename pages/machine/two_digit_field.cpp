/*
 * Holds the entry steps shared by two-digit edits: the change step accepts a text or rolls it back
 * against the caller's rule, and the leave step pads a single digit.
 */
#include "pages/machine/two_digit_field.h"

#include <QLineEdit>
#include <algorithm>

#include "pages/machine/date_time_entry.h"
#include "platform/widgets/dlg_item.h"

namespace qnk {

std::optional<QString> TakeTwoDigitChange(QLineEdit& edit, QString& last,
                                          const std::function<bool(const QString&)>& refuses)
{
    const QString text = edit.text();
    if (text == last)
        return std::nullopt;
    if (refuses && refuses(text)) {
        // Without a selection the caret position is used; the caret then goes one place back,
        // never below 0.
        const int selectionEnd = edit.hasSelectedText() ? edit.selectionEnd() : edit.cursorPosition();
        // The text put back equals last, so its own change notification stops at once.
        SetWindowText(&edit, last);
        edit.setCursorPosition(std::max(0, selectionEnd - 1));
        return last;
    }
    // With no rule given, every changed text is accepted.
    last = text;
    return text;
}

void PadTwoDigitField(QLineEdit& edit, bool& padding)
{
    const QString text = edit.text();
    const QString padded = datetime::PaddedOnLeave(text);
    if (padded == text)
        return;
    padding = true;
    SetWindowText(&edit, padded);
    padding = false;
}

}  // namespace qnk
