// What a user sees, checked over the whole program: every tree page and every dialog, under each
// variant mask that shows it, is walked with Tab (every control reachable, in reading order, and
// back with Shift+Tab), searched for controls lying over one another and for texts their controls
// cut, under the fonts a desktop's theme sets after start-up (support/desktop_font.h), and each
// radio group driven with the arrow keys and with clicks. The same binary runs at 96 dpi and, from
// CTest, on a 192 dpi screen. With QNK_AUDIT_SHEETS set (QNK_AUDIT_SHEETS=1 ctest -R audit), a
// contact sheet of every window under each mask, and one of each control without and with the
// focus, is written to contact-sheets/ in the build folder for a person to look at.
//
// A window the program gains is a row of the catalogue below; a template no row opens fails
// everyTemplateIsAudited.
#include <QAbstractItemView>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "app/startup.h"
#include "dial/ab_del_dlg.h"
#include "dial/dial_csv_full_lists.h"
#include "dial/group_name_edit_dlg.h"
#include "dial/sd_fax_mail_detail_dlg.h"
#include "dial/sd_fax_mail_regist_dlg.h"
#include "dial/sd_ftp_sub_regist_dlg.h"
#include "dial/select_pri_item_dlg.h"
#include "mainwnd/change_pass_dlg.h"
#include "mainwnd/main_window_rig.h"
#include "mainwnd/page_descriptors.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/version_dlg.h"
#include "model/page_types.h"
#include "pages/machine/custom_paper_size_dlg.h"
#include "pages/machine/forward_location_dlg.h"
#include "pages/network/auto_logout_dlg.h"
#include "pages/network/dns_conf_dlg.h"
#include "pages/network/ipp_set_dlg.h"
#include "pages/network/ipsec_entry_dlgs.h"
#include "pages/network/ipsec_set_dlg.h"
#include "pages/network/pa_add_filter_dlg.h"
#include "pages/network/raw_smb_dlg.h"
#include "pages/network/snmp_set_dlg.h"
#include "pages/network/ssl_tls_info_dlg.h"
#include "pages/network/ssl_wizard_flow.h"
#include "pages/network/ssl_wizard_pages.h"
#include "pages/network/user_authn_dlg.h"
#include "pages/network/wsd_print_dlg.h"
#include "pages/machine/settings_page_rig.h"
#include "support/accessible_checks.h"
#include "support/contrast_checks.h"
#include "support/desktop_font.h"
#include "support/enter_checks.h"
#include "support/focus_checks.h"
#include "support/frame_checks.h"
#include "support/program_case.h"
#include "support/radio_checks.h"
#include "support/shown_page.h"
#include "support/variant_masks.h"
#include "support/window_checks.h"

using namespace qnk::test;

namespace {

constexpr auto& kMasks = kCheckedVariantMasks;

bool AllowsServiceMan(std::uint32_t mask) { return VariantHasServiceManMode(mask); }

// Which masks show a window.
enum class Reach {
    Everywhere,  // the dial registrations, the information pages, the main window
    ServiceMan,  // reached only in service-man mode
    Network,     // the network pages' dialogs: service-man mode with the generic bit
    Tree,        // a page: where the tree shows its node
};

bool TreeShows(int pageType, std::uint32_t mask)
{
    for (const TreeTableItem& node : TreeTableRows()) {
        if (node.flags != 0 && node.nodeId == pageType && TreeRowShown(node, mask, AllowsServiceMan(mask)))
            return true;
    }
    return false;
}

bool Reaches(Reach reach, int pageType, std::uint32_t mask)
{
    switch (reach) {
    case Reach::Tree:
        return TreeShows(pageType, mask);
    case Reach::Everywhere:
        return true;
    case Reach::ServiceMan:
        return AllowsServiceMan(mask);
    case Reach::Network:
        return AllowsServiceMan(mask) && (mask & 0x1) != 0;
    }
    return false;
}

// A window opened for the checks, with whatever keeps it alive (destroyed last first).
struct OpenWindow {
    std::vector<std::shared_ptr<void>> owners;
    QWidget* window = nullptr;
    // Puts the focus where a user's first Tab would: the first tab stop.
    std::function<void()> enter;
    // Checks of this window's own kind, reported with the cut texts.
    std::function<QStringList()> extraCuts;
    // Checks of this window's own kind, reported with the overlaps.
    std::function<QStringList()> extraOverlaps;
    // The edits hold a user's data, which may be longer than the field shows (it scrolls); only
    // the texts the program itself puts in edits must fit.
    bool editsHoldData = false;

    OpenWindow() = default;
    OpenWindow(OpenWindow&&) = default;
    OpenWindow& operator=(OpenWindow&&) = default;
    ~OpenWindow()
    {
        while (!owners.empty())
            owners.pop_back();
    }
};

// The first widget of the window's focus chain that Tab can stop at.
QWidget* FirstTabStop(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

template <class Dialog>
OpenWindow ShowDialog(std::shared_ptr<Dialog> dialog)
{
    dialog->Initialise();
    dialog->show();
    QCoreApplication::processEvents();
    OpenWindow open;
    QWidget* window = dialog.get();
    open.window = window;
    open.enter = [window] {
        if (QWidget* first = FirstTabStop(window))
            first->setFocus(Qt::TabFocusReason);
    };
    open.owners.push_back(std::move(dialog));
    return open;
}

template <class Dialog, class... Args>
OpenWindow OpenDialog(Args&&... args)
{
    return ShowDialog(std::make_shared<Dialog>(std::forward<Args>(args)...));
}

// An editor opened on the fullest lists a user can make: the longest names and addresses.
template <class Dialog, class... Args>
OpenWindow OpenEditor(Args&&... args)
{
    OpenWindow open = OpenDialog<Dialog>(std::forward<Args>(args)...);
    open.editsHoldData = true;
    return open;
}

// An editor on lists that live as long as it does: the dial dialogs keep a reference to theirs.
template <class Dialog>
OpenWindow OpenEditorOn(DialLists lists, int number)
{
    auto kept = std::make_shared<DialLists>(std::move(lists));
    OpenWindow open = OpenEditor<Dialog>(nullptr, *kept, number);
    open.owners.insert(open.owners.begin(), kept);
    return open;
}

// Group names as long as the device keeps them, differing only at their end.
QString LongGroupName(int group)
{
    return QString(18, QLatin1Char('G')) + QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0'));
}

DialLists FullestLists(std::uint32_t mask)
{
    DialLists lists = FullDialLists((mask & 0xff00) != 0);
    for (CGroupDialEntry& group : lists.m_vecGroupDial)
        SetDialFieldText(group.m_szName, kDialNameSize, LongGroupName(group.m_nNumber));
    return lists;
}

// The sample device with its groups named as long as names go.
qnk::usb::SimImage DeviceWithLongGroupNames()
{
    qnk::usb::SimImage image = qnk::usb::SampleDeviceImage();
    for (unsigned g = 1; g <= 3; ++g) {
        qnk::usb::SimBytes r(152, 0);
        const QByteArray name = LongGroupName(static_cast<int>(g)).toLatin1();
        r[0] = static_cast<std::uint8_t>(g);
        r[2] = 0x80;
        r[3] = 2;
        r[5] = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), r.begin() + 6);
        for (unsigned k = 0; k < 2; ++k) {
            r[30 + 2 * k] = 4;
            r[31 + 2 * k] = static_cast<std::uint8_t>(g + k);
        }
        image.Set(0x12000 + g - 1, std::move(r));
    }
    return image;
}

