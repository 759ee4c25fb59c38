#include "pages/machine/copy_set_dlg.h"

#include "core/app.h"
#include "model/copy_set_texts.h"
#include "pages/machine/copy_set_bindings.h"
#include "ui_copy_set_dlg.h"

CCopySetDlg::CCopySetDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::CopySetDlg>())
{
    SetupTemplate(*m_ui);
}

CCopySetDlg::~CCopySetDlg() = default;

const qnk::BindingTable& CCopySetDlg::Bindings() const
{
    return CopySetBindings();
}

const std::vector<qnk::ControlRule>& CCopySetDlg::ControlRules() const
{
    return CopySetControlRules();
}

qnk::TextPolicy CCopySetDlg::PageTextPolicy() const
{
    // The rows of other variants hide and disable their controls.
    qnk::TextPolicy policy;
    policy.hideUnmatched = true;
    return policy;
}

const DlgTextItem* CCopySetDlg::TextItems() const
{
    return g_CopySetTextItems;
}

void CCopySetDlg::BeforeLoad()
{
    // The tray-3 choice follows the device the program knows now, which a download may change.
    const bool hasTray3 = theApp.m_bHasTray3 == 1;
    Controls().Show(IDC_CS_PAPER_PRIORITY_TRAY3, hasTray3);
    Controls().Enable(IDC_CS_PAPER_PRIORITY_TRAY3, hasTray3);
    // The rows of other variants leave no empty bands.
    CloseHiddenRows();
}
