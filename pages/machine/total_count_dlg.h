#pragma once
// The counter page: the usage counters of the last download as label-value lines in sections.
// Read-only, with no load step: its relayout, which the main window runs after every download,
// puts the counts on the lines. A section without a line for the variant loses its heading, and
// the tray-3 line follows the device.
#include <memory>

#include "pages/machine/stacked_info_page.h"

namespace Ui {
class TotalCountDlg;
}

class CTotalCountDlg : public CStackedInfoPage {
    Q_OBJECT

public:
    explicit CTotalCountDlg(QWidget* parent = nullptr);
    ~CTotalCountDlg() override;

    // The two row operations the relayout decides the tray-3 line and the section headings with:
    // the visible flag of the line of ctrlId, and whether a shown line has that section id.
    void SetCounterRowVisible(int ctrlId, bool visible);
    bool IsCounterSectionVisible(int sectionId) const;

protected:
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_DLG_TOTAL_COUNTER"); }
    std::vector<InfoLabel> Labels() const override;
    void ApplyRowVisibility(std::vector<qnk::info::LayoutRow>& rows) override;
    QStringList ValueTexts(int labelId, int valueCount) const override;

private:
    std::unique_ptr<Ui::TotalCountDlg> m_ui;
};
