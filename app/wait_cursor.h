#pragma once
// The wait cursor for the time of one command.
#include <QApplication>
#include <QCursor>

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The window system makes a cursor shape the first time it is shown, and on X that means
// loading the cursor theme (some 20 ms): shown and taken back once while the window is idle, it
// is ready before the first command, which then stays within a frame like the others.
inline void PrepareWaitCursor()
{
    WaitCursor once;
}
