/*
 * Runs the rename dialog for one group. OnInitDialog sets the texts, limits the name edit to 20
 * local-charset characters, preloads the opening name with its text selected, and lets Enter act
 * as OK. OK validates the text. Only text that passes replaces m_strAccepted before the dialog
 * ends with IDOK. Cancel ends with IDCANCEL and leaves m_strAccepted at the opening name.
 */
#include "dial/group_name_edit_dlg.h"

#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "dial/dial_dialog_helpers.h"
#include "model/device_charset.h"
#include "model/dial_dialog_texts.h"
#include "platform/win_types.h"
#include "ui_group_name_edit_dlg.h"

namespace {

constexpr int kNameLimit = 20;

}  // namespace

CGroupNameEditDlg::CGroupNameEditDlg(QWidget* parent, int group, const QString& name)
    : DialogBase(parent), m_ui(std::make_unique<Ui::GroupNameEditDlg>()), m_nGroup(group), m_strName(name),
      m_strAccepted(name)
{
    SetupTemplate(*m_ui);
}

CGroupNameEditDlg::~CGroupNameEditDlg() = default;

void CGroupNameEditDlg::DeclareHandlers()
{
    OnCommand(IDC_EGN_OK, &CGroupNameEditDlg::OnBnClickedOk);
    OnCommand(IDC_EGN_CANCEL, [this] { EndDialog(IDCANCEL); });
}

bool CGroupNameEditDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    SetUpDialDialog(this, g_GroupNameEditTextItems, "STR_RATIO_DLG_GROUP_NAME");
    CMyEdit* edit = qnk::ApplyEditRule(*this, {IDC_EGN_NAME, kNameLimit, INPUT_TYPE_LOCAL_CHARS});
    SetEnterPostsOk(IDC_EGN_OK, IDC_EGN_CANCEL);
    if (edit) {
        SetDlgItemText(IDC_EGN_NAME, m_strName);
        FocusWithTextSelected(edit);
    }
    return false;  // the focus was set here
}

bool CGroupNameEditDlg::ValidateName()
{
    auto* edit = GetDlgItemAs<CMyEdit>(IDC_EGN_NAME);
    const QString text = GetDlgItemText(IDC_EGN_NAME);
    // Input-type and device-charset refusal is checked before emptiness. An empty text gets
    // E_GROUP_NAME only after it passes those checks.
    QnkResult refusal = QNK_OK;
    // The keys of some languages enter letters the device text has no byte for: cut there.
    if (!IsValidInputText(text, edit ? edit->m_nInputType : INPUT_TYPE_LOCAL_CHARS) || !DeviceCharsetHolds(text))
        refusal = E_INVALID_RANGE_VALUE_THIS_LANG;
    else if (text.isEmpty())
        refusal = E_GROUP_NAME;
    // False means accepted. The refusal path reports the error and returns true, so OnBnClickedOk
    // stays open.
    if (refusal == QNK_OK)
        return false;
    ReportRefusedInput(this, edit, refusal);
    return true;
}

void CGroupNameEditDlg::OnBnClickedOk()
{
    if (ValidateName())
        return;
    // Read again after validation, so the accepted name is exactly the text that passed.
    m_strAccepted = GetDlgItemText(IDC_EGN_NAME);
    EndDialog(IDOK);
}
