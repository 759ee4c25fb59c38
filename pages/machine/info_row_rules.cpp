/*
 * Builds the label lists of both information tables, applies the tray-3 and counter-heading
 * visibility rules to layout rows, and looks up counter values. CounterRows lets the counter
 * visibility template run over bare rows in place of a page.
 */
#include "pages/machine/info_row_rules.h"

#include "model/machine_info_tables.h"
#include "pages/machine/machine_conf_values.h"

namespace qnk::info {

namespace {

template <typename Row>
void AddFirstRowOfEachLabel(std::vector<InfoLabel>& labels, const Row& row)
{
    for (const InfoLabel& label : labels) {
        if (label.ctrlId == row.ctrlId)
            return;
    }
    labels.push_back({static_cast<std::uint32_t>(row.variantMask), row.ctrlId, row.sectionCtrlId, row.textKey});
}

// Bare layout rows with the counter page's two row operations.
struct CounterRows {
    std::vector<LayoutRow>& rows;
    // The result of SetRowVisible is dropped, so an id with no label row changes nothing.
    void SetCounterRowVisible(int ctrlId, bool visible) { SetRowVisible(rows, ctrlId, visible); }
    bool IsCounterSectionVisible(int sectionId) const { return IsSectionVisible(rows, sectionId); }
};

}  // namespace

// Each pair is a heading id and the section id whose shown lines decide that heading.
const CounterHeading g_CounterHeadings[7] = {
    {2251, 2252}, {2295, 2296}, {2300, 2301}, {2309, 2310}, {2316, 2317}, {2329, 2330}, {2356, 2357},
};

std::vector<InfoLabel> MachineInfoLabels()
{
    std::vector<InfoLabel> labels;
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i)
        AddFirstRowOfEachLabel(labels, g_MachineInfoTable[i]);
    return labels;
}

std::vector<InfoLabel> CounterLabels()
{
    std::vector<InfoLabel> labels;
    for (const CounterItem& row : g_CounterTable)
        AddFirstRowOfEachLabel(labels, row);
    return labels;
}

void ApplyConfigRowVisibility(std::vector<LayoutRow>& rows, bool hasTray3)
{
    // Only the tray-3 line changes; every other label keeps the visibility that the lookup gave
    // it.
    SetRowVisible(rows, IDC_MIC_TRAY3, hasTray3);
}

void ApplyCounterRowVisibility(std::vector<LayoutRow>& rows, bool hasTray3)
{
    CounterRows counter{rows};
    ApplyCounterRowVisibilityOn(counter, hasTray3);
}

QString CounterValueText(int labelId)
{
    for (const CounterItem& row : g_CounterTable) {
        if (row.ctrlId == labelId)
            return row.countText.isEmpty() ? QStringLiteral("0") : row.countText;
    }
    return {};
}

}  // namespace qnk::info
