/*
 * Hosts the certificate wizard's window: a WizardFlow decides each step and calls back into the
 * WizardHost methods here. Those methods show and hide controls and page windows, move the shared
 * buttons into slots, fill the information labels from the SSL_TLS_DLG settings and store a chosen
 * request-file path in the registry. OnInitDialog must apply texts and scaling, create the pages
 * and record the button slots before starting the flow, because the flow's first view needs all
 * three. Button presses and the Tab, Enter and Esc keys are all judged against the flow's current
 * view, and RunSslTlsWizard wraps one modal run, reading the installed state from the settings and
 * writing it back.
 */
#include "pages/network/ssl_tls_info_dlg.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "app/data_folder.h"
#include "app/dlg_text_items.h"
#include "app/file_dialog_pause.h"
#include "app/modal_scope.h"
#include "app/page_helpers.h"
#include "app/path_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "pages/network/ssl_wizard_pages.h"
#include "pages/network/ssl_wizard_tables.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/posted_message.h"
#include "ui_ssl_tls_info_dlg.h"

using namespace qnk::wizard;

namespace {

// A subject value may be far longer than its line (up to 127 characters): what does not fit ends
// in "…", and the whole text is the line's tooltip.
void ShowWithinLine(QLabel* label, const QString& text)
{
    // A missing label is ignored.
    if (!label)
        return;
    constexpr int kSlack = 4;  // hinting differs a little between screens
    // Elides to the label's width at the time of the call; text that fits comes back unchanged.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width() - kSlack);
    qnk::SetWindowText(label, shown);
    // The tooltip is cleared when nothing was cut, so a value that fits has no tooltip and a cut
    // one shows its whole text.
    label->setToolTip(shown == text ? QString() : text);
}

// The settings section that every SSL/TLS value here is read from and written to; RunSslTlsWizard
// uses another section only for the CA installed flag.
const QString kSection = QStringLiteral("SSL_TLS_DLG");
// Registry value names for the remembered request file: ChooseCertificatePath reads both to find
// where its dialog starts and writes both after a choice.
constexpr QLatin1String kCertPathValue("CertFilePath");
constexpr QLatin1String kCertNameValue("CertFileName");
// The page area ends this far above the button row.
constexpr int kPageGap = 10;
// The four buttons whose laid-out positions OnInitDialog records as slots; ApplyView moves
// whichever buttons the view lists onto these places.
constexpr std::array<int, 4> kSlotIds = {IDC_ST_CREATE, IDC_ST_CLEAR, IDC_ST_OK, IDC_ST_CANCEL};

QString SslText(const char* item)
{
    return GetSettingString(kSection, QString::fromLatin1(item));
}

// Finds the display text of a stored choice value by scanning the choice table up to its end row;
// a value that no row holds yields an empty text, which leaves the label blank.
QString ChoiceText(const ComboValueItem* rows, int value)
{
    for (const ComboValueItem* row = rows; !IsComboTableEnd(*row); ++row) {
        if (row->value == value)
            return StringByKey(QString::fromLatin1(row->key));
    }
    return {};
}

}  // namespace

// The flow is given this window as its host here, but its constructor only stores it; the flow
// first calls back when Start runs from OnInitDialog.
CSslTlsInfoDlg::CSslTlsInfoDlg(QWidget* parent, int mode, int installed)
    : DialogBase(parent), m_ui(std::make_unique<Ui::SslTlsInfoDlg>()),
      m_flow(std::make_unique<WizardFlow>(static_cast<WizardHost&>(*this), mode, installed)), m_nMode(mode)
{
    SetupTemplate(*m_ui);
}

CSslTlsInfoDlg::~CSslTlsInfoDlg() = default;

int CSslTlsInfoDlg::Installed() const
{
    return m_flow->Installed();
}

void CSslTlsInfoDlg::DeclareHandlers()
{
    // Every wizard button is routed into the flow, which ignores presses of buttons its current
    // view hides, so no handler here checks the page.
    for (int id : {IDC_ST_SETTING, IDC_ST_NEXT, IDC_ST_BACK, IDC_ST_CANCEL, IDC_ST_CREATE, IDC_ST_CLEAR, IDC_ST_OK,
                   IDC_ST_SAVE})
        OnCommand(id, [this, id] { m_flow->Press(id); });
}

