#pragma once
// What a desktop's platform theme does to a running program's fonts once the user has chosen a
// font of their own (a theme applies its settings just after start-up, and again whenever they
// change): it sets the application font, gives widget classes fonts of their own (menus, message
// boxes, labels, buttons, check boxes, radios, lists), sets the GUI font without a word to the
// widgets, and sends every widget a theme change. Tests cannot install such a theme; this does
// what it does.
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace qnk::test {

// The steps of a theme's font change, each on its own.
enum class DesktopFontStep {
    ApplicationFont,  // QApplication::setFont: every window is told
    ClassFonts,       // QApplication::setFont(font, class) for the classes themes give fonts to
    GuiFontAlone,     // QGuiApplication::setFont: no widget is told
    ThemeChange,      // a theme change sent to every widget
};

struct DesktopFontStepName {
    DesktopFontStep step;
    const char* name;
};
// Every step, in the order a theme takes them, with a name for a test's rows.
const std::vector<DesktopFontStepName>& DesktopFontSteps();

// A user's desktop font: DejaVu Sans in points, as a theme's settings give it, far larger than
// the program's on any screen (11 pt is 14.7 px at 96 dpi).
QFont DesktopFont(int pointSize = 11);

void ApplyDesktopFontStep(DesktopFontStep step, const QFont& font = DesktopFont());
// Every step in turn.
void ApplyDesktopFont(const QFont& font = DesktopFont());

// Where a widget of window draws in another font than the program's: "<class> <objectName>:
// <family> <size>" a line, empty when every widget has the program's font.
QStringList WidgetsNotInTheProgramsFont(const QWidget& window);

}  // namespace qnk::test
