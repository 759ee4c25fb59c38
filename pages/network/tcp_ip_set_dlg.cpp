/*
 * Runs the TCP/IP settings page on top of CBoundPage. Its binding and text tables come from
 * tcp_ip_tables. The address, subnet mask and gateway octets are moved separately in AfterLoad and
 * AfterStore. VariantRules decides which controls the variant shows, grouped from
 * g_TcpIpControlTable masks, and TcpIpControlRules decides which are enabled. The command handlers
 * keep the radios and protocol check boxes consistent, and each ends in UpdateControls.
 * ValidateMore checks a fixed address and records the failing control and octet through Fail, for
 * FailingField and FocusAddressField.
 */
#include "pages/network/tcp_ip_set_dlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <map>

#include "app/ip_address_ctrl.h"
#include "app/modal_scope.h"
#include "app/my_combo_box.h"
#include "platform/widgets/dlg_item.h"
#include "core/app.h"
#include "pages/network/auto_logout_dlg.h"
#include "pages/network/dns_conf_dlg.h"
#include "pages/network/ipp_set_dlg.h"
#include "pages/network/ipsec_set_dlg.h"
#include "pages/network/network_bindings.h"
#include "pages/network/network_dialog.h"
#include "pages/network/pa_add_filter_dlg.h"
#include "pages/network/raw_smb_dlg.h"
#include "pages/network/snmp_set_dlg.h"
#include "pages/network/ssl_tls_info_dlg.h"
#include "pages/network/tcp_ip_tables.h"
#include "pages/network/user_authn_dlg.h"
#include "pages/network/wsd_print_dlg.h"
#include "platform/win_types.h"
#include "ui_tcp_ip_set_dlg.h"

using namespace qnk::net;

namespace {

// Field index passed when an address is incomplete, as opposed to 0 or 3, which name the octet
// that broke a rule.
constexpr int kFirstBlankField = 4;

// A first octet no host address may have: loopback, "this network" and above the unicast classes.
bool IsBadFirstOctet(int f0)
{
    return f0 == 127 || f0 == 0 || f0 > 223;
}

}  // namespace

// m_rules is built from TcpIpControlRules, so it can give a rule set per variant mask. The page
// only stores ipsecLists and does not delete it.
CTcpIpSetDlg::CTcpIpSetDlg(IpsecLists* ipsecLists, QWidget* parent)
    : CBoundPage(parent), m_ui(std::make_unique<Ui::TcpIpSetDlg>()), m_rules(TcpIpControlRules),
      m_pIpsecLists(ipsecLists)
{
    SetupTemplate(*m_ui);
}

CTcpIpSetDlg::~CTcpIpSetDlg() = default;

const qnk::BindingTable& CTcpIpSetDlg::Bindings() const
{
    return TcpIpSetBindings();
}

const DlgTextItem* CTcpIpSetDlg::TextItems() const
{
    return g_TcpIpSetText;
}

// Built once. Rows with mask 0xffff get no rule. The other rows are grouped by mask, so each
// distinct mask gives one rule over all its control IDs, ordered by mask through std::map. A group
// whose mask shares no bit with VARIANT_NAMED_MASK is shown through GenericTwinShows; any other
// group is shown when WhenMask(mask) holds.
const std::vector<qnk::VariantRule>& CTcpIpSetDlg::VariantRules() const
{
    static const std::vector<qnk::VariantRule> rules = [] {
        std::vector<qnk::VariantRule> built;
        std::map<std::uint32_t, std::vector<int>> byMask;
        for (const TcpIpControlItem& row : g_TcpIpControlTable) {
            if (row.variantMask != 0xffff)
                byMask[row.variantMask].push_back(row.ctrlId);
        }
        for (const auto& [mask, ids] : byMask) {
            // The generic rows are the DNS check box and the RAW port button, each in the place
            // of its named twin.
            if ((mask & VARIANT_NAMED_MASK) == 0) {
                built.push_back({ids, [mask](const qnk::BindContext& context) {
                                     return GenericTwinShows(mask, context.variantMask);
                                 }, true, false});
                continue;
            }
            built.push_back({ids, qnk::WhenMask(mask), true, false});
        }
        // Telnet and SMTP are kept for their items only: never shown, never enabled.
        built.push_back({{IDC_TCPIP_TELNET, IDC_TCPIP_SMTP}, [](const qnk::BindContext&) { return false; }, true, true});
        return built;
    }();
    return rules;
}

const std::vector<qnk::ControlRule>& CTcpIpSetDlg::ControlRules() const
{
    // The rule set depends on the variant, so it is looked up by the context's current mask on
    // each call.
    return m_rules.For(Context().variantMask);
}

