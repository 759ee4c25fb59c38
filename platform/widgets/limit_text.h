#pragma once
// The edit limit of Win32 (EM_LIMITTEXT): it bounds what the user types, pastes or drops, never
// the text the program sets. QLineEdit::setMaxLength would also cut program-set text (a value
// loaded from the device or a file), so it is never used; a filter on the edit guards the user's
// input paths instead: typed characters, the paste keys, the context menu's Paste, middle-click
// paste, input-method commits and drops.
class QLineEdit;

namespace qnk {

// Limits user input to maxChars characters; 0 or less removes the limit. A paste that does not fit
// inserts as much of the text as fits; a typed character that does not fit is refused.
void LimitText(QLineEdit* edit, int maxChars);
// The limit set by LimitText, 0 for none.
int TextLimit(const QLineEdit* edit);

}  // namespace qnk
