/*
 * Runs the auto logout dialog on CNetworkDialog. Setup names the text table, scale key and
 * OK/Cancel ids, Bindings supplies the stored items, and SetUpControls limits both time fields to
 * two digits. Refused checks the administrator's time before the user's and stops at the first
 * field it refuses.
 */
#include "pages/network/auto_logout_dlg.h"

#include <QLineEdit>

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "pages/network/network_bindings.h"
#include "pages/network/wsd_logout_tables.h"
#include "ui_auto_logout_dlg.h"

using namespace qnk::net;

CAutoLogoutDlg::CAutoLogoutDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::AutoLogoutDlg>())
{
    SetupTemplate(*m_ui);
}

CAutoLogoutDlg::~CAutoLogoutDlg() = default;

CNetworkDialog::DialogSetup CAutoLogoutDlg::Setup() const
{
    return {g_AutoLogoutText, "STR_RATIO_DLG_AUTO_LOGOUT", IDC_LOGOUT_OK, IDC_LOGOUT_CANCEL};
}

const qnk::BindingTable& CAutoLogoutDlg::Bindings() const
{
    return AutoLogoutBindings();
}

void CAutoLogoutDlg::SetUpControls()
{
    qnk::ApplyEditRules(*this, {{IDC_LOGOUT_ADMIN_TIME, 2, INPUT_TYPE_DIGITS}, {IDC_LOGOUT_USER_TIME, 2, INPUT_TYPE_DIGITS}});
}

bool CAutoLogoutDlg::Refused()
{
    return TimeRefused(IDC_LOGOUT_ADMIN_TIME) || TimeRefused(IDC_LOGOUT_USER_TIME);
}

bool CAutoLogoutDlg::TimeRefused(int ctrlId)
{
    const QString text = GetDlgItemText(ctrlId);
    // An empty field, or one holding a non-digit such as pasted text, is refused before any range
    // check.
    if (text.isEmpty() || !IsValidInputText(text, INPUT_TYPE_DIGITS))
        return RefuseAt(E_INVALID_RANGE_VALUE, ctrlId);
    // Otherwise the value must lie in 1..60; for example 0 or 75 is refused with the same message.
    return CheckEditRange(GetDlgItemAs<QLineEdit>(ctrlId), 1, 60, E_INVALID_RANGE_VALUE);
}
