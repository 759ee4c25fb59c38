/*
 * Gives a password field its shared edit rule and, after each change, keeps the last text that
 * passes the letters-and-digits check, putting it back when a change brings in anything else.
 */
#include "mainwnd/password_edit.h"

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/limit_text.h"

void SetUpPasswordEdit(CMyEdit* edit, int maxChars)
{
    qnk::ApplyEditRule(edit, {0, maxChars, kPasswordInputType, 0, true});
}

bool IsValidPasswordText(const QString& text)
{
    return IsValidInputText(text, kPasswordInputType);
}

void KeepValidPasswordText(CMyEdit* edit, QString& lastValid)
{
    if (!edit)
        return;
    const QString text = edit->text();
    if (IsValidPasswordText(text))
        lastValid = text;
    else
        qnk::SetWindowText(edit, lastValid);
}
