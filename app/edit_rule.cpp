/*
 * Puts an EditRule on a filtering edit: its limit, input type and that type's mask, mode,
 * local-character flag and password look. The dialog overloads look the control up by id and fall
 * back to a plain length limit when it is no CMyEdit. The span and list overloads apply their
 * rules in order.
 */
#include "app/edit_rule.h"

#include "app/my_edit.h"
#include "platform/widgets/dialog_core.h"
#include "platform/widgets/limit_text.h"

namespace qnk {

void ApplyEditRule(CMyEdit* edit, const EditRule& rule)
{
    if (!edit)
        return;
    // A limit of 0 or less keeps the edit's own maximum length.
    if (rule.limit > 0)
        LimitText(edit, rule.limit);
    edit->m_nInputType = rule.inputType;
    // The mask comes from the same table that text validation reads, looked up by the type stored
    // just above.
    edit->m_dwCharMask = GetInputTypeCharMask(rule.inputType);
    edit->m_nCharMode = rule.charMode;
    edit->m_bLocalChars = rule.inputType == INPUT_TYPE_LOCAL_CHARS ? 1 : 0;
    if (rule.password)
        MakePasswordEdit(edit);
}

CMyEdit* ApplyEditRule(DialogCore& dialog, const EditRule& rule)
{
    auto* edit = dialog.GetDlgItemAs<CMyEdit>(rule.ctrlId);
    if (!edit) {
        // Not a CMyEdit, or no such control: only the limit is set, through the dialog by id.
        if (rule.limit > 0)
            dialog.LimitText(rule.ctrlId, rule.limit);
        return nullptr;
    }
    ApplyEditRule(edit, rule);
    return edit;
}

void ApplyEditRules(DialogCore& dialog, std::span<const EditRule> rules)
{
    for (const EditRule& rule : rules)
        ApplyEditRule(dialog, rule);
}

void ApplyEditRules(DialogCore& dialog, std::initializer_list<EditRule> rules)
{
    ApplyEditRules(dialog, std::span<const EditRule>(rules.begin(), rules.size()));
}

void MakePasswordEdit(CMyEdit* edit)
{
    if (!edit)
        return;
    edit->setEchoMode(QLineEdit::Password);
    // The echo is "*" whatever the style would draw, as the device's own panel shows it.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // The edit reads this flag to refuse Copy and Cut.
    edit->m_bNoCopy = 1;
}

}  // namespace qnk
