/*
 * Turns the main window's layout table into pixel rectangles without keeping state between calls.
 * MeasureLayoutColumns runs once, rewriting each row's rectangle relative to the tree and
 * returning the column widths. PlaceToolbar, PlaceLayoutControl and PlacePageHost then use those
 * widths and the rewritten rows for a given client area. PlaceLayoutControl therefore expects rows
 * already passed through measuring.
 */
#include "mainwnd/main_layout.h"

#include <algorithm>
#include <climits>

#include "app/page_helpers.h"

namespace qnk {
namespace {

// Win32-style rectangles: right and bottom are exclusive.
QRect FromEdges(int left, int top, int right, int bottom)
{
    // A right edge left of the left edge gives width 0, not a negative one: FromEdges(10,0,5,4) is
    // 0 wide and 4 high.
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Exclusive edges, x + width, unlike QRect::right(), which is one less.
int Right(const QRect& r) { return r.x() + r.width(); }
int Bottom(const QRect& r) { return r.y() + r.height(); }

}  // namespace

LayoutColumns MeasureLayoutColumns(std::span<LayoutControl> rows, int treeWidth, int captionTextWidth, int dpi)
{
    const int unit2 = ScaleByDpiValue(2, dpi);
    const int unit10 = ScaleByDpiValue(10, dpi);
    LayoutColumns columns;
    QPoint origin;
    int minMiddleLeft = INT_MAX;
    for (LayoutControl& row : rows) {
        // Rows with id 0 are empty entries, skipped here and in the shift below.
        if (row.controlId == 0)
            continue;
        // Rows before the tree in the table are translated by the default origin (0,0), since
        // origin is set only when the tree row is reached.
        if (row.controlId == kTreeId) {
            origin = row.rect.topLeft();
            if (treeWidth != 0 && treeWidth != row.rect.width())
                row.rect.setWidth(treeWidth);
        }
        // With units of 2 and 10 pixels, a caption text 60 wide gives the caption 62 and
        // labelWidth 82.
        if (row.controlId == kPathCaptionId) {
            row.rect.setWidth(captionTextWidth + unit2);
            columns.labelWidth = row.rect.width() + 2 * unit10;
        }
        if (row.controlId == kPathCaptionId || row.controlId == kPathTextId)
            columns.middleWidth += row.rect.width() + unit10;
        row.rect.translate(-origin);
        switch (row.anchor) {
        case 1:
            columns.leftWidth = std::max(columns.leftWidth, row.rect.width());
            break;
        case 2:
            columns.rightWidth = std::max(columns.rightWidth, row.rect.width());
            break;
        case 3:
            minMiddleLeft = std::min(minMiddleLeft, row.rect.left());
            break;
        default:
            break;
        }
    }
    // The 20 added here is not scaled by dpi.
    columns.minWidth = columns.leftWidth + columns.rightWidth + columns.middleWidth + 20;
    // Runs only when some middle row exists, so that row is moved to start at 0 while the others
    // keep their place.
    if (minMiddleLeft != INT_MAX) {
        for (LayoutControl& row : rows) {
            if (row.controlId != 0 && row.anchor == 3)
                row.rect.translate(-minMiddleLeft, 0);
        }
    }
    return columns;
}

ToolbarPlacement PlaceToolbar(int clientTop, int clientWidth, int toolbarHeight)
{
    ToolbarPlacement placement;
    // For clientTop 0 and toolbarHeight 30: upper line at y 0, toolbar at y 1 to 30, lower line at
    // y 31, content from y 32.
    placement.upperLine = QRect(0, clientTop, clientWidth, 1);
    placement.toolbar = QRect(0, clientTop + 1, clientWidth, toolbarHeight);
    placement.lowerLine = QRect(0, clientTop + toolbarHeight + 1, clientWidth, 1);
    placement.contentTop = clientTop + toolbarHeight + 2;
    return placement;
}

QRect PlaceLayoutControl(const LayoutControl& row, const LayoutColumns& columns, const QRect& content, int dpi)
{
    const int clientLeft = content.x();
    const int clientRight = Right(content);
    const int clientBottom = Bottom(content);
    // Every row is moved 2 down from the content top, matching the 2-pixel inset of PlacePageHost.
    const int top = row.rect.top() + content.y() + 2;
    int bottom = top + row.rect.height();
    int left = clientLeft + row.rect.left();
    int right = left + row.rect.width();
    switch (row.anchor) {
    case 1:
        left = clientLeft + row.rect.left() + 5;
        right = left + row.rect.width();
        break;
    case 2:
        // Right-column rows all take the column's full width, ending 5 before the client edge.
        left = clientRight - columns.rightWidth - 5;
        right = clientRight - 5;
        break;
    case 3:
        left = clientLeft + columns.leftWidth + row.rect.left() + 10;
        right = left + row.rect.width();
        if (row.stretch)
            right = row.controlId == kPanelLineId ? clientRight - 2 : clientRight - columns.rightWidth - 10;
        break;
    case 4:
        right = clientRight - columns.rightWidth - ScaleByDpiValue(4, dpi) - 10;
        // The path text begins after the label and left columns; other end rows keep their width
        // and end at the shared right edge.
        left = row.controlId == kPathTextId ? clientLeft + columns.labelWidth + columns.leftWidth + 10
                                            : right - row.rect.width();
        break;
    default:
        break;
    }
    // Stretched rows reach 2 above the bottom, except the panel line, which keeps its height.
    if (row.stretch && row.controlId != kPanelLineId)
        bottom = clientBottom - 2;
    return FromEdges(left, top, right, bottom);
}

QRect PlacePageHost(const LayoutColumns& columns, const QRect& content, bool dataPresent)
{
    // With data, the host starts right of the tree column; without it, at the content's left inset
    // of 5.
    const int left = dataPresent ? content.x() + columns.leftWidth + 10 : content.x() + 5;
    return FromEdges(left, content.y() + 2, Right(content) - 5, Bottom(content) - 2);
}

}  // namespace qnk
