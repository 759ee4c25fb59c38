/*
 * Returns the process's widget application, reusing one that already exists.
 */
#include "gui_app.h"

#include <QApplication>
#include <QtGlobal>

namespace qnk::test {

QApplication& EnsureGuiApplication()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QApplication keeps argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "qnk-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // deliberately never destroyed
    return *app;
}

}  // namespace qnk::test
