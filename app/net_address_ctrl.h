#pragma once
// The edit field of a server address (IPv4, IPv6 or host name): only the characters of the class
// mask can be typed; Tab, Enter and Esc are handed on to the dialog as in CMyEdit. Pasted text is
// not filtered: ValidateServerAddress (app/input_check.h) checks the whole text against
// m_nAllowedForms.
//
// Templates use it by promotion: <class>CMyNetAddressCtrl</class><extends>QLineEdit</extends>
// <header>app/net_address_ctrl.h</header>.
#include <cstdint>

#include "app/dialog_key_edit.h"

class CMyNetAddressCtrl : public CDialogKeyEdit {
    Q_OBJECT

public:
    explicit CMyNetAddressCtrl(QWidget* parent = nullptr);

    int m_nAllowedForms = 0;       // ADDRESS_FORM_* bits that ValidateServerAddress accepts
    std::uint32_t m_dwClassMask = 0;  // allowed characters (IsCharInClassMask)
    int m_nMatchedForm = 8;        // the form found by the last successful check
    // m_pTabTarget (from CDialogKeyEdit): the window that receives Tab; null means the parent.

protected:
    bool CharTyped(char16_t ch) override;
    bool CharInserted(char16_t ch, const QString& textBefore) override;
};
