#pragma once
// A standard icon of a style that is read only when it is first drawn or asked about. A style's
// icons come from image files, and reading the first of them sets up the image readers, a good
// part of the window's start; a toolbar asks for its overflow button's icon when it is made,
// and that button shows only when the toolbar is too narrow for its buttons.
#include <QIcon>
#include <QStyle>

class QStyleOption;
class QWidget;

namespace qnk {

// The icon style gives for pixmap, as style->standardIcon(pixmap, option, widget) gives it: for
// a toolbar's overflow button read on first use with a copy of the option (a plain QStyleOption,
// as toolbars give; a widget gone by then counts as none), any other at once.
QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap pixmap, const QStyleOption* option,
                           const QWidget* widget);

}  // namespace qnk
