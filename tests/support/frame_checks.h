#pragma once
// Whether a window's frame has the size limits a user expects: a dialog's frame stays at the size
// its template gave it (a window manager can neither maximise it nor shrink it over its buttons),
// and a window the user sizes (the main window) has a minimum and may grow. A child page has no
// frame of its own. One line per fault.
#include <QStringList>

class QWidget;

namespace qnk::test::ui {

QStringList FrameSizeFaults(const QWidget& window, bool userSized);

}  // namespace qnk::test::ui
