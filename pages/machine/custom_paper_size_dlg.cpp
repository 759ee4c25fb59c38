/*
 * Runs the custom paper size dialog for one tray: it sets the tray's texts, scale and digit-only
 * length fields, loads both values through the binding host, and on OK validates and stores them
 * before closing. Every load, check and store fetches the tray's bindings by m_nTray.
 */
#include "pages/machine/custom_paper_size_dlg.h"

#include <QLineEdit>

#include "app/dlg_text_items.h"
#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/page_scaling.h"
#include "core/app.h"
#include "model/paper_set_tables.h"
#include "pages/machine/paper_set_bindings.h"
#include "platform/win_types.h"
#include "ui_custom_paper_size_dlg.h"

namespace {

// Width and length each take at most three digits.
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
    // Any odd value, and also the default -1 since its remainder is -1, picks the tray-1 texts.
    const bool tray1 = m_nTray % 2 != 0;
    ApplyDlgTextItems(this, tray1 ? g_CustomPaperSizeTray1TextItems : g_CustomPaperSizeTray2TextItems,
                      theApp.m_dwVariantMask);
    m_dRatio = ScaleByTextTable(this, QStringLiteral("STR_RATIO_DLG_CUSTOM_PAPER_SIZE"));
    for (int id : {IDC_CPS_X, IDC_CPS_Y})
        qnk::ApplyEditRule(*this, {id, kLengthChars, INPUT_TYPE_DIGITS});
    LoadValues();
    return true;
}

void CCustomPaperSizeDlg::LoadValues()
{
    m_bound.Load(CustomPaperSizeBindings(m_nTray));
}

void CCustomPaperSizeDlg::StoreValues()
{
    m_bound.Store(CustomPaperSizeBindings(m_nTray));
}

QnkResult CCustomPaperSizeDlg::ValidateValues()
{
    return m_bound.Validate(CustomPaperSizeBindings(m_nTray));
}

void CCustomPaperSizeDlg::OnBnClickedOk()
{
    // A refused value returns here and the dialog stays open; nothing is stored.
    if (ValidateValues() != QNK_OK)
        return;
    StoreValues();
    EndDialog(IDOK);
}
