/*
 * Runs the service-man password change: three password edits whose length limits depend on the
 * model, each filtered as it is typed against its own remembered text. OK walks a fixed table of
 * checks, reports the first failure at its field and stays open. Only after all checks pass is the
 * new password stored, and a failed store is shown without closing.
 */
#include "mainwnd/change_pass_dlg.h"

#include "app/dlg_text_items.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "app/page_scaling.h"
#include "app/refused_input.h"
#include "core/app.h"
#include "mainwnd/password_edit.h"
#include "mainwnd/service_man_password.h"
#include "platform/win_types.h"
#include "ui_change_pass_dlg.h"

namespace {

// What one check asks of its field.
enum class PasswordRule { ValidChars, MatchesCurrent, MinLength, EqualsNew };

// One row of the table: the edit to read, the rule applied to its text, and the code reported when
// the rule fails.
struct PasswordCheck {
    int field;
    PasswordRule rule;
    QnkResult code;
};

// In the order the user reads the fields, so the first failure is the topmost field to correct.
constexpr PasswordCheck kPasswordChecks[] = {
    {IDC_CHANGE_PASS_CURRENT, PasswordRule::ValidChars, E_INVALID_RANGE_VALUE},
    {IDC_CHANGE_PASS_CURRENT, PasswordRule::MatchesCurrent, E_CURRENT_PASSWORD},
    {IDC_CHANGE_PASS_NEW, PasswordRule::ValidChars, E_INVALID_RANGE_VALUE},
    {IDC_CHANGE_PASS_NEW, PasswordRule::MinLength, E_NEW_PASSWORD},
    {IDC_CHANGE_PASS_RETYPE, PasswordRule::ValidChars, E_INVALID_RANGE_VALUE},
    {IDC_CHANGE_PASS_RETYPE, PasswordRule::EqualsNew, E_RETYPE_PASSWORD},
};

}  // namespace

CChangePassDlg::CChangePassDlg(QWidget* parent) : DialogBase(parent), m_ui(std::make_unique<Ui::ChangePassDlg>())
{
    SetupTemplate(*m_ui);
}

CChangePassDlg::~CChangePassDlg() = default;

void CChangePassDlg::DeclareHandlers()
{
    OnCommand(IDC_CHANGE_PASS_OK, &CChangePassDlg::OnBnClickedOk);
    OnCommand(IDC_CHANGE_PASS_CANCEL, [this] { EndDialog(IDCANCEL); });
    OnChange(IDC_CHANGE_PASS_CURRENT, &CChangePassDlg::OnEnUpdateCurrent);
    OnChange(IDC_CHANGE_PASS_NEW, &CChangePassDlg::OnEnUpdateNew);
    OnChange(IDC_CHANGE_PASS_RETYPE, &CChangePassDlg::OnEnUpdateRetype);
}

bool CChangePassDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, g_ChangePassDlgTextItems, theApp.m_dwVariantMask);
    m_dRatio = ScaleByTextTable(this, DialogScaleKey(QStringLiteral("SM_CHANGE_PASSWORD")));
    // Known models allow up to 16 characters with no minimum; a minimum of 0 makes the length
    // check always pass. Other models allow 8 characters and need at least 4.
    m_nMaxLen = theApp.m_bKnownModel ? 16 : 8;
    m_nMinLen = theApp.m_bKnownModel ? 0 : 4;
    for (int id : {IDC_CHANGE_PASS_CURRENT, IDC_CHANGE_PASS_NEW, IDC_CHANGE_PASS_RETYPE})
        SetUpPasswordEdit(Edit(id), m_nMaxLen);
    // Each edit's remembered text, which is handed by reference to its change handler, starts
    // empty.
    m_strLastCurrent.clear();
    m_strLastNew.clear();
    m_strLastRetype.clear();
    SetEnterPostsOk(IDC_CHANGE_PASS_OK, IDC_CHANGE_PASS_CANCEL);
    return true;
}

CMyEdit* CChangePassDlg::Edit(int id) const
{
    return GetDlgItemAs<CMyEdit>(id);
}

void CChangePassDlg::OnEnUpdateCurrent() { KeepValidPasswordText(Edit(IDC_CHANGE_PASS_CURRENT), m_strLastCurrent); }
void CChangePassDlg::OnEnUpdateNew() { KeepValidPasswordText(Edit(IDC_CHANGE_PASS_NEW), m_strLastNew); }
void CChangePassDlg::OnEnUpdateRetype() { KeepValidPasswordText(Edit(IDC_CHANGE_PASS_RETYPE), m_strLastRetype); }

QnkResult CChangePassDlg::ValidatePasswords()
{
    // The new text is read once for the retype comparison, which is exact and case-sensitive.
    const QString newText = GetDlgItemText(IDC_CHANGE_PASS_NEW);
    for (const PasswordCheck& check : kPasswordChecks) {
        const QString text = GetDlgItemText(check.field);
        bool passes = false;
        switch (check.rule) {
        case PasswordRule::ValidChars:
            passes = IsValidPasswordText(text);
            break;
        case PasswordRule::MatchesCurrent:
            passes = MatchesServiceManPassword(text);
            break;
        case PasswordRule::MinLength:
            // Example on an unknown model: a new password "abc" has size 3, which is less than 4,
            // so E_NEW_PASSWORD is reported at the new edit and the retype is never checked.
            passes = text.size() >= m_nMinLen;
            break;
        case PasswordRule::EqualsNew:
            passes = text == newText;
            break;
        }
        if (!passes) {
            ReportRefusedInput(this, Edit(check.field), check.code);
            return check.code;
        }
    }
    return QNK_OK;
}

void CChangePassDlg::OnBnClickedOk()
{
    // ValidatePasswords has already reported any refusal. Past this point, the retype text stored
    // below equals the new one.
    if (ValidatePasswords() != QNK_OK)
        return;
    // The old password stays in force unless the new one was really stored.
    const QnkResult stored = StoreServiceManPassword(GetDlgItemText(IDC_CHANGE_PASS_RETYPE));
    // A failed store shows its coded message and keeps the dialog open.
    if (stored != QNK_OK) {
        theApp.ShowCodedMessage(stored, this, MB_OK);
        return;
    }
    EndDialog(IDOK);
}
