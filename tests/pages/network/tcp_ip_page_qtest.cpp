// The TCP/IP page created directly with the variant set by the test: every item loaded and stored
// back for a generic and a named variant, the address validation with its codes, failing controls
// and fields, the enable rules of the network and address switches, the dialogs each variant's
// buttons and check boxes open (and what their OK and Cancel do), the Tab order, the texts, and
// screenshots under every variant.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QTreeWidget>
#include <memory>

#include "app/ip_address_ctrl.h"
#include "mainwnd/main_item_dlg.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "network_test_support.h"
#include "pages/network/dns_bonjour_tables.h"
#include "pages/network/ipsec_dialog_tables.h"
#include "pages/network/ipsec_set_dlg.h"
#include "pages/network/network_dialog.h"
#include "pages/network/ssl_tls_info_dlg.h"
#include "pages/network/tcp_ip_set_dlg.h"
#include "pages/network/tcp_ip_tables.h"
#include "platform/widgets/dialog_base.h"
#include "platform/win_types.h"

using namespace qnk::test;
using namespace qnk::test::net;

namespace {

// Section under which every item of the page itself is written and read back here; the dialogs the
// page opens keep their items in sections of their own, such as DNS_CONF_DLG and SSL_TLS_DLG.
const char* const kSection = "TCP_IP_SET_DLG";

using PageRig = ShownPage<CTcpIpSetDlg>;

// One page item: the value written into the store before the page is made, and the value the store
// must hold after SaveSettings. Items that keep their value list it twice, as in
// {"NETWORK_SPEED_DUPLEX", 4, 4}.
struct PageItem {
    const char* item;
    int stored;
    int afterStore = 0;  // filled from the normalisation rules where left out
};

}  // namespace

