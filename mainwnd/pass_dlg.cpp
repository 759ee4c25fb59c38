/*
 * Sets up the password dialog's texts, scale and field, keeps the field to valid characters as it
 * changes, and checks the entry on OK, against m_strExpected when set and otherwise through
 * MatchesServiceManPassword. The dialog ends with IDOK only when CheckPassword returns QNK_OK; a
 * refusal leaves it open.
 */
#include "mainwnd/pass_dlg.h"

#include <algorithm>

#include "app/dlg_text_items.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "app/page_scaling.h"
#include "app/refused_input.h"
#include "core/app.h"
#include "mainwnd/password_edit.h"
#include "mainwnd/service_man_password.h"
#include "platform/win_types.h"
#include "ui_pass_dlg.h"

namespace {

constexpr int kExpectedCodeLength = 4;

}  // namespace

CPassDlg::CPassDlg(QWidget* parent) : DialogBase(parent), m_ui(std::make_unique<Ui::PassDlg>())
{
    SetupTemplate(*m_ui);
}

CPassDlg::~CPassDlg() = default;

void CPassDlg::DeclareHandlers()
{
    OnCommand(IDC_PASS_OK, &CPassDlg::OnBnClickedOk);
    OnChange(IDC_PASS_EDIT, &CPassDlg::OnUpdatePassword);
}

bool CPassDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, g_PassDlgTextItems, theApp.m_dwVariantMask);
    m_dRatio = ScaleByTextTable(this, DialogScaleKey(QStringLiteral("CHANGE_SERVISMAM_MODE")));
    m_pEdit = GetDlgItemAs<CMyEdit>(IDC_PASS_EDIT);
    // A code the device holds that is longer than a code is normally typed must still be typable,
    // or the setting it guards could never be changed.
    const int codeLimit = std::max(kExpectedCodeLength, static_cast<int>(m_strExpected.size()));
    // With a 6-character code the limit is 6, with a 3-character code still 4; with no code, 16
    // for a known model and 8 otherwise.
    const int limit = !m_strExpected.isEmpty() ? codeLimit : (theApp.m_bKnownModel ? 16 : 8);
    SetUpPasswordEdit(m_pEdit, limit);
    // Starts empty, so invalid text put into the fresh field is replaced by nothing.
    m_strLastValid.clear();
    SetEnterPostsOk(IDC_PASS_OK, 0);
    return true;
}

void CPassDlg::OnUpdatePassword()
{
    KeepValidPasswordText(m_pEdit, m_strLastValid);
}

QnkResult CPassDlg::CheckPassword()
{
    const QString text = GetDlgItemText(IDC_PASS_EDIT);
    QnkResult code = QNK_OK;
    // The character check runs first, so text holding a symbol is refused as a range error before
    // any comparison.
    if (!IsValidPasswordText(text))
        code = E_INVALID_RANGE_VALUE;
    else if (m_strExpected.isEmpty() ? !MatchesServiceManPassword(text) : text != m_strExpected)
        code = E_SM_PASSWORD;
    if (code != QNK_OK)
        ReportRefusedInput(this, m_pEdit, code);
    return code;
}

void CPassDlg::OnBnClickedOk()
{
    if (CheckPassword() == QNK_OK)
        EndDialog(IDOK);
}
