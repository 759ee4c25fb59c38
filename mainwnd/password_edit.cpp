#include "mainwnd/password_edit.h"

#include "app/input_check.h"
#include "app/my_edit.h"
#include "platform/dlg_item.h"
#include "platform/limit_text.h"

void SetUpPasswordEdit(CMyEdit* edit, int maxChars)
{
    if (!edit)
        return;
    edit->m_nInputType = kPasswordInputType;
    edit->m_dwCharMask = GetInputTypeCharMask(kPasswordInputType);
    edit->m_nCharMode = 0;
    edit->m_bLocalChars = 0;
    edit->m_bNoCopy = 1;
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    qnk::LimitText(edit, maxChars);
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
