#pragma once
// A window's state as the checks of a window read it, reduced to a digest: two windows with the
// same digest measure alike, so that checks measured on one stand for the other. It takes in each
// widget's class, name and properties (geometry, shown, enabled, focus policy, texts, values,
// fonts, palette), the items of its lists and combo boxes, a label's buddy, the order of the focus
// chain, the widget with the focus and the window's picture.
#include <QByteArray>

class QWidget;

namespace qnk::test::ui {

QByteArray WindowPrint(QWidget& window);

// The frame round a part of a window as the keyboard walks it: where each shown widget of the
// window outside leaveOut lies, whether it is enabled and takes the focus, and the order of the
// focus chain through them.
QByteArray LayoutPrint(const QWidget& window, const QWidget* leaveOut);

}  // namespace qnk::test::ui
