/*
 * Stands in for a desktop theme's font change on a running program, one step at a time or all
 * steps in order, so tests can see what each step does to the widgets. DesktopFontSteps gives the
 * steps in the order ApplyDesktopFont runs them, and ApplyDesktopFontStep carries out one.
 * WidgetsNotInTheProgramsFont then lists the widgets of a window whose font no longer matches the
 * program's.
 */
#include "support/desktop_font.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QWidget>

#include "app/application_font.h"

namespace qnk::test {

namespace {

// The classes a theme's fonts reach on their own (those Qt asks a theme for, and message boxes).
constexpr const char* kClassesThemesFont[] = {
    "QMenu",     "QMenuBar",          "QMessageBox", "QLabel",      "QTipLabel",  "QStatusBar",
    "QPushButton", "QCheckBox",       "QRadioButton", "QToolButton", "QAbstractItemView",
    "QListView", "QHeaderView",       "QComboMenuItem", "QComboLineEdit",
};

}  // namespace

const std::vector<DesktopFontStepName>& DesktopFontSteps()
{
    // Built once on the first call and handed out by reference, so each caller walks the same
    // ordered list.
    static const std::vector<DesktopFontStepName> steps = {
        {DesktopFontStep::ApplicationFont, "the application font"},
        {DesktopFontStep::ClassFonts, "fonts of widget classes"},
        {DesktopFontStep::GuiFontAlone, "the GUI font, no widget told"},
        {DesktopFontStep::ThemeChange, "a theme change to every widget"},
    };
    return steps;
}

QFont DesktopFont(int pointSize)
{
    return QFont(QStringLiteral("DejaVu Sans"), pointSize);
}

void ApplyDesktopFontStep(DesktopFontStep step, const QFont& font)
{
    switch (step) {
    case DesktopFontStep::ApplicationFont:
        QApplication::setFont(font);
        break;
    case DesktopFontStep::ClassFonts:
        // Each class gets its own copy of the font, so a widget of any listed class takes it even
        // where the application font differs.
        for (const char* className : kClassesThemesFont)
            QApplication::setFont(font, className);
        break;
    case DesktopFontStep::GuiFontAlone:
        QGuiApplication::setFont(font);
        break;
    case DesktopFontStep::ThemeChange:
        // Sent one by one and at once, to hidden widgets as well, since allWidgets includes every
        // widget still alive.
        for (QWidget* widget : QApplication::allWidgets()) {
            QEvent change(QEvent::ThemeChange);
            QCoreApplication::sendEvent(widget, &change);
        }
        break;
    }
}

void ApplyDesktopFont(const QFont& font)
{
    for (const DesktopFontStepName& step : DesktopFontSteps())
        ApplyDesktopFontStep(step.step, font);
}

QStringList WidgetsNotInTheProgramsFont(const QWidget& window)
{
    const QFont program = qnk::ApplicationFont();
    QStringList faults;
    auto check = [&](const QWidget* widget) {
        const QFont font = widget->font();
        // The comparison uses the requested pixel size, which is -1 for a font set in points as
        // DesktopFont is. The message reports the size QFontInfo resolves instead.
        if (font.family() != program.family() || font.pixelSize() != program.pixelSize())
            faults << QStringLiteral("%1 %2: %3 %4 px")
                          .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), font.family())
                          .arg(QFontInfo(font).pixelSize());
    };
    // The window is checked on its own, since findChildren returns only its descendants.
    check(&window);
    for (const QWidget* widget : window.findChildren<QWidget*>())
        check(widget);
    return faults;
}

}  // namespace qnk::test
