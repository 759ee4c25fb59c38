#pragma once
// The geometry of the two information pages (configuration and counters), as pure functions over
// rectangles: nothing here knows a widget.
//
// A page's controls are read once, in template order, into layout rows. A label that has a row in
// the page's information table (kind 0) starts a group; every other control (kind 1: a value, a
// decoration) belongs to the group of the label before it. Each control keeps its gap: its top
// measured from the bottom of the group above. Laying out stacks the groups from the top again,
// in order: a group whose label is hidden takes no room and the groups below move up by its
// height, so a line that does not apply to the variant or the device simply disappears.
#include <QLatin1String>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qnk::info {

enum class RowKind { Label = 0, Other = 1 };

struct LayoutRow {
    RowKind kind = RowKind::Other;
    int ctrlId = -1;
    int x = 0;
    int y = 0;
    int gap = 0;  // top minus the bottom of the group above
    int width = 0;
    int height = 0;
    int sectionId = -1;  // the label's section (heading id); -1 for other controls
    bool visible = true;  // a label's group is shown (other controls follow their label)
};

// One control of the template, in template order, at its page coordinates after scaling.
struct TemplateControl {
    int ctrlId;
    QRect rect;
};

// What the page's information table says of a label.
struct LabelInfo {
    int sectionId;
    bool visible;  // its row applies to the variant
};
using LabelLookup = std::function<std::optional<LabelInfo>(int ctrlId)>;

// A label of a page's information table: the first table row of each label control.
struct InfoLabel {
    std::uint32_t variantMask;
    int ctrlId;
    int sectionId;
    QLatin1String key;
};
// The lookup over a page's labels for a variant: a label is shown when its mask shares a bit.
std::optional<LabelInfo> LookUpLabel(const std::vector<InfoLabel>& labels, std::uint32_t variantMask, int ctrlId);

// The layout rows of the controls: kind 0 with its section and visibility for a control that
// lookup knows, kind 1 otherwise; gaps from the bottom of the group above (from 0 for the first).
std::vector<LayoutRow> BuildLayout(const std::vector<TemplateControl>& controls, const LabelLookup& lookup);

// The groups: index ranges [first, end) of rows. Controls ahead of the first label form a group
// of their own, always shown.
struct Group {
    std::size_t first;
    std::size_t end;
};
std::vector<Group> Groups(const std::vector<LayoutRow>& rows);

// Sets the visible flag of the label row of ctrlId; false when no label row has that id.
bool SetRowVisible(std::vector<LayoutRow>& rows, int ctrlId, bool visible);
// A shown label row has that section id.
bool IsSectionVisible(const std::vector<LayoutRow>& rows, int sectionId);

// The result of stacking: where each row goes (nullopt: hidden), and the content height, which
// is the stacked height plus the first control's gap, so the page keeps its margin at the bottom.
struct Placement {
    std::vector<std::optional<QRect>> rects;  // one per row
    int contentHeight = 0;
};
Placement StackGroups(const std::vector<LayoutRow>& rows);

// The value controls of the label row at labelIndex: the other controls of its own group whose
// ids are the label's id + 1 (and + 2 when wanted), in that order. A label is never the value of
// another, so a heading followed by a line gets no value control.
std::vector<int> ValueControlIds(const std::vector<LayoutRow>& rows, std::size_t labelIndex, int maxValues);

}  // namespace qnk::info
