#pragma once
// How a dialog sets up its filtering edits: one rule per edit names the characters that may be
// typed (the input type, whose mask the edit filters by, and the mode bits), how many, and
// whether the field hides its text. The validation reads the same input type back from the edit,
// so what can be typed and what is accepted cannot drift apart.
//
//   ApplyEditRules(*this, {{IDC_PORT, 5, INPUT_TYPE_DIGITS},
//                          {IDC_NAME, 20, INPUT_TYPE_LOCAL_CHARS},
//                          {IDC_MAIL, 64, INPUT_TYPE_MAIL_TEXT, CHARMODE_NO_TILDE_JAPANESE},
//                          {IDC_KEY, 32, INPUT_TYPE_PRINTABLE, 0, true}});
#include <initializer_list>
#include <span>
#include <vector>

#include "app/input_check.h"

class CMyEdit;

namespace qnk {

class DialogCore;

struct EditRule {
    int ctrlId = 0;
    int limit = 0;  // characters that may be typed or pasted; 0 leaves the edit's own limit
    InputType inputType = INPUT_TYPE_NONE;
    int charMode = 0;       // mode bits of IsCharAllowedByMask
    bool password = false;  // "*" for every character, no Copy or Cut
};

// The edit of rule.ctrlId takes the rule: its input type, the type's character mask, the mode,
// the local characters of the device language for INPUT_TYPE_LOCAL_CHARS, the limit and the
// password look. The edit, or null when the control is no filtering edit (then only a line edit's
// limit is set).
CMyEdit* ApplyEditRule(DialogCore& dialog, const EditRule& rule);
void ApplyEditRules(DialogCore& dialog, std::span<const EditRule> rules);
void ApplyEditRules(DialogCore& dialog, std::initializer_list<EditRule> rules);
// The rule on an edit that is not a dialog's template control.
void ApplyEditRule(CMyEdit* edit, const EditRule& rule);

// A password field: shows "*" for every character and refuses Copy and Cut.
void MakePasswordEdit(CMyEdit* edit);

}  // namespace qnk
