/*
 * Hides rows and closes the gaps in one pass. The walk carries two values: the lowest bottom edge
 * among the shown rows so far, and the largest height freed so far, which is the shift.
 */
#include "pages/machine/machine_row_collapse.h"

namespace qnk::machine {

namespace {

// The exclusive bottom edge, as the rectangles of the page's controls are measured.
int BottomEdge(const QRect& rect)
{
    return rect.y() + rect.height();
}

}  // namespace

CollapseResult CollapseRows(const std::vector<CollapseRow>& rows)
{
    CollapseResult result;
    result.rects.reserve(rows.size());
    int lowest = 0;
    for (const CollapseRow& row : rows) {
        QRect rect = row.rect;
        if (row.shown) {
            rect.translate(0, -result.shift);
            if (BottomEdge(rect) >= lowest)
                lowest = BottomEdge(rect);
        } else if (!row.beside) {
            // Example: the lowest shown bottom is 100. A hidden row ending at 130 gives a shift of
            // 30, and a hidden row beside it that also ends at 130 keeps the shift at 30.
            const int gap = BottomEdge(row.rect) - lowest;
            if (gap > result.shift)
                result.shift = gap;
        }
        result.rects.push_back(rect);
    }
    return result;
}

}  // namespace qnk::machine
