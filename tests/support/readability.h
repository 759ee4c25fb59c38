#pragma once
// Whether a user can read a window: every shown control's text whole where the control draws it,
// and no two shown controls lying over one another. One rule for every test that looks: a text
// fits when it lies inside the rectangle its control draws text into (as the style lays it out:
// inside a label's margin and indent, beside a check box's indicator and a button's icon, inside
// a push button's bevel, a list head's margins, a list cell less its check box and icon), since
// past that rectangle the text runs over a frame, is cut at the control's edge or is elided.
//
// The checks return one line per fault ("<control>: <what>"), empty when the window is sound.
#include <QRect>
#include <QString>
#include <QStringList>

class QHeaderView;
class QLineEdit;
class QWidget;

namespace qnk::test::ui {

// Why the control's text does not fit, or empty: labels, check boxes, radios, push buttons,
// group-box titles, the text of a line edit, and each column (head and every entry) of a list,
// which must hold its widest entry; a text key shown in place of its text is a fault too.
// An edit's text is left out where checkEdits is false (a user's data, which scrolls).
QString TextCut(const QWidget* control, bool checkEdits = true);
QStringList CutTexts(const QWidget& window, bool checkEdits = true);

// Pairs of shown controls of one parent whose rectangles intersect (a group box may hold
// controls), and controls lying partly outside their parent.
QStringList OverlappingControls(const QWidget& window);

// Both of the above: every way the window is not readable.
QStringList Unreadable(const QWidget& window, bool checkEdits = true);

// The width an edit's text may take: its text area inside the side margins, less the caret.
int EditTextRoom(const QLineEdit* edit);

// The section width a list head's text needs, with the room the style keeps round it.
int HeadWidthNeeded(const QHeaderView* head, int column, const QString& text);

}  // namespace qnk::test::ui
