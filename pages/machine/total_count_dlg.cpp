/*
 * Makes the counter page a stacked information page: it supplies the counter labels, one value
 * text per label, and a visibility step that works through its own two row operations.
 */
#include "pages/machine/total_count_dlg.h"

#include "core/app.h"
#include "pages/machine/info_row_rules.h"
#include "ui_total_count_dlg.h"

CTotalCountDlg::CTotalCountDlg(QWidget* parent) : CStackedInfoPage(parent), m_ui(std::make_unique<Ui::TotalCountDlg>())
{
    SetupTemplate(*m_ui);
}

CTotalCountDlg::~CTotalCountDlg() = default;

void CTotalCountDlg::SetCounterRowVisible(int ctrlId, bool visible)
{
    qnk::info::SetRowVisible(Rows(), ctrlId, visible);
}

bool CTotalCountDlg::IsCounterSectionVisible(int sectionId) const
{
    return qnk::info::IsSectionVisible(LayoutRows(), sectionId);
}

std::vector<CStackedInfoPage::InfoLabel> CTotalCountDlg::Labels() const
{
    return qnk::info::CounterLabels();
}

// The rows handed in are the page's own, which its two row operations work on.
void CTotalCountDlg::ApplyRowVisibility(std::vector<qnk::info::LayoutRow>&)
{
    // Tray 3 counts as present only when the flag is exactly 1.
    qnk::info::ApplyCounterRowVisibilityOn(*this, theApp.m_bHasTray3 == 1);
}

QStringList CTotalCountDlg::ValueTexts(int labelId, int /*valueCount*/) const
{
    // Returns one text per label whatever valueCount is, matching the default of one value
    // control.
    return {qnk::info::CounterValueText(labelId)};
}