void CTcpIpSetDlg::DeclareHandlers()
{
    // Base handlers are declared first. The three address protocol boxes share OnAddressProtocol.
    // Check boxes open their dialog through OpenFromCheckBox and plain buttons through
    // OpenFromButton.
    CBoundPage::DeclareHandlers();
    for (int id : {IDC_TCPIP_BOOTP, IDC_TCPIP_DHCP, IDC_TCPIP_ARP_PING})
        OnCommand(id, &CTcpIpSetDlg::OnAddressProtocol);
    OnCommand(IDC_TCPIP_DNS, [this] { OpenFromCheckBox<CDnsConfDlg>(IDC_TCPIP_DNS); });
    OnCommand(IDC_TCPIP_DNS_BUTTON, [this] { OpenFromButton<CDnsConfDlg>(); });
    OnCommand(IDC_TCPIP_SNMP, [this] { OpenFromCheckBox<CSnmpSetDlg>(IDC_TCPIP_SNMP); });
    OnCommand(IDC_TCPIP_ADDRESS_FILTER, [this] { OpenFromButton<CPaAddFilterDlg>(); });
    OnCommand(IDC_TCPIP_WSD_PRINT, [this] { OpenFromCheckBox<CWSDPrint>(IDC_TCPIP_WSD_PRINT); });
    OnCommand(IDC_TCPIP_IPP, [this] { OpenFromCheckBox<CIppSetDlg>(IDC_TCPIP_IPP); });
    OnCommand(IDC_TCPIP_RAW_PORT, [this] { OpenFromCheckBox<CRawPortSetDlg>(IDC_TCPIP_RAW_PORT); });
    OnCommand(IDC_TCPIP_RAW_PORT_BUTTON, [this] { OpenFromButton<CRawPortSetDlg>(); });
    OnCommand(IDC_TCPIP_SMB, [this] { OpenFromCheckBox<CSmbSetDlg>(IDC_TCPIP_SMB); });
    OnCommand(IDC_TCPIP_BONJOUR, [this] { OpenFromCheckBox<CBonjourSetDlg>(IDC_TCPIP_BONJOUR); });
    OnCommand(IDC_TCPIP_USER_AUTHENTICATION,
              [this] { OpenFromCheckBox<CUserAuthnDlg>(IDC_TCPIP_USER_AUTHENTICATION); });
    OnCommand(IDC_TCPIP_AUTO_LOGOUT, [this] { OpenFromButton<CAutoLogoutDlg>(); });
    OnCommand(IDC_TCPIP_IPSEC_BUTTON, [this] { RunIpsecDialog(this, m_pIpsecLists); });
    OnCommand(IDC_TCPIP_SSL_TLS, [this] { RunSslTlsWizard(this, qnk::wizard::kWizardModeSslTls); });
    OnCommand(IDC_TCPIP_CA_CERTIFICATE, [this] { RunSslTlsWizard(this, qnk::wizard::kWizardModeCaCertificate); });
}

bool CTcpIpSetDlg::OnInitDialog()
{
    // The base runs first, so the variant has already hidden its controls before the hidden lines
    // are closed up. The height then shrinks by what CloseUpHiddenLines returns, and the saved
    // width is kept.
    const bool result = CBoundPage::OnInitDialog();
    // The protocol switches stand in lines; the named variants' lines a generic variant hides
    // close up, and the speed line follows the last switch.
    if (const int shrink = CloseUpHiddenLines(TemplateControls()); shrink != 0)
        SetContentExtent(QSize(SavedWindowRect().width(), SavedWindowRect().height() - shrink));
    return result;
}

template <class Dialog>
void CTcpIpSetDlg::OpenFromCheckBox(int ctrlId)
{
    // A click that unchecks the box opens nothing.
    if (!IsDlgButtonChecked(ctrlId))
        return;
    Dialog dialog(this);
    // Any result other than IDOK takes the check back.
    if (qnk::RunModal(dialog) != IDOK)
        CheckDlgButton(ctrlId, false);
}

template <class Dialog>
void CTcpIpSetDlg::OpenFromButton()
{
    Dialog dialog(this);
    // The result is ignored; a button has no state to undo.
    qnk::RunModal(dialog);
}

void CTcpIpSetDlg::OnIpModeChanged()
{
    // AUTO checks all three address protocols and SPECIFY clears them; then the control rules are
    // applied again.
    const bool automatic = IsDlgButtonChecked(IDC_TCPIP_AUTO);
    for (int id : {IDC_TCPIP_DHCP, IDC_TCPIP_BOOTP, IDC_TCPIP_ARP_PING})
        CheckDlgButton(id, automatic);
    UpdateControls();
}

