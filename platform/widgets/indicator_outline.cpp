#include "platform/widgets/indicator_outline.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "platform/widgets/readable_colours.h"

namespace qnk {

bool RedrawIndicatorOutline(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter)
{
    if (!option || (element != QStyle::PE_IndicatorCheckBox && element != QStyle::PE_IndicatorRadioButton))
        return false;
    const bool focused = (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(IndicatorOutline(option->palette, focused)));
    painter->setBrush(Qt::NoBrush);
    // The style's own outline, stroke for stroke: a square on the pixel centres inside the
    // indicator's rectangle, or the circle inside it.
    const QRect rect = option->rect;
    if (element == QStyle::PE_IndicatorCheckBox) {
        painter->translate(0.5, 0.5);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    } else {
        const QPointF centre = rect.center() + QPoint(1, 1);
        const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
        painter->drawEllipse(centre, radius, radius);
    }
    painter->restore();
    return true;
}

}  // namespace qnk
