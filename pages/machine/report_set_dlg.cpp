/*
 * Ties the report settings page to its bindings and text rows; noMaskColumn makes every text row
 * apply, whatever the variant.
 */
#include "pages/machine/report_set_dlg.h"

#include "model/report_scan_texts.h"
#include "pages/machine/report_set_bindings.h"
#include "ui_report_set_dlg.h"

CReportSetDlg::CReportSetDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::ReportSetDlg>())
{
    SetupTemplate(*m_ui);
}

CReportSetDlg::~CReportSetDlg() = default;

const qnk::BindingTable& CReportSetDlg::Bindings() const
{
    return ReportSetBindings();
}

qnk::TextPolicy CReportSetDlg::PageTextPolicy() const
{
    // The page has the same rows in every variant.
    qnk::TextPolicy policy;
    // The other policy fields keep their default values.
    policy.noMaskColumn = true;
    return policy;
}

const DlgTextItem* CReportSetDlg::TextItems() const
{
    return g_ReportSetTextItems;
}
