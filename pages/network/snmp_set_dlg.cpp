/*
 * Implements the SNMP dialog over the tables in snmp_tables. Edits take their limits and input
 * types from g_SnmpEditRows, and the four password edits keep their last accepted text through
 * change handlers. LayOut restacks the rows the variant shows with StackSnmpRows and shrinks the
 * dialog to them. Refused checks the shown edits in dialog order and stops at the first refusal.
 * The port check also compares against the stored RAW port.
 */
#include "pages/network/snmp_set_dlg.h"

#include <QLineEdit>

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "model/setting_store.h"
#include "pages/binding/accepted_text.h"
#include "pages/network/network_bindings.h"
#include "pages/network/network_layout.h"
#include "pages/network/raw_smb_tables.h"
#include "pages/network/snmp_tables.h"
#include "ui_snmp_set_dlg.h"

using namespace qnk::net;

namespace {

constexpr std::array<int, 4> kPasswordIds{IDC_SNMP_READ_AUTH_PASSWORD, IDC_SNMP_READ_PRIV_PASSWORD,
                                          IDC_SNMP_WRITE_AUTH_PASSWORD, IDC_SNMP_WRITE_PRIV_PASSWORD};
constexpr int kMinPasswordChars = 8;

int LayoutRowOf(int ctrlId)
{
    // Only rows with a nonzero layout kind count, which rules out the title row. Ids not in the
    // table give -1, and LayOut skips those children.
    for (int i = 0; !IsDlgTextEnd(g_SnmpSetText[i]); ++i) {
        if (g_SnmpSetText[i].ctrlId == ctrlId && g_SnmpSetRowKinds[i] != 0)
            return i;
    }
    return -1;
}

int InputTypeOf(int ctrlId)
{
    // Gives 0 for a control without an edit row.
    for (const SnmpEditRow* row = g_SnmpEditRows; row->ctrlId != 0; ++row) {
        if (row->ctrlId == ctrlId)
            return row->inputType;
    }
    return 0;
}

}  // namespace

CSnmpSetDlg::CSnmpSetDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::SnmpSetDlg>())
{
    SetupTemplate(*m_ui);
}

CSnmpSetDlg::~CSnmpSetDlg() = default;

CNetworkDialog::DialogSetup CSnmpSetDlg::Setup() const
{
    return {g_SnmpSetText, "STR_RATIO_DLG_SNMP", IDC_SNMP_OK, IDC_SNMP_CANCEL, RowShow::ByMask, true};
}

const qnk::BindingTable& CSnmpSetDlg::Bindings() const
{
    return SnmpSetBindings();
}

void CSnmpSetDlg::DeclareHandlers()
{
    CNetworkDialog::DeclareHandlers();
    for (std::size_t i = 0; i < kPasswordIds.size(); ++i) {
        const int id = kPasswordIds[i];
        // Each handler captures its own index, so the four password edits keep separate last
        // texts.
        OnChange(id, [this, id, i] { qnk::KeepAcceptedText(*this, id, m_strLastPassword[i], IsLoading()); });
    }
}

void CSnmpSetDlg::SetUpControls()
{
    for (std::size_t i = 0; i < kPasswordIds.size(); ++i)
        m_strLastPassword[i] = GetDlgItemText(kPasswordIds[i]);
    for (const SnmpEditRow* row = g_SnmpEditRows; row->ctrlId != 0; ++row)
        qnk::ApplyEditRule(*this, {row->ctrlId, row->limit, row->inputType, 0, row->password});
}

