/*
 * Builds the certificate wizard's child pages and their shared behaviour. Every page applies its
 * text table and scale ratio on init, and traps Enter, Esc and Tab so that Tab at either end hands
 * focus over through m_tabOut. The menu shows its choices by the installed state and names the
 * next page. The subject and combo pages load, check and store their controls through binding
 * tables. The progress page answers its posted step by waiting until it is on screen, pausing, and
 * then calling advance while the wizard still shows its creating page.
 */
#include "pages/network/ssl_wizard_pages.h"

#include <QComboBox>
#include <QKeyEvent>

#include "app/dlg_text_items.h"
#include "app/edit_rule.h"
#include "app/my_combo_box.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "pages/network/ssl_wizard_flow.h"
#include "pages/network/ssl_wizard_tables.h"
#include "platform/clock.h"
#include "platform/widgets/posted_message.h"
#include "ui_ssl_tls_set_dlg.h"
#include "ui_st_certificate_request.h"
#include "ui_st_encryp_stregth_set.h"
#include "ui_st_install_certificate.h"
#include "ui_st_mode_using_ssl.h"
#include "ui_st_progress.h"
#include "ui_st_request_certificate.h"
#include "ui_st_self_signed_certificate.h"

using namespace qnk::wizard;

namespace qnk::wizard {

// A weak definition: a strong definition linked in, such as the test-support library's, takes its
// place.
__attribute__((weak)) Clock& WizardClock()
{
    return SystemClock::instance();
}

__attribute__((weak)) QDateTime WizardNow()
{
    return QDateTime::currentDateTime();
}

}  // namespace qnk::wizard

namespace {

// The request and self-signed pages' edits: limit and input type of each field.
void SetUpSubjectEdits(qnk::DialogCore& page, bool selfSigned)
{
    // Each subject field names one control id per page, so the flag picks the self-signed or the
    // request id; an id with no edit on this page is skipped.
    for (const SubjectField& field : SubjectFields()) {
        const int id = selfSigned ? field.selfSignedId : field.requestId;
        if (page.GetDlgItemAs<CMyEdit>(id))
            qnk::ApplyEditRule(page, {id, field.limit, field.inputType});
    }
}

// Pauses of the step that stand for the wait until the page is on screen; past them the step
// goes on regardless, so a window that never shows cannot keep it posting for ever.
constexpr int kMaxVisibleWaits = 300;

}  // namespace

// ---- every page ---------------------------------------------------------------------------------

bool CSslWizardPage::OnInitDialog()
{
    // Applies the text table with the program's variant mask, then scales the page by the ratio
    // its ScaleKey names and keeps that ratio.
    ApplyDlgTextItems(this, TextItems(), theApp.m_dwVariantMask);
    m_dRatio = ScaleByTextTable(this, ScaleKey());
    return true;
}

bool CSslWizardPage::HasTabStops() const
{
    // Only controls listed in the text table are searched for tab stops, so a control without a
    // text row never counts as one.
    const std::vector<int> ids = DlgTextItemIds(TextItems());
    return FindTabStops(this, ids).first != nullptr;
}

bool CSslWizardPage::FocusEntry(bool shift)
{
    const std::vector<int> ids = DlgTextItemIds(TextItems());
    // PageTabEntry gives the first stop, or the last when shift is set; with none, the focus stays
    // where it was and false is returned.
    QWidget* entry = qnk::PageTabEntry(FindTabStops(this, ids), shift);
    if (!entry)
        return false;
    FocusDialogControl(entry);
    return true;
}

bool CSslWizardPage::PreTranslateKey(QObject* target, QKeyEvent* key)
{
    // An open drop-down list keeps its own Enter, Esc and arrow keys.
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && IsDropDownListOpen(combo))
        return false;  // the open list handles its own keys
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // These keys are consumed and go no further than the page.
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Backtab counts as a backward move even without the Shift modifier, because Shift+Tab may
        // arrive as either key.
        const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        const std::vector<int> ids = DlgTextItemIds(TextItems());
        const qnk::TabStops stops = FindTabStops(this, ids);
        // Inside lets the normal focus chain move within the page. At either end the key is
        // consumed and m_tabOut moves the focus; without m_tabOut the focus stays put.
        const qnk::PageTabMove move = qnk::DecidePageTab(stops, focusWidget(), shift);
        if (move == qnk::PageTabMove::Inside)
            return false;
        if (m_tabOut)
            m_tabOut(shift);
        return true;
    }
    default:
        return false;
    }
}

// ---- menu ---------------------------------------------------------------------------------------

CSslTlsSetDlg::CSslTlsSetDlg(int mode, std::function<int()> installed)
    : m_ui(std::make_unique<Ui::SslTlsSetDlg>()), m_nMode(mode), m_installed(std::move(installed))
{
    SetupTemplate(*m_ui);
}