bool CSslTlsInfoDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, SslWizardTexts(), theApp.m_dwVariantMask);
    m_dRatio = ScaleByTextTable(this, QStringLiteral("STR_RATIO_DLG_SSL_TLS_INFORMATION"));
    CreatePages();
    // Slots are taken after scaling, so they hold the final geometry of the four buttons.
    for (std::size_t i = 0; i < kSlotIds.size(); ++i)
        m_slots[i] = GetDlgItem(kSlotIds[i])->geometry();
    // Starting comes last: its first ApplyView looks up page windows and packs buttons into
    // m_slots, both set above.
    m_flow->Start();
    return true;
}

void CSslTlsInfoDlg::CreatePages()
{
    // Returns early once the pages exist, so a second call does not replace windows the flow
    // already shows.
    if (m_menu)
        return;
    m_menu = std::make_unique<CSslTlsSetDlg>(m_nMode, [this] { return m_flow->Installed(); });
    m_request = std::make_unique<CSTRequestCertificate>();
    m_selfSigned = std::make_unique<CSTSelfSignedCertificate>();
    m_strength = std::make_unique<CSTEncrypStregthSet>();
    m_modeUsing = std::make_unique<CSTModeUsingSSL>();
    m_requestText = std::make_unique<CSTCertificateRequest>();
    m_install = std::make_unique<CSTInstallCertificate>();
    // The progress page asks the flow whether the creating page is current and reports each
    // finished step back into the flow's ProgressStep.
    m_progress = std::make_unique<CSTProgress>([this] { return m_flow->CurrentPage() == WIZ_PAGE_CREATING; },
                                               [this](int step) { m_flow->ProgressStep(step); });
    for (CSslWizardPage* page : std::initializer_list<CSslWizardPage*>{
             m_menu.get(), m_request.get(), m_selfSigned.get(), m_strength.get(), m_modeUsing.get(),
             m_requestText.get(), m_install.get(), m_progress.get()}) {
        page->Create(this);
        // A page that loses focus past its first or last control hands Tab back to the wizard's
        // buttons.
        page->m_tabOut = [this](bool shift) { TabOutOfPage(shift); };
        // Each page spans the dialog's width from the top down to kPageGap above the settings
        // button; the request-text page ends above its Save button instead.
        PlacePage(*page, page == m_requestText.get() ? IDC_ST_SAVE : IDC_ST_SETTING);
    }
}

void CSslTlsInfoDlg::PlacePage(CSslWizardPage& page, int bottomId)
{
    // Without the bottom control the page keeps its own height; a bottom control nearer the top
    // than kPageGap gives a height of zero.
    const QWidget* bottom = GetDlgItem(bottomId);
    const int height = bottom ? bottom->geometry().top() - kPageGap : page.height();
    page.setGeometry(0, 0, width(), std::max(height, 0));
}

CSslWizardPage* CSslTlsInfoDlg::PageWindow(std::uint32_t page) const
{
    // Several codes share a window: both request codes use the request page and the four progress
    // codes use the progress page. Codes with no case here, the information page among them, give
    // null.
    switch (page) {
    case WIZ_PAGE_MENU: return m_menu.get();
    case WIZ_PAGE_REQUEST:
    case WIZ_PAGE_REQUEST_NEW: return m_request.get();
    case WIZ_PAGE_STRENGTH: return m_strength.get();
    case WIZ_PAGE_MODE: return m_modeUsing.get();
    case WIZ_PAGE_SELF_SIGNED: return m_selfSigned.get();
    case WIZ_PAGE_INSTALL: return m_install.get();
    case WIZ_PAGE_REQUEST_TEXT: return m_requestText.get();
    case WIZ_PAGE_REMOVE:
    case WIZ_PAGE_REMOVE_CONFIRM:
    case WIZ_PAGE_CREATING:
    case WIZ_PAGE_CREATED: return m_progress.get();
    default: return nullptr;
    }
}

CSslWizardPage* CSslTlsInfoDlg::CurrentPageWindow() const
{
    return PageWindow(m_flow->CurrentPage());
}

// ---- the host's effects ---------------------------------------------------------------------------

