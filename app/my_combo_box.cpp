#include "app/my_combo_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyle>

#include "app/combo_items.h"
#include "app/combo_separator_delegate.h"
#include "platform/widgets/wheel_guard.h"

CMyComboBox::CMyComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    qnk::GuardWheel(this);
}

void CMyComboBox::PrepareList() const
{
    if (m_listPrepared)
        return;
    auto* self = const_cast<CMyComboBox*>(this);
    self->m_listPrepared = true;
    QAbstractItemView* list = QComboBox::view();
    self->setItemDelegate(new ComboSeparatorDelegate(itemDelegate(), self));
    // After the list's own filter, so that this one sees the clicks first.
    list->viewport()->installEventFilter(self);
    if (m_pendingDroppedWidth >= 0)
        list->setMinimumWidth(m_pendingDroppedWidth);
    self->m_pendingDroppedWidth = -1;
}

QAbstractItemView* CMyComboBox::view() const
{
    PrepareList();
    return QComboBox::view();
}

void CMyComboBox::showPopup()
{
    PrepareList();
    QComboBox::showPopup();
}

bool CMyComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A release over a separator would close the list with the item last under the mouse chosen;
    // a separator is no choice, so the list stays open.
    if (m_listPrepared && watched == QComboBox::view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (ComboSeparatorDelegate::IsSeparator(QComboBox::view()->indexAt(pos)))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

int CMyComboBox::ItemData(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    bool ok = false;
    const int data = itemData(index).toInt(&ok);
    return ok ? data : -1;
}

int CMyComboBox::FillFromItemList()
{
    // Taken out first: a handler that the filling reaches may fill another box through the list.
    std::vector<ComboItem> items;
    items.swap(g_ComboItemList);
    return FillFromItems(items);
}

int CMyComboBox::FillFromItems(const std::vector<ComboItem>& items)
{
    bool same = count() == static_cast<int>(items.size());
    for (int i = 0; same && i < count(); ++i) {
        const ComboItem& item = items[static_cast<std::size_t>(i)];
        same = itemText(i) == item.text && itemData(i).isValid() && itemData(i).toInt() == item.data;
    }
    if (same)
        return 0;
    clear();
    auto* standardModel = qobject_cast<QStandardItemModel*>(model());
    for (const ComboItem& item : items) {
        const int index = count();
        insertItem(index, item.text, item.data);
        // A separator line (ComboSeparatorDelegate): neither the mouse nor the keys of the open
        // list can choose it.
        if (item.text.isEmpty() && standardModel) {
            if (QStandardItem* row = standardModel->item(index))
                row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
    }
    setCurrentIndex(-1);  // as after the list was filled in Win32: no selection until one is made
    FitDroppedWidth();
    if (QWidget* parent = parentWidget())
        parent->update();
    return 1;
}

void CMyComboBox::FitDroppedWidth()
{
    int widest = 0;
    const QFontMetrics metrics(m_listPrepared ? QComboBox::view()->font() : font());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int least = std::max(width(), widest + scrollBar + 8);
    if (m_listPrepared)
        QComboBox::view()->setMinimumWidth(least);
    else
        m_pendingDroppedWidth = least;
}

int CMyComboBox::SelectByItemData(int value)
{
    const int items = count();
    if (items <= 0)
        return -1;
    for (int i = 0; i < items; ++i) {
        if (itemData(i).isValid() && itemData(i).toInt() == value) {
            setCurrentIndex(i);
            m_nLastSel = i;
            return items;
        }
    }
    setCurrentIndex(0);
    m_nLastSel = 0;
    return -1;
}

void CMyComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (currentIndex() < 0 && m_nLastSel >= 0 && m_nLastSel < count())
        setCurrentIndex(m_nLastSel);
}

void CMyComboBox::keyPressEvent(QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Left: case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right: case Qt::Key_Down: step = 1; break;
    default: break;
    }
    if (step == 0 || mods != Qt::NoModifier) {
        QComboBox::keyPressEvent(key);
        return;
    }
    // Empty items are separator lines: the move steps over them to the next item with a text, and
    // where no such item lies that way, nothing moves (a separator is never the selection).
    const int before = currentIndex();
    int index = before + step;
    while (index >= 0 && index < count() && itemText(index).isEmpty())
        index += step;
    if (index < 0 || index >= count())
        index = before;
    key->accept();
    if (index == before)
        return;
    setCurrentIndex(index);
    Q_EMIT activated(index);
    Q_EMIT textActivated(itemText(index));
}

bool IsDropDownListOpen(const QComboBox* combo)
{
    // The list lives in a popup that is a child of the box once it is made.
    const auto* list = combo ? combo->findChild<const QAbstractItemView*>() : nullptr;
    return list && list->isVisible();
}
