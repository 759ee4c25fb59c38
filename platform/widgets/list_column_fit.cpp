#include "platform/widgets/list_column_fit.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>
#include <set>
#include <tuple>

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

// Another delegate may size a cell as it likes: then the view measures every cell.
bool SizedByTheViewsDelegate(const QTreeWidget* view, int column)
{
    const QAbstractItemDelegate* delegate = view->itemDelegate();
    return delegate && delegate->metaObject() == &QStyledItemDelegate::staticMetaObject &&
           !view->itemDelegateForColumn(column);
}

}  // namespace

WidestCellFinder::WidestCellFinder(const QTreeWidget* view, int column)
    : m_view(view), m_column(column), m_metrics(view->font()), m_measureAll(!SizedByTheViewsDelegate(view, column))
{
}

// The kind of a cell the font metrics can compare with others, or -1.
int WidestCellFinder::KindOf(const QTreeWidgetItem* item)
{
    if (item->data(m_column, Qt::FontRole).isValid() || item->data(m_column, Qt::SizeHintRole).isValid())
        return -1;
    const QVariant decoration = item->data(m_column, Qt::DecorationRole);
    Kind kind{0, item->data(m_column, Qt::CheckStateRole).isValid()};
    if (decoration.isValid()) {
        if (decoration.userType() != QMetaType::QIcon)
            return -1;
        // One icon, one size: its copies share the cache key.
        const QIcon icon = decoration.value<QIcon>();
        kind.icon = icon.isNull() ? 0 : icon.cacheKey();
    }
    const auto same = [&kind](const Kind& k) { return k.icon == kind.icon && k.check == kind.check; };
    const auto found = std::find_if(m_kinds.begin(), m_kinds.end(), same);
    if (found != m_kinds.end())
        return static_cast<int>(found - m_kinds.begin());
    m_kinds.push_back(kind);
    m_kindWidest.push_back(-1);
    return static_cast<int>(m_kinds.size()) - 1;
}

int WidestCellFinder::MeasuredWidth(const QTreeWidgetItem* item, int indent) const
{
    return m_view->sizeHintForIndex(m_view->indexFromItem(item, m_column)).width() + indent;
}

// A tree holds the same numbers under many nodes: each text is laid out once.
qreal WidestCellFinder::TextWidth(const QString& text)
{
    const auto known = m_textWidths.constFind(text);
    if (known != m_textWidths.cend())
        return *known;
    // The view lays a cell's text out with its trailing blanks; a text that ends in a glyph
    // also takes in the part of that glyph that reaches past its advance.
    qreal width = m_metrics.horizontalAdvance(text);
    if (!text.isEmpty() && text.back() != QLatin1Char(' '))
        width += std::max<qreal>(0, -m_metrics.rightBearing(text.back()));
    m_textWidths.insert(text, width);
    return width;
}

void WidestCellFinder::Add(const QTreeWidgetItem* item, int indent)
{
    const QString text = item->text(m_column);
    const int kind = m_measureAll || !HasSimpleWidth(text) ? -1 : KindOf(item);
    if (kind < 0) {
        m_measuredWidest = std::max(m_measuredWidest, MeasuredWidth(item, indent));
        return;
    }
    const qreal width = TextWidth(text);
    const auto at = static_cast<std::size_t>(kind);
    m_kindWidest[at] = std::max(m_kindWidest[at], width + indent);
    m_cells.push_back({item, width, indent, kind});
}

int WidestCellFinder::Widest() const
{
    // The view measures one cell of each text width and indent that comes within a pixel of
    // the widest of its kind (the view's own rounding and hinting).
    std::set<std::tuple<int, qreal, int>> asked;
    int widest = m_measuredWidest;
    for (const Cell& cell : m_cells) {
        if (cell.text + cell.indent + 1 >= m_kindWidest[static_cast<std::size_t>(cell.kind)] &&
            asked.insert({cell.kind, cell.text, cell.indent}).second)
            widest = std::max(widest, MeasuredWidth(cell.item, cell.indent));
    }
    return widest;
}

int ListColumnWidestCell(const QTreeWidget* list, int column)
{
    if (!list || column < 0 || column >= list->columnCount())
        return -1;
    WidestCellFinder finder(list, column);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        if (!item->isHidden())
            finder.Add(item, 0);
    }
    return finder.Widest();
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