void CTcpIpSetDlg::OnAddressProtocol()
{
    // Works the other way round: any of BOOTP, DHCP or ARP/Ping checked selects AUTO, and none
    // selects SPECIFY. Unchecking DHCP while BOOTP stays checked keeps AUTO.
    const bool any = IsDlgButtonChecked(IDC_TCPIP_BOOTP) || IsDlgButtonChecked(IDC_TCPIP_DHCP) ||
                     IsDlgButtonChecked(IDC_TCPIP_ARP_PING);
    CheckRadioButton(IDC_TCPIP_AUTO, IDC_TCPIP_SPECIFY, any ? IDC_TCPIP_AUTO : IDC_TCPIP_SPECIFY);
    UpdateControls();
}

void CTcpIpSetDlg::OnBoundControlChanged(int ctrlId)
{
    // HTTP only reapplies the control rules. Every other bound control goes through
    // OnIpModeChanged, which also resets the three protocol boxes to match the AUTO radio.
    if (ctrlId == IDC_TCPIP_HTTP)
        UpdateControls();
    else
        OnIpModeChanged();
}

void CTcpIpSetDlg::UpdateControls()
{
    // IPP runs over HTTP.
    if (!IsDlgButtonChecked(IDC_TCPIP_DISABLE) && !IsDlgButtonChecked(IDC_TCPIP_HTTP))
        CheckDlgButton(IDC_TCPIP_IPP, false);
    UpdateControlRules();
}

void CTcpIpSetDlg::AfterLoad()
{
    // Runs after the binding table has loaded, so the combo already holds the stored speed.
    if (auto* address = GetDlgItemAs<CMyIPAddressCtrl>(IDC_TCPIP_IP_ADDRESS))
        LoadOctets(*address, TcpIpAddressOctets());
    if (auto* subnet = GetDlgItemAs<CMyIPAddressCtrl>(IDC_TCPIP_SUBNET_MASK))
        LoadOctets(*subnet, TcpIpSubnetOctets());
    if (auto* gateway = GetDlgItemAs<CMyIPAddressCtrl>(IDC_TCPIP_GATEWAY)) {
        // The gateway is loaded for a known model, or when any stored gateway octet is set;
        // otherwise the control is cleared instead.
        if (Context().knownModel || AnyOctetSet(TcpIpGatewayOctets()))
            LoadOctets(*gateway, TcpIpGatewayOctets());
        else
            gateway->ClearAddress();
    }
    // 1000BASE is offered to an unknown model's named variants but never loaded for one.
    qnk::PageControls& controls = Controls();
    // Item data of the selected speed row, or -1 when no row is selected.
    const int speed = controls.ComboIndex(IDC_TCPIP_SPEED_DUPLEX) >= 0
                          ? controls.ComboItemData(IDC_TCPIP_SPEED_DUPLEX, controls.ComboIndex(IDC_TCPIP_SPEED_DUPLEX))
                          : -1;
    // An unknown model loaded at kSpeedDuplex1000Base moves to the row whose data is 0, the AUTO
    // row of g_SpeedDuplexChoices. The loop does not stop early, so if several rows had data 0 the
    // last would win.
    if (!Context().knownModel && speed == kSpeedDuplex1000Base) {
        for (int i = 0; i < controls.ComboCount(IDC_TCPIP_SPEED_DUPLEX); ++i) {
            if (controls.ComboItemData(IDC_TCPIP_SPEED_DUPLEX, i) == 0)
                controls.SetComboIndex(IDC_TCPIP_SPEED_DUPLEX, i);
        }
    }
    // IPv6 has no binding and is unchecked after every load.
    CheckDlgButton(IDC_TCPIP_IPV6, false);
    // Comes last so the rules see the loaded switches.
    UpdateControls();
}

void CTcpIpSetDlg::AfterStore()
{
    if (auto* address = GetDlgItemAs<CMyIPAddressCtrl>(IDC_TCPIP_IP_ADDRESS))
        StoreOctets(*address, TcpIpAddressOctets());
    if (auto* subnet = GetDlgItemAs<CMyIPAddressCtrl>(IDC_TCPIP_SUBNET_MASK))
        StoreOctets(*subnet, TcpIpSubnetOctets());
    if (auto* gateway = GetDlgItemAs<CMyIPAddressCtrl>(IDC_TCPIP_GATEWAY))
        StoreOctets(*gateway, TcpIpGatewayOctets());
}

// Records the control and field for FailingField and passes the code through, so checks can return
// it directly.
QnkResult CTcpIpSetDlg::Fail(QnkResult code, int ctrlId, int field)
{
    m_nFailCtrlId = ctrlId;
    m_nFailField = field;
    return code;
}

