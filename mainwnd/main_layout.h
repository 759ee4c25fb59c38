#pragma once
// The geometry of the main window as pure functions over rectangles: measuring the columns of the
// dial panel from the template (once at set-up), and placing every layout control, the toolbar
// lines and the page host for a client size (on every resize). Rectangles are in pixels; the
// "units" of the rules are pixels at 96 dpi scaled to the screen (dpi passed in).
#include <QRect>
#include <span>
#include <vector>

namespace qnk {

inline constexpr int kTreeId = 301;
inline constexpr int kPathCaptionId = 306;  // caption of the dial list
inline constexpr int kPathTextId = 307;     // path of the selected item
inline constexpr int kPanelLineId = 305;
inline constexpr int kToolbarLowerLineId = 314;
inline constexpr int kToolbarUpperLineId = 315;

// One control of the layout table as the measuring and placing rules see it.
struct LayoutControl {
    int controlId = 0;
    int anchor = 0;   // 1 left column, 2 right column, 3 middle, 4 right end of the middle
    int stretch = 0;
    QRect rect;       // in: the control's rectangle in the template; out of measuring: relative
};

struct LayoutColumns {
    int leftWidth = 0;   // m_nLeftWidth
    int rightWidth = 0;  // m_nRightWidth
    int labelWidth = 0;  // m_nLabelWidth
    int middleWidth = 0;
    int minWidth = 0;    // m_nMinWidth
};

// The column measuring of set-up: the tree's top-left becomes the origin (its width replaced by
// treeWidth when that is non-zero), the list caption takes captionTextWidth + 2 units, the
// rectangles become relative to the origin, the columns take their widest control, and the
// middle controls are shifted so that the leftmost starts at 0. rows in table order.
LayoutColumns MeasureLayoutColumns(std::span<LayoutControl> rows, int treeWidth, int captionTextWidth, int dpi);

// Where the toolbar and its two etched lines go in a client area of this width whose top is
// clientTop (below the menu bar).
struct ToolbarPlacement {
    QRect upperLine;  // line 315
    QRect toolbar;
    QRect lowerLine;  // line 314
    int contentTop = 0;  // the client top for everything below the toolbar
};
ToolbarPlacement PlaceToolbar(int clientTop, int clientWidth, int toolbarHeight);

// RecalcLayout for one control: content is the client area below the toolbar (its top is
// ToolbarPlacement::contentTop).
QRect PlaceLayoutControl(const LayoutControl& row, const LayoutColumns& columns, const QRect& content, int dpi);

// The page host: the content inset by 5 horizontally and 2 vertically, and right of the tree
// column while data is present.
QRect PlacePageHost(const LayoutColumns& columns, const QRect& content, bool dataPresent);

}  // namespace qnk