// Qt Test fixture in which each private slot is a test. init and cleanup run around every test,
// and every case starts with StartCase, whose result must be true before any setting is written.
class TcpIpPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseProgramFont(); }
    // Each test gets a new MessageBoxScript, made before the test and destroyed after it, so
    // message-box scripts never outlive the test that set them.
    void init() { m_boxes = std::make_unique<qnk::MessageBoxScript>(); }
    void cleanup()
    {
        m_boxes.reset();
        // Drops any modal script a test queued but no dialog used, so it cannot answer the first
        // dialog of the next test.
        qnk::DialogBase::ClearModalScriptsForTest();
    }

    // Round trip of every page item. The items are written, the page is made and saved, and each
    // item is compared with afterStore and then written back to its loaded value. The final
    // whole-table snapshot comparison then proves the page wrote no item outside the list.
    void storesEveryItemAsLoaded()
    {
        struct Case {
            const char* name;
            // Variant bits handed to StartCase; kGeneric and kNamed select the two variants under
            // test.
            std::uint32_t mask;
            // Passed to StartCase as its second argument; 1 and 0 split the known-model and
            // unknown-model cases below.
            int knownModel;
            std::vector<PageItem> items;
        };
        // Values are chosen to exercise the store's normalisation: an octet of 300 and switches
        // holding 2 to 9 instead of 0 or 1.
        const std::vector<PageItem> common{
            {"NETWORK", 5, 1}, {"NETWORK_IP", 0, 0},
            {"NETWORK_IP_ADD_1", 192}, {"NETWORK_IP_ADD_2", 168}, {"NETWORK_IP_ADD_3", 1}, {"NETWORK_IP_ADD_4", 300},
            {"NETWORK_SUB_MASK_1", 255}, {"NETWORK_SUB_MASK_2", 255}, {"NETWORK_SUB_MASK_3", 255}, {"NETWORK_SUB_MASK_4", 0},
            {"NETWORK_GATEWAY_1", 192}, {"NETWORK_GATEWAY_2", 168}, {"NETWORK_GATEWAY_3", 1}, {"NETWORK_GATEWAY_4", 1},
            {"NETWORK_DNS_CONFIG", 2}, {"NETWORK_DHCP", 3}, {"NETWORK_BOOTP", 0}, {"NETWORK_ARP_PING", 1},
            {"NETWORK_HTTP", 1}, {"NETWORK_FTP", 0}, {"NETWORK_SMB", 1}, {"NETWORK_BONJOUR", 0}, {"NETWORK_IPP", 1},
            {"NETWORK_RAWPORT", 4}, {"NETWORK_SLP", 0}, {"NETWORK_SNMP", 1}, {"NETWORK_FTP_SERVER", 1},
            {"NETWORK_USER_AUTHENTICATION", 6},
            {"NETWORK_TELNET", 0}, {"NETWORK_DYNAMIC_DNS", 5}, {"NETWORK_LDP", 1}, {"NETWORK_SMTP", 0},
            {"NETWORK_WSD_PRINT", 1}, {"NETWORK_IPSEC", 0}, {"NETWORK_NETWARE", 9}, {"NETWORK_APPLETALK", 1},
            {"NETWORK_IEEE802_1X", 0}, {"NETWORK_IPV6", 1}, {"NETWORK_IP_ADDRESS_FILTER", 7},
        };
        // Expected values for the items above whose stored form changes.
        const auto expected = [](const PageItem& i) {
            const QString item = QString::fromLatin1(i.item);
            // An octet keeps only its low byte, so 300 comes back as 300 & 0xff = 44.
            if (item == QStringLiteral("NETWORK_IP_ADD_4"))
                return 300 & 0xff;
            // These switches come back as plain flags. For example, NETWORK 5 becomes 1,
            // NETWORK_DHCP 3 becomes 1, and a stored 0 stays 0.
            if (item == QStringLiteral("NETWORK") || item == QStringLiteral("NETWORK_DNS_CONFIG") ||
                item == QStringLiteral("NETWORK_DHCP") || item == QStringLiteral("NETWORK_RAWPORT") ||
                item == QStringLiteral("NETWORK_USER_AUTHENTICATION"))
                return i.stored != 0 ? 1 : 0;
            // Both are loaded here with values other than 1 (5 and 9), so both are expected back
            // as 0.
            if (item == QStringLiteral("NETWORK_DYNAMIC_DNS") || item == QStringLiteral("NETWORK_NETWARE"))
                return 0;  // inverted: anything but 1 is on, stored as 0
            // Every other item must come back unchanged, for example NETWORK_IP_ADDRESS_FILTER 7
            // stays 7.
            return i.stored;
        };
        std::vector<PageItem> normalised;
        // Taken by value, so common keeps its zero afterStore fields and only the copies get the
        // expected values.
        for (PageItem i : common) {
            i.afterStore = expected(i);
            normalised.push_back(i);
        }
        // Common items followed by one variant-specific item. The last two cases skip it and list
        // only the few items that matter to them.
        auto with = [&](std::vector<PageItem> extra) {
            std::vector<PageItem> all = normalised;
            all.insert(all.end(), extra.begin(), extra.end());
            return all;
        };
        // NETWORK_SPEED_DUPLEX 5 is kept only for the named variant with a known model; otherwise
        // it is stored as 0. IPP is stored off whenever HTTP is off. With an unknown model, a zero
        // gateway stays zero.
        const Case cases[] = {
            {"generic", kGeneric, 1, with({{"NETWORK_SPEED_DUPLEX", 4, 4}})},
            {"generic 1000BASE not offered", kGeneric, 1, with({{"NETWORK_SPEED_DUPLEX", 5, 0}})},
            {"named 1000BASE", kNamed, 1, with({{"NETWORK_SPEED_DUPLEX", 5, 5}})},
            {"named 1000BASE, unknown model", kNamed, 0, with({{"NETWORK_SPEED_DUPLEX", 5, 0}})},
            {"IPP off without HTTP", kNamed, 1, {{"NETWORK_HTTP", 0, 0}, {"NETWORK_IPP", 1, 0}}},
            {"unknown model: gateway of zeros stays blank", kGeneric, 0,
             {{"NETWORK_HTTP", 1, 1}, {"NETWORK_GATEWAY_1", 0, 0}, {"NETWORK_GATEWAY_4", 0, 0}}},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask, c.knownModel));
            for (const PageItem& i : c.items)
                SetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(i.item), i.stored);
            // Taken after the items are written and before the page exists, so any difference
            // found later comes from the page alone.
            const QStringList before = SettingTablesSnapshot();
            // The page reads its items when the rig makes it, so the values must already be in the
            // store here.
            PageRig rig;
            QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
            for (const PageItem& i : c.items) {
                const int got = GetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(i.item));
                QVERIFY2(got == i.afterStore, qPrintable(QStringLiteral("%1: %2 = %3").arg(QString::fromLatin1(c.name),
                                                                                       QString::fromLatin1(i.item)).arg(got)));
                // Restores the loaded value, so the snapshot comparison below sees no change from
                // the listed items and flags only items the page wrote outside the list.
                SetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(i.item), i.stored);
            }
            // An empty string means the two snapshots match.
            const std::string difference = SnapshotDifference(before, SettingTablesSnapshot());
            QVERIFY2(difference.empty(), qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") +
                                                    QString::fromStdString(difference)));
        }
    }

    // Fixed-address checks on save. Each case types the address, mask and gateway, then expects a
    // result code, the failing control and the failing field. A failed save must leave the store
    // untouched.
    void validatesTheFixedAddress()
    {
        struct Case {
            const char* name;
            std::uint32_t mask;
            int knownModel;
            const char* ip;
            const char* subnet;
            const char* gateway;
            QnkResult code;
            // The control SaveSettings must report; -1 in the passing cases, which stop before it
            // is checked.
            int failCtrl;
            int failField;
        };
        const int ip = IDC_TCPIP_IP_ADDRESS, sub = IDC_TCPIP_SUBNET_MASK, gw = IDC_TCPIP_GATEWAY;
        const Case cases[] = {
            {"valid", kGeneric, 1, "192.168.1.5", "255.255.255.0", "192.168.1.1", QNK_OK, -1, -1},
            {"ip incomplete", kGeneric, 1, "192.168..5", "255.255.255.0", "192.168.1.1", E_IP_ADDRESS_INVALID, ip, 4},
            {"loopback", kGeneric, 1, "127.0.0.1", "255.255.255.0", "192.168.1.1", E_IP_ADDRESS_INVALID, ip, 0},
            {"first octet 0", kNamed, 1, "0.1.2.3", "255.255.255.0", "192.168.1.1", E_IP_ADDRESS_INVALID, ip, 0},
            {"multicast", kNamed, 1, "224.0.0.1", "255.255.255.0", "192.168.1.1", E_IP_ADDRESS_INVALID, ip, 0},
            {"host 0 generic", kGeneric, 1, "192.168.1.0", "255.255.255.0", "192.168.1.1", E_IP_ADDRESS_INVALID, ip, 3},
            {"host 0 named", kNamed, 1, "192.168.1.0", "255.255.255.0", "192.168.1.1", QNK_OK, -1, -1},
            {"mask all ones", kGeneric, 1, "192.168.1.5", "255.255.255.255", "192.168.1.1", E_SUBNETMASK_INVALID, sub, 4},
            {"mask zeros", kGeneric, 1, "192.168.1.5", "0.0.0.0", "192.168.1.1", QNK_OK, -1, -1},
            {"mask incomplete", kGeneric, 1, "192.168.1.5", "255.255.", "192.168.1.1", E_SUBNETMASK_INVALID, sub, 4},
            {"known: gateway zeros", kGeneric, 1, "192.168.1.5", "255.255.255.0", "0.0.0.0", QNK_OK, -1, -1},
            {"known: gateway blank field", kGeneric, 1, "192.168.1.5", "255.255.255.0", "192.168..1", E_GATEWAY_INVALID, gw, 4},
            {"unknown: gateway blank", kGeneric, 0, "192.168.1.5", "255.255.255.0", "", QNK_OK, -1, -1},
            {"unknown: gateway partly", kGeneric, 0, "192.168.1.5", "255.255.255.0", "10.1", E_GATEWAY_INVALID, gw, 4},
            {"unknown: gateway zeros", kGeneric, 0, "192.168.1.5", "255.255.255.0", "0.0.0.0", E_GATEWAY_INVALID, gw, 0},
            {"unknown: gateway loopback", kNamed, 0, "192.168.1.5", "255.255.255.0", "127.0.0.1", E_GATEWAY_INVALID, gw, 0},
            {"unknown: gateway host 0", kNamed, 0, "192.168.1.5", "255.255.255.0", "192.168.1.0", E_GATEWAY_INVALID, gw, 3},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask, c.knownModel));
            // NETWORK_IP 1 selects a fixed address, the only mode in which the three controls are
            // checked.
            SetSettingInt(QString::fromLatin1(kSection), QStringLiteral("NETWORK_IP"), 1);
            PageRig rig;
            TypeAddress(rig.page.GetDlgItemAs<CMyIPAddressCtrl>(ip), QString::fromLatin1(c.ip));
            TypeAddress(rig.page.GetDlgItemAs<CMyIPAddressCtrl>(sub), QString::fromLatin1(c.subnet));
            TypeAddress(rig.page.GetDlgItemAs<CMyIPAddressCtrl>(gw), QString::fromLatin1(c.gateway));
            // A failed save is required to write nothing, so the store is captured before
            // SaveSettings.
            const QStringList before = SettingTablesSnapshot();
            QWidget* failing = nullptr;
            const QnkResult code = rig.page.SaveSettings(&failing);
            QVERIFY2(code == c.code, c.name);
            // A passing save may write the store, so only failing cases go on to the control,
            // field and snapshot checks.
            if (c.code == QNK_OK)
                continue;
            QVERIFY2(failing == rig.page.GetDlgItem(c.failCtrl), c.name);
            // FailingField is read after the save, giving the field index the failed check left
            // behind.
            QVERIFY2(rig.page.FailingField() == c.failField, c.name);
            QVERIFY2(SnapshotDifference(before, SettingTablesSnapshot()).empty(), c.name);
        }
        // Automatic addresses and a disabled network are not checked.
        for (const char* item : {"NETWORK_IP", "NETWORK"}) {
            QVERIFY(StartCase(kGeneric));
            SetSettingInt(QString::fromLatin1(kSection), QStringLiteral("NETWORK_IP"), 1);
            // Writing 0 after the NETWORK_IP 1 above makes the address automatic in the first
            // pass. In the second pass it keeps the address fixed but turns the network off.
            SetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(item), 0);
            PageRig rig;
            TypeAddress(rig.page.GetDlgItemAs<CMyIPAddressCtrl>(ip), QStringLiteral("127.0.0.1"));
            QCOMPARE(rig.page.SaveSettings(nullptr), QNK_OK);
        }
    }

    // Clicks on the page's switches and their effect on checks and enabled rows under the named
    // variant.
    void switchesEnableTheirRows()
    {
        QVERIFY(StartCase(kNamed));
        PageRig rig;
        CTcpIpSetDlg& page = rig.page;
        // Clicks the real button, so the page reacts as it does to a user. CheckDlgButton below
        // only sets a starting state.
        const auto click = [&](int id) { page.GetDlgItemAs<QAbstractButton>(id)->click(); };
        click(IDC_TCPIP_SPECIFY);
        for (int id : {IDC_TCPIP_DHCP, IDC_TCPIP_BOOTP, IDC_TCPIP_ARP_PING})
            QVERIFY(!page.IsDlgButtonChecked(id));
        QVERIFY(page.IsItemEnabled(IDC_TCPIP_IP_ADDRESS));
        // Switching to automatic checks all three address protocols and disables the address rows.
        click(IDC_TCPIP_AUTO);
        for (int id : {IDC_TCPIP_DHCP, IDC_TCPIP_BOOTP, IDC_TCPIP_ARP_PING})
            QVERIFY(page.IsDlgButtonChecked(id));
        QVERIFY(!page.IsItemEnabled(IDC_TCPIP_IP_ADDRESS));
        QVERIFY(!page.IsItemEnabled(IDC_TCPIP_GATEWAY));
        // Unchecking the three address protocols switches to a fixed address.
        for (int id : {IDC_TCPIP_DHCP, IDC_TCPIP_BOOTP, IDC_TCPIP_ARP_PING})
            click(id);
        QVERIFY(page.IsDlgButtonChecked(IDC_TCPIP_SPECIFY));
        QVERIFY(page.IsItemEnabled(IDC_TCPIP_IP_ADDRESS));
        // HTTP carries IPP.
        page.CheckDlgButton(IDC_TCPIP_HTTP, true);
        page.CheckDlgButton(IDC_TCPIP_IPP, true);
        // Turning HTTP off clears and disables IPP. Turning it back on re-enables IPP but does not
        // restore its check.
        click(IDC_TCPIP_HTTP);
        QVERIFY(!page.IsDlgButtonChecked(IDC_TCPIP_IPP));
        QVERIFY(!page.IsItemEnabled(IDC_TCPIP_IPP));
        click(IDC_TCPIP_HTTP);
        QVERIFY(page.IsItemEnabled(IDC_TCPIP_IPP));
        QVERIFY(!page.IsDlgButtonChecked(IDC_TCPIP_IPP));
        // A disabled network leaves only the speed and the named variant's link protocols.
        click(IDC_TCPIP_DISABLE);
        for (const TcpIpControlItem& row : g_TcpIpControlTable) {
            // With the network off, a row stays enabled only if it is of the stays-enabled kind
            // and its variant mask includes the named bit.
            const bool stays = row.kind == kTcpIpStaysEnabled && (row.variantMask & kNamed) != 0;
            QVERIFY2(page.IsItemEnabled(row.ctrlId) == stays, qPrintable(QString::number(row.ctrlId)));
        }
        QVERIFY(page.IsItemEnabled(IDC_TCPIP_APPLETALK));
        QVERIFY(page.IsItemEnabled(IDC_TCPIP_SPEED_DUPLEX));
        // Telnet and SMTP are never shown.
        QVERIFY(!page.IsShown(IDC_TCPIP_TELNET));
        QVERIFY(!page.IsShown(IDC_TCPIP_SMTP));
    }

    // The rows' enable state from the loaded switches and after the network is switched back
    // on: with the network off only the variant's rows that stay enabled (IPP keeps its check);
    // with it on every row, but the address rows while automatic and IPP (unchecked) without HTTP.
    void loadedSwitchesEnableTheirRows()
    {
        // One loaded combination of the network, address mode and HTTP switches; NETWORK_IPP is
        // always loaded as 1.
        struct Case {
            const char* name;
            std::uint32_t mask;
            int network;  // NETWORK: 0 off
            int fixed;    // NETWORK_IP: 0 automatic
            int http;
        };
        const Case cases[] = {
            {"generic on, automatic, HTTP", kGeneric, 1, 0, 1},
            {"generic on, fixed, no HTTP", kGeneric, 1, 1, 0},
            {"generic off", kGeneric, 0, 1, 0},
            {"named on, automatic, no HTTP", kNamed, 1, 0, 0},
            {"named off, HTTP", kNamed, 0, 0, 1},
            {"named off, no HTTP", kNamed, 0, 1, 0},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(c.mask));
            for (const auto& [item, value] : {std::pair{"NETWORK", c.network}, std::pair{"NETWORK_IP", c.fixed},
                                              std::pair{"NETWORK_HTTP", c.http}, std::pair{"NETWORK_IPP", 1}})
                SetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(item), value);
            PageRig rig;
            CTcpIpSetDlg& page = rig.page;
            // With the network off, only the variant's stays-enabled rows are enabled. With it on,
            // every row is enabled except the address rows while automatic, and IPP follows HTTP.
            const auto expectRows = [&](bool networkOn, const char* when) {
                const bool automatic = c.fixed == 0;
                for (const TcpIpControlItem& row : g_TcpIpControlTable) {
                    bool enabled = row.kind == kTcpIpStaysEnabled && (row.variantMask & c.mask) != 0;
                    if (networkOn)
                        enabled = row.ctrlId == IDC_TCPIP_IPP ? c.http != 0
                                                              : !(row.kind == kTcpIpAddressRow && automatic);
                    QVERIFY2(page.IsItemEnabled(row.ctrlId) == enabled,
                             qPrintable(QStringLiteral("%1, %2: %3").arg(QString::fromLatin1(c.name),
                                                                         QString::fromLatin1(when)).arg(row.ctrlId)));
                }
                // IPP keeps its loaded check while the network is off, even without HTTP. Once the
                // network is on without HTTP it must be unchecked. For example, "named off, no
                // HTTP" loads checked and reads unchecked after the Enable click.
                QVERIFY2(page.IsDlgButtonChecked(IDC_TCPIP_IPP) == (!networkOn || c.http != 0), c.name);
            };
            expectRows(c.network != 0, "loaded");
            if (c.network == 0) {
                // Applied only to cases loaded with the network off, so the same rules are checked
                // after turning it on.
                page.GetDlgItemAs<QAbstractButton>(IDC_TCPIP_ENABLE)->click();
                expectRows(true, "switched on");
            }
        }
    }

    // For each variant, each opener's visibility and the dialog class its command opens, hidden or
    // not.
    void opensExactlyTheDialogsItsVariantShows()
    {
        // Control, the dialog class it opens, and the variants that show it.
        struct Opener {
            int ctrlId;
            const char* dialogClass;
            bool generic;
            bool named;
        };
        // Both flags false means the control is hidden in every variant, yet its command still has
        // to open its dialog.
        const Opener openers[] = {
            {IDC_TCPIP_DNS, "CDnsConfDlg", true, false},
            {IDC_TCPIP_DNS_BUTTON, "CDnsConfDlg", false, true},
            {IDC_TCPIP_SNMP, "CSnmpSetDlg", true, true},
            {IDC_TCPIP_ADDRESS_FILTER, "CPaAddFilterDlg", false, true},
            {IDC_TCPIP_WSD_PRINT, "CWSDPrint", false, true},
            {IDC_TCPIP_IPP, "CIppSetDlg", true, true},
            {IDC_TCPIP_RAW_PORT, "CRawPortSetDlg", false, true},
            {IDC_TCPIP_RAW_PORT_BUTTON, "CRawPortSetDlg", true, false},
            {IDC_TCPIP_SMB, "CSmbSetDlg", true, true},
            {IDC_TCPIP_BONJOUR, "CBonjourSetDlg", true, true},
            {IDC_TCPIP_USER_AUTHENTICATION, "CUserAuthnDlg", false, false},
            {IDC_TCPIP_AUTO_LOGOUT, "CAutoLogoutDlg", false, false},
        };
        // 0x401 has a generic and a named bit: the named twin of a pair shows, never both.
        for (std::uint32_t mask : {kGeneric, kNamed, kGeneric | kNamed}) {
            QVERIFY(StartCase(mask));
            SetSettingInt(QString::fromLatin1(kSection), QStringLiteral("NETWORK_HTTP"), 1);
            PageRig rig;
            CTcpIpSetDlg& page = rig.page;
            for (const Opener& o : openers) {
                // Only the pure generic mask uses the generic flag; the combined mask follows the
                // named column.
                const bool shows = mask == kGeneric ? o.generic : o.named;
                QVERIFY2(page.IsShown(o.ctrlId) == shows, qPrintable(QString::number(o.ctrlId)));
                auto* button = page.GetDlgItemAs<QAbstractButton>(o.ctrlId);
                QVERIFY(button);
                // Checkable openers are unchecked first, because only checking opens their dialog.
                if (button->isCheckable())
                    page.CheckDlgButton(o.ctrlId, false);
                QString opened;
                // Records the class of the first modal dialog and closes it with OK.
                qnk::DialogBase::ScriptNextModalForTest([&opened](qnk::DialogBase& dialog) {
                    opened = QString::fromLatin1(dialog.metaObject()->className());
                    dialog.EndDialog(IDOK);
                });
                page.SendCommand(o.ctrlId == IDC_TCPIP_IPP ? IDC_TCPIP_HTTP : 0);  // keeps IPP enabled
                if (button->isCheckable())
                    page.CheckDlgButton(o.ctrlId, true);
                page.SendCommand(o.ctrlId);
                QCOMPARE(opened, QString::fromLatin1(o.dialogClass));
                // Drops the script if nothing consumed it, so each opener is judged only by its
                // own command.
                qnk::DialogBase::ClearModalScriptsForTest();
            }
            // The buttons of dialogs that live elsewhere are shown in no variant.
            for (int id : {IDC_TCPIP_IPSEC_BUTTON, IDC_TCPIP_SSL_TLS, IDC_TCPIP_CA_CERTIFICATE})
                QVERIFY(!page.IsShown(id));
        }
    }

    // The IPsec button edits the lists the page's maker handed it, with no window around the
    // page that has them; a page made without lists opens nothing. The page host hands its
    // pages the lists it was given.
    void ipsecButtonEditsTheListsItsMakerHandedIt()
    {
        QVERIFY(StartCase(kNamed));
        // The first IKE row of the dialog the button opens (empty: none opened); the dialog adds
        // row 2 with the second encryption and is closed with OK.
        const auto pressIpsec = [](CTreePage& page) {
            QString firstIke;
            qnk::DialogBase::ScriptNextModalForTest([&firstIke](qnk::DialogBase& base) {
                auto* dialog = dynamic_cast<CIpsecSetDlg*>(&base);
                QVERIFY2(dialog, base.metaObject()->className());
                firstIke = dialog->IkeList()->topLevelItem(0)->text(1);
                dialog->IkeList()->setCurrentItem(dialog->IkeList()->topLevelItem(1));
                qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& entry) {
                    auto* combo = entry.GetDlgItemAs<QComboBox>(IDC_IS_IKE_ENCRYPTION);
                    QVERIFY(combo);
                    combo->setCurrentIndex(1);
                    entry.SendCommand(IDC_IS_IKE_OK);
                });
                dialog->SendCommand(IDC_IPSEC_IKE_EDIT);
                dialog->SendCommand(IDC_IPSEC_OK);
            });
            page.SendCommand(IDC_TCPIP_IPSEC_BUTTON);
            // A page without lists leaves the script unused, so it is removed here.
            qnk::DialogBase::ClearModalScriptsForTest();
            return firstIke;
        };
        // After editing, the list holds two IKE entries, and the second has number 2 and
        // encryption 1.
        const auto verifyEdited = [](const IpsecLists& lists) {
            QCOMPARE(lists.m_vecIpsecIke.size(), std::size_t(2));
            QCOMPARE(lists.m_vecIpsecIke[1].number, 2);
            QCOMPARE(lists.m_vecIpsecIke[1].encryption, 1);
        };
        // Builds the TCP/IP page through the page factory from the given sources and shows it in
        // kPageHostWindow; returns null if the factory made nothing.
        const auto madeBy = [](const TreePageSources& sources) {
            std::unique_ptr<CTreePage> made = MakeTreePage(PAGE_TYPE_TCPIP, sources);
            return made ? std::make_unique<ShownPage<CTreePage>>(std::move(made), kPageHostWindow) : nullptr;
        };

        const auto withoutLists = madeBy({});
        QVERIFY(withoutLists);
        QCOMPARE(pressIpsec(withoutLists->page), QString());

        IpsecLists lists;
        // A single IKE entry whose encryption 0 must appear as DES-CBC in the dialog's first row.
        lists.m_vecIpsecIke = {{1, 0, 0}};
        const auto withLists = madeBy({.ipsecLists = &lists});
        // Confirms the factory made the TCP/IP page and not another CTreePage.
        QVERIFY(qobject_cast<CTcpIpSetDlg*>(&withLists->page));
        QCOMPARE(pressIpsec(withLists->page), QStringLiteral("DES-CBC"));
        verifyEdited(lists);

        IpsecLists hostLists;
        hostLists.m_vecIpsecIke = {{1, 0, 0}};
        CMainItemDlg host;
        // Lists are handed to the host before Create and AddSettingsPages, so the pages it adds
        // can receive them.
        host.SetIpsecLists(&hostLists);
        host.Create(nullptr);
        host.AddSettingsPages();
        CTreePage* hosted = host.PageOfType(PAGE_TYPE_TCPIP);
        QVERIFY(hosted);
        QCOMPARE(pressIpsec(*hosted), QStringLiteral("DES-CBC"));
        verifyEdited(hostLists);
    }

    void checkBoxDialogsCancelUncheckAndOkReachesTheStore()
    {
        QVERIFY(StartCase(kNamed));
        // SNMP is loaded off, so the click below checks it and opens its dialog.
        SetSettingInt(QString::fromLatin1(kSection), QStringLiteral("NETWORK_SNMP"), 0);
        PageRig rig;
        CTcpIpSetDlg& page = rig.page;
        auto* snmp = page.GetDlgItemAs<QAbstractButton>(IDC_TCPIP_SNMP);
        // Cancel on a check box's dialog must undo the check the click made.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& dialog) { dialog.EndDialog(IDCANCEL); });
        snmp->click();
        QVERIFY(!snmp->isChecked());
        // Unchecking opens nothing.
        page.CheckDlgButton(IDC_TCPIP_SNMP, true);
        snmp->click();
        QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
        QVERIFY(!snmp->isChecked());
        // The DNS button's dialog stores its host name on OK.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& dialog) {
            dialog.SetDlgItemText(IDC_DNS_HOST_NAME, QStringLiteral("office-7"));
            dialog.SendCommand(IDC_DNS_OK);
        });
        page.GetDlgItemAs<QAbstractButton>(IDC_TCPIP_DNS_BUTTON)->click();
        // The host name set in the DNS dialog reaches the DNS_CONF_DLG section once the dialog's
        // OK command runs.
        QCOMPARE(GetSettingString(QStringLiteral("DNS_CONF_DLG"), QStringLiteral("DNS_HOST_NAME")), QStringLiteral("office-7"));
        // Once the dialog is closed, theApp's modal-window pointer is back to null.
        QCOMPARE(theApp.m_pModalWnd, nullptr);
    }

    // The SSL/TLS and CA-certificate buttons open the wizard in their mode with the installed state
    // of their own item, and that item holds the wizard's state afterwards, however it ended.
    void certificateButtonsRunTheWizardOnTheirOwnItem()
    {
        struct Case {
            int button;
            int mode;
            const char* section;
            const char* item;
        };
        const Case cases[] = {
            {IDC_TCPIP_SSL_TLS, qnk::wizard::kWizardModeSslTls, "SSL_TLS_DLG", "SSL_TLS_INSTALLED"},
            {IDC_TCPIP_CA_CERTIFICATE, qnk::wizard::kWizardModeCaCertificate, "CA_CERTIFICATE_DLG",
             "CA_CERTIFICATE_INSTALLED"},
        };
        for (const Case& c : cases) {
            QVERIFY(StartCase(kNamed));
            // Seeds the item with the installed state, so the wizard is expected to show it.
            SetSettingInt(QString::fromLatin1(c.section), QString::fromLatin1(c.item),
                          static_cast<int>(qnk::wizard::WIZ_STATE_INSTALLED));
            PageRig rig;
            int shownMode = -1;
            int installedSeen = -1;
            qnk::DialogBase::ScriptNextModalForTest([&](qnk::DialogBase& dialog) {
                auto* wizard = qobject_cast<CSslTlsInfoDlg*>(&dialog);
                QVERIFY(wizard);
                shownMode = wizard->Flow().Mode();
                installedSeen = wizard->Installed();
                // Whatever the item holds meanwhile, the wizard's state goes back into it.
                SetSettingInt(QString::fromLatin1(c.section), QString::fromLatin1(c.item), 99);
                dialog.EndDialog(IDCANCEL);
            });
            rig.page.SendCommand(c.button);
            // No script left over, so the button did open exactly one modal dialog.
            QCOMPARE(qnk::DialogBase::PendingModalScriptsForTest(), std::size_t(0));
            QCOMPARE(shownMode, c.mode);
            QCOMPARE(installedSeen, static_cast<int>(qnk::wizard::WIZ_STATE_INSTALLED));
            QCOMPARE(GetSettingInt(QString::fromLatin1(c.section), QString::fromLatin1(c.item)), installedSeen);
            QCOMPARE(theApp.m_pModalWnd, nullptr);
        }
    }

    // Under every mask and switch state: Tab from the first stop reaches every shown, enabled
    // control (the address rows, every protocol switch and button, the speed) in reading order and
    // Shift+Tab walks back.
    void tabReachesEveryControlInReadingOrder()
    {
        struct State {
            const char* name;
            int network;
            int fixedAddress;
        };
        // Three switch states that change which rows are enabled and so which controls Tab stops
        // on.
        const State states[] = {{"fixed address", 1, 1}, {"automatic address", 1, 0}, {"network off", 0, 1}};
        for (std::uint32_t mask : kEveryMask) {
            for (const State& state : states) {
                QVERIFY(StartCase(mask));
                SetSettingInt(QString::fromLatin1(kSection), QStringLiteral("NETWORK"), state.network);
                SetSettingInt(QString::fromLatin1(kSection), QStringLiteral("NETWORK_IP"), state.fixedAddress);
                // HTTP is on so that IPP is enabled whenever the network is.
                SetSettingInt(QString::fromLatin1(kSection), QStringLiteral("NETWORK_HTTP"), 1);
                PageRig rig;
                rig.window.activateWindow();
                // Tab moves focus only in the active window, so the test waits for activation
                // before walking.
                QVERIFY(QTest::qWaitForWindowActive(&rig.window));
                ExpectTabReachesEveryControl(rig.page.TemplateControls(),
                                             QStringLiteral("0x%1, %2").arg(mask, 0, 16).arg(QString::fromLatin1(state.name)));
            }
        }
    }

    // A screen reader names each address control, and each of its four fields, by the label
    // before it.
    void addressControlsAreNamedByTheirLabels()
    {
        const auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
        QVERIFY(StartCase(kEveryMask[0]));
        PageRig rig;
        // Pairs of a label's id and the id of the address control placed after it.
        for (const auto& [label, address] : {std::pair{2056, 2057}, {2058, 2059}, {2060, 2061}}) {
            const QString text = rig.page.GetDlgItemText(label);
            QVERIFY(!text.isEmpty());
            auto* control = rig.page.GetDlgItemAs<CMyIPAddressCtrl>(address);
            QVERIFY(control);
            QCOMPARE(name(control), text);
            for (int field = 0; field < CMyIPAddressCtrl::kFields; ++field)
                QCOMPARE(name(control->Field(field)), QStringLiteral("%1 %2").arg(text).arg(field + 1));
        }
    }

    // The frames have no title of their own, and every text shown comes from the text table.
    void everyTextComesFromTheTable()
    {
        for (std::uint32_t mask : kEveryMask) {
            QVERIFY(StartCase(mask));
            // The table is loaded before the rig, so the page is built with it and every text can
            // be traced to an entry.
            QVERIFY(LoadMarkedTable());
            PageRig rig;
            ExpectTextsFromTheTable(rig.page.TemplateControls(), QStringLiteral("0x%1").arg(mask, 0, 16));
        }
    }

    // Under every mask: nothing overlaps, no text is cut, and the lines a variant hides close up.
    void screenshots()
    {
        for (std::uint32_t mask : kEveryMask) {
            QVERIFY(StartCase(mask));
            PageRig rig;
            const QString name = QStringLiteral("tcp_ip_page_0x%1").arg(mask, 0, 16);
            SaveShot(rig.page, name);
            ExpectReadable(rig.page, EditTexts::LeftOut);
            const EmptyBand band = WidestEmptyBand(rig.page.TemplateControls());
            // No empty horizontal band among the template controls may be taller than 12. A hidden
            // line that left its gap open would break this.
            QVERIFY2(band.height <= 12, qPrintable(name + QStringLiteral(": ") + EmptyBandText(band)));
        }
    }

private:
    // Message-box script of the running test; see init and cleanup.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;
};

// Generates main() for this fixture. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TcpIpPageTest)
#include "tcp_ip_page_qtest.moc"
