/*
 * Runs the dialog that picks where received faxes are forwarded. On init it applies texts, scaling
 * and edit limits, caches both frame captions, then loads the bound values and empties the edit of
 * the kind not chosen. The two radio buttons drive control rules that show one destination row at
 * a time and retitle the frame on every switch. OK checks only the chosen kind's edit and passes a
 * failing code to RefuseAt with that edit. On success it stores the bound values, empties the
 * other kind's setting and closes with IDOK.
 */
#include "pages/machine/forward_location_dlg.h"

#include "app/dlg_text_items.h"
#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "app/page_scaling.h"
#include "core/app.h"
#include "core/text_table.h"
#include "model/fax_rx_texts.h"
#include "model/setting_store.h"
#include "pages/machine/fax_rx_rules.h"
#include "pages/machine/fax_rx_set_tables.h"
#include "platform/win_types.h"
#include "ui_forward_location_dlg.h"

namespace {

// The length limits of the two destination edits, applied through kEdits in OnInitDialog.
constexpr int kFaxNumberChars = 50;
constexpr int kEmailChars = 64;

// Each row pairs an edit with its length limit, input type and character mode; ApplyEditRules
// reads them once at init.
const qnk::EditRule kEdits[] = {
    {IDC_FA_FAX_NUMBER, kFaxNumberChars, INPUT_TYPE_DIAL_NUMBER, CHARMODE_ALLOW_PAUSE},
    {IDC_FA_EMAIL_ADDRESS, kEmailChars, INPUT_TYPE_MAIL_TEXT, CHARMODE_NO_TILDE_JAPANESE},
};

bool FaxChecked(const qnk::PageControls& controls)
{
    return controls.IsChecked(IDC_FA_FAX);
}

// E-mail counts as chosen exactly when the fax radio is unchecked, so a state with neither radio
// checked also shows the e-mail row.
bool FaxUnchecked(const qnk::PageControls& controls)
{
    return !FaxChecked(controls);
}

// The two rows share one place: only the chosen kind's row is there.
const std::vector<qnk::ControlRule>& ForwardLocationRules()
{
    // Built on the first call and shared by every dialog after that. Each destination row has two
    // entries, one with the flag true and one with it false, both keyed on the same predicate and
    // watching both radios.
    static const std::vector<qnk::ControlRule> rules = [] {
        const std::vector<int> kinds{IDC_FA_FAX, IDC_FA_EMAIL};
        const std::vector<int> faxRow{IDC_FA_FAX_NUMBER_LABEL, IDC_FA_FAX_NUMBER};
        const std::vector<int> emailRow{IDC_FA_EMAIL_ADDRESS_LABEL, IDC_FA_EMAIL_ADDRESS};
        return std::vector<qnk::ControlRule>{
            {kinds, faxRow, FaxChecked, true},
            {kinds, faxRow, FaxChecked, false},
            {kinds, emailRow, FaxUnchecked, true},
            {kinds, emailRow, FaxUnchecked, false},
        };
    }();
    return rules;
}

}  // namespace

CForwardLocationDlg::CForwardLocationDlg(QWidget* parent)
    : DialogBase(parent), m_ui(std::make_unique<Ui::ForwardLocationDlg>())
{
    SetupTemplate(*m_ui);
}

CForwardLocationDlg::~CForwardLocationDlg() = default;

void CForwardLocationDlg::DeclareHandlers()
{
    OnCommand(IDC_FA_OK, &CForwardLocationDlg::OnBnClickedOk);
    OnCommand(IDC_FA_CANCEL, [this] { EndDialog(IDCANCEL); });
    // The rule callback ignores its int argument and only refreshes the frame caption, so
    // switching kinds retitles the frame.
    m_bound.DeclareControlRules(ForwardLocationRules, [this](int) { UpdateFrameText(); });
}

bool CForwardLocationDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, g_ForwardLocationText, kEveryVariant);
    m_dRatio = ScaleByTextTable(this, DialogScaleKey(QStringLiteral("FORWARD_ADDRESS")));
    qnk::ApplyEditRules(*this, kEdits);
    // Both captions are read once here, so UpdateFrameText only swaps cached strings.
    m_strFaxFrame = StringByKey(QStringLiteral("STR_DLG_FA_TXT_FAX_FRAM"));
    m_strEmailFrame = StringByKey(QStringLiteral("STR_DLG_FA_TXT_EMAIL_FRAM"));
    SetEnterPostsOk(IDC_FA_OK, IDC_FA_CANCEL);
    // Loading comes last, after the edit limits are set on the controls the values go into.
    LoadValues();
    return true;
}

bool CForwardLocationDlg::FaxChosen() const
{
    return IsDlgButtonChecked(IDC_FA_FAX);
}

void CForwardLocationDlg::LoadValues()
{
    m_bound.Load(ForwardLocationBindings());
    // Only the chosen kind's destination shows.
    SetDlgItemText(FaxChosen() ? IDC_FA_EMAIL_ADDRESS : IDC_FA_FAX_NUMBER, QString());
    // The caption follows the radio state that was just loaded.
    UpdateFrameText();
}

void CForwardLocationDlg::UpdateFrameText()
{
    SetDlgItemText(IDC_FA_DESTINATION_FRAME, FaxChosen() ? m_strFaxFrame : m_strEmailFrame);
}

QnkResult CForwardLocationDlg::ValidateValues()
{
    const bool fax = FaxChosen();
    // With fax chosen, only IDC_FA_FAX_NUMBER is checked; an e-mail text left in the hidden edit
    // is never looked at.
    const int editId = fax ? IDC_FA_FAX_NUMBER : IDC_FA_EMAIL_ADDRESS;
    const QnkResult code = CheckForwardDestination(fax, GetDlgItemText(editId));
    // A failing code is handed to RefuseAt along with the edit, and it is still returned so that
    // OnBnClickedOk stops.
    if (code != QNK_OK)
        m_bound.RefuseAt(code, editId);
    return code;
}

void CForwardLocationDlg::StoreValues()
{
    // Store runs first and the unchosen kind's setting is then overwritten with an empty string,
    // so the clear wins over whatever Store wrote for it.
    m_bound.Store(ForwardLocationBindings());
    // The other kind's text may still sit in its hidden edit (the user switched kinds): it goes.
    const QString section = QString::fromLatin1(kForwardLocationSection);
    SetSettingString(section, QString::fromLatin1(FaxChosen() ? kForwardEmailItem : kForwardFaxNumberItem), QString());
}

void CForwardLocationDlg::OnBnClickedOk()
{
    // A failed check returns without storing or closing, which leaves the dialog open for a
    // correction.
    if (ValidateValues() != QNK_OK)
        return;
    StoreValues();
    EndDialog(IDOK);
}
