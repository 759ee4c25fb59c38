/*
 * Fills the machine configuration page from the settings and lays out its lines through the
 * stacked info page base. Labels come from the machine-information table, the tray-3 line follows
 * the device flag, and each label shows up to two values.
 */
#include "pages/machine/machine_conf_dlg.h"

#include "core/app.h"
#include "pages/machine/info_row_rules.h"
#include "pages/machine/machine_conf_values.h"
#include "ui_machine_conf_dlg.h"

CMachineConfDlg::CMachineConfDlg(QWidget* parent) : CStackedInfoPage(parent), m_ui(std::make_unique<Ui::MachineConfDlg>())
{
    SetupTemplate(*m_ui);
}

CMachineConfDlg::~CMachineConfDlg() = default;

void CMachineConfDlg::LoadSettings()
{
    FillMachineInfoFromSettings();
    if (!LayoutRows().empty())  // set-up lays the page out itself once its rows are read
        Relayout();
}

void CMachineConfDlg::FillMachineInfoFromSettings()
{
    // Tray 3 counts as present only when the app flag equals exactly 1.
    qnk::info::FillMachineInfoTexts(theApp.m_dwVariantMask, theApp.m_bHasTray3 == 1);
}

void CMachineConfDlg::SetConfigRowVisible(bool visible)
{
    m_tray3Visible = visible;
}

std::vector<CStackedInfoPage::InfoLabel> CMachineConfDlg::Labels() const
{
    return qnk::info::MachineInfoLabels();
}

void CMachineConfDlg::ApplyRowVisibility(std::vector<qnk::info::LayoutRow>& rows)
{
    // The flag is reread from the device on every relayout, so it replaces any value
    // SetConfigRowVisible was given earlier.
    SetConfigRowVisible(theApp.m_bHasTray3 == 1);
    qnk::info::ApplyConfigRowVisibility(rows, m_tray3Visible);
}

QStringList CMachineConfDlg::ValueTexts(int labelId, int valueCount) const
{
    // Values are read straight from the machine-information table, so they reflect the settings
    // only after FillMachineInfoFromSettings has run.
    return qnk::info::MachineInfoValueTexts(labelId, valueCount);
}
