#pragma once
// The IPsec dialog's lists as report views: fixed numbered rows with left-aligned columns whose
// widths follow the screen's logical DPI, one row selected at a time across the whole row, and a
// click below the rows clearing the selection.
#include <QObject>
#include <QStringList>

#include "pages/network/ipsec_dialog_tables.h"

class QTreeWidget;

namespace qnk::ipsec {

// A column width given at 96 dots per inch, on a screen of dpiX logical dots per inch (truncated).
int ScaledColumnWidth(int width96, int dpiX);
// A heading: the text with every ':' removed.
QString ColumnHeading(const QString& text);

// Columns and numbered rows ("1" upwards in the first column) of the shape; the other cells empty.
void SetUpReportList(QTreeWidget& list, const IpsecListShape& shape);
// Widens each column that its heading or a cell needs more room for than its given width (a
// little slack kept for hinting); never narrows a column below its given width.
void FitColumnsToTexts(QTreeWidget& list, const IpsecListShape& shape);
// The selected row (0-based), or -1.
int SelectedRow(const QTreeWidget& list);
// Sets row's cells after the number column.
void SetRowCells(QTreeWidget& list, int row, const QStringList& cells);

// Clears the list's selection when a mouse button goes down where no row is.
class EmptyAreaDeselect : public QObject {
public:
    explicit EmptyAreaDeselect(QTreeWidget& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget& m_list;
};

}  // namespace qnk::ipsec
