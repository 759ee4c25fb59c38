/*
 * Builds and maintains the IPsec dialog's report lists on a QTreeWidget. SetUpReportList creates
 * the columns, the DPI-scaled widths and a fixed number of numbered rows. After that, SetRowCells
 * fills a row's cells and FitColumnsToTexts widens the columns for what was written. SelectedRow
 * reads back the single selected row, and EmptyAreaDeselect watches the list's viewport and clears
 * that selection on a press where no row is.
 */
#include "pages/network/ipsec_report_list.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "core/text_table.h"
#include "platform/widgets/list_refill.h"

namespace qnk::ipsec {

int ScaledColumnWidth(int width96, int dpiX)
{
    // The product is taken in 64 bits so that a large width times the DPI cannot overflow int
    // before the division; for example, 75 at 120 dpi gives 9000 / 96 = 93.
    return static_cast<int>(static_cast<long long>(width96) * dpiX / 96);
}

QString ColumnHeading(const QString& text)
{
    QString heading = text;
    heading.remove(QLatin1Char(':'));
    return heading;
}

void SetUpReportList(QTreeWidget& list, const IpsecListShape& shape)
{
    qnk::ClearListForRefill(&list);
    const int columns = static_cast<int>(shape.columns.size());
    list.setColumnCount(columns);
    QStringList headings;
    for (const IpsecListColumn& column : shape.columns)
        headings << ColumnHeading(StringByKey(QString::fromLatin1(column.key)));
    list.setHeaderLabels(headings);
    list.header()->setStretchLastSection(false);
    list.header()->setSectionsMovable(false);
    list.header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < columns; ++c)
        list.setColumnWidth(c, ScaledColumnWidth(shape.columns[static_cast<std::size_t>(c)].width, list.logicalDpiX()));
    list.setRootIsDecorated(false);
    list.setItemsExpandable(false);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setAllColumnsShowFocus(true);
    // Only the number column gets text here; the other cells stay empty until SetRowCells fills
    // them, and every cell is left-aligned.
    for (int r = 0; r < shape.rows; ++r) {
        auto* item = new QTreeWidgetItem(&list);
        item->setText(0, QString::number(r + 1));
        for (int c = 0; c < columns; ++c)
            item->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void FitColumnsToTexts(QTreeWidget& list, const IpsecListShape& shape)
{
    constexpr int kSlack = 4;
    // A cell's text sits between the item view's margins on either side.
    const int cellMargin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int columns = std::min(list.columnCount(), static_cast<int>(shape.columns.size()));
    for (int c = 0; c < columns; ++c) {
        // The heading's size hint is the floor, then each row's text plus both margins; the result
        // never goes below the scaled given width, so given 93 and a text needing 110, the column
        // becomes 114.
        int needed = list.header()->sectionSizeHint(c);
        for (int r = 0; r < list.topLevelItemCount(); ++r)
            needed = std::max(needed, list.fontMetrics().horizontalAdvance(list.topLevelItem(r)->text(c)) + cellMargin);
        const int given = ScaledColumnWidth(shape.columns[static_cast<std::size_t>(c)].width, list.logicalDpiX());
        list.setColumnWidth(c, std::max(given, needed + kSlack));
    }
}

int SelectedRow(const QTreeWidget& list)
{
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.first());
}

void SetRowCells(QTreeWidget& list, int row, const QStringList& cells)
{
    QTreeWidgetItem* item = list.topLevelItem(row);
    if (!item)
        return;
    // Column 0 keeps the row number and column c shows cells[c - 1]; a missing cell clears its
    // column, so a short list empties the rest of the row.
    for (int c = 1; c < list.columnCount(); ++c)
        item->setText(c, c - 1 < cells.size() ? cells[c - 1] : QString());
}

// Parented to the list, the filter is deleted with it; it watches the viewport because the mouse
// presses arrive there.
EmptyAreaDeselect::EmptyAreaDeselect(QTreeWidget& list) : QObject(&list), m_list(list)
{
    list.viewport()->installEventFilter(this);
}

bool EmptyAreaDeselect::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the list is not asked anything while it is being destroyed.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        watched == m_list.viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_list.itemAt(mouse->position().toPoint())) {
            m_list.clearSelection();
            // The press is consumed so the view does not act on it after the selection has been
            // cleared.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qnk::ipsec