void CSnmpSetDlg::LayOut()
{
    std::vector<CtrlLayoutItem> entries;
    // Only template children with a layout row that applies to the variant are stacked, in
    // template order.
    for (QWidget* child : TemplateControls()) {
        const int id = child->property("ctrlId").toInt();
        const int row = LayoutRowOf(id);
        if (row < 0 || !DlgTextRowApplies(g_SnmpSetText[row], Context().variantMask))
            continue;
        const QRect r = child->geometry();
        // Right and bottom are one past the last pixel, so Height's bottom - top equals the
        // widget's height.
        entries.push_back({id, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), g_SnmpSetRowKinds[row]});
    }
    const QWidget* top = GetDlgItem(IDC_SNMP_HEADING);
    const SnmpStackRule rule{IDC_SNMP_OK, IDC_SNMP_CANCEL, IDC_SNMP_PORT_RANGE, Context().knownModel};
    // Stacking starts at the heading's top, or at 0 when the variant has no heading.
    const StackResult stacked = StackSnmpRows(entries, top ? top->y() : 0, rule);
    for (const LayoutMove& move : stacked.moves)
        GetDlgItem(move.ctrlId)->move(move.topLeft);
    // Only the height follows the stack; the width stays as it is.
    resize(width(), stacked.clientHeight);
}

bool CSnmpSetDlg::Refused()
{
    if (PortRefused())
        return true;
    if (TextRefused(IDC_SNMP_READ_COMMUNITY, true) || TextRefused(IDC_SNMP_WRITE_COMMUNITY, true))
        return true;
    if (TextRefused(IDC_SNMP_CONTEXT_NAME, false) || TextRefused(IDC_SNMP_DISCOVERY_USER, true))
        return true;
    // A v3 user may not be the discovery user (which counts as empty while its edit is hidden).
    const QString discovery = IsShown(IDC_SNMP_DISCOVERY_USER) ? GetDlgItemText(IDC_SNMP_DISCOVERY_USER) : QString();
    // The read user and the write user are each compared with the discovery text taken above.
    if (TextRefused(IDC_SNMP_READ_USER, false, 0, &discovery))
        return true;
    if (TextRefused(IDC_SNMP_READ_AUTH_PASSWORD, false, kMinPasswordChars) ||
        TextRefused(IDC_SNMP_READ_PRIV_PASSWORD, false, kMinPasswordChars))
        return true;
    if (TextRefused(IDC_SNMP_WRITE_USER, false, 0, &discovery))
        return true;
    return TextRefused(IDC_SNMP_WRITE_AUTH_PASSWORD, false, kMinPasswordChars) ||
           TextRefused(IDC_SNMP_WRITE_PRIV_PASSWORD, false, kMinPasswordChars);
}

bool CSnmpSetDlg::PortRefused()
{
    if (!IsShown(IDC_SNMP_UDP_PORT))
        return false;
    const QString text = GetDlgItemText(IDC_SNMP_UDP_PORT);
    // Checks run in this order: characters, then the 1 to 65535 range, then a service or RAW port
    // clash.
    if (!IsValidInputText(text, InputTypeOf(IDC_SNMP_UDP_PORT)))
        return RefuseAt(E_INVALID_RANGE_VALUE, IDC_SNMP_UDP_PORT);
    if (CheckEditRange(GetDlgItemAs<QLineEdit>(IDC_SNMP_UDP_PORT), 1, 65535, E_INVALID_RANGE_VALUE))
        return true;
    const int port = LeadingDecimalValue(text);
    // The RAW port comes from the stored setting, the same item the RAW dialog binds.
    const int rawPort = GetSettingInt(QString::fromLatin1(kRawPortSection), QString::fromLatin1(kRawPortItem));
    if (IsServicePort(port, Context().knownModel) || port == rawPort)
        return RefuseAt(E_INVALID_RANGE_VALUE, IDC_SNMP_UDP_PORT);
    return false;
}

bool CSnmpSetDlg::TextRefused(int ctrlId, bool emptyRefused, int minChars, const QString* differentFrom)
{
    if (!IsShown(ctrlId))
        return false;
    const QString text = GetDlgItemText(ctrlId);
    // A minChars of 0 turns the length test off. With minChars 8, an empty password is refused by
    // length even though emptyRefused is false, and so is a 7-character one.
    const bool refused = !IsValidInputText(text, InputTypeOf(ctrlId)) || (emptyRefused && text.isEmpty()) ||
                         text.size() < minChars || (differentFrom && text == *differentFrom);
    // RefuseAt is only reached for refused text, so text that passes shows no message.
    return refused && RefuseAt(E_INVALID_RANGE_VALUE, ctrlId);
}
