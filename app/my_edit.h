#pragma once
// The program's filtering edit field: only the characters its dialog allows can be typed (a
// character mask with mode bits, or the local characters of the device's UI language), "," and "-"
// can be kept from the start of the field and from following one another, copying can be refused,
// and Tab, Enter and Esc are handed on to the dialog. Pasted text is not filtered: the dialog's
// validation (IsValidInputText with m_nInputType) tests it.
//
// Templates use it by promotion: <customwidget><class>CMyEdit</class><extends>QLineEdit</extends>
// <header>app/my_edit.h</header></customwidget>. The owning dialog sets the fields before use.
#include <cstdint>

#include "app/dialog_key_edit.h"

class CMyEdit : public CDialogKeyEdit {
    Q_OBJECT

public:
    explicit CMyEdit(QWidget* parent = nullptr);

    int m_nInputType = 0;         // for the dialog's IsValidInputText; the edit itself ignores it
    int m_bLocalChars = 0;        // non-zero: only the local characters of the device language
    int m_bSkipChar = 0;          // the next typed character is dropped
    int m_bNoCopy = 0;            // non-zero: Copy and Cut do nothing (password fields)
    int m_bSignRule = 0;          // non-zero: no "," or "-" first or after "," or "-"
    std::uint32_t m_dwCharMask = 0;  // allowed characters (IsCharAllowedByMask)
    int m_nCharMode = 0;          // mode bits for IsCharAllowedByMask
    // m_pTabTarget (from CDialogKeyEdit): the window that receives Tab; null means the parent.

protected:
    bool CharTyped(char16_t ch) override;
    bool CharInserted(char16_t ch, const QString& textBefore) override;
    bool AllowsCopy() const override { return m_bNoCopy == 0; }

private:
    bool PassesSignRule(char16_t ch, const QString& text) const;
    bool AllowedByFieldRules(char16_t ch, int language) const;
};