CSslTlsSetDlg::~CSslTlsSetDlg() = default;

const DlgTextItem* CSslTlsSetDlg::TextItems() const
{
    // The text table is picked by mode at each call.
    return m_nMode == kWizardModeCaCertificate ? g_CaMenuTexts : g_SslMenuTexts;
}

bool CSslTlsSetDlg::OnInitDialog()
{
    CSslWizardPage::OnInitDialog();
    UpdateChoices();
    if (m_nMode == kWizardModeCaCertificate) {
        // In CA mode, controls 2853 and 2857 are checked and moved onto 2850's position, so they
        // appear in the place of the first choice.
        const QPoint first = GetDlgItem(2850)->pos();
        for (int id : {2853, 2857}) {
            CheckDlgButton(id, true);
            GetDlgItem(id)->move(first);
        }
    } else {
        // In SSL mode, the first button of each radio group (2850–2854 and 2855–2857) starts out
        // checked.
        CheckRadioButton(2850, 2854, 2850);
        CheckRadioButton(2855, 2857, 2855);
    }
    return true;
}

void CSslTlsSetDlg::UpdateChoices()
{
    // The installed callback is asked at every update; without one the state is "not installed"
    // (2). A choice is shown when its state bits share a bit with the state: with state 1, a
    // choice whose state is 3 shows and one whose state is 2 hides.
    const std::uint32_t state = m_installed ? static_cast<std::uint32_t>(m_installed()) : WIZ_STATE_NOT_INSTALLED;
    if (m_nMode == kWizardModeCaCertificate) {
        // CA mode first hides every SSL choice, because both sets live on the same page.
        for (const MenuChoice& choice : SslMenuChoices())
            ShowItem(choice.ctrlId, false);
        for (const MenuChoice& choice : CaMenuChoices())
            ShowItem(choice.ctrlId, (choice.state & state) != 0);
        return;
    }
    for (const MenuChoice& choice : SslMenuChoices())
        ShowItem(choice.ctrlId, (choice.state & state) != 0);
}

std::uint32_t CSslTlsSetDlg::GetNextPage(std::uint32_t installed) const
{
    // This is an equality test, not a bit test: only exactly 1 leads to the remove page, and 2 or
    // 3 lead to the install page.
    if (m_nMode == kWizardModeCaCertificate)
        return installed == WIZ_STATE_INSTALLED ? WIZ_PAGE_REMOVE : WIZ_PAGE_INSTALL;
    // The SSL choice table and the page's bound controls decide the next page for that state.
    return NextPageOfMenu(SslMenuChoices(), installed, m_bound.Controls());
}

// ---- request ------------------------------------------------------------------------------------

CSTRequestCertificate::CSTRequestCertificate() : m_ui(std::make_unique<Ui::STRequestCertificate>())
{
    SetupTemplate(*m_ui);
}

CSTRequestCertificate::~CSTRequestCertificate() = default;

const DlgTextItem* CSTRequestCertificate::TextItems() const
{
    return g_SslRequestTexts;
}

bool CSTRequestCertificate::OnInitDialog()
{
    CSslWizardPage::OnInitDialog();
    SetUpSubjectEdits(*this, false);
    LoadSettings();
    // The host name setting is written after LoadSettings, so it is what the common name shows
    // when the page opens.
    SetDlgItemText(IDC_RC_COMMON_NAME, GetSettingString(QString::fromLatin1(kSslSection), QStringLiteral("SSL_TLS_HOST_NAME")));
    return true;
}

void CSTRequestCertificate::LoadSettings()
{
    m_bound.Load(SslRequestBindings());
}

void CSTRequestCertificate::SaveSettings()
{
    m_bound.Store(SslRequestBindings());
}

QnkResult CSTRequestCertificate::ValidateSettings()
{
    return m_bound.Validate(SslRequestBindings());
}

// ---- self-signed --------------------------------------------------------------------------------

CSTSelfSignedCertificate::CSTSelfSignedCertificate() : m_ui(std::make_unique<Ui::STSelfSignedCertificate>())
{
    SetupTemplate(*m_ui);
}

CSTSelfSignedCertificate::~CSTSelfSignedCertificate() = default;

const DlgTextItem* CSTSelfSignedCertificate::TextItems() const
{
    return g_SslSelfSignedTexts;
}

bool CSTSelfSignedCertificate::OnInitDialog()
{
    CSslWizardPage::OnInitDialog();
    SetUpSubjectEdits(*this, true);
    LoadSettings();
    SetDlgItemText(IDC_SSCS_COMMON_NAME, GetSettingString(QString::fromLatin1(kSslSection), QStringLiteral("SSL_TLS_HOST_NAME")));
    return true;
}