void CSslTlsInfoDlg::ApplyView(const WizardView& view)
{
    // Controls the view does not list keep their current visibility.
    for (const auto& [id, shown] : view.controls)
        ShowItem(id, shown);
    for (const auto& [code, shown] : view.pages) {
        // Codes without a window are skipped.
        if (CSslWizardPage* page = PageWindow(code))
            page->setVisible(shown);
    }
    // With fewer buttons than slots the buttons take the last slots: two buttons land where OK and
    // Cancel were laid out.
    const std::vector<QRect> placed = PackButtonSlots(static_cast<int>(view.slotButtons.size()), m_slots);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (QWidget* button = GetDlgItem(view.slotButtons[i]))
            button->setGeometry(placed[i]);
    }
    // The view picks the OK text key, Apply on the mode page and OK elsewhere.
    if (view.IsShown(IDC_ST_OK))
        SetDlgItemText(IDC_ST_OK, StringByKey(view.okKey));
    SetCaptionKey(view.captionKey);
}

void CSslTlsInfoDlg::SetCaptionKey(const QString& key)
{
    setWindowTitle(StringByKey(key));
}

void CSslTlsInfoDlg::UpdateInfoView()
{
    // The CA wizard shows no certificate fields, only one line telling whether a certificate is
    // installed.
    if (m_nMode == kWizardModeCaCertificate) {
        SetDlgItemText(IDC_STI_NOT_INSTALLED,
                       StringByKey(Installed() == static_cast<int>(WIZ_STATE_NOT_INSTALLED)
                                       ? QStringLiteral("STR_DLG_STI_TXTNOT_INSTALLED")
                                       : QStringLiteral("STR_DLG_CC_TXT_CA_CERT_INFO")));
        return;
    }
    // The two choices are stored as numbers and shown as their choice texts; the validity line
    // joins the start date and period into a start-to-end range.
    const std::pair<int, QString> values[] = {
        {IDC_STI_SSL_TLS_VALUE, ChoiceText(g_ModeUsingSslChoices, GetSettingInt(kSection, QStringLiteral("MODE_USING_SSL_TLS")))},
        {IDC_STI_STRENGTH_VALUE, ChoiceText(g_EncrypStrengthChoices, GetSettingInt(kSection, QStringLiteral("ENCRYP_STREGTH_SET")))},
        {IDC_STI_ORGANIZATION_VALUE, SslText("SSL_TLS_ORGANIZATION")},
        {IDC_STI_ORGANIZATION_UNIT_VALUE, SslText("SSL_TLS_ORGANIZATION_UNIT")},
        {IDC_STI_LOCALITY_VALUE, SslText("SSL_TLS_LOCALITY")},
        {IDC_STI_STATE_PROVINCE_VALUE, SslText("SSL_TLS_STATE_PROVINCE")},
        {IDC_STI_COUNTRY_VALUE, SslText("SSL_TLS_COUNTRY")},
        {IDC_STI_EMAIL_VALUE, SslText("SSL_TLS_EMAIL_ADDRESS")},
        {IDC_STI_VALIDITY_VALUE, ValidityText(SslText("SSL_TLS_VALID_START_DATE"), SslText("SSL_TLS_VALID_PERIOD"))},
    };
    for (const auto& [id, text] : values)
        ShowWithinLine(GetDlgItemAs<QLabel>(id), text);
}

void CSslTlsInfoDlg::ReloadPage(std::uint32_t page)
{
    // Only pages that edit settings reload; the others keep what they show.
    switch (page) {
    case WIZ_PAGE_REQUEST:
    case WIZ_PAGE_REQUEST_NEW: m_request->LoadSettings(); break;
    case WIZ_PAGE_STRENGTH: m_strength->LoadSettings(); break;
    case WIZ_PAGE_MODE: m_modeUsing->LoadSettings(); break;
    case WIZ_PAGE_SELF_SIGNED: m_selfSigned->LoadSettings(); break;
    default: break;
    }
}

void CSslTlsInfoDlg::SavePage(std::uint32_t page)
{
    // The request-text code also saves through the request page window.
    switch (page) {
    case WIZ_PAGE_REQUEST:
    case WIZ_PAGE_REQUEST_TEXT: m_request->SaveSettings(); break;
    case WIZ_PAGE_STRENGTH: m_strength->SaveSettings(); break;
    case WIZ_PAGE_MODE: m_modeUsing->SaveSettings(); break;
    case WIZ_PAGE_SELF_SIGNED: m_selfSigned->SaveSettings(); break;
    default: break;
    }
}

