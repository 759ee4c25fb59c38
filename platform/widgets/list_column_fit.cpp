#include "platform/widgets/list_column_fit.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTreeWidget>
#include <algorithm>
#include <set>
#include <vector>

namespace qnk {

namespace {

// Text whose laid-out width the font metrics give, its last glyph's overhang included:
// printable Latin-1 with one glyph per character. Line breaks, tabs, controls, soft hyphens,
// no-break spaces, combining marks and other scripts are measured by the view itself.
bool HasSimpleWidth(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool printable = (u >= 0x20 && u < 0x7F) || (u > 0xA0 && u <= 0xFF && u != 0xAD);
        if (!printable)
            return false;
    }
    return true;
}

struct Cell {
    qreal width;  // the text's laid-out width as the font metrics give it
    int row;
};

}  // namespace

int ListColumnWidestCell(const QTreeWidget* list, int column)
{
    if (!list || column < 0 || column >= list->columnCount())
        return -1;
    const QAbstractItemModel* model = list->model();
    const QFontMetricsF metrics(list->font());
    std::vector<Cell> simple;
    std::vector<int> measured;  // rows the view measures whatever their text
    qreal widestWidth = -1;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        if (item->isHidden())
            continue;
        const QString text = item->text(column);
        if (!HasSimpleWidth(text)) {
            measured.push_back(row);
            continue;
        }
        // The view lays a cell's text out with its trailing blanks; a text that ends in a glyph
        // also takes in the part of that glyph that reaches past its advance.
        qreal width = metrics.horizontalAdvance(text);
        if (!text.isEmpty() && text.back() != QLatin1Char(' '))
            width += std::max<qreal>(0, -metrics.rightBearing(text.back()));
        widestWidth = std::max(widestWidth, width);
        simple.push_back({width, row});
    }
    // The view measures one cell of each width that comes within a pixel of the widest (the
    // view's own rounding and hinting).
    std::set<qreal> widths;
    for (const Cell& cell : simple) {
        if (cell.width + 1 >= widestWidth && widths.insert(cell.width).second)
            measured.push_back(cell.row);
    }
    int widest = -1;
    for (int row : measured)
        widest = std::max(widest, list->sizeHintForIndex(model->index(row, column)).width());
    return widest;
}

int ListColumnContentsWidth(const QTreeWidget* list, int column)
{
    if (!list || column < 0 || column >= list->columnCount())
        return 0;
    const QHeaderView* header = list->header();
    const int head = header->isHidden() ? 0 : header->sectionSizeHint(column);
    const int cell = ListColumnWidestCell(list, column);
    // The view indents the first column of a tree with decorated roots; its rows are top-level.
    const int indent = column == 0 && list->rootIsDecorated() ? list->indentation() : 0;
    return std::max(cell < 0 ? -1 : cell + indent, head);
}

}  // namespace qnk
