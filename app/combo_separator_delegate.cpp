/*
 * Wraps the combo box's item delegate, which sizes and draws every row. Rows whose display text is
 * empty then get a horizontal line drawn over them, and their events are never passed on to the
 * wrapped delegate.
 */
#include "app/combo_separator_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

ComboSeparatorDelegate::ComboSeparatorDelegate(QAbstractItemDelegate* items, QObject* parent)
    : QAbstractItemDelegate(parent), m_items(items), m_fallback(new QStyledItemDelegate(this))
{
}

bool ComboSeparatorDelegate::IsSeparator(const QModelIndex& index)
{
    return index.isValid() && index.data(Qt::DisplayRole).toString().isEmpty();
}

QAbstractItemDelegate* ComboSeparatorDelegate::Items() const
{
    // Once the wrapped delegate is destroyed the QPointer reads null, and the owned fallback draws
    // instead.
    return m_items ? m_items.data() : m_fallback;
}

void ComboSeparatorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row's own background first (an empty, unselectable item), then the line.
    Items()->paint(painter, option, index);
    if (!IsSeparator(index))
        return;
    int right = option.rect.right();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        right = std::min(right, view->viewport()->width() - 1);  // rows may be wider than the list
    // The line is inset by half an average character width, at least 2 pixels: with a 7-pixel
    // average width the inset is 3.
    const int margin = std::max(2, option.fontMetrics.averageCharWidth() / 2);
    const int y = option.rect.top() + option.rect.height() / 2;
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.left() + margin, y, right - margin, y);
    painter->restore();
}

QSize ComboSeparatorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return Items()->sizeHint(option, index);
}

bool ComboSeparatorDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    // Returning false leaves the event unhandled, so a separator row never reaches the wrapped
    // delegate's event handling.
    if (IsSeparator(index))
        return false;
    return Items()->editorEvent(event, model, option, index);
}
