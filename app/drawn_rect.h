#pragma once
// The part of a control's rectangle that shows anything. A text label without a frame or a fill
// of its own, its text set from its leading edge on one line, draws nothing past the end of its
// text: the rest is the window behind it. Every other control draws its whole rectangle. Whether
// a window needs a scroll bar to show its controls goes by this part: scrolling to see the blank
// end of a label shows the user nothing.
class QRect;
class QWidget;

namespace qnk {

// In the control's parent's coordinates, as its geometry.
QRect DrawnRect(const QWidget* control);

}  // namespace qnk
