/*
 * Runs the e-mail page on CBoundPage. Bindings, the text table and the variant rules come from the
 * e-mail tables, and ControlRules picks the list in m_rules for the current variant mask.
 * InitPageControls shrinks the foot left by hidden rows, takes the password fields' present text
 * as the last accepted text, and sets up the edits. The password change handlers keep those
 * members current after that. AfterLoad and AfterStore blank the server names for named variants,
 * and each slider move or load refreshes all the seconds labels.
 */
#include "pages/network/email_set_dlg.h"

#include "app/my_edit.h"
#include "app/net_address_ctrl.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "pages/binding/accepted_text.h"
#include "pages/network/email_set_layout.h"
#include "pages/network/email_set_tables.h"
#include "pages/network/network_bindings.h"
#include "ui_email_set_dlg.h"

using namespace qnk::net;

CEmailSetDlg::CEmailSetDlg(QWidget* parent)
    : CBoundPage(parent), m_ui(std::make_unique<Ui::EmailSetDlg>()), m_rules(EmailControlRules)
{
    SetupTemplate(*m_ui);
}

CEmailSetDlg::~CEmailSetDlg() = default;

const qnk::BindingTable& CEmailSetDlg::Bindings() const
{
    return EmailSetBindings();
}

const DlgTextItem* CEmailSetDlg::TextItems() const
{
    return g_EmailSetText;
}

const std::vector<qnk::VariantRule>& CEmailSetDlg::VariantRules() const
{
    // Scan sending is kept for its item only: shown and enabled in no variant. The server fields
    // are twins in one place: a variant with a named bit shows the address controls (empty and
    // disabled), any other the edits, even where its mask also has the generic bit.
    static const std::vector<qnk::VariantRule> rules{
        {{IDC_ES_SCAN_SENDING}, [](const qnk::BindContext&) { return false; }, true, true},
        {{IDC_ES_SMTP_SERVER, IDC_ES_POP3_SERVER}, WhenGeneric(), true, false},
        {{IDC_ES_SMTP_SERVER_ADDRESS, IDC_ES_POP3_SERVER_ADDRESS}, WhenNamed(), true, false},
    };
    return rules;
}

const std::vector<qnk::ControlRule>& CEmailSetDlg::ControlRules() const
{
    // Returns the list m_rules holds for Context().variantMask at the time of the call.
    return m_rules.For(Context().variantMask);
}

void CEmailSetDlg::DeclareHandlers()
{
    CBoundPage::DeclareHandlers();
    // A scroll on any listed slider refreshes every label, not just its own.
    for (const EmailSliderLabel& label : g_EmailSliderLabels)
        OnScroll(label.sliderId, [this](int) { UpdateSliderLabels(); });
    // Each password field passes its own last-accepted member and whether a load is running.
    OnChange(IDC_ES_POP3_PASSWORD,
             [this] { qnk::KeepAcceptedText(*this, IDC_ES_POP3_PASSWORD, m_strLastPop3Password, IsLoading()); });
    OnChange(IDC_ES_SMTP_PASSWORD,
             [this] { qnk::KeepAcceptedText(*this, IDC_ES_SMTP_PASSWORD, m_strLastSmtpPassword, IsLoading()); });
}

void CEmailSetDlg::InitPageControls()
{
    ShrinkHiddenFoot();
    // The present texts become the first reference that the change handlers compare against.
    m_strLastPop3Password = GetDlgItemText(IDC_ES_POP3_PASSWORD);
    m_strLastSmtpPassword = GetDlgItemText(IDC_ES_SMTP_PASSWORD);
    SetUpEdits();
    // Qt's sliders already move left on Down and Page Down, as the page's sliders should.
}

void CEmailSetDlg::ShrinkHiddenFoot()
{
    std::vector<TailRow> rows;
    // Rows whose control exists go in, in table order; ShrinkHiddenTail relies on that order to
    // find the row before each one.
    for (const DlgTextItem* row = g_EmailSetText; !IsDlgTextEnd(*row); ++row) {
        const QWidget* control = GetDlgItem(row->ctrlId);
        if (control)
            rows.push_back({row->ctrlId, control->geometry(), control->isHidden()});
    }
    // Rows after the authentication frame are counted. The outer frame and the authentication
    // frame come back as frames[0] and frames[1], in that order.
    const TailShrink shrink = ShrinkHiddenTail(rows, IDC_ES_AUTH_FRAME, {IDC_ES_FRAME, IDC_ES_AUTH_FRAME}, size());
    // Nothing hidden below the frame, so the geometry stays as it is.
    if (shrink.amount == 0)
        return;
    GetDlgItem(IDC_ES_FRAME)->setGeometry(shrink.frames[0]);
    GetDlgItem(IDC_ES_AUTH_FRAME)->setGeometry(shrink.frames[1]);
    resize(shrink.page);
}

void CEmailSetDlg::SetUpEdits()
{
    qnk::ApplyEditRules(*this, g_EmailEditRows);
    // Both address controls get the same length limit, address forms and character mask.
    for (int id : {IDC_ES_SMTP_SERVER_ADDRESS, IDC_ES_POP3_SERVER_ADDRESS}) {
        LimitText(id, kServerAddressLimit);
        if (auto* address = GetDlgItemAs<CMyNetAddressCtrl>(id)) {
            address->m_nAllowedForms = kServerAddressForms;
            address->m_dwClassMask = kServerAddressCharMask;
            address->m_pTabTarget = this;
        }
    }
}

void CEmailSetDlg::AfterLoad()
{
    // The named variants never show the stored server names.
    if (IsNamedVariant(Context().variantMask)) {
        SetDlgItemText(IDC_ES_SMTP_SERVER_ADDRESS, QString());
        SetDlgItemText(IDC_ES_POP3_SERVER_ADDRESS, QString());
    }
    UpdateSliderLabels();
}

void CEmailSetDlg::AfterStore()
{
    if (!IsNamedVariant(Context().variantMask))
        return;
    const QString section = QString::fromLatin1(kEmailSection);
    // Both server-name items are stored as empty strings, whatever the fields held.
    SetSettingString(section, QString::fromLatin1(kEmailSmtpNameItem), QString());
    SetSettingString(section, QString::fromLatin1(kEmailPop3NameItem), QString());
}

void CEmailSetDlg::OnBoundControlChanged(int /*ctrlId*/)
{
    // ctrlId is ignored: any bound change writes the Enable state at once. Nothing is written
    // during a load, so loading is not taken as a click.
    if (!IsLoading())
        SetSettingInt(QString::fromLatin1(kEmailSection), QString::fromLatin1(kEmailEnableItem),
                      IsDlgButtonChecked(IDC_ES_ENABLE) ? 1 : 0);
}

void CEmailSetDlg::UpdateSliderLabels()
{
    for (const EmailSliderLabel& label : g_EmailSliderLabels) {
        const qnk::PageControls& controls = Controls();
        // Position times step size; for example position 6 at 5 seconds per step shows "30"
        // followed by the unit text for suffixKey.
        const int seconds = controls.SliderPos(label.sliderId) * label.secondsPerStep;
        SetDlgItemText(label.labelId, QString::number(seconds) + StringByKey(QString::fromLatin1(label.suffixKey)));
    }
}
