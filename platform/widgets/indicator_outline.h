#pragma once
// The outline of a check box or radio button's indicator, on its own and in a list, drawn again
// over the platform style's so that an unchecked one shows on every palette: the style derives
// its outline from the window's colour, which on a dark palette all but matches the box.
#include <QStyle>

class QPainter;
class QStyleOption;

namespace qnk {

// Draws the outline over what the style drew for element; false (nothing drawn) when element is
// no check box or radio indicator.
bool RedrawIndicatorOutline(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter);

}  // namespace qnk