OpenWindow OpenPage(int pageType)
{
    std::unique_ptr<CTreePage> made = MakeTreePage(pageType);
    OpenWindow open;
    if (!made)
        return open;
    // As the page host holds it: a child of a shown window whose other controls take the focus
    // before and after the page, so that Tab can leave it.
    auto standIn = std::make_shared<ShownPage<CTreePage>>(std::move(made), kPageHostWindow);
    CTreePage* page = &standIn->page;
    page->resize(page->SavedWindowRect().size());
    QCoreApplication::processEvents();
    open.window = page;
    if (pageType == PAGE_TYPE_MACHINE) {
        // The rows of the other variants are gone without a trace.
        open.extraOverlaps = [page] {
            const int gap = WidestEmptyBand(page->TemplateControls(), page->height()).height;
            return gap <= 10 ? QStringList() : QStringList{QStringLiteral("a band of %1 px without a control").arg(gap)};
        };
    }
    QLineEdit* before = standIn->before;
    open.enter = [before, page] {
        // Tab from the control before the page enters it at its first tab stop.
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page, Qt::Key_Tab);
    };
    open.owners.push_back(std::static_pointer_cast<void>(standIn));
    return open;
}

// The main window after a download, in service-man mode where the mask allows it, at its start or
// minimum size, with the tree node of nodeType chosen (its first child's when firstChild).
OpenWindow OpenMainWindow(std::uint32_t mask, bool minimumSize, int nodeType = 0, bool firstChild = false,
                          bool longGroupNames = true)
{
    auto rig = std::make_shared<MainWindowRig>();
    rig->firmware->SetImage(longGroupNames ? DeviceWithLongGroupNames() : qnk::usb::SampleDeviceImage());
    CQNKDlg& dlg = rig->Open();
    rig->ConnectAndDownload();
    if (AllowsServiceMan(mask))
        dlg.EnterServiceManMode();
    if (minimumSize)
        dlg.resize(dlg.minimumSize());
    if (QTreeWidgetItem* node = nodeType ? dlg.FindTreeItem(nodeType) : nullptr) {
        if (firstChild && node->childCount() > 0)
            node = node->child(0);
        dlg.Tree()->setCurrentItem(node);
    }
    QCoreApplication::processEvents();
    OpenWindow open;
    open.window = &dlg;
    CQNKDlg* window = &dlg;
    open.enter = [window] {
        if (QWidget* first = FirstTabStop(window))
            first->setFocus(Qt::TabFocusReason);
    };
    open.extraCuts = [window] {
        QStringList faults;
        for (QToolButton* more : ToolBarOf(*window).findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
            if (more->isVisible())
                faults << QStringLiteral("toolbar: buttons are pushed into the overflow menu");
        }
        return faults;
    };
    open.owners.push_back(std::static_pointer_cast<void>(rig));
    return open;
}

// The types of the pages the tree shows under the mask, in the page host's order.
std::vector<int> ShownPageTypes(std::uint32_t mask)
{
    std::vector<int> types;
    for (PageCreation creation : {PageCreation::AtSetUp, PageCreation::ServiceMan}) {
        for (PageSlot slot : SlotsCreated(creation)) {
            if (TreeShows(PageTypeOfSlot(slot), mask))
                types.push_back(PageTypeOfSlot(slot));
        }
    }
    return types;
}

struct CatalogueRow {
    QString name;
    Reach reach;
    std::function<OpenWindow(std::uint32_t mask)> open;
    int pageType = 0;
};

QString TypeName(int pageType)
{
    return QStringLiteral("page %1").arg(pageType, 0, 16);
}

