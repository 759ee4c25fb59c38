#pragma once
// Draws the items of a drop-down list whose text is empty as a line across the row, in the height
// of any other row; every other item is drawn by the list's own delegate, so the list keeps the
// look of the style. CMyComboBox installs it and keeps such items from being chosen.
#include <QAbstractItemDelegate>
#include <QPointer>
#include <QStyledItemDelegate>

class ComboSeparatorDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    // items: the delegate that draws the other rows (the combo box's own); not owned.
    ComboSeparatorDelegate(QAbstractItemDelegate* items, QObject* parent);

    static bool IsSeparator(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QAbstractItemDelegate* Items() const;

    QPointer<QAbstractItemDelegate> m_items;
    QStyledItemDelegate* m_fallback;  // should the combo box ever drop its own delegate
};
