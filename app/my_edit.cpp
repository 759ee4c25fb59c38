/*
 * Decides whether a typed or inserted character may enter a CMyEdit field. Typed characters also
 * include editing commands such as copy, paste and backspace; inserted ones are tested against the
 * text before them. Local-character mode accepts a space and the language's local characters and
 * skips the sign rule; otherwise the sign rule and the character mask decide.
 */
#include "app/my_edit.h"

#include "app/input_check.h"
#include "app/local_code_tables.h"

CMyEdit::CMyEdit(QWidget* parent) : CDialogKeyEdit(parent) {}

// With the comma or hyphen bit set and the rule on, that sign needs a non-empty text not already
// ending in a sign; other characters always pass.
bool CMyEdit::PassesSignRule(char16_t ch, const QString& text) const
{
    const bool signChar = (ch == u',' && (m_dwCharMask & CHARMASK_COMMA)) || (ch == u'-' && (m_dwCharMask & CHARMASK_HYPHEN));
    if (!signChar || m_bSignRule == 0)
        return true;
    return !text.isEmpty() && !text.endsWith(u'-') && !text.endsWith(u',');
}

bool CMyEdit::AllowedByFieldRules(char16_t ch, int language) const
{
    if (m_bLocalChars != 0)
        return ch == u' ' || IsLocalChar(QChar(ch), language);
    return IsCharAllowedByMask(ch, m_dwCharMask, m_nCharMode, language);
}

bool CMyEdit::CharTyped(char16_t ch)
{
    const int language = DeviceLanguage();
    // Whatever character follows the zero-low-byte one is dropped and clears the flag.
    if (m_bSkipChar != 0) {
        m_bSkipChar = 0;
        return false;
    }
    // Copying stays refused in every mode: a password field must not give its text away.
    if ((ch == kCharCopy || ch == kCharCut) && m_bNoCopy != 0)
        return false;
    if (m_bLocalChars != 0) {
        switch (ch) {
        case kCharCopy: case kCharBackspace: case kCharPaste: case kCharCut: case kCharUndo: case u' ':
            return true;
        case kCharTab: case kCharReturn:
            return false;
        default:
            return IsLocalChar(QChar(ch), language);
        }
    }
    // A character whose low byte is 0 is no complete character of the C locale; it and the
    // character after it are dropped.
    if ((ch & 0xFF) == 0) {
        m_bSkipChar = 1;
        return false;
    }
    switch (ch) {
    case kCharCopy: case kCharPaste: case kCharCut: case kCharUndo: case kCharBackspace:
        return true;
    default:
        break;
    }
    if (!PassesSignRule(ch, text()))
        return false;
    return IsCharAllowedByMask(ch, m_dwCharMask, m_nCharMode, language);
}

bool CMyEdit::CharInserted(char16_t ch, const QString& textBefore)
{
    if (m_bLocalChars == 0 && !PassesSignRule(ch, textBefore))
        return false;
    return AllowedByFieldRules(ch, DeviceLanguage());
}