std::vector<CatalogueRow> MakeCatalogue()
{
    std::vector<CatalogueRow> rows;
    rows.push_back({QStringLiteral("main window"), Reach::Everywhere, [](std::uint32_t m) { return OpenMainWindow(m, false); }});
    rows.push_back({QStringLiteral("main window at its minimum size"), Reach::Everywhere,
                    [](std::uint32_t m) { return OpenMainWindow(m, true); }});
    const std::pair<const char*, int> dialNodes[] = {
        {"address book", PAGE_TYPE_ADDRESS_BOOK}, {"speed dials", PAGE_TYPE_SPEED_DIAL},
        {"fax and e-mail", PAGE_TYPE_FAX_EMAIL},  {"scan to server", PAGE_TYPE_SCAN_TO_SERVER},
        {"group dials", PAGE_TYPE_GROUP_DIAL},
    };
    for (const auto& [name, type] : dialNodes) {
        const int nodeType = type;
        rows.push_back({QStringLiteral("main window, %1").arg(QLatin1String(name)), Reach::Everywhere,
                        [nodeType](std::uint32_t m) { return OpenMainWindow(m, false, nodeType); }});
    }
    rows.push_back({QStringLiteral("main window at its minimum size, a group"), Reach::Everywhere,
                    [](std::uint32_t m) { return OpenMainWindow(m, true, PAGE_TYPE_GROUP_DIAL, true); }});
    // The one settings page with push buttons, inside the real main window, whose default button
    // the page's buttons share.
    rows.push_back({QStringLiteral("main window, TCP/IP"), Reach::Tree,
                    [](std::uint32_t m) { return OpenMainWindow(m, false, PAGE_TYPE_TCPIP); }, PAGE_TYPE_TCPIP});
    // The group list beside a speed dial, with names that fit, where the list is narrowest.
    rows.push_back({QStringLiteral("main window at its minimum size, a speed dial, group names that fit"), Reach::Everywhere,
                    [](std::uint32_t m) { return OpenMainWindow(m, true, PAGE_TYPE_FAX_EMAIL, true, false); }});

    // Dial registrations.
    rows.push_back({QStringLiteral("fax speed dial editor"), Reach::Everywhere, [](std::uint32_t m) {
                        return OpenEditorOn<CSdFaxMailRegistDlg>(FullestLists(m), 1);
                    }});
    rows.push_back({QStringLiteral("e-mail speed dial editor"), Reach::Everywhere, [](std::uint32_t m) {
                        return OpenEditorOn<CSdFaxMailRegistDlg>(FullestLists(m), 2);
                    }});
    rows.push_back({QStringLiteral("fax speed dial editor, group names that fit"), Reach::Everywhere, [](std::uint32_t m) {
                        return OpenEditorOn<CSdFaxMailRegistDlg>(FullDialLists((m & 0xff00) != 0), 1);
                    }});
    rows.push_back({QStringLiteral("new speed dial editor"), Reach::Everywhere,
                    [](std::uint32_t m) { return OpenEditorOn<CSdFaxMailRegistDlg>(FullestLists(m), 0); }});
    rows.push_back({QStringLiteral("fax details"), Reach::Everywhere,
                    [](std::uint32_t) { return OpenDialog<CSdFaxMailDetailDlg>(nullptr, 2, 23, 59); }});
    rows.push_back({QStringLiteral("FTP destination editor"), Reach::Everywhere, [](std::uint32_t m) {
                        return OpenEditorOn<CSdFtpSubRegistDlg>(FullestLists(m), 221);
                    }});
    rows.push_back({QStringLiteral("SMB destination editor"), Reach::Everywhere, [](std::uint32_t m) {
                        return OpenEditorOn<CSdFtpSubRegistDlg>(FullestLists(m), 222);
                    }});
    rows.push_back({QStringLiteral("group name editor"), Reach::Everywhere, [](std::uint32_t) {
                        return OpenEditor<CGroupNameEditDlg>(nullptr, 20, LongGroupName(20));
                    }});
    rows.push_back({QStringLiteral("address book delete"), Reach::Everywhere, [](std::uint32_t m) {
                        return OpenEditorOn<CAbDelDlg>(FullestLists(m), 1);
                    }});
    rows.push_back({QStringLiteral("print selection"), Reach::Everywhere,
                    [](std::uint32_t) { return OpenDialog<CSelectPriItemDlg>(nullptr); }});

    // The main window's own dialogs.
    rows.push_back({QStringLiteral("about box"), Reach::Everywhere, [](std::uint32_t) { return OpenDialog<CVersionDlg>(nullptr); }});
    rows.push_back({QStringLiteral("service-man password"), Reach::ServiceMan, [](std::uint32_t) { return OpenDialog<CPassDlg>(nullptr); }});
    rows.push_back({QStringLiteral("password change"), Reach::ServiceMan, [](std::uint32_t) { return OpenDialog<CChangePassDlg>(nullptr); }});

    // Every page the page host has, under the masks whose tree shows its node.
    for (PageCreation creation : {PageCreation::AtSetUp, PageCreation::ServiceMan}) {
        for (PageSlot slot : SlotsCreated(creation)) {
            const int pageType = PageTypeOfSlot(slot);
            rows.push_back({TypeName(pageType), Reach::Tree, [pageType](std::uint32_t) { return OpenPage(pageType); }, pageType});
        }
    }

    // The settings pages' dialogs.
    rows.push_back({QStringLiteral("custom paper size"), Reach::ServiceMan, [](std::uint32_t) { return OpenDialog<CCustomPaperSizeDlg>(nullptr); }});
    rows.push_back({QStringLiteral("fax forwarding"), Reach::ServiceMan, [](std::uint32_t) { return OpenDialog<CForwardLocationDlg>(nullptr); }});

    // The network pages' dialogs.
    rows.push_back({QStringLiteral("DNS"), Reach::Network, [](std::uint32_t) { return OpenDialog<CDnsConfDlg>(nullptr); }});
    rows.push_back({QStringLiteral("Bonjour"), Reach::Network, [](std::uint32_t) { return OpenDialog<CBonjourSetDlg>(nullptr); }});
    rows.push_back({QStringLiteral("IPP"), Reach::Network, [](std::uint32_t) { return OpenDialog<CIppSetDlg>(nullptr); }});
    rows.push_back({QStringLiteral("RAW port"), Reach::Network, [](std::uint32_t) { return OpenDialog<CRawPortSetDlg>(nullptr); }});
    rows.push_back({QStringLiteral("SMB"), Reach::Network, [](std::uint32_t) { return OpenDialog<CSmbSetDlg>(nullptr); }});
    rows.push_back({QStringLiteral("SNMP"), Reach::Network, [](std::uint32_t) { return OpenDialog<CSnmpSetDlg>(nullptr); }});
    rows.push_back({QStringLiteral("address filter"), Reach::Network, [](std::uint32_t) { return OpenDialog<CPaAddFilterDlg>(nullptr); }});
    rows.push_back({QStringLiteral("WSD print"), Reach::Network, [](std::uint32_t) { return OpenDialog<CWSDPrint>(nullptr); }});
    rows.push_back({QStringLiteral("user authentication"), Reach::Network, [](std::uint32_t) { return OpenDialog<CUserAuthnDlg>(nullptr); }});
    rows.push_back({QStringLiteral("auto logout"), Reach::Network, [](std::uint32_t) { return OpenDialog<CAutoLogoutDlg>(nullptr); }});
    rows.push_back({QStringLiteral("IPsec"), Reach::Network, [](std::uint32_t) {
                        auto lists = std::make_shared<IpsecLists>();
                        for (int n = 1; n <= 4; ++n)
                            lists->m_vecIpsecIke.push_back({n, n % 2, n % 2});
                        for (int n = 1; n <= 8; ++n)
                            lists->m_vecIpsecSa.push_back({n, n % 3, n % 5, n % 3, n % 2});
                        for (int n = 1; n <= 10; ++n) {
                            IpsecPeerEntry peer{n, n % 2, n % 3};
                            const QByteArray address = n % 2 ? QByteArrayLiteral("fe80:1234:5678:9abc:def0:1234:5678:9abc")
                                                             : QByteArrayLiteral("192.168.100.200");
                            std::copy(address.begin(), address.end(), peer.address);
                            lists->m_vecIpsecPeer.push_back(peer);
                        }
                        OpenWindow open = OpenDialog<CIpsecSetDlg>(nullptr, lists.get());
                        open.owners.insert(open.owners.begin(), lists);
                        return open;
                    }});
    rows.push_back({QStringLiteral("IPsec general"), Reach::Network,
                    [](std::uint32_t) { return OpenDialog<CIpsecGenSetDlg>(nullptr, IpsecGeneral{}); }});
    rows.push_back({QStringLiteral("IPsec IKE entry"), Reach::Network,
                    [](std::uint32_t) { return OpenDialog<CIpsecIKESetDlg>(nullptr, 1, IpsecIkeEntry{1, 1, 1}); }});
    rows.push_back({QStringLiteral("IPsec SA entry"), Reach::Network,
                    [](std::uint32_t) { return OpenDialog<CIpsecSASetDlg>(nullptr, 1, IpsecSaEntry{1, 1, 1, 1, 1}); }});
    rows.push_back({QStringLiteral("IPsec peer entry"), Reach::Network,
                    [](std::uint32_t) { return OpenDialog<CIpsecPeerSetDlg>(nullptr, 1, IpsecPeerEntry{1, 1, 1}); }});
    rows.push_back({QStringLiteral("IPsec delete"), Reach::Network, [](std::uint32_t) {
                        auto entry = std::make_shared<IpsecPeerEntry>(IpsecPeerEntry{3, 1, 1});
                        OpenWindow open = OpenDialog<CIpsecDelSetDlg>(nullptr, static_cast<const IpsecPeerEntry*>(entry.get()));
                        open.owners.insert(open.owners.begin(), entry);
                        return open;
                    }});
    for (int mode : {0, 1}) {
        for (int installed : {1, 2}) {
            rows.push_back({QStringLiteral("%1 wizard, %2").arg(mode == 0 ? QStringLiteral("SSL/TLS") : QStringLiteral("CA certificate"),
                                                                 installed == 1 ? QStringLiteral("installed") : QStringLiteral("not installed")),
                            Reach::Network, [mode, installed](std::uint32_t) {
                                return OpenDialog<CSslTlsInfoDlg>(nullptr, mode, installed);
                            }});
        }
    }
    // The wizard's other pages, reached as a user reaches them: Setting, a choice of the menu, Next.
    const std::tuple<const char*, int, int> wizardPages[] = {
        {"menu", 1, 0},           {"certificate request", 1, 2850}, {"encryption strength", 1, 2852},
        {"removal", 1, 2853},     {"mode", 1, 2854},                {"new request", 2, 2856},
        {"certificate install", 2, 2857},
    };
    for (const auto& [page, installed, choice] : wizardPages) {
        const int state = installed;
        const int radio = choice;
        rows.push_back({QStringLiteral("SSL/TLS wizard, %1 page").arg(QLatin1String(page)), Reach::Network, [state, radio](std::uint32_t) {
                            OpenWindow open = OpenDialog<CSslTlsInfoDlg>(nullptr, 0, state);
                            auto* wizard = static_cast<CSslTlsInfoDlg*>(open.window);
                            QTest::mouseClick(wizard->GetDlgItem(qnk::wizard::IDC_ST_SETTING), Qt::LeftButton);
                            if (radio != 0) {
                                QWidget* choice = wizard->MenuPage()->GetDlgItem(radio);
                                QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
                                QTest::mouseClick(wizard->GetDlgItem(qnk::wizard::IDC_ST_NEXT), Qt::LeftButton);
                            }
                            QCoreApplication::processEvents();
                            return open;
                        }});
    }
    return rows;
}