void CSTSelfSignedCertificate::LoadSettings()
{
    m_bound.Load(SslSelfSignedBindings());
    // The start date is stamped after the bindings load, so at every load the field shows the
    // current time, whatever the bindings put there.
    const QDateTime now = WizardNow();
    SetDlgItemText(IDC_SSCS_START_DATE, StartDateText(now.date(), now.time()));
}

void CSTSelfSignedCertificate::SaveSettings()
{
    m_bound.Store(SslSelfSignedBindings());
}

QnkResult CSTSelfSignedCertificate::ValidateSettings()
{
    return m_bound.Validate(SslSelfSignedBindings());
}

// ---- strength and mode --------------------------------------------------------------------------

bool CSslComboPage::OnInitDialog()
{
    CSslWizardPage::OnInitDialog();
    LoadSettings();
    return true;
}

void CSslComboPage::LoadSettings()
{
    // Bindings is virtual and resolves to the strength or the mode table; it is called only after
    // construction.
    m_bound.Load(Bindings());
}

void CSslComboPage::SaveSettings()
{
    m_bound.Store(Bindings());
}

CSTEncrypStregthSet::CSTEncrypStregthSet() : m_ui(std::make_unique<Ui::STEncrypStregthSet>())
{
    SetupTemplate(*m_ui);
}

CSTEncrypStregthSet::~CSTEncrypStregthSet() = default;

const DlgTextItem* CSTEncrypStregthSet::TextItems() const
{
    return g_SslStrengthTexts;
}

const qnk::BindingTable& CSTEncrypStregthSet::Bindings() const
{
    return SslStrengthBindings();
}

CSTModeUsingSSL::CSTModeUsingSSL() : m_ui(std::make_unique<Ui::STModeUsingSSL>())
{
    SetupTemplate(*m_ui);
}

CSTModeUsingSSL::~CSTModeUsingSSL() = default;

const DlgTextItem* CSTModeUsingSSL::TextItems() const
{
    return g_SslModeTexts;
}

const qnk::BindingTable& CSTModeUsingSSL::Bindings() const
{
    return SslModeBindings();
}

// ---- texts --------------------------------------------------------------------------------------

CSTCertificateRequest::CSTCertificateRequest() : m_ui(std::make_unique<Ui::STCertificateRequest>())
{
    SetupTemplate(*m_ui);
}

CSTCertificateRequest::~CSTCertificateRequest() = default;

const DlgTextItem* CSTCertificateRequest::TextItems() const
{
    return g_SslRequestTextTexts;
}

CSTInstallCertificate::CSTInstallCertificate() : m_ui(std::make_unique<Ui::STInstallCertificate>())
{
    SetupTemplate(*m_ui);
}

CSTInstallCertificate::~CSTInstallCertificate() = default;

const DlgTextItem* CSTInstallCertificate::TextItems() const
{
    return g_SslInstallTexts;
}

// ---- progress -----------------------------------------------------------------------------------

CSTProgress::CSTProgress(std::function<bool()> stillCreating, std::function<void(int)> advance)
    : m_ui(std::make_unique<Ui::STProgress>()), m_stillCreating(std::move(stillCreating)), m_advance(std::move(advance))
{
    SetupTemplate(*m_ui);
}

CSTProgress::~CSTProgress() = default;

const DlgTextItem* CSTProgress::TextItems() const
{
    return g_SslProgressTexts;
}

void CSTProgress::DeclareHandlers()
{
    // Each posted wizard step is routed to OnStep with its step in wParam.
    OnMessage(WM_WIZARD_STEP, [this](quintptr wParam, qintptr) { return OnStep(wParam); });
}

void CSTProgress::SetResultText(std::uint32_t page)
{
    // An empty key leaves the current text in place.
    const QString key = ProgressTextKey(page);
    if (!key.isEmpty())
        SetDlgItemText(IDC_CCP_TEXT, StringByKey(key));
}

qintptr CSTProgress::OnStep(quintptr step)
{
    // While the page is hidden, each pass waits 10 ms and posts the same step again. After 300
    // passes (about 3 s of pauses) the step goes ahead even if the page is still hidden.
    if (!isVisible() && m_waits < kMaxVisibleWaits) {
        ++m_waits;
        WizardClock().sleepFor(std::chrono::milliseconds(10));
        qnk::PostMessage(this, WM_WIZARD_STEP, step);
        repaint();
        return 0;
    }
    // The count is reset so that the next step gets its own full budget of waits.
    m_waits = 0;
    // If the wizard has left its creating page during the waits, or if no check was given, the
    // step is dropped.
    if (!m_stillCreating || !m_stillCreating())
        return 0;
    repaint();
    // The progress text stays up for one second before advance moves the wizard on with the same
    // step.
    WizardClock().sleepFor(std::chrono::seconds(1));
    if (m_advance)
        m_advance(static_cast<int>(step));
    return 0;
}
