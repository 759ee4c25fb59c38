// The start-up probe, loaded into a whole program by LD_PRELOAD, so that the program timed is the
// one the user starts, unchanged: once the application object exists, the probe reports when the
// library was loaded and when the application object was made, waits for the first paint of the
// first window of the class named by QNK_PROBE_WINDOW_CLASS (any window when unset) and reports
// the figures at the next idle moment, then ends the process. Every program timed against
// another gets the same probe.
#include <QCoreApplication>
#include <QPointer>

#include "startup_probe.h"

namespace {

const long long g_loadedNs = startup_probe::MonotonicNs();

QPointer<QWidget> g_window;

bool IsWatchedClass(const QWidget* window)
{
    const QByteArray wanted = qgetenv("QNK_PROBE_WINDOW_CLASS");
    return wanted.isEmpty() || window->inherits(wanted.constData());
}

// The watched window: the first top-level window of the class that is shown.
QWidget* WatchedWindow()
{
    if (!g_window) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && IsWatchedClass(window)) {
                g_window = window;
                break;
            }
        }
    }
    return g_window;
}

void StartWatching()
{
    startup_probe::ReportStarted(g_loadedNs);
    // Lives until the process ends at the idle paint.
    new startup_probe::IdlePaintWatch(&WatchedWindow, [] { startup_probe::ReportIdleAndExit(WatchedWindow()); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartWatching)
