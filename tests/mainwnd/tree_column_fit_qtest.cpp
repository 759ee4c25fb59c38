// The settings tree's column fit against the view's own measure of every item: for trees of
// several depths, with icons of several sizes or none, check boxes, decorated roots or not, in
// several fonts, and with texts the font metrics cannot measure, the width the fit gives is the
// widest size hint the view gives any item (collapsed and hidden ones included) plus its indent.
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "mainwnd/tree_column_fit.h"
#include "support/views_widest_item.h"

using qnk::test::FitFont;
using qnk::test::FitFonts;
using qnk::test::ViewsWidestItem;

namespace {

// Icons of the tree's size, two of them alike in size but not the same icon, one smaller and
// one larger than the view draws them.
QIcon Icon(int kind)
{
    static const QList<QIcon> icons = [] {
        QList<QIcon> made;
        for (const auto& [side, colour] : {std::pair{16, Qt::red}, {16, Qt::blue}, {8, Qt::green}, {24, Qt::black}}) {
            QPixmap pixmap(side, side);
            pixmap.fill(colour);
            made << QIcon(pixmap);
        }
        return made;
    }();
    return kind >= 0 && kind < icons.size() ? icons[kind] : QIcon();
}

// One item of a tree in pre-order: its depth, text, icon (-1 for none), and whether it has a
// check box, is hidden, is expanded, or is drawn in a bold font of its own.
struct Node {
    int depth;
    QString text;
    int icon = 0;
    bool check = false;
    bool hidden = false;
    bool expanded = false;
    bool bold = false;
};
using Nodes = QList<Node>;

void Build(QTreeWidget& tree, const Nodes& nodes)
{
    std::vector<QTreeWidgetItem*> path;
    for (const Node& node : nodes) {
        path.resize(static_cast<std::size_t>(node.depth));
        auto* item = path.empty() ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(path.back());
        item->setText(0, node.text);
        if (node.icon >= 0)
            item->setIcon(0, Icon(node.icon));
        if (node.check)
            item->setCheckState(0, node.text.size() % 2 ? Qt::Checked : Qt::Unchecked);
        item->setHidden(node.hidden);
        item->setExpanded(node.expanded);
        if (node.bold) {
            QFont font = tree.font();
            font.setBold(true);
            item->setFont(0, font);
        }
        path.push_back(item);
    }
}

Nodes Numbered(int depth, int first, int last, int icon)
{
    Nodes nodes;
    for (int n = first; n <= last; ++n)
        nodes << Node{depth, QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')), icon};
    return nodes;
}

// The settings tree as the window builds it: named nodes of three levels, dial numbers under
// three of them and groups with members under the fourth.
Nodes SettingsTreeShape()
{
    Nodes nodes{{0, "Machine settings", 0, false, false, true}, {1, "Paper", 1}, {1, "Fax line", 1},
                {2, "Line quality and fine adjustment", 2}, {0, "Address book", 0}};
    nodes << Numbered(1, 1, 20, 1);
    nodes << Node{0, "Fax and e-mail", 0};
    nodes << Numbered(1, 1, 220, 1);
    nodes << Node{0, "Groups", 0};
    for (int g = 1; g <= 20; ++g) {
        nodes << Node{1, QStringLiteral("G%1 GGGGGGGGGGGGGGGGG%1").arg(g), 3};
        nodes << Numbered(2, g, g + 49, 1);
    }
    return nodes;
}

// Counts the view's measures of its items (its delegate asks the style for each).
class MeasureCountingStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        if (type == CT_ItemViewItem)
            ++measures;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    mutable int measures = 0;
};

}  // namespace

class TreeColumnFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFitIsTheViewsWidestItem_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<bool>("decorated");
        QTest::addColumn<Nodes>("nodes");
        // Deeper items with shorter texts: the indent decides which is widest.
        Nodes deep;
        for (int depth = 0; depth < 6; ++depth)
            deep << Node{depth, QString(8 - depth, QLatin1Char('W')), depth % 2} << Node{depth, QStringLiteral("Wf"), depth % 2};
        const QList<std::pair<const char*, Nodes>> shapes = {
            {"the settings tree", SettingsTreeShape()},
            {"one level of numbers", Numbered(0, 1, 220, 0)},
            {"deep", deep},
            {"the widest collapsed", {{0, "Top"}, {1, "Collapsed under a collapsed parent"}, {0, "Open", 0, false, false, true}, {1, "Short"}}},
            {"the widest hidden", {{0, "Top", 0, false, false, true}, {1, "A hidden item far wider than the rest", 0, false, true}, {1, "Short"}}},
            // The smaller icon first; a text a little wider beside it is still narrower in all.
            {"icons of several sizes", {{0, "Same width", 2}, {0, "Same width", 0}, {0, "Same width", 1}, {0, "Same width", 3},
                                        {0, "Same width.", 2}, {0, "Same widtf", -1}}},
            {"icons of several sizes, deeper", {{0, "Same width", 2}, {0, "Same width", 0}, {1, "Same width", 2}, {1, "Same", 3}}},
            {"no icons", {{0, "No icon", -1, false, false, true}, {1, "No icon here either", -1}, {2, "Deeper", -1}}},
            {"check boxes on some", {{0, "Checked item", 0, true}, {0, "Unchecked item", 0, true}, {0, "Unchecked itemW", 0},
                                     {1, "Child with a check", -1, true}, {1, "Child with a checkW", -1}}},
            {"last glyphs that overhang", {{0, "ff"}, {0, "Wf"}, {0, "WJ"}, {1, "Wj"}, {1, "W/"}, {1, "Wy"}, {2, "f"}, {2, "fffW"}}},
            {"blanks at either end", {{0, "WWWW     "}, {0, "WWWW  f"}, {1, "   WW"}, {1, "WWW "}}},
            {"other scripts", {{0, "\u6f22\u5b57\u30c6\u30ad\u30b9\u30c8"}, {1, "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"},
                               {1, "\u05e9\u05dc\u05d5\u05dd"}, {2, "\U0001F600 smile"}, {2, "\u00dcn\u00efc\u00f6d\u00e9"},
                               {0, "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"}, {0, "abc"}}},
            {"line breaks, tabs and controls", {{0, "short\nmuch longer second line"}, {1, "tab\tin"}, {1, "co\u00adoperate"},
                                                {1, "a\u00a0\u00a0b"}, {2, "\u009cvariant"}, {2, "plain"}}},
            {"a font of its own", {{0, "Bold and wide", 0, false, false, false, true}, {0, "Bold and wide.", 0}}},
            {"empty texts", {{0, ""}, {1, "", -1}, {2, "", 1, true}}},
            {"no items", {}},
        };
        for (const auto& [fontName, font] : FitFonts()) {
            for (const auto& [shapeName, nodes] : shapes) {
                for (bool decorated : {true, false})
                    QTest::addRow("%s, %s, %s", fontName, shapeName, decorated ? "decorated" : "plain roots") << font << decorated << nodes;
            }
        }
    }

    void theFitIsTheViewsWidestItem()
    {
        QFETCH(QFont, font);
        QFETCH(bool, decorated);
        QFETCH(Nodes, nodes);
        QTreeWidget tree;
        tree.setFont(font);
        tree.setIconSize(QSize(16, 16));
        tree.setRootIsDecorated(decorated);
        Build(tree, nodes);
        QCOMPARE(qnk::TreeColumnWidthNeeded(&tree), ViewsWidestItem(tree));
    }

    // The settings tree is built again after every download and import: its fit asks the view
    // to measure only the few items whose texts are widest for their icon and depth, not each
    // of its 1,300 items.
    void theFitMeasuresOnlyTheWidestItems()
    {
        for (const auto& [fontName, font] : FitFonts()) {
            MeasureCountingStyle style;
            QTreeWidget tree;
            tree.setStyle(&style);
            tree.setFont(font);
            tree.setIconSize(QSize(16, 16));
            const Nodes nodes = SettingsTreeShape();
            Build(tree, nodes);
            style.measures = 0;
            const int width = qnk::TreeColumnWidthNeeded(&tree);
            // Its items show four icons: a text or two of each can be the widest.
            const int kinds = 4;
            QVERIFY2(style.measures <= 2 * kinds,
                     qPrintable(QStringLiteral("%1: %2 of %3 items measured").arg(QLatin1String(fontName)).arg(style.measures).arg(nodes.size())));
            QCOMPARE(width, ViewsWidestItem(tree));
        }
    }

    // In a slanted font a text whose last glyph reaches past its advance is wider as laid out
    // than a text whose advance is more than a pixel wider: the overhang is counted.
    void anOverhangingTextOutwidthsAWiderAdvance_data()
    {
        QTest::addColumn<QFont>("font");
        // Sizes at which the texts below hold such a pair.
        for (int pixels : {13, 15})
            QTest::addRow("sans oblique %d", pixels) << FitFont("DejaVu Sans", pixels, true, false);
        for (int pixels : {11, 17})
            QTest::addRow("serif bold italic %d", pixels) << FitFont("DejaVu Serif", pixels, true, true);
    }

    void anOverhangingTextOutwidthsAWiderAdvance()
    {
        QFETCH(QFont, font);
        const QFontMetricsF metrics(font);
        const auto laidOut = [&metrics](const QString& text) {
            return metrics.horizontalAdvance(text) - std::min<qreal>(0, metrics.rightBearing(text.back()));
        };
        // A rival whose advance is over a pixel wider and whose laid-out width is a pixel narrower.
        QString overhanging;
        QString rival;
        for (const char* ending : {"f", "ff", "Wf", "Wff", "aff"}) {
            const QString text = QString::fromLatin1(ending);
            for (const char* start : {"", "W", "Wa", "Wo", "ff"}) {
                for (const char* tail : {"i", "l", "r", "t", "j", "I", "J", "1", "!", "(", "]", "y", "v", "x", "z", "s"}) {
                    const QString other = QString::fromLatin1(start) + QString::fromLatin1(tail);
                    if (rival.isEmpty() && metrics.horizontalAdvance(other) > metrics.horizontalAdvance(text) + 1 &&
                        std::ceil(laidOut(other)) < std::ceil(laidOut(text))) {
                        overhanging = text;
                        rival = other;
                    }
                }
            }
        }
        QVERIFY2(!rival.isEmpty(), "no rival text in this font");
        QTreeWidget tree;
        tree.setFont(font);
        Build(tree, {{0, rival}, {0, overhanging}});
        QCOMPARE(qnk::TreeColumnWidthNeeded(&tree), ViewsWidestItem(tree));
    }
};

QTEST_MAIN(TreeColumnFitTest)
#include "tree_column_fit_qtest.moc"
