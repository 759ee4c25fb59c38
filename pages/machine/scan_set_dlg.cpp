#include "pages/machine/scan_set_dlg.h"

#include "model/report_scan_texts.h"
#include "pages/machine/scan_set_bindings.h"
#include "ui_scan_set_dlg.h"

CScanSetDlg::CScanSetDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::ScanSetDlg>())
{
    SetupTemplate(*m_ui);
}

CScanSetDlg::~CScanSetDlg() = default;

const qnk::BindingTable& CScanSetDlg::Bindings() const
{
    return ScanSetBindings();
}

const std::vector<qnk::ControlRule>& CScanSetDlg::ControlRules() const
{
    return ScanSetControlRules();
}

qnk::TextPolicy CScanSetDlg::PageTextPolicy() const
{
    // The rows of other variants hide and disable their controls.
    qnk::TextPolicy policy;
    policy.hideUnmatched = true;
    return policy;
}

const DlgTextItem* CScanSetDlg::TextItems() const
{
    return g_ScanSetTextItems;
}

void CScanSetDlg::InitPageControls()
{
    // The sharpness scale has one end label only: the other shows the slider's position.
    Controls().Show(IDC_SS_SHARPNESS_MIN, false);
    Controls().Enable(IDC_SS_SHARPNESS_MIN, false);
}
