#pragma once
// The width a tree's column needs as the view itself measures it: its size hint for every item,
// at every depth, shown or not, plus the item's indent. The reference the column fits are held
// to, and the fonts they are held to it in.
#include <QFont>
#include <QList>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

namespace qnk::test {

inline QFont FitFont(const char* family, int pixels, bool italic, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setItalic(italic);
    f.setBold(bold);
    return f;
}

// The fonts the fits are checked in: the program's, slanted ones whose last glyph reaches past
// its advance, a bold large one and a fixed-pitch one.
inline QList<std::pair<const char*, QFont>> FitFonts()
{
    return {{"sans", FitFont("DejaVu Sans", 11, false, false)},
            {"sans oblique", FitFont("DejaVu Sans", 11, true, false)},
            {"serif bold italic", FitFont("DejaVu Serif", 17, true, true)},
            {"mono", FitFont("DejaVu Sans Mono", 13, false, false)}};
}

inline int ViewsWidestUnder(const QTreeWidget& tree, const QModelIndex& parent, int depth)
{
    const QAbstractItemModel* model = tree.model();
    const int indent = tree.indentation() * (depth + (tree.rootIsDecorated() ? 1 : 0));
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        widest = std::max(widest, tree.sizeHintForIndex(index).width() + indent);
        if (model->hasChildren(index))
            widest = std::max(widest, ViewsWidestUnder(tree, index, depth + 1));
    }
    return widest;
}

inline int ViewsWidestItem(const QTreeWidget& tree) { return ViewsWidestUnder(tree, QModelIndex(), 0); }

}  // namespace qnk::test
