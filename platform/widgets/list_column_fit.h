#pragma once
// The width a column needs, found without asking the style for every cell: one font-metrics pass
// over the cells finds the few whose text can be the widest, and only those are measured as the
// view measures them. A list of hundreds of rows is filled again after every download and at
// every click in the tree, and the settings tree of some 1,300 items is built again after every
// download and import.
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace qnk {

// Collects a column's cells and gives the widest one's size hint as the view's own delegate
// gives it, each cell with the indent it is drawn at. Cells alike but for their text (the same
// icon, a check box or none, the view's font) are compared by the widths of their texts; a cell
// the font metrics cannot measure (a font or size of its own, other scripts, line breaks) is
// always measured by the view.
class WidestCellFinder {
public:
    WidestCellFinder(const QTreeWidget* view, int column);
    void Add(const QTreeWidgetItem* item, int indent);
    // The widest size hint plus its indent; -1 when no cell was added.
    int Widest() const;

private:
    struct Kind {
        qint64 icon;  // the icon's cache key; 0 when the cell shows none
        bool check;
    };
    struct Cell {
        const QTreeWidgetItem* item;
        qreal text;  // the text's laid-out width as the font metrics give it
        int indent;
        int kind;
    };
    int KindOf(const QTreeWidgetItem* item);
    qreal TextWidth(const QString& text);
    int MeasuredWidth(const QTreeWidgetItem* item, int indent) const;

    const QTreeWidget* m_view;
    int m_column;
    QFontMetricsF m_metrics;
    bool m_measureAll;
    std::vector<Kind> m_kinds;
    std::vector<qreal> m_kindWidest;  // per kind: the widest text width plus indent
    std::vector<Cell> m_cells;
    QHash<QString, qreal> m_textWidths;
    int m_measuredWidest = -1;
};

// The widest size hint of the column's shown cells; -1 when no row is shown.
int ListColumnWidestCell(const QTreeWidget* list, int column);
// The width QTreeView::resizeColumnToContents gives the column: its widest cell (indented
// when the roots are decorated) or its head, whichever is wider.
int ListColumnContentsWidth(const QTreeWidget* list, int column);

}  // namespace qnk
