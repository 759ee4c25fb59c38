#include "platform/widgets/focus_cue_style.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <optional>

#include "platform/widgets/deferred_icon.h"
#include "platform/widgets/indicator_outline.h"
#include "platform/widgets/readable_colours.h"

namespace qnk {
namespace {

// For the length of one drawing call, a focused option carries the keyboard-cue state, which
// the styles otherwise set only after the user pressed Tab in the window. The options are the
// callers' own copies, made for this call.
class CuesOn {
public:
    explicit CuesOn(const QStyleOption* option) : m_option(const_cast<QStyleOption*>(option))
    {
        if (m_option && (m_option->state & QStyle::State_HasFocus)) {
            m_before = m_option->state;
            m_option->state |= QStyle::State_KeyboardFocusChange;
        } else {
            m_option = nullptr;
        }
    }
    ~CuesOn()
    {
        if (m_option)
            m_option->state = m_before;
    }
    CuesOn(const CuesOn&) = delete;
    CuesOn& operator=(const CuesOn&) = delete;

private:
    QStyleOption* m_option;
    QStyle::State m_before;
};

bool HasFocus(const QStyleOption* option)
{
    return option && (option->state & QStyle::State_HasFocus);
}

// A selected row of a list or tree without the focus is drawn in a quiet grey, so that the
// strong selection colour marks the list that has the focus; the grey still sets the row apart
// from the others and its text apart from the grey. Null: the row is drawn as it is.
std::optional<QStyleOptionViewItem> QuietSelection(const QStyleOption* option, const QWidget* widget)
{
    const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    // The list that holds its window's focus keeps the strong colour, also while the window
    // waits to be activated again (after a dialog closed) and already takes the keys.
    if (!row || !view || !(row->state & QStyle::State_Selected) || view->window()->focusWidget() == view)
        return std::nullopt;
    QStyleOptionViewItem quiet(*row);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const RowColours colours = QuietSelectionColours(row->palette, group);
        quiet.palette.setColor(group, QPalette::Highlight, colours.fill);
        quiet.palette.setColor(group, QPalette::HighlightedText, colours.text);
    }
    return quiet;
}

class FocusCueStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        CuesOn cues(option);
        if (element == PE_PanelItemViewRow || element == PE_PanelItemViewItem) {
            if (const std::optional<QStyleOptionViewItem> quiet = QuietSelection(option, widget)) {
                QProxyStyle::drawPrimitive(element, &*quiet, painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        RedrawIndicatorOutline(element, option, painter);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        CuesOn cues(option);
        if (element == CE_ItemViewItem) {
            if (const std::optional<QStyleOptionViewItem> quiet = QuietSelection(option, widget)) {
                QProxyStyle::drawControl(element, &*quiet, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!HasFocus(option))
            return;
        if (element == CE_PushButton)
            DrawButtonFocus(option, painter);
        else if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget))
            DrawFrameFocus(option, painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        CuesOn cues(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // The platform style marks a focused slider by the colour of its groove alone, and a
        // focused toolbar button as it marks the one under the mouse.
        if (control == CC_Slider && HasFocus(option))
            DrawDottedRing(option, painter, 1);
        if (control == CC_ToolButton && HasFocus(option))
            DrawDottedRing(option, painter, 3);
    }

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        return DeferredStandardIcon(baseStyle(), pixmap, option, widget);
    }

private:
    // A dotted ring inside the bevel: the default frame is the bevel's outline, so a focused
    // default button shows both.
    static void DrawButtonFocus(const QStyleOption* option, QPainter* painter) { DrawDottedRing(option, painter, 3); }

    static void DrawDottedRing(const QStyleOption* option, QPainter* painter, int inset)
    {
        painter->save();
        QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(inset, inset, -inset - 1, -inset - 1));
        painter->restore();
    }

    // A list, tree or text area shows the focus on its whole frame as well, for a list without
    // a selected row.
    static void DrawFrameFocus(const QStyleOption* option, QPainter* painter)
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const int width = frame ? std::max(1, frame->lineWidth) : 1;
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(QPalette::Highlight));
        const QRect r = option->rect;
        painter->drawRect(QRect(r.left(), r.top(), r.width(), width));
        painter->drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
        painter->drawRect(QRect(r.left(), r.top(), width, r.height()));
        painter->drawRect(QRect(r.right() - width + 1, r.top(), width, r.height()));
        painter->restore();
    }
};

}  // namespace

void ApplyFocusStyle(QApplication& app)
{
    app.setStyle(new FocusCueStyle);  // the application owns it
}

}  // namespace qnk
