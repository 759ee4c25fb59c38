/*
 * Describes each wizard step as data and runs the steps. MakeWizardItems lists every control and
 * page with a bit mask, and ComputeWizardView turns that list plus a page code (a page bit ORed
 * with the installed state) into a WizardView: which controls and page windows show, the caption,
 * the tab order and which buttons take the four slots. WizardFlow keeps the current page, the
 * installed state and the last view. Start must run first; after it each pressed button passes
 * through Press, moves with GoTo and asks its WizardHost to load, check, save or reset settings.
 * The date helpers build and extend the validity text on the information page.
 */
#include "pages/network/ssl_wizard_flow.h"

#include <QStringList>
#include <algorithm>

#include "platform/number_parse.h"

namespace qnk::wizard {

namespace {

// The buttons in the order they take the slots.
constexpr std::array<int, 7> kSlotOrder = {IDC_ST_SETTING, IDC_ST_BACK, IDC_ST_NEXT, IDC_ST_CREATE,
                                           IDC_ST_CLEAR, IDC_ST_OK, IDC_ST_CANCEL};
// Only the first four shown buttons in kSlotOrder get a slot; later ones stay shown but are not
// moved.
constexpr std::size_t kSlotCount = 4;

// The four codes that share one progress window.
constexpr std::array<std::uint32_t, 4> kProgressPages = {WIZ_PAGE_REMOVE, WIZ_PAGE_REMOVE_CONFIRM,
                                                         WIZ_PAGE_CREATING, WIZ_PAGE_CREATED};

struct PageRow {
    std::uint32_t page;
    const char* captionKey;
};

// The page rows, in table order.
constexpr std::array<PageRow, 12> kPageRows = {{
    {WIZ_PAGE_MENU, "STR_DLG_SSL_TLS_SETTING"},
    {WIZ_PAGE_REQUEST, "STR_DLG_REQUEST_CERTIFICATE"},
    {WIZ_PAGE_STRENGTH, "STR_DLG_ENCRYP_STRENGTH_SETTING"},
    {WIZ_PAGE_REMOVE, "STR_DLG_REMOVE_CERTIF"},
    {WIZ_PAGE_MODE, "STR_DLG_MODE_USING_SSL_TLS"},
    {WIZ_PAGE_SELF_SIGNED, "STR_DLG_SELF_SIGNED_CERTIF_SET"},
    {WIZ_PAGE_REQUEST_NEW, "STR_DLG_REQUEST_CERTIFICATE"},
    {WIZ_PAGE_INSTALL, "STR_DLG_INSTALL_CERTIFICATE"},
    {WIZ_PAGE_REQUEST_TEXT, "STR_DLG_CERTIFCATE_REQUEST"},
    {WIZ_PAGE_REMOVE_CONFIRM, "STR_DLG_REMOVE_CERTIF"},
    {WIZ_PAGE_CREATING, "STR_DLG_CERTIF_CREATE_PROGRESS"},
    {WIZ_PAGE_CREATED, "STR_DLG_CREATE_SSL_CERTIFICATION"},
}};

bool IsProgressPage(std::uint32_t page)
{
    return std::find(kProgressPages.begin(), kProgressPages.end(), page) != kProgressPages.end();
}

// A window shared by several page codes is left to the row of the code shown.
bool SkipsSharedRow(std::uint32_t shownPage, std::uint32_t rowMask)
{
    // On a progress code only the shown code's row is kept among the four, since every progress
    // row sets the same window: on the creating page the removal and created rows are skipped, or
    // their hidden state would hide the window again.
    if (IsProgressPage(shownPage))
        return rowMask != shownPage && IsProgressPage(rowMask);
    // The two request codes share a window in the same way.
    if (shownPage == WIZ_PAGE_REQUEST)
        return rowMask == WIZ_PAGE_REQUEST_NEW;
    if (shownPage == WIZ_PAGE_REQUEST_NEW)
        return rowMask == WIZ_PAGE_REQUEST;
    return false;
}

// The buttons that keep showing on the CA wizard's pages (its information page shows no
// certificate fields).
bool KeepsCaRule(int ctrlId)
{
    // Relies on IDC_ST_BACK through IDC_ST_CLEAR forming one range of ids.
    return ctrlId == IDC_ST_SETTING || (ctrlId >= IDC_ST_BACK && ctrlId <= IDC_ST_CLEAR);
}

}  // namespace

std::vector<WizardItem> MakeWizardItems()
{
    // Each control row pairs an id with its text key (empty for value labels filled at run time)
    // and a mask holding page bits and state bits; a control shows only on a page whose bit and
    // whose state bit are both in its mask.
    std::vector<WizardItem> items = {
        {2808, "STR_DLG_STI_TXT_SSL_TLS", 0x10000001},
        {IDC_STI_SSL_TLS_VALUE, "", 0x10000001},
        {2811, "STR_DLG_STI_TXT_ENCR_STRENGTH", 0x10000001},
        {IDC_STI_STRENGTH_VALUE, "", 0x10000001},
        {2813, "STR_DLG_STI_TXT_VALIDITY_PERIOD", 0x10000001},
        {IDC_STI_VALIDITY_VALUE, "", 0x10000001},
        {2815, "STR_DLG_STI_TXT_ORGANIZATION", 0x10000001},
        {IDC_STI_ORGANIZATION_VALUE, "", 0x10000001},
        {2817, "STR_DLG_STI_TXT_ORGANIZATION_UNIT", 0x10000001},
        {IDC_STI_ORGANIZATION_UNIT_VALUE, "", 0x10000001},
        {2819, "STR_DLG_STI_TXT_LOCALITY", 0x10000001},
        {IDC_STI_LOCALITY_VALUE, "", 0x10000001},
        {2821, "STR_DLG_STI_TXT_STATE_PROVINCE", 0x10000001},
        {IDC_STI_STATE_PROVINCE_VALUE, "", 0x10000001},
        {2823, "STR_DLG_STI_TXT_COUNTRY", 0x10000001},
        {IDC_STI_COUNTRY_VALUE, "", 0x10000001},
        {2825, "STR_DLG_STI_TXT_EMAIL_ADDRESS", 0x10000001},
        {IDC_STI_EMAIL_VALUE, "", 0x10000001},
        {IDC_STI_NOT_INSTALLED, "STR_DLG_STI_TXTNOT_INSTALLED", 0x10000002},
        {IDC_ST_SAVE, "STR_DLG_ST_BTN_SAVE", 0x00010013},
        {IDC_ST_SETTING, "STR_DLG_ST_BTN_SETTING", 0x10000003},
        {IDC_ST_BACK, "STR_DLG_ST_BTN_BACK", 0xCDC00003},
        {IDC_ST_NEXT, "STR_DLG_ST_BTN_NEXT", 0x60C00003},
        {IDC_ST_CREATE, "STR_DLG_ST_BTN_CLEATE", 0x88000003},
        {IDC_ST_CLEAR, "STR_DLG_ST_BTN_CLEAR", 0x04000003},
        {IDC_ST_OK, "STR_DLG_ST_BTN_OK", 0x17210003},
        {IDC_ST_CANCEL, "STR_DLG_ST_BTN_CANCEL", 0xEFC00003},
    };
    // Page rows get id 0 and their page code as mask, which is how ComputeWizardView tells them
    // from controls.
    for (const PageRow& row : kPageRows)
        items.push_back({0, row.captionKey, row.page});
    // The -1 row ends the list; ComputeWizardView stops at it.
    items.push_back({-1, nullptr, 0});
    return items;
}

bool IsSlotButton(int ctrlId)
{
    return std::find(kSlotOrder.begin(), kSlotOrder.end(), ctrlId) != kSlotOrder.end();
}

bool IsWizardButton(int ctrlId)
{
    // Only these buttons, no labels, join the tab order.
    return ctrlId == IDC_ST_SAVE || IsSlotButton(ctrlId);
}

bool WizardView::IsShown(int ctrlId) const
{
    // A control not in the view counts as hidden, so Press ignores ids outside the table.
    for (const auto& [id, shown] : controls) {
        if (id == ctrlId)
            return shown;
    }
    return false;
}

bool WizardView::IsPageShown(std::uint32_t pageCode) const
{
    for (const auto& [code, shown] : pages) {
        if (code == pageCode)
            return shown;
    }
    return false;
}

WizardView ComputeWizardView(const std::vector<WizardItem>& items, int mode, std::uint32_t pageCode,
                             bool pagesExist)
{
    WizardView view;
    const std::uint32_t page = PagePart(pageCode);
    const std::uint32_t state = StatePart(pageCode);
    view.page = page;
    // The caption starts as the information caption and is replaced by the key of the page row
    // that belongs to the page.
    view.captionKey = PageCaptionKey(WIZ_PAGE_INFO, mode);
    for (const WizardItem& row : items) {
        if (row.ctrlId < 0)
            break;
        const bool belongs = (row.mask & page) != 0;
        if (row.ctrlId == 0) {
            // When pagesExist is false no page row is listed, so ApplyView touches no page window.
            if (!pagesExist || SkipsSharedRow(page, row.mask))
                continue;
            if (belongs)
                view.captionKey = QString::fromLatin1(row.key);
            view.pages.emplace_back(row.mask, belongs);
            continue;
        }
        // A control shows only if its mask shares a bit with both the page part and the state
        // part.
        bool shown = belongs && (row.mask & state) != 0;
        // In CA mode the page's controls other than the kept buttons are hidden, except the
        // not-installed line, which shows wherever it belongs.
        if (mode == kWizardModeCaCertificate && belongs && !KeepsCaRule(row.ctrlId))
            shown = row.ctrlId == IDC_STI_NOT_INSTALLED;
        view.controls.emplace_back(row.ctrlId, shown);
        // Tab order follows item order, not slot order.
        if (shown && IsWizardButton(row.ctrlId))
            view.tabOrder.push_back(row.ctrlId);
    }
    for (int id : kSlotOrder) {
        // With Back, Next and Cancel shown, for example, slotButtons becomes Back, Next, Cancel
        // and the first slot stays free.
        if (view.slotButtons.size() < kSlotCount && view.IsShown(id))
            view.slotButtons.push_back(id);
    }
    view.okKey = page == WIZ_PAGE_MODE ? QStringLiteral("STR_DLG_BTN_APPLY") : QStringLiteral("STR_DLG_ST_BTN_OK");
    // Only the information page may be closed from the title bar or by key.
    view.closeEnabled = page == WIZ_PAGE_INFO;
    return view;
}

std::vector<QRect> PackButtonSlots(int buttonCount, const std::array<QRect, 4>& slots)
{
    // Three buttons take slots 1, 2 and 3, leaving slot 0 empty; counts outside 0..4 are clamped.
    const int count = std::clamp(buttonCount, 0, static_cast<int>(slots.size()));
    std::vector<QRect> placed;
    for (int i = 0; i < count; ++i)
        placed.push_back(slots[slots.size() - static_cast<std::size_t>(count) + static_cast<std::size_t>(i)]);
    return placed;
}

QString PageCaptionKey(std::uint32_t page, int mode)
{
    if (page == WIZ_PAGE_INFO) {
        return mode == kWizardModeCaCertificate ? QStringLiteral("STR_DLG_CA_CERTIFICATE_INFO")
                                                : QStringLiteral("STR_DLG_SSL_TLS_INFORMATION");
    }
    // Page codes without a row give an empty key.
    for (const PageRow& row : kPageRows) {
        if (row.page == page)
            return QString::fromLatin1(row.captionKey);
    }
    return {};
}

QString ProgressTextKey(std::uint32_t page)
{
    switch (page) {
    case WIZ_PAGE_REMOVE: return QStringLiteral("STR_DLG_RC_TXT_OK_REMOVE");
    case WIZ_PAGE_REMOVE_CONFIRM: return QStringLiteral("STR_DLG_RC_TXT_ARE_YOU_SURE");
    case WIZ_PAGE_CREATING: return QStringLiteral("STR_DLG_CCP_TXT_CERTIF_WILL_BE_CREATED");
    case WIZ_PAGE_CREATED: return QStringLiteral("STR_DLG_CSC_TXT_CERTIF_IS_CREATED");
    default: return {};
    }
}

// The CA wizard's caption: its own key on the information, removal and install pages and one
// shared CA setting caption on every other page.
QString CaCaptionKey(std::uint32_t page)
{
    switch (page) {
    case WIZ_PAGE_INFO: return QStringLiteral("STR_DLG_CA_CERTIFICATE_INFO");
    case WIZ_PAGE_REMOVE: return QStringLiteral("STR_DLG_REMOVE_CERTIF");
    case WIZ_PAGE_INSTALL: return QStringLiteral("STR_DLG_INSTALL_CERTIFICATE");
    default: return QStringLiteral("STR_DLG_CA_CERTIFICATE_SET");
    }
}

namespace {

QString DateText(int year, int month, int day)
{
    // Year unpadded, month and day to two digits, the form ValidityText splits.
    return QString::asprintf("%d/%02d/%02d", year, month, day);
}

}  // namespace

QString ValidityText(const QString& startText, const QString& periodText)
{
    // With no start date there is no range and the line stays empty.
    if (startText.isEmpty())
        return {};
    // Only the first blank splits date from time; the time is copied to the end unchanged.
    const qsizetype blank = startText.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? startText : startText.left(blank);
    const QString timePart = blank < 0 ? QString() : startText.mid(blank + 1);
    const QStringList parts = datePart.split(QLatin1Char('/'));
    // Date parts that are missing read as 0.
    auto part = [&parts](qsizetype i) { return i < parts.size() ? ParseIntLenient(QStringView(parts[i])) : 0; };
    const int year = part(0);
    const int month = part(1);
    const int day = part(2);
    const int period = ParseIntLenient(QStringView(periodText));
    QString endText = DateText(year, month, day);
    const QDate start(year, month, day);
    // The end is the start plus period days: day 31 of month 1 with period 1 ends on 02/01 of the
    // same year. An invalid start, such as month 13, leaves the end as the start fields printed
    // again.
    const QDate end = start.isValid() ? start.addDays(period) : QDate();
    if (end.isValid())
        endText = DateText(end.year(), end.month(), end.day());
    if (blank >= 0)
        endText += QLatin1Char(' ') + timePart;
    return startText + QStringLiteral(" - ") + endText;
}

// The form ValidityText parses: the date, one blank, then the time with seconds.
QString StartDateText(const QDate& date, const QTime& time)
{
    return QString::asprintf("%d/%02d/%02d %02d:%02d:%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

// ---- the flow ---------------------------------------------------------------------------------

// A stored state other than installed (a value never written, or a damaged one) is read as not
// installed, so that every page code names a state the tables know.
WizardFlow::WizardFlow(WizardHost& host, int mode, int installed)
    : m_host(host), m_items(MakeWizardItems()), m_nMode(mode),
      m_nInstalled(static_cast<int>(installed == static_cast<int>(WIZ_STATE_INSTALLED) ? WIZ_STATE_INSTALLED
                                                                                       : WIZ_STATE_NOT_INSTALLED))
{
}

void WizardFlow::Start()
{
    // The information page is shown with the stored state bit, so its controls follow installed or
    // not installed.
    m_nCurPage = WIZ_PAGE_INFO;
    m_host.UpdateInfoView();
    ShowPage(WIZ_PAGE_INFO | static_cast<std::uint32_t>(m_nInstalled), 0);
    // CA mode also sets its caption.
    if (m_nMode == kWizardModeCaCertificate)
        UpdateInfoView();
}

void WizardFlow::ShowPage(std::uint32_t pageCode, int step)
{
    // The view is kept so Press can refuse buttons it hides.
    m_view = ComputeWizardView(m_items, m_nMode, pageCode);
    m_host.ApplyView(m_view);
    // Entering the creating page hands its step to the progress page.
    if (PagePart(pageCode) == WIZ_PAGE_CREATING)
        m_host.PostCreatingStep(step);
}

void WizardFlow::GoTo(std::uint32_t page, int step)
{
    // The installed state is ORed in at each move, so a change to m_nInstalled shows only on the
    // next GoTo; OnNext and OnOk set it before moving.
    ShowPage(page | static_cast<std::uint32_t>(m_nInstalled), step);
    m_nCurPage = page;
}

void WizardFlow::UpdateInfoView()
{
    m_host.UpdateInfoView();
    if (m_nMode == kWizardModeCaCertificate)
        m_host.SetCaptionKey(CaCaptionKey(m_nCurPage));
}

void WizardFlow::ReloadCurrentPage()
{
    // CA mode reloads no settings page, only the menu choices and the information view.
    if (m_nMode == kWizardModeCaCertificate) {
        if (m_nCurPage == WIZ_PAGE_MENU)
            m_host.UpdateMenuChoices();
        UpdateInfoView();
        return;
    }
    switch (m_nCurPage) {
    case WIZ_PAGE_REQUEST:
    case WIZ_PAGE_REQUEST_NEW:
    case WIZ_PAGE_STRENGTH:
    case WIZ_PAGE_MODE:
    case WIZ_PAGE_SELF_SIGNED:
        m_host.ReloadPage(m_nCurPage);
        break;
    case WIZ_PAGE_MENU:
        m_host.UpdateMenuChoices();
        break;
    default:
        break;
    }
}

void WizardFlow::Press(int ctrlId)
{
    if (!m_view.IsShown(ctrlId))
        return;  // a hidden button cannot be pressed
    switch (ctrlId) {
    case IDC_ST_SETTING: OnSetting(); break;
    case IDC_ST_NEXT: OnNext(); break;
    case IDC_ST_BACK: OnBack(); break;
    case IDC_ST_CANCEL: OnCancel(); break;
    case IDC_ST_CREATE: OnCreate(); break;
    case IDC_ST_CLEAR: OnClear(); break;
    case IDC_ST_OK: OnOk(); break;
    case IDC_ST_SAVE:
        // Save acts only on the request-text page, where the request file is chosen.
        if (m_nCurPage == WIZ_PAGE_REQUEST_TEXT)
            m_host.ChooseCertificatePath();
        break;
    default: break;
    }
}

void WizardFlow::OnSetting()
{
    GoTo(WIZ_PAGE_MENU);
    ReloadCurrentPage();
}

namespace {

bool ValidatesInSslMode(std::uint32_t page)
{
    return page == WIZ_PAGE_SELF_SIGNED || page == WIZ_PAGE_REQUEST || page == WIZ_PAGE_REQUEST_NEW;
}

}  // namespace

void WizardFlow::OnNext()
{
    // In SSL/TLS mode the self-signed and request pages must validate before Next; a failure
    // leaves the page as it is.
    if (m_nMode == kWizardModeSslTls && ValidatesInSslMode(m_nCurPage) && !m_host.ValidatePage(m_nCurPage))
        return;
    std::uint32_t next = WIZ_PAGE_INFO;
    switch (m_nCurPage) {
    case WIZ_PAGE_INFO:
    case WIZ_PAGE_MENU:
        next = m_host.MenuChoice(static_cast<std::uint32_t>(m_nInstalled));
        // With no choice checked there is no page to go to: stay on the menu rather than show a
        // page code that no window and no button belongs to.
        if (PagePart(next) == 0)
            return;
        // Removal sets its text before its page appears.
        if (next == WIZ_PAGE_REMOVE)
            m_host.SetProgressText(WIZ_PAGE_REMOVE);
        break;
    case WIZ_PAGE_REQUEST_NEW:
        next = WIZ_PAGE_REQUEST_TEXT;
        break;
    // A request goes to the creating page with step 1, which ProgressStep later turns into the
    // request-text page.
    case WIZ_PAGE_REQUEST:
        next = WIZ_PAGE_CREATING;
        m_host.SetProgressText(WIZ_PAGE_CREATING);
        break;
    case WIZ_PAGE_INSTALL:
        // SSL/TLS goes on to the strength page; the CA wizard marks the certificate installed and
        // returns to the information page.
        if (m_nMode == kWizardModeSslTls) {
            next = WIZ_PAGE_STRENGTH;
        } else {
            m_nInstalled = static_cast<int>(WIZ_STATE_INSTALLED);
            next = WIZ_PAGE_INFO;
        }
        break;
    // Any other page goes back to the information page.
    default:
        break;
    }
    GoTo(next, 1);
    ReloadCurrentPage();
}

void WizardFlow::OnBack()
{
    // Back from the strength page while not installed returns to the install page; everywhere else
    // it opens the menu.
    if (m_nCurPage == WIZ_PAGE_STRENGTH && m_nInstalled == static_cast<int>(WIZ_STATE_NOT_INSTALLED))
        GoTo(WIZ_PAGE_INSTALL);
    else
        GoTo(WIZ_PAGE_MENU);
    if (m_nMode == kWizardModeCaCertificate)
        UpdateInfoView();
}

void WizardFlow::OnCancel()
{
    GoTo(WIZ_PAGE_INFO);
    if (m_nMode == kWizardModeCaCertificate)
        UpdateInfoView();
}

void WizardFlow::OnCreate()
{
    if (m_nMode == kWizardModeSslTls && ValidatesInSslMode(m_nCurPage) && !m_host.ValidatePage(m_nCurPage))
        return;
    // Saved before moving, so the information labels refreshed below read the new values.
    if (m_nMode == kWizardModeSslTls)
        m_host.SavePage(m_nCurPage);
    if (m_nCurPage == WIZ_PAGE_SELF_SIGNED) {
        m_host.SetProgressText(WIZ_PAGE_CREATING);
        // Step 0 makes ProgressStep land on the created page, unlike the request path's step 1.
        GoTo(WIZ_PAGE_CREATING, 0);
    } else if (m_nCurPage == WIZ_PAGE_STRENGTH) {
        UpdateInfoView();
        GoTo(WIZ_PAGE_INFO);
    }
}

void WizardFlow::OnClear()
{
    // Clears only the mode choice and shows that on the current page.
    m_host.ClearModeUsingSsl();
    ReloadCurrentPage();
}

void WizardFlow::OnOk()
{
    switch (m_nCurPage) {
    // OK on the information page closes the wizard.
    case WIZ_PAGE_INFO:
        m_host.EndWizard();
        return;
    // Removal asks twice: the first OK only moves to the confirming text.
    case WIZ_PAGE_REMOVE:
        m_host.SetProgressText(WIZ_PAGE_REMOVE_CONFIRM);
        GoTo(WIZ_PAGE_REMOVE_CONFIRM);
        return;
    // Confirmed removal marks not installed and, in SSL/TLS mode, clears the stored settings.
    case WIZ_PAGE_REMOVE_CONFIRM:
        m_nInstalled = static_cast<int>(WIZ_STATE_NOT_INSTALLED);
        if (m_nMode == kWizardModeSslTls)
            m_host.ResetSslSettings();
        break;
    case WIZ_PAGE_MODE:
        if (m_nMode == kWizardModeSslTls)
            m_host.SavePage(WIZ_PAGE_MODE);
        break;
    case WIZ_PAGE_REQUEST_TEXT:
        if (m_nMode == kWizardModeSslTls) {
            // Leaving the request text saves the request fields if a certificate is installed,
            // otherwise clears them.
            if (m_nInstalled == static_cast<int>(WIZ_STATE_INSTALLED))
                m_host.SavePage(WIZ_PAGE_REQUEST);
            else
                m_host.ResetSslSettings();
        }
        break;
    case WIZ_PAGE_CREATED:
        m_nInstalled = static_cast<int>(WIZ_STATE_INSTALLED);
        break;
    default:
        break;
    }
    // Every case that breaks refreshes the information labels and returns to that page.
    UpdateInfoView();
    GoTo(WIZ_PAGE_INFO);
}

void WizardFlow::ProgressStep(int step)
{
    // Steps that arrive after the user left the creating page are dropped.
    if (m_nCurPage != WIZ_PAGE_CREATING)
        return;
    // Step 1 leads to the request text, any other step to the created page.
    const std::uint32_t next = step == 1 ? WIZ_PAGE_REQUEST_TEXT : WIZ_PAGE_CREATED;
    m_host.SetProgressText(next);
    GoTo(next);
    if (m_nMode == kWizardModeCaCertificate)
        UpdateInfoView();
}

}  // namespace qnk::wizard