// Made once: every row of every check looks its window up here.
const std::vector<CatalogueRow>& Catalogue()
{
    static const std::vector<CatalogueRow> rows = MakeCatalogue();
    return rows;
}

// The faults the checks know of and leave, each with its reason: a window's name and the start
// of the line a check gives. What the checks leave by rule is said where the
// rule is: an edit holding a user's data and a password's echo may scroll, a dialog's Tab ring
// steps back once from its last stop to its first, a combo box shows its whole entries in its
// list.
struct KnownFault {
    const char* window;
    const char* fault;
    const char* reason;
};
// The admin number page gives the user number's and the restrictions' rows their texts only in
// the variants that have them, and hides none of them: a reader hears nothing there, nor does a
// sighted user read anything.
constexpr const char* kTextsOfUserNumbersOnly = "the rows have no text in this variant";
const std::vector<KnownFault> kKnownFaults = {
    {"main window, TCP/IP", "2083 label2083: lies partly outside its window", "the page scrolls in the page host"},
    {"main window, TCP/IP", "2084 combo2084: lies partly outside its window", "the page scrolls in the page host"},
    {"page 2000008", "2196 edit_2196: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2200 radio_2200: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2201 radio_2201: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2203 radio_2203: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2204 radio_2204: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2206 radio_2206: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2207 radio_2207: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2209 radio_2209: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2210 radio_2210: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2212 radio_2212: has no accessible name", kTextsOfUserNumbersOnly},
    {"page 2000008", "2213 radio_2213: has no accessible name", kTextsOfUserNumbersOnly},
};

bool IsKnown(const QString& window, const QString& fault)
{
    for (const KnownFault& known : kKnownFaults) {
        if (window == QLatin1String(known.window) && fault.startsWith(QLatin1String(known.fault)))
            return true;
    }
    return false;
}

QString MaskName(std::uint32_t mask) { return QStringLiteral("0x%1").arg(mask, 0, 16); }

QString DpiName()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QStringLiteral("%1dpi").arg(qRound(96 * (screen ? screen->devicePixelRatio() : 1.0)));
}

// Pictures cost time: they are taken only when a person asked for the sheets.
bool SheetsWanted()
{
    static const bool wanted = qEnvironmentVariableIsSet("QNK_AUDIT_SHEETS");
    return wanted;
}

// The pictures for the contact sheets, by mask, in catalogue order.
std::map<std::uint32_t, std::vector<std::pair<QString, QImage>>>& Pictures()
{
    static std::map<std::uint32_t, std::vector<std::pair<QString, QImage>>> pictures;
    return pictures;
}

std::set<QString>& AuditedNames()
{
    static std::set<QString> names;
    return names;
}

// Each picture in a file of its own, named after it, in the sub-folder.
void SaveEach(const QDir& folder, const QString& subFolder, const std::vector<std::pair<QString, QImage>>& pictures)
{
    folder.mkpath(subFolder);
    for (const auto& [name, picture] : pictures) {
        QString file = name;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        picture.save(folder.filePath(subFolder + QLatin1Char('/') + file + QStringLiteral(".png")));
    }
}

using PicturesByMask = std::map<std::uint32_t, std::vector<std::pair<QString, QImage>>>;

struct SheetLayout {
    int columns;
    int cellWidth;
    int cellHeight;
    int caption;
};

