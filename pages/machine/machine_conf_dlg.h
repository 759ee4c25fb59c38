#pragma once
// The machine configuration page: the device's configuration as label-value lines in sections
// (summary, ROM versions, interface information, input trays with paper size and type, storage,
// consumables). Read-only: its load step fills the lines that come from the setting tables, and
// the values of the last download stay in the machine-information table.
#include <memory>

#include "pages/machine/stacked_info_page.h"

namespace Ui {
class MachineConfDlg;
}

class CMachineConfDlg : public CStackedInfoPage {
    Q_OBJECT

public:
    explicit CMachineConfDlg(QWidget* parent = nullptr);
    ~CMachineConfDlg() override;

    // The page's load step in the page host (after a download and after a settings file was
    // opened): the fill, and the lines show it at once, so an opened file's name and paper do
    // not wait for the next download to appear.
    void LoadSettings() override;
    // Puts the values that come from the setting tables into the machine-information table.
    void FillMachineInfoFromSettings();
    // Shows or hides the tray-3 line at the next relayout.
    void SetConfigRowVisible(bool visible);

protected:
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_DLG_CONFIGURATION"); }
    std::vector<InfoLabel> Labels() const override;
    void ApplyRowVisibility(std::vector<qnk::info::LayoutRow>& rows) override;
    int MaxValueControls() const override { return 2; }
    QStringList ValueTexts(int labelId, int valueCount) const override;

private:
    std::unique_ptr<Ui::MachineConfDlg> m_ui;
    bool m_tray3Visible = true;
};
