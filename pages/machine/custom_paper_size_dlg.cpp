#include "pages/machine/custom_paper_size_dlg.h"

#include <QLineEdit>

#include "app/dlg_text_items.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/page_scaling.h"
#include "core/app.h"
#include "model/paper_set_tables.h"
#include "pages/machine/paper_set_bindings.h"
#include "platform/win_types.h"
#include "ui_custom_paper_size_dlg.h"

namespace {

constexpr int kLengthChars = 3;

}  // namespace

CCustomPaperSizeDlg::CCustomPaperSizeDlg(QWidget* parent)
    : DialogBase(parent), m_ui(std::make_unique<Ui::CustomPaperSizeDlg>())
{
    SetupTemplate(*m_ui);
}

CCustomPaperSizeDlg::~CCustomPaperSizeDlg() = default;

void CCustomPaperSizeDlg::DeclareHandlers()
{
    OnCommand(IDC_CPS_OK, &CCustomPaperSizeDlg::OnBnClickedOk);
    OnCommand(IDC_CPS_CANCEL, &CCustomPaperSizeDlg::OnCancel);
}

bool CCustomPaperSizeDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    const bool tray1 = m_nTray % 2 != 0;
    ApplyDlgTextItems(this, tray1 ? g_CustomPaperSizeTray1TextItems : g_CustomPaperSizeTray2TextItems,
                      theApp.m_dwVariantMask);
    m_dRatio = ScaleByTextTable(this, QStringLiteral("STR_RATIO_DLG_CUSTOM_PAPER_SIZE"));
    for (int id : {IDC_CPS_X, IDC_CPS_Y}) {
        LimitText(id, kLengthChars);
        if (CMyEdit* edit = GetDlgItemAs<CMyEdit>(id)) {
            edit->m_nInputType = INPUT_TYPE_DIGITS;
            edit->m_dwCharMask = CHARMASK_DIGITS;
            edit->m_nCharMode = 0;
        }
    }
    LoadValues();
    return true;
}

void CCustomPaperSizeDlg::LoadValues()
{
    qnk::LoadBindings(CustomPaperSizeBindings(m_nTray), m_controls, qnk::BindContext::FromApp());
}

void CCustomPaperSizeDlg::StoreValues()
{
    qnk::StoreBindings(CustomPaperSizeBindings(m_nTray), m_controls, qnk::BindContext::FromApp());
}

QnkResult CCustomPaperSizeDlg::ValidateValues()
{
    int failCtrl = -1;
    const QnkResult code =
        qnk::ValidateBindings(CustomPaperSizeBindings(m_nTray), m_controls, qnk::BindContext::FromApp(), failCtrl);
    if (code == QNK_OK)
        return QNK_OK;
    theApp.ShowCodedMessage(code, this, MB_OK);
    if (QLineEdit* edit = GetDlgItemAs<QLineEdit>(failCtrl)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    return code;
}

void CCustomPaperSizeDlg::OnBnClickedOk()
{
    if (ValidateValues() != QNK_OK)
        return;
    StoreValues();
    EndDialog(IDOK);
}
