/*
 * Turns template controls into layout rows, then stacks those rows back into positions.
 * BuildLayout records each control's gap to the bottom of the group above, and Groups splits the
 * rows at labels. Between building and stacking, SetRowVisible and IsSectionVisible change and
 * read label visibility on the same rows. StackGroups places the shown groups one under another,
 * and ValueControlIds finds a label's value controls by id inside its own group.
 */
#include "pages/machine/info_page_layout.h"

#include <algorithm>

namespace qnk::info {

std::vector<LayoutRow> BuildLayout(const std::vector<TemplateControl>& controls, const LabelLookup& lookup)
{
    std::vector<LayoutRow> rows;
    rows.reserve(controls.size());
    int base = 0;         // bottom of the group above
    int groupBottom = 0;  // largest bottom of the group being read
    // seenAny keeps the first control, label or not, from being compared against the starting zero
    // bottoms.
    bool seenAny = false;
    for (const TemplateControl& control : controls) {
        LayoutRow row;
        row.ctrlId = control.ctrlId;
        row.x = control.rect.x();
        row.y = control.rect.y();
        row.width = control.rect.width();
        row.height = control.rect.height();
        const int bottom = row.y + row.height;
        const std::optional<LabelInfo> label = lookup ? lookup(control.ctrlId) : std::nullopt;
        if (label) {
            // A label closes the group above: its lowest bottom is where this group's gaps start.
            if (seenAny)
                base = groupBottom;
            // A label starts the new group's bottom at its own bottom and drops the old group's.
            groupBottom = bottom;
            row.kind = RowKind::Label;
            row.sectionId = label->sectionId;
            row.visible = label->visible;
        } else {
            // Example: a label at y=10 with height 20 (bottom 30) and values with bottoms 28 and
            // 34 give groupBottom 34; a next label at y=40 then gets base 34 and gap 6.
            groupBottom = seenAny ? std::max(groupBottom, bottom) : bottom;
        }
        seenAny = true;
        // Before any label the base is 0, so a leading control's gap is its y. Value controls
        // measure from the same base as their label.
        row.gap = row.y - base;
        rows.push_back(row);
    }
    return rows;
}

std::optional<LabelInfo> LookUpLabel(const std::vector<InfoLabel>& labels, std::uint32_t variantMask, int ctrlId)
{
    for (const InfoLabel& label : labels) {
        if (label.ctrlId == ctrlId)
            return LabelInfo{label.sectionId, (label.variantMask & variantMask) != 0};
    }
    return std::nullopt;
}

std::vector<Group> Groups(const std::vector<LayoutRow>& rows)
{
    std::vector<Group> groups;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A first row that is not a label still opens a group, and that group holds the unlabelled
        // leading controls.
        if (groups.empty() || rows[i].kind == RowKind::Label)
            groups.push_back({i, i + 1});
        else
            groups.back().end = i + 1;
    }
    return groups;
}

bool SetRowVisible(std::vector<LayoutRow>& rows, int ctrlId, bool visible)
{
    for (LayoutRow& row : rows) {
        // Only label rows match, so a value control with the same id is never changed, and only
        // the first matching label is set.
        if (row.kind == RowKind::Label && row.ctrlId == ctrlId) {
            row.visible = visible;
            return true;
        }
    }
    return false;
}

bool IsSectionVisible(const std::vector<LayoutRow>& rows, int sectionId)
{
    return std::any_of(rows.begin(), rows.end(), [sectionId](const LayoutRow& row) {
        // Only shown labels count, so a section whose labels are all hidden gives false, as does
        // an unknown section id.
        return row.kind == RowKind::Label && row.visible && row.sectionId == sectionId;
    });
}

Placement StackGroups(const std::vector<LayoutRow>& rows)
{
    Placement placement;
    placement.rects.resize(rows.size());
    int offset = 0;
    for (const Group& group : Groups(rows)) {
        const LayoutRow& head = rows[group.first];
        // Controls ahead of the first label have no label to hide them.
        const bool shown = head.kind == RowKind::Other || head.visible;
        // A hidden group keeps nullopt rects and adds nothing to offset, so every later group
        // moves up by the room it would have taken.
        if (!shown)
            continue;
        int extent = 0;
        bool first = true;
        for (std::size_t i = group.first; i < group.end; ++i) {
            const LayoutRow& row = rows[i];
            placement.rects[i] = QRect(row.x, row.gap + offset, row.width, row.height);
            // The extent is the deepest gap plus height in the group: gaps 6 and 8 with heights 20
            // and 22 give 30.
            extent = first ? row.gap + row.height : std::max(extent, row.gap + row.height);
            first = false;
        }
        offset += extent;
    }
    // The first row's base is 0, so its gap is its template y; adding it once keeps that top
    // margin at the bottom. For example, y=10 with 200 stacked gives 210.
    placement.contentHeight = offset + (rows.empty() ? 0 : rows.front().gap);
    return placement;
}

std::vector<int> ValueControlIds(const std::vector<LayoutRow>& rows, std::size_t labelIndex, int maxValues)
{
    std::vector<int> ids;
    // An index past the end, or a row that is not a label, yields no ids.
    if (labelIndex >= rows.size() || rows[labelIndex].kind != RowKind::Label)
        return ids;
    std::size_t end = labelIndex + 1;
    // end stops at the next label, so the search never leaves this label's group.
    while (end < rows.size() && rows[end].kind == RowKind::Other)
        ++end;
    // The ids must run on from the label id + 1; a missing + 1 ends the loop, so a lone + 2 is
    // never returned.
    for (int n = 1; n <= maxValues; ++n) {
        const int wanted = rows[labelIndex].ctrlId + n;
        const auto it = std::find_if(rows.begin() + static_cast<std::ptrdiff_t>(labelIndex) + 1,
                                     rows.begin() + static_cast<std::ptrdiff_t>(end),
                                     [wanted](const LayoutRow& row) { return row.ctrlId == wanted; });
        if (it == rows.begin() + static_cast<std::ptrdiff_t>(end))
            break;
        ids.push_back(wanted);
    }
    return ids;
}

}  // namespace qnk::info
