#pragma once
// The machine settings page shows different rows per variant; the rows a variant does not have are
// hidden and everything below them moves up, so the page has no holes. Pure geometry over the
// page's text-table rows, with no widget in sight.
#include <QRect>
#include <vector>

namespace qnk::machine {

struct CollapseRow {
    int ctrlId = 0;
    QRect rect;         // the control's rectangle after scaling (page co-ordinates)
    bool shown = true;  // the row applies to the variant
    // A hidden control that stands beside shown ones rather than on a line of its own: hiding it
    // frees no height.
    bool beside = false;
};

struct CollapseResult {
    std::vector<QRect> rects;  // per row: where the control goes (hidden rows keep theirs)
    int shift = 0;             // how much shorter the page becomes
};

// Walks the rows in table order (top to bottom). Each shown row moves up by the height the hidden
// rows above it freed so far; a hidden row frees what lies between the lowest shown bottom so far
// and its own bottom, and rows hidden side by side free their height once.
CollapseResult CollapseRows(const std::vector<CollapseRow>& rows);

}  // namespace qnk::machine