// One sheet of the pictures, in cells with their names, per mask; stem names the files.
void WriteSheets(const PicturesByMask& all, const QString& stem, const SheetLayout& layout)
{
    const QDir folder(QStringLiteral(QNK_BINARY_DIR "/contact-sheets"));
    folder.mkpath(QStringLiteral("."));
    for (const auto& [mask, pictures] : all) {
        const int rows = (static_cast<int>(pictures.size()) + layout.columns - 1) / layout.columns;
        QImage sheet(layout.columns * layout.cellWidth, std::max(1, rows * (layout.cellHeight + layout.caption)), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const int x = static_cast<int>(i % layout.columns) * layout.cellWidth;
            const int y = static_cast<int>(i / layout.columns) * (layout.cellHeight + layout.caption);
            painter.drawText(QRect(x + 4, y, layout.cellWidth - 8, layout.caption), Qt::AlignLeft | Qt::AlignVCenter, pictures[i].first);
            const QImage picture = pictures[i].second.scaled(layout.cellWidth - 8, layout.cellHeight - 8, Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation);
            painter.drawImage(x + 4, y + layout.caption, picture);
            painter.setPen(Qt::lightGray);
            painter.drawRect(x + 3, y + layout.caption - 1, picture.width() + 1, picture.height() + 1);
            painter.setPen(Qt::black);
        }
        painter.end();
        sheet.save(folder.filePath(QStringLiteral("%1-%2-%3.png").arg(DpiName(), stem, MaskName(mask))));
        // Each picture at its full size as well, for a closer look.
        SaveEach(folder, QStringLiteral("%1/%2-%3").arg(DpiName(), stem, MaskName(mask)), pictures);
    }
}

void WriteContactSheets()
{
    WriteSheets(Pictures(), QStringLiteral("mask"), {.columns = 6, .cellWidth = 520, .cellHeight = 520, .caption = 20});
}

// Pairs of pictures of each control, without and with the focus, by mask, for a person to see
// that the focus shows.
PicturesByMask& FocusPictures()
{
    static PicturesByMask pictures;
    return pictures;
}

void WriteFocusSheets()
{
    WriteSheets(FocusPictures(), QStringLiteral("focus-mask"), {.columns = 8, .cellWidth = 300, .cellHeight = 80, .caption = 16});
}

enum class Check { Tab, Overlap, Cut, FocusShows, DefaultIsEnter, InView, EditStart, NeedlessBar, ListStart, Named, EnterIsClick, RadioKeys, Contrast, FrameSize };

}  // namespace

