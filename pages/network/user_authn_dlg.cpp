/*
 * Wires the user authentication dialog to the shared network-dialog code: its texts, OK and Cancel
 * ids and public-access combo binding all come from wsd_logout_tables.
 */
#include "pages/network/user_authn_dlg.h"

#include "pages/network/wsd_logout_tables.h"
#include "ui_user_authn_dlg.h"

CUserAuthnDlg::CUserAuthnDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::UserAuthnDlg>())
{
    SetupTemplate(*m_ui);
}

CUserAuthnDlg::~CUserAuthnDlg() = default;

CNetworkDialog::DialogSetup CUserAuthnDlg::Setup() const
{
    // It shares the SMB dialog's scale.
    return {g_UserAuthnText, "STR_RATIO_DLG_SMB", IDC_USER_AUTHN_OK, IDC_USER_AUTHN_CANCEL};
}

const qnk::BindingTable& CUserAuthnDlg::Bindings() const
{
    return UserAuthnBindings();
}