bool CSslTlsInfoDlg::ValidatePage(std::uint32_t page)
{
    // Pages without checks always pass.
    switch (page) {
    case WIZ_PAGE_SELF_SIGNED: return m_selfSigned->ValidateSettings() == QNK_OK;
    case WIZ_PAGE_REQUEST:
    case WIZ_PAGE_REQUEST_NEW: return m_request->ValidateSettings() == QNK_OK;
    default: return true;
    }
}

void CSslTlsInfoDlg::SetProgressText(std::uint32_t page)
{
    m_progress->SetResultText(page);
}

void CSslTlsInfoDlg::PostCreatingStep(int step)
{
    // The step goes to the progress page as the parameter of WM_WIZARD_STEP rather than through a
    // direct call.
    qnk::PostMessage(m_progress.get(), WM_WIZARD_STEP, static_cast<quintptr>(step));
}

void CSslTlsInfoDlg::ResetSslSettings()
{
    // Used after a removal and when a request is left without an installed certificate: both
    // choices go back to 0, every subject text and the start date become empty, and the period
    // becomes "1".
    SetSettingInt(kSection, QStringLiteral("ENCRYP_STREGTH_SET"), 0);
    SetSettingInt(kSection, QStringLiteral("MODE_USING_SSL_TLS"), 0);
    for (const char* item : {"SSL_TLS_ORGANIZATION", "SSL_TLS_ORGANIZATION_UNIT", "SSL_TLS_LOCALITY",
                             "SSL_TLS_STATE_PROVINCE", "SSL_TLS_COUNTRY", "SSL_TLS_EMAIL_ADDRESS",
                             "SSL_TLS_VALID_START_DATE"})
        SetSettingString(kSection, QString::fromLatin1(item), QString());
    SetSettingString(kSection, QStringLiteral("SSL_TLS_VALID_PERIOD"), QStringLiteral("1"));
}

void CSslTlsInfoDlg::ClearModeUsingSsl()
{
    SetSettingInt(kSection, QStringLiteral("MODE_USING_SSL_TLS"), 0);
}

std::uint32_t CSslTlsInfoDlg::MenuChoice(std::uint32_t installed)
{
    return m_menu->GetNextPage(installed);
}

void CSslTlsInfoDlg::UpdateMenuChoices()
{
    m_menu->UpdateChoices();
}

void CSslTlsInfoDlg::ChooseCertificatePath()
{
    QString path;
    QString name;
    theApp.m_registry.ReadString(kCertPathValue, path, QString(), RegistryValueType::String);
    theApp.m_registry.ReadString(kCertNameValue, name, QString(), RegistryValueType::String);
    QString start = path;
    // A missing path or a remembered file that no longer exists makes the dialog open on cert.txt
    // in the model's data folder, created first when the folder is known.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        const QString folder = DataFolderForModel(theApp.m_wModelCode);
        if (!folder.isEmpty())
            CreateDirectoryPath(folder);
        start = folder + QStringLiteral("/cert.txt");
    }
    qnk::FileDialogRequest request;
    request.owner = this;
    request.path = start;
    const QString textFilter = qnk::FileDialogFilter(QStringLiteral("*.txt"), QStringLiteral("*.txt"));
    request.filter = textFilter + QStringLiteral(";;") + qnk::FileDialogFilter(QStringLiteral("*.*"), QStringLiteral("*.*"));
    request.defaultSuffix = QStringLiteral("txt");
    // An empty path means the dialog was cancelled, and nothing is written then.
    const qnk::FileDialogChoice choice = PausedSaveFileChoice(request);
    if (choice.path.isEmpty())
        return;
    QString chosen = choice.path;
    // Under "*.*" the user asked for any name: only the text filter makes it a .txt file.
    if (choice.filter == textFilter && !chosen.toUpper().endsWith(QLatin1String(".TXT")))
        chosen += QStringLiteral(".txt");
    // The full path and its file-name part are stored as a pair; the next call starts from that
    // path if the file still exists.
    theApp.m_registry.WriteString(chosen, kCertPathValue, RegistryValueType::String);
    theApp.m_registry.WriteString(GetFileNamePart(chosen), kCertNameValue, RegistryValueType::String);
}

void CSslTlsInfoDlg::EndWizard()
{
    EndDialog(0);
}

