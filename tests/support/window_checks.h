#pragma once
// What a user would see as broken in a window, measured rather than looked at: a control the
// keyboard cannot reach, a focused control out of view, a needless scroll bar, and (from
// readability.h) two controls lying over one another and a text its control cuts. Each check
// returns one line per fault ("<control>: <what>"), empty when the window is sound, so that a test
// can list every fault at once and take out the ones it knows of.
//
// The controls of a window are its widgets that carry a control id and are shown as far as the
// window is concerned (isVisibleTo): the template's controls, and those of a page or panel shown
// inside it. The parts of a composite control (the fields of an address control) belong to it.
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "support/readability.h"

class QAbstractItemView;
class QWidget;

namespace qnk::test::ui {

// "<id> <objectName>", the way the faults name a control.
QString ControlName(const QWidget* control);

// Each control as ControlName names it, in order.
QStringList ControlNames(const std::vector<QWidget*>& controls);

// A widget's rectangle in window coordinates.
QRect RectIn(const QWidget* widget, const QWidget& window);

// The focus widget where it lies inside window (not window itself), or null.
QWidget* FocusInside(const QWidget& window);

// The window's controls that a user sees, in the order the window holds them.
std::vector<QWidget*> ShownControls(const QWidget& window);

// Walks the window with Tab from first, then back with Shift+Tab, as a user would, and says what
// is wrong: a shown, enabled control that takes the focus and is never reached (a radio group is
// one stop, entered at its checked radio), a hidden or disabled one that is, a step against the
// reading order (up, or left in the same row, other than into a column further right; a dialog's
// ring may step back once, from its last stop to its first), a way back that is not the way there.
// The walk ends when the focus leaves the window, comes back to first or stays where it is.
// visited gets the controls the walk reached, in order. With QNK_TAB_TRACE set, each walk is
// printed.
QStringList TabFaults(QWidget& window, QWidget* first, QStringList* visited = nullptr);

// The control (widget with a control id, directly in a window) that holds widget, or null.
QWidget* ControlOf(QWidget* widget, const QWidget& window);

// The part of widget a user can see, in window coordinates: its rectangle clipped by every widget
// that holds it, each less the scroll bars along its own edges.
QRect VisibleRect(const QWidget* widget, const QWidget& window);

// Presses Tab (Shift+Tab when back) from the focus until the focus has come back to where it
// started for the second time (or leaves the window, or stays), and says where the control the
// focus landed on was not wholly in view (one larger than the view: not from its start, as much of
// it as the view holds), and after which key from which control. Two rounds, so
// that a page is entered with its content in every place the first round left it.
QStringList FocusOutOfView(QWidget& window, bool back);

// An edit showing the end of a text wider than its field, where a reader expects the start; the
// focused edit is left out (the user's caret shows where it is).
QString EditShowsItsEnd(const QWidget* control);
QStringList EditsShowingTheirEnd(const QWidget& window);

// What a control draws, in its parent's coordinates: the box round the pixels it paints over a
// clear background (the blank end of a label is the window behind it), null when it paints none.
QRect DrawnPixels(const QWidget* control);

// Scroll bars shown where all they scroll fits: a list's sideways bar while the widest entry and
// the head of its last column end inside the view (the other columns as wide as they are), and a
// window's own bars (a page's) while what its shown controls draw fits the area the bars leave
// (the pixels they paint, as a user sees them: the blank end of a label is not drawn).
QStringList NeedlessScrollBars(const QWidget& window);
// The other side of it: a window where what its shown controls draw does not fit the area its bars
// leave, and the bar on that axis is missing or does not go far enough to bring it into view.
QStringList ControlsOutOfReach(const QWidget& window);

// Where a list's view does not start at its first row and left edge, or empty.
QString ListNotAtItsStart(const QAbstractItemView* list);

}  // namespace qnk::test::ui
