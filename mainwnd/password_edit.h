#pragma once
// What every password field of the service-man dialogs shares: letters and digits only, no
// copying, the text hidden, typing limited; and the rule that a change leaving anything else in
// the field (a paste) puts back the field's last valid text.
#include <QString>

#include "app/input_check.h"

class CMyEdit;

inline constexpr InputType kPasswordInputType = INPUT_TYPE_LETTERS_DIGITS;

// The field's settings; maxChars limits typing and pasting.
void SetUpPasswordEdit(CMyEdit* edit, int maxChars);
// After a change of the field: lastValid follows a valid text, an invalid one is replaced by it.
void KeepValidPasswordText(CMyEdit* edit, QString& lastValid);
// The text passes the field's character check.
bool IsValidPasswordText(const QString& text);