class UiAuditTest : public QObject {
    Q_OBJECT

private:
    void Rows()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<std::uint32_t>("mask");
        const std::vector<CatalogueRow>& catalogue = Catalogue();
        for (std::uint32_t mask : kMasks) {
            for (std::size_t i = 0; i < catalogue.size(); ++i) {
                if (Reaches(catalogue[i].reach, catalogue[i].pageType, mask))
                    QTest::newRow(qPrintable(catalogue[i].name + QStringLiteral(" @") + MaskName(mask))) << static_cast<int>(i) << mask;
            }
        }
    }

    // Every fault in full (a failure's message is cut short), then the failure.
    static void ReportFaults(const QStringList& faults)
    {
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 fault(s) at %2, listed above").arg(faults.size()).arg(DpiName())));
    }

    // Faults measured under another mask, where what was measured was the same, say so.
    static QStringList AsFoundUnder(const QStringList& faults, std::uint32_t foundUnder, std::uint32_t mask, const QString& same)
    {
        if (foundUnder == mask)
            return faults;
        QStringList said;
        for (const QString& fault : faults)
            said << fault + QStringLiteral(" (found under %1, %2)").arg(MaskName(foundUnder), same);
        return said;
    }

    // Nobody looks at a window while a walk goes over it: it is not painted at every step (a walk
    // reads where things are, the focus and the scroll bars, none of which painting sets). Not for
    // a check that looks at pictures: those of a window whose updates are off miss the focus.
    class Unpainted {
    public:
        explicit Unpainted(QWidget& window) : m_window(window) { m_window.setUpdatesEnabled(false); }
        ~Unpainted() { m_window.setUpdatesEnabled(true); }
        Unpainted(const Unpainted&) = delete;
        Unpainted& operator=(const Unpainted&) = delete;

    private:
        QWidget& m_window;
    };

    // A visit to a page in the main window: the window, the page's type and its name.
    using PageVisit = std::function<void(CQNKDlg&, int, const QString&)>;

    // The main window at its start size and its minimum size (where pages are cut the most), with
    // each page the tree shows under the mask chosen in turn, once for each visit in order: what a
    // visit reads off the pages comes before the walks of the next one move them.
    static void ForEachPageInTheMainWindow(std::uint32_t mask, const std::vector<PageVisit>& visits)
    {
        for (bool minimumSize : {false, true}) {
            QVERIFY(StartPageCase({.variantMask = mask, .serviceMan = AllowsServiceMan(mask)}));
            qnk::MessageBoxScript boxes;
            OpenWindow open = OpenMainWindow(mask, minimumSize);
            auto* dlg = static_cast<CQNKDlg*>(open.window);
            QApplication::setActiveWindow(dlg);
            for (const PageVisit& visit : visits) {
                for (int pageType : ShownPageTypes(mask)) {
                    if (QTreeWidgetItem* node = dlg->FindTreeItem(pageType)) {
                        dlg->Tree()->setCurrentItem(node);
                        QCoreApplication::processEvents();
                        visit(*dlg, pageType, TypeName(pageType) + (minimumSize ? QStringLiteral(" at minimum size") : QString()));
                    }
                }
            }
            ResetProgramState();
        }
    }

    // The faults of every check of the pages in the main window under one mask, found the first
    // time a check asks for them: the window is opened once at each size for all of them.
    struct PageFindings {
        QStringList inView;
        QStringList editStart;
        QStringList bars;
    };
    std::map<std::uint32_t, PageFindings> m_pageFindings;

    // The focus on the tree, then Tab, or Shift+Tab, twice round the whole window (into the page
    // from the tree, out of it to the controls after it, round from the window's last control to
    // its first).
    static QStringList WalkRoundThePage(CQNKDlg& dlg)
    {
        const Unpainted unpainted(dlg);
        QStringList faults;
        for (bool back : {false, true}) {
            // Chosen afresh: the page shows from its top.
            QTreeWidgetItem* node = dlg.Tree()->currentItem();
            dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_ADDRESS_BOOK));
            dlg.Tree()->setCurrentItem(node);
            QCoreApplication::processEvents();
            dlg.Tree()->setFocus(Qt::TabFocusReason);
            faults += qnk::test::ui::FocusOutOfView(dlg, back);
        }
        return faults;
    }

    PageFindings FindOnPages(std::uint32_t mask)
    {
        PageFindings findings;
        const PageVisit look = [&findings](CQNKDlg& dlg, int, const QString& page) {
            for (const QString& fault : qnk::test::ui::EditsShowingTheirEnd(dlg))
                findings.editStart << page + QStringLiteral(": ") + fault;
            for (const QString& fault : qnk::test::ui::NeedlessScrollBars(dlg) + qnk::test::ui::ControlsOutOfReach(dlg))
                findings.bars << page + QStringLiteral(": ") + fault;
        };
        // Every page under every mask: its wording differs by variant, so a page is never the
        // same as under another mask, and a walk costs less than telling that.
        const PageVisit walk = [&findings](CQNKDlg& dlg, int pageType, const QString& page) {
            if (!dlg.PageHost().PageOfType(pageType)) {
                findings.inView << page + QStringLiteral(": the page host has no such page");
                return;
            }
            for (const QString& fault : WalkRoundThePage(dlg))
                findings.inView << page + QStringLiteral(": ") + fault;
        };
        ForEachPageInTheMainWindow(mask, {look, walk});
        return findings;
    }

    // A walk over the lists the main window fills again, by the nodes it chose and the lists it
    // watched.
    struct ListWalk {
        std::uint32_t mask = 0;
        int checked = 0;
        QStringList faults;
    };
    std::map<QByteArray, ListWalk> m_listWalks;

    // The longest lists are where a user scrolls furthest.
    static std::vector<QTreeWidgetItem*> LongestListNodes(const CQNKDlg& dlg)
    {
        std::vector<QTreeWidgetItem*> nodes;
        for (int type : {PAGE_TYPE_FAX_EMAIL, PAGE_TYPE_SCAN_TO_SERVER}) {
            if (QTreeWidgetItem* node = dlg.FindTreeItem(type))
                nodes.push_back(node);
        }
        return nodes;
    }

    // The tree's nodes, in order, at which one of the lists shows: a node of a page of the page
    // host shows its page in their place, as choosing it once tells.
    static std::vector<QTreeWidgetItem*> NodesShowingLists(CQNKDlg& dlg, const std::vector<QAbstractItemView*>& lists)
    {
        std::vector<QTreeWidgetItem*> nodes;
        for (QTreeWidgetItemIterator it(dlg.Tree()); *it; ++it) {
            if (dlg.PageHost().PageOfType(dlg.TreeItemData(*it))) {
                dlg.Tree()->setCurrentItem(*it);
                QCoreApplication::processEvents();
                if (std::none_of(lists.begin(), lists.end(), [&dlg](const QAbstractItemView* list) { return list->isVisibleTo(&dlg); }))
                    continue;
            }
            nodes.push_back(*it);
        }
        return nodes;
    }

    // What a walk over the nodes depends on: each node (its place in the tree, text and data),
    // and each list as the longest lists leave it (its rows, columns and how far it scrolls).
    static QByteArray ListWalkPrint(CQNKDlg& dlg, const std::vector<QAbstractItemView*>& lists,
                                    const std::vector<QTreeWidgetItem*>& nodes)
    {
        QCryptographicHash print(QCryptographicHash::Sha1);
        for (QTreeWidgetItem* node : nodes) {
            int depth = 0;
            for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
                ++depth;
            print.addData(QStringLiteral("%1|%2|%3\n").arg(depth).arg(node->text(0)).arg(dlg.TreeItemData(node)).toUtf8());
        }
        for (QTreeWidgetItem* node : LongestListNodes(dlg)) {
            dlg.Tree()->setCurrentItem(node);
            QCoreApplication::processEvents();
            for (const QAbstractItemView* list : lists) {
                const QAbstractItemModel* model = list->model();
                QStringList shape{list->objectName(), QString::number(list->isVisibleTo(&dlg)), QString::number(model->rowCount()),
                                  QString::number(model->columnCount())};
                for (int column = 0; column < model->columnCount(); ++column)
                    shape << model->headerData(column, Qt::Horizontal).toString();
                for (const QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()})
                    shape << QString::number(bar->maximum());
                print.addData(shape.join(QLatin1Char('|')).toUtf8() + '\n');
            }
        }
        return print.result();
    }

    ListWalk WalkRefills(CQNKDlg& dlg, const std::vector<QAbstractItemView*>& lists, const std::vector<QTreeWidgetItem*>& nodes,
                         std::uint32_t mask)
    {
        ListWalk walk{mask, 0, {}};
        for (QTreeWidgetItem* node : nodes) {
            for (QTreeWidgetItem* before : LongestListNodes(dlg)) {
                if (before == node)
                    continue;
                dlg.Tree()->setCurrentItem(before);
                QCoreApplication::processEvents();
                std::set<const QAbstractItemView*> refilled;
                std::vector<QMetaObject::Connection> watches;
                for (QAbstractItemView* list : lists) {
                    for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()})
                        bar->setValue(bar->maximum());
                    watches.push_back(connect(list->model(), &QAbstractItemModel::modelReset, this, [&refilled, list] { refilled.insert(list); }));
                }
                dlg.Tree()->setCurrentItem(node);
                QCoreApplication::processEvents();
                for (const QMetaObject::Connection& watch : watches)
                    disconnect(watch);
                for (const QAbstractItemView* list : lists) {
                    if (!refilled.count(list) || !list->isVisibleTo(&dlg))
                        continue;
                    ++walk.checked;
                    if (const QString start = qnk::test::ui::ListNotAtItsStart(list); !start.isEmpty())
                        walk.faults << QStringLiteral("%1 after \"%2\", then \"%3\": %4")
                                           .arg(qnk::test::ui::ControlName(list), before->text(0), node->text(0), start);
                }
            }
        }
        return walk;
    }

    const PageFindings& PageFindingsOf(std::uint32_t mask)
    {
        auto found = m_pageFindings.find(mask);
        if (found == m_pageFindings.end())
            found = m_pageFindings.emplace(mask, FindOnPages(mask)).first;
        return found->second;
    }

    static void MaskRows()
    {
        QTest::addColumn<std::uint32_t>("mask");
        for (std::uint32_t mask : kMasks)
            QTest::newRow(qPrintable(MaskName(mask))) << mask;
    }

    // The faults of every check on one window under one mask, found the first time a check asks
    // for them: the window is opened once for the three checks.
    struct Findings {
        QStringList tab;
        QStringList overlap;
        QStringList cut;
        QStringList unseenFocus;
        QStringList defaultNotPressed;
        QStringList inView;
        QStringList editStart;
        QStringList needlessBar;
        QStringList listStart;
        QStringList unnamed;
        QStringList enterUnlikeClick;
        QStringList radioKeys;
        QStringList lowContrast;
        QStringList frameSize;
    };
    std::map<std::pair<int, std::uint32_t>, Findings> m_findings;

    static Findings Find(const CatalogueRow& catalogueRow, std::uint32_t mask)
    {
        Findings findings;
        if (!StartPageCase({.variantMask = mask, .serviceMan = AllowsServiceMan(mask)})) {
            findings.tab << QStringLiteral("the text table could not be loaded");
            return findings;
        }
        qnk::MessageBoxScript boxes;
        OpenWindow open = catalogueRow.open(mask);
        if (!open.window) {
            findings.tab << QStringLiteral("the window could not be opened");
            return findings;
        }
        QWidget& window = *open.window;
        // The desktop's platform theme sets its own fonts while the window is open.
        ApplyDesktopFont();
        findings.overlap = qnk::test::ui::OverlappingControls(window);
        if (open.extraOverlaps)
            findings.overlap += open.extraOverlaps();
        findings.cut = qnk::test::ui::CutTexts(window, !open.editsHoldData);
        if (open.extraCuts)
            findings.cut += open.extraCuts();
        findings.editStart = qnk::test::ui::EditsShowingTheirEnd(window);
        findings.needlessBar = qnk::test::ui::NeedlessScrollBars(window);
        findings.unnamed = qnk::test::ui::UnnamedControls(window);
        for (const QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) {
            if (!list->isVisibleTo(&window))
                continue;
            if (const QString start = qnk::test::ui::ListNotAtItsStart(list); !start.isEmpty())
                findings.listStart << qnk::test::ui::ControlName(list) + QStringLiteral(": ") + start;
        }
        if (SheetsWanted())
            Pictures()[mask].emplace_back(catalogueRow.name, window.grab().toImage());
        for (const QWidget* widget : window.window()->findChildren<QWidget*>())
            AuditedNames().insert(widget->objectName());
        AuditedNames().insert(window.window()->objectName());

        QApplication::setActiveWindow(window.window());
        open.enter();
        findings.tab = qnk::test::ui::TabFaults(window, QApplication::focusWidget());
        findings.unseenFocus =
            qnk::test::ui::UnseenFocus(window, SheetsWanted() ? &FocusPictures()[mask] : nullptr, catalogueRow.name);
        findings.defaultNotPressed = qnk::test::ui::DefaultNotPressed(window);
        for (bool back : {false, true}) {
            open.enter();
            findings.inView += qnk::test::ui::FocusOutOfView(window, back);
        }
        // Each dialog again, up to twice a focus stop, at one dpi: what a key does does not depend
        // on the screen. The main window's Enter presses only its own buttons
        // (defaultButtonIsWhatEnterPresses), and each opening of it would cost a download.
        if (!qobject_cast<CQNKDlg*>(&window) && window.devicePixelRatioF() == 1.0) {
            findings.enterUnlikeClick = qnk::test::ui::EnterUnlikeClick(window, [&catalogueRow, mask] {
                auto reopened = std::make_shared<OpenWindow>(catalogueRow.open(mask));
                return qnk::test::ui::FreshWindow{reopened->window, reopened};
            });
        }
        // What a key or a click does in a radio group does not change with the screen's scale.
        const bool radios = DpiName() == QLatin1String("96dpi") && qnk::test::ui::HasRadioGroups(window);
        findings.frameSize = qnk::test::ui::FrameSizeFaults(window, qobject_cast<CQNKDlg*>(&window) != nullptr);
        // Last: the focus moves in and out of the lists, and the dark palette is set for a moment.
        findings.lowContrast = qnk::test::ui::LowContrastOnLightAndDark(window);
        ResetProgramState();
        if (radios) {
            { OpenWindow done = std::move(open); }
            findings.radioKeys = FindRadioFaults(catalogueRow, mask);
        }
        return findings;
    }

    // A radio reached by the arrow keys against the same radio clicked, on fresh openings.
    static QStringList FindRadioFaults(const CatalogueRow& catalogueRow, std::uint32_t mask)
    {
        // The program's state is reset while the window is still open, then the window closes.
        struct Opening {
            qnk::MessageBoxScript boxes;
            OpenWindow open;
            ~Opening() { ResetProgramState(); }
        };
        return qnk::test::ui::RadioKeysDifferFromClicks([&catalogueRow, mask]() -> qnk::test::ui::FreshWindow {
            if (!StartPageCase({.variantMask = mask, .serviceMan = AllowsServiceMan(mask)}))
                return {};
            auto opening = std::make_shared<Opening>();
            opening->open = catalogueRow.open(mask);
            if (opening->open.window)
                QApplication::setActiveWindow(opening->open.window->window());
            return {opening->open.window, opening};
        });
    }

    void Run(Check check)
    {
        QFETCH(int, row);
        QFETCH(std::uint32_t, mask);
        const CatalogueRow& catalogueRow = Catalogue().at(static_cast<std::size_t>(row));
        auto found = m_findings.find({row, mask});
        if (found == m_findings.end())
            found = m_findings.emplace(std::make_pair(row, mask), Find(catalogueRow, mask)).first;
        const Findings& findings = found->second;
        const std::map<Check, const QStringList*> byCheck = {
            {Check::Tab, &findings.tab},
            {Check::Overlap, &findings.overlap},
            {Check::Cut, &findings.cut},
            {Check::FocusShows, &findings.unseenFocus},
            {Check::DefaultIsEnter, &findings.defaultNotPressed},
            {Check::InView, &findings.inView},
            {Check::EditStart, &findings.editStart},
            {Check::NeedlessBar, &findings.needlessBar},
            {Check::ListStart, &findings.listStart},
            {Check::Named, &findings.unnamed},
            {Check::EnterIsClick, &findings.enterUnlikeClick},
            {Check::RadioKeys, &findings.radioKeys},
            {Check::Contrast, &findings.lowContrast},
            {Check::FrameSize, &findings.frameSize},
        };
        const QStringList& faults = *byCheck.at(check);
        QStringList unknown;
        for (const QString& fault : faults) {
            if (!IsKnown(catalogueRow.name, fault))
                unknown << fault;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("%1 fault(s) at %2:\n    ").arg(unknown.size()).arg(DpiName()) +
                                               unknown.join(QStringLiteral("\n    "))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        qnk::ApplyApplicationLook(*qApp);
        // As a desktop's platform theme does just after start-up: every window opens after it.
        ApplyDesktopFont();
        // The wizard shows the time to the second: two openings compared must read one moment.
        qnk::wizard::SetWizardNowForTest([] { return QDateTime(QDate(2026, 3, 30), QTime(9, 5, 7)); });
    }

    void cleanupTestCase()
    {
        if (!SheetsWanted())
            return;
        WriteContactSheets();
        WriteFocusSheets();
    }

    void tabReachesEveryControl_data() { Rows(); }
    void tabReachesEveryControl() { Run(Check::Tab); }

    void noShownControlsOverlap_data() { Rows(); }
    void noShownControlsOverlap() { Run(Check::Overlap); }

    void noTextIsCut_data() { Rows(); }
    void noTextIsCut() { Run(Check::Cut); }

    // Every control that takes the focus looks different while it has it.
    void focusIsVisible_data() { Rows(); }
    void focusIsVisible() { Run(Check::FocusShows); }

    // Wherever the focus is, the button drawn as the default is the one Enter presses, or none.
    void defaultButtonIsWhatEnterPresses_data() { Rows(); }
    void defaultButtonIsWhatEnterPresses() { Run(Check::DefaultIsEnter); }

    // Wherever the focus is in a dialog, Enter ends as a click on the button drawn as the default
    // there does, or does nothing where none is drawn.
    void enterEndsAsAClickOnTheDefault_data() { Rows(); }
    void enterEndsAsAClickOnTheDefault() { Run(Check::EnterIsClick); }

    // Wherever Tab or Shift+Tab puts the focus, the control is wholly in view.
    void focusLandsInView_data() { Rows(); }
    void focusLandsInView() { Run(Check::InView); }

    // The texts the program puts into edits show from their start.
    void editsShowTheirStart_data() { Rows(); }
    void editsShowTheirStart() { Run(Check::EditStart); }

    // No scroll bar shows where what it scrolls fits.
    void noNeedlessScrollBar_data() { Rows(); }
    void noNeedlessScrollBar() { Run(Check::NeedlessBar); }

    // A window opens with its lists at their first row.
    void listsOpenAtTheirStart_data() { Rows(); }
    void listsOpenAtTheirStart() { Run(Check::ListStart); }

    // A screen reader names every control that takes the focus as a sighted user reads it.
    void everyControlHasAName_data() { Rows(); }
    void everyControlHasAName() { Run(Check::Named); }
    // Every radio of every group ends the same reached by the arrow keys as clicked.
    void radioKeysDoWhatClicksDo_data() { Rows(); }
    void radioKeysDoWhatClicksDo() { Run(Check::RadioKeys); }
    // Every text, check box, radio and selected row stands out from what it is drawn on, on the
    // light palette and on a dark one.
    void textsReadOnLightAndDarkPalettes_data() { Rows(); }
    void textsReadOnLightAndDarkPalettes() { Run(Check::Contrast); }

    // A dialog's frame keeps its template's size; the main window has a minimum and may grow.
    void framesKeepTheirSize_data() { Rows(); }
    void framesKeepTheirSize() { Run(Check::FrameSize); }

    // The main window with every page its tree shows, as a user reaches it: the node chosen, the
    // focus on the tree, then Tab, or Shift+Tab, twice round the whole window (into the page from
    // the tree, out of it to the controls after it, round from the window's last control to its
    // first), at the window's start size and its minimum size, where pages are cut the most.
    void pagesTakeTheFocusInView_data() { MaskRows(); }
    void pagesTakeTheFocusInView()
    {
        QFETCH(std::uint32_t, mask);
        ReportFaults(PageFindingsOf(mask).inView);
    }

    // Every page in the main window shows the texts in its edits from their start.
    void pageEditsShowTheirStart_data() { MaskRows(); }
    void pageEditsShowTheirStart()
    {
        QFETCH(std::uint32_t, mask);
        ReportFaults(PageFindingsOf(mask).editStart);
    }

    // Every page in the main window shows a scroll bar just where its shown controls do not fit,
    // and that bar brings the last of them into view.
    void pageBarsOnlyWhereNeeded_data() { MaskRows(); }
    void pageBarsOnlyWhereNeeded()
    {
        QFETCH(std::uint32_t, mask);
        ReportFaults(PageFindingsOf(mask).bars);
    }

    // Each list of the main window that the program fills again for a tree node starts at its
    // first row and left edge, wherever the user had scrolled it: every node chosen in turn, with
    // every list scrolled to its end before. Masks whose nodes and lists are the same there are
    // walked once, and at one scale: where a refilled list starts is the program's doing, not the
    // screen's.
    void refilledListsStartAtTheirTop_data() { MaskRows(); }
    void refilledListsStartAtTheirTop()
    {
        QFETCH(std::uint32_t, mask);
        if (DpiName() != QLatin1String("96dpi"))
            QSKIP("walked at 96 dpi");
        QVERIFY(StartPageCase({.variantMask = mask, .serviceMan = AllowsServiceMan(mask)}));
        qnk::MessageBoxScript boxes;
        OpenWindow open = OpenMainWindow(mask, false);
        auto* dlg = static_cast<CQNKDlg*>(open.window);
        std::vector<QAbstractItemView*> lists;
        for (QAbstractItemView* list : dlg->findChildren<QAbstractItemView*>()) {
            if (list != dlg->Tree() && list->parentWidget() == dlg)
                lists.push_back(list);
        }
        const Unpainted unpainted(*dlg);
        const std::vector<QTreeWidgetItem*> nodes = NodesShowingLists(*dlg, lists);
        const QByteArray walked = ListWalkPrint(*dlg, lists, nodes);
        auto found = m_listWalks.find(walked);
        if (found == m_listWalks.end())
            found = m_listWalks.emplace(walked, WalkRefills(*dlg, lists, nodes, mask)).first;
        ResetProgramState();
        const ListWalk& walk = found->second;
        QVERIFY2(walk.checked > 0, "no list was filled again");
        ReportFaults(AsFoundUnder(walk.faults, walk.mask, mask, QStringLiteral("whose nodes and lists are the same")));
    }

    // Every window template of the program was opened by some row above.
    void everyTemplateIsAudited()
    {
        if (AuditedNames().empty())
            QSKIP("the overlap rows did not run");
        QStringList missing;
        const QRegularExpression widget(QStringLiteral("<widget class=\"[^\"]+\" name=\"([^\"]+)\""));
        QDirIterator files(QStringLiteral(QNK_SOURCE_DIR "/resources/ui"), {QStringLiteral("*.ui")});
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String("_sample.ui")))
                continue;  // the dialog layer's own test templates
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QStringList names;
            for (const QRegularExpressionMatch& match : widget.globalMatch(QString::fromUtf8(file.readAll())))
                names << match.captured(1);
            QVERIFY2(!names.isEmpty(), qPrintable(path));
            // A window may rename itself; its controls keep the template's names.
            const bool opened = AuditedNames().count(names.front()) != 0 ||
                                std::all_of(names.begin() + 1, names.end(), [](const QString& n) { return AuditedNames().count(n) != 0; });
            if (!opened)
                missing << QFileInfo(path).fileName();
        }
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row opens: ") + missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(UiAuditTest)
#include "ui_audit_qtest.moc"