QnkResult CTcpIpSetDlg::ValidateMore()
{
    // Resets the failing field, then checks only when the network is enabled and the address is
    // fixed. The checks run in order (IP complete, first octet, last octet, subnet mask, gateway),
    // and the first failure returns.
    m_nFailField = -1;
    if (!IsDlgButtonChecked(IDC_TCPIP_SPECIFY) || !IsDlgButtonChecked(IDC_TCPIP_ENABLE))
        return QNK_OK;
    const auto fieldsOf = [this](int id) {
        const auto* control = GetDlgItemAs<CMyIPAddressCtrl>(id);
        // A missing address control reads as a default AddressFields.
        return control ? ReadAddress(*control) : AddressFields{};
    };
    const AddressFields ip = fieldsOf(IDC_TCPIP_IP_ADDRESS);
    if (!ip.Complete())
        return Fail(E_IP_ADDRESS_INVALID, IDC_TCPIP_IP_ADDRESS, kFirstBlankField);
    if (IsBadFirstOctet(ip.value[0]))
        return Fail(E_IP_ADDRESS_INVALID, IDC_TCPIP_IP_ADDRESS, 0);
    if (!IsNamedVariant(Context().variantMask) && ip.value[3] == 0)
        return Fail(E_IP_ADDRESS_INVALID, IDC_TCPIP_IP_ADDRESS, 3);
    const AddressFields subnet = fieldsOf(IDC_TCPIP_SUBNET_MASK);
    if (!subnet.Complete() || subnet.value == std::array<int, 4>{255, 255, 255, 255})
        return Fail(E_SUBNETMASK_INVALID, IDC_TCPIP_SUBNET_MASK, kFirstBlankField);
    const AddressFields gateway = fieldsOf(IDC_TCPIP_GATEWAY);
    // A known model needs a complete gateway and skips the octet checks below. For other models a
    // wholly blank gateway passes.
    if (Context().knownModel)
        return gateway.Complete() ? QNK_OK : Fail(E_GATEWAY_INVALID, IDC_TCPIP_GATEWAY, kFirstBlankField);
    if (gateway.Blank())
        return QNK_OK;
    if (!gateway.Complete())
        return Fail(E_GATEWAY_INVALID, IDC_TCPIP_GATEWAY, kFirstBlankField);
    if (gateway.value == std::array<int, 4>{0, 0, 0, 0} || IsBadFirstOctet(gateway.value[0]))
        return Fail(E_GATEWAY_INVALID, IDC_TCPIP_GATEWAY, 0);
    if (gateway.value[3] == 0)
        return Fail(E_GATEWAY_INVALID, IDC_TCPIP_GATEWAY, 3);
    return QNK_OK;
}

void CTcpIpSetDlg::FocusAddressField(QWidget* addressControl, int field)
{
    // An address control gets the focus on the given field; any other widget just takes the focus,
    // and a null widget is left alone.
    if (auto* address = CMyIPAddressCtrl::ControlOf(addressControl))
        address->SetFieldFocus(field);
    else if (addressControl)
        addressControl->setFocus(Qt::OtherFocusReason);
}

QPushButton* CTcpIpSetDlg::EnterButton(QWidget* focus) const
{
    // Enter presses the dialog buttons only while one has the focus; elsewhere the page swallows it.
    for (int id : {IDC_TCPIP_RAW_PORT_BUTTON, IDC_TCPIP_IPSEC_BUTTON, IDC_TCPIP_DNS_BUTTON, IDC_TCPIP_ADDRESS_FILTER,
                   IDC_TCPIP_AUTO_LOGOUT, IDC_TCPIP_SSL_TLS, IDC_TCPIP_CA_CERTIFICATE}) {
        // Only the focused widget counts; qobject_cast gives null if that widget is not a
        // QPushButton.
        if (QWidget* button = GetDlgItem(id); button && button == focus)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

bool CTcpIpSetDlg::PreTranslatePageKey(QObject* target, QKeyEvent* key)
{
    // Only key presses are handled here. Return or keypad Enter on one of EnterButton's buttons
    // sends that button's command and is consumed; everything else goes to the base handler.
    if (key->type() == QEvent::KeyPress) {
        // While the speed list is open it takes every key itself.
        const auto* speed = GetDlgItemAs<QComboBox>(IDC_TCPIP_SPEED_DUPLEX);
        // Returning false leaves the key to the open list.
        if (IsDropDownListOpen(speed))
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (QPushButton* button = EnterButton(QApplication::focusWidget())) {
                SendCommand(qnk::CtrlId(button));
                return true;
            }
        }
    }
    return CBoundPage::PreTranslatePageKey(target, key);
}
