#pragma once
// What a user sees of the keyboard focus, measured over a window's controls, one line per fault
// ("<control>: <what>") as the checks of window_checks.h give them:
// - a control that looks the same with the focus as without it (the user cannot see where the
//   focus is);
// - a focus position where the push button drawn as the default is not the one Enter presses
//   (or a button is drawn as the default where Enter presses none).
#include <QImage>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

class QPushButton;
class QWidget;

namespace qnk::test::ui {

// The shown, enabled controls of the window that take the focus, each with the widget that
// holds the focus for it (the control itself, or the field of a composite control).
struct FocusStop {
    QWidget* control;
    QWidget* target;
};
std::vector<FocusStop> FocusStops(const QWidget& window);
// Gives the stop the focus (events settled); false when it passed the focus on elsewhere.
bool FocusOn(const FocusStop& stop);
// The shown, enabled push buttons of the window drawn as the default.
std::set<QPushButton*> DrawnDefaults(const QWidget& window);

// For every focus stop: the control's picture (and a few pixels round it, where a focus frame
// may lie) with the focus on it against the picture with the focus on another control far from
// it. The window's keyboard-cue state is cleared first, as a window is when a user just opened
// it or clicked into it. pictures, when given, gets each pair side by side, named after the
// window and the control.
QStringList UnseenFocus(QWidget& window, std::vector<std::pair<QString, QImage>>* pictures = nullptr,
                        const QString& windowName = {});

// For every focus stop: the shown push buttons drawn as the default against the button Enter
// presses there (Enter is pressed, its commands recorded and not run; modal dialogs it might
// open get an empty script).
QStringList DefaultNotPressed(QWidget& window);

}  // namespace qnk::test::ui