// ---- closing and keys -----------------------------------------------------------------------------

void CSslTlsInfoDlg::OnCancel()
{
    // Only the information page may be closed (title-bar button, Alt+F4, Esc): elsewhere a step
    // is under way that the wizard's own buttons finish.
    if (m_flow->MayClose())
        DialogBase::OnCancel();
}

std::vector<QWidget*> CSslTlsInfoDlg::WizardTabStops() const
{
    std::vector<QWidget*> stops;
    // Keeps only controls the current view put in its tab order and that accept focus now, in item
    // order.
    for (int id : m_flow->View().tabOrder) {
        QWidget* control = GetDlgItem(id);
        if (qnk::IsTabStop(control))
            stops.push_back(control);
    }
    return stops;
}

void CSslTlsInfoDlg::TabOutOfPage(bool shift)
{
    const std::vector<QWidget*> stops = WizardTabStops();
    // With no buttons to take focus, focus goes back into the page, entering at its end for
    // Shift+Tab.
    if (stops.empty()) {
        if (CSslWizardPage* page = CurrentPageWindow())
            page->FocusEntry(shift);
        return;
    }
    FocusDialogControl(shift ? stops.back() : stops.front());
}

QPushButton* CSslTlsInfoDlg::EnterButton(QWidget* focus) const
{
    // A wizard button is the default while it has the focus; elsewhere Enter is swallowed.
    for (int id : m_flow->View().tabOrder) {
        auto* button = GetDlgItemAs<QPushButton>(id);
        // A button counts only if it is in this view's tab order, shown and enabled; otherwise
        // null makes Enter do nothing.
        if (button && button == focus && IsShown(id) && button->isEnabled())
            return button;
    }
    return nullptr;
}

bool CSslTlsInfoDlg::PreTranslateKey(QObject* target, QKeyEvent* key)
{
    const bool onInfo = m_flow->CurrentPage() == WIZ_PAGE_INFO;
    switch (key->key()) {
    case Qt::Key_Escape:
        // Off the information page Esc is swallowed so no step is left half done; on it the base
        // handling applies.
        return !onInfo || DialogBase::PreTranslateKey(target, key);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (EnterButton(focusWidget()))
            return DialogBase::PreTranslateKey(target, key);
        // Enter with focus elsewhere, such as in a page's edit, is consumed.
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        const std::vector<QWidget*> stops = WizardTabStops();
        if (stops.empty())
            return true;
        // Tab cycles the wizard's buttons and steps into the current page at either end: with
        // stops Back, Next, Cancel and focus on Cancel, Tab enters the page at its start if the
        // page has tab stops, else wraps to Back.
        const auto at = std::find(stops.begin(), stops.end(), focusWidget());
        CSslWizardPage* page = onInfo ? nullptr : CurrentPageWindow();
        // Focus outside the list counts as an end too, so Tab from elsewhere goes into the page
        // first.
        const bool atEnd = at == stops.end() || (shift ? at == stops.begin() : at + 1 == stops.end());
        if (atEnd && page && page->HasTabStops()) {
            page->FocusEntry(shift);
            return true;
        }
        QWidget* next = nullptr;
        if (at == stops.end())
            next = shift ? stops.back() : stops.front();
        else if (shift)
            next = at == stops.begin() ? stops.back() : *(at - 1);
        else
            next = at + 1 == stops.end() ? stops.front() : *(at + 1);
        FocusDialogControl(next);
        return true;
    }
    default:
        return DialogBase::PreTranslateKey(target, key);
    }
}

// ---- the opener -----------------------------------------------------------------------------------

int RunSslTlsWizard(QWidget* parent, int mode)
{
    // The CA wizard keeps its installed flag in its own section and item.
    const bool ca = mode == kWizardModeCaCertificate;
    const QString section = ca ? QStringLiteral("CA_CERTIFICATE_DLG") : kSection;
    const QString item = ca ? QStringLiteral("CA_CERTIFICATE_INSTALLED") : QStringLiteral("SSL_TLS_INSTALLED");
    CSslTlsInfoDlg wizard(parent, mode, GetSettingInt(section, item));
    const int result = qnk::RunModal(wizard);
    // Written back however the run ended, cancel included.
    SetSettingInt(section, item, wizard.Installed());
    return result;
}
