/*
 * Implements the RAW port and SMB dialogs as CNetworkDialog subclasses over the texts, buttons and
 * bindings in raw_smb_tables. Only the RAW dialog adds an input rule and a check, both on its port
 * number.
 */
#include "pages/network/raw_smb_dlg.h"

#include <QLineEdit>

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "model/setting_store.h"
#include "pages/network/network_bindings.h"
#include "pages/network/raw_smb_tables.h"
#include "ui_raw_port_set_dlg.h"
#include "ui_smb_set_dlg.h"

using namespace qnk::net;

CRawPortSetDlg::CRawPortSetDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::RawPortSetDlg>())
{
    SetupTemplate(*m_ui);
}

CRawPortSetDlg::~CRawPortSetDlg() = default;

CNetworkDialog::DialogSetup CRawPortSetDlg::Setup() const
{
    return {g_RawPortSetText, "STR_RATIO_DLG_RAW_PORT_SETTING", IDC_RAW_OK, IDC_RAW_CANCEL, RowShow::HideByMask};
}

const qnk::BindingTable& CRawPortSetDlg::Bindings() const
{
    return RawPortSetBindings();
}

void CRawPortSetDlg::SetUpControls()
{
    // At most 5 digits, which is enough for 65535.
    qnk::ApplyEditRule(*this, {IDC_RAW_PORT_NUMBER, 5, INPUT_TYPE_DIGITS});
}

bool CRawPortSetDlg::Refused()
{
    const QString text = GetDlgItemText(IDC_RAW_PORT_NUMBER);
    if (!IsValidInputText(text, INPUT_TYPE_DIGITS))
        return RefuseAt(E_INVALID_RANGE_VALUE, IDC_RAW_PORT_NUMBER);
    // Checks run in this order: characters, then a reserved or SNMP port clash, then the 1 to
    // 65535 range.
    const int port = LeadingDecimalValue(text);
    // The SNMP port is read from the stored setting, so the clash is with the last saved SNMP
    // port, not with an open SNMP dialog.
    const int snmpPort = GetSettingInt(QString::fromLatin1(kSnmpSection), QString::fromLatin1(kSnmpPortItem));
    if (IsReservedRawPort(port, Context().knownModel) || port == snmpPort)
        return RefuseAt(E_INVALID_RANGE_VALUE, IDC_RAW_PORT_NUMBER);
    return CheckEditRange(GetDlgItemAs<QLineEdit>(IDC_RAW_PORT_NUMBER), 1, 65535, E_INVALID_RANGE_VALUE);
}

CSmbSetDlg::CSmbSetDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::SmbSetDlg>())
{
    SetupTemplate(*m_ui);
}

CSmbSetDlg::~CSmbSetDlg() = default;

CNetworkDialog::DialogSetup CSmbSetDlg::Setup() const
{
    return {g_SmbSetText, "STR_RATIO_DLG_SMB", IDC_SMB_OK, IDC_SMB_CANCEL, RowShow::ByMask};
}

const qnk::BindingTable& CSmbSetDlg::Bindings() const
{
    return SmbSetBindings();
}
