/*
 * Typed characters pass by class mask alone; inserted ones must also be printable, code 0x20 or
 * above.
 */
#include "app/net_address_ctrl.h"

#include "app/input_check.h"

CMyNetAddressCtrl::CMyNetAddressCtrl(QWidget* parent) : CDialogKeyEdit(parent) {}

bool CMyNetAddressCtrl::CharTyped(char16_t ch)
{
    return IsCharInClassMask(ch, m_dwClassMask);
}

bool CMyNetAddressCtrl::CharInserted(char16_t ch, const QString&)
{
    return ch >= 0x20 && IsCharInClassMask(ch, m_dwClassMask);
}
