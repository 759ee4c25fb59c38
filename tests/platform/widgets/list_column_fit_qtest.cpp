// A flat list's column fit against the view's own: for every kind of text a cell can hold (and
// in fonts whose glyphs overhang their advance), the width the fit gives is the width
// resizeColumnToContents gives.
#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

#include "platform/widgets/list_column_fit.h"
#include "support/views_widest_item.h"

using qnk::test::FitFonts;

namespace {

// Each number is zero-padded to three digits, so 7 gives "007" and 220 gives "220". Every text
// built from one pattern over the range therefore has the same number of characters.
QStringList Numbered(const QString& pattern, int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << pattern.arg(n, 3, 10, QLatin1Char('0'));
    return texts;
}

// Sets a column with the fit and with the view's own resize; the widths must be the same.
void CompareWithTheViewsFit(QTreeWidget& list)
{
    // Every column is checked, the number column included.
    for (int column = 0; column < list.columnCount(); ++column) {
        // The view's own fit is taken first, as the reference.
        list.resizeColumnToContents(column);
        const int viewsFit = list.columnWidth(column);
        // The column is narrowed first, so it does not already hold the view's width when the
        // fit's width is set.
        list.setColumnWidth(column, 1);
        list.setColumnWidth(column, qnk::ListColumnContentsWidth(&list, column));
        // Both widths are read back from the view, so the fit must match exactly, not just to
        // within a pixel.
        QCOMPARE(list.columnWidth(column), viewsFit);
    }
}

}  // namespace

class ListColumnFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFitIsTheViewsFit_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QStringList>("cells");
        // A case gives the second column's head and its cells; the first column is always "No."
        // and holds the row numbers.
        struct Case {
            const char* name;
            const char* head;
            QStringList cells;
        };
        // The cases cover glyphs whose ink reaches past their advance, blanks at either end,
        // combining marks, line and paragraph breaks, tabs, soft hyphens, controls, empty cells,
        // no rows at all, and a head wider than its cells.
        const QList<Case> cases = {
            {"numbers", "No.", Numbered(QStringLiteral("%1"), 1, 220)},
            {"names of one advance", "Name", Numbered(QStringLiteral("Entry %1"), 1, 220)},
            {"one long name", "Name", {"Sales", "Support desk of the north-east office", "Help"}},
            {"last glyphs that overhang", "", {"ff", "Wf", "WJ", "Wj", "W/", "Wy", "W7", "Wm", "f", "ffff", "fffW"}},
            {"blanks at the end", "", {"WWWW     ", "WWWW  f", "WWWW", "WWWf "}},
            {"blanks at the start", "", {"     W", "WWW", " f"}},
            {"accented Latin", "", {"\u00dcn\u00efc\u00f6d\u00e9 \u00ff", "\u00e9\u00e9\u00e9\u00e9", "\u00c6\u00d8\u00c5"}},
            {"other scripts", "", {"\u6f22\u5b57\u30c6\u30ad\u30b9\u30c8", "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac",
                                   "\u05e9\u05dc\u05d5\u05dd", "\U0001F600 smile", "abc"}},
            {"combining marks", "", {"e\u0301e\u0301e\u0301e\u0301", "eeee"}},
            {"line breaks and tabs", "", {"short\nmuch longer second line", "tab\tin", "a\u2028b", "plain"}},
            {"soft hyphens and no-break spaces", "", {"co\u00adoperate", "a\u00a0\u00a0\u00a0b", "cooperat"}},
            {"controls", "", {QStringLiteral("\u009cvariant"), QStringLiteral("\u0001\u0002"), "x"}},
            {"empty cells", "Address", {"", "", ""}},
            {"no rows", "Address", {}},
            {"a head wider than its cells", "A head much wider than the cells", {"1", "22"}},
        };
        // Every case runs in every font FitFonts gives, and each row is named "font, case".
        for (const auto& [fontName, font] : FitFonts()) {
            for (const Case& c : cases) {
                // The head is read as UTF-8. Most cases leave it empty, so the cells alone set the
                // second column's width.
                QTest::addRow("%s, %s", fontName, c.name) << font << QString::fromUtf8(c.head) << c.cells;
            }
        }
    }

    void theFitIsTheViewsFit()
    {
        QFETCH(QFont, font);
        QFETCH(QString, head);
        QFETCH(QStringList, cells);
        QTreeWidget list;
        list.setFont(font);
        // Root decoration is turned off, so the list is flat and the first column has no indent.
        list.setRootIsDecorated(false);
        // If the last section stretched, the last column's width would follow the view instead of
        // its content.
        list.header()->setStretchLastSection(false);
        list.setHeaderLabels({QStringLiteral("No."), head});
        QList<QTreeWidgetItem*> rows;
        for (int r = 0; r < cells.size(); ++r)
            rows << new QTreeWidgetItem(QStringList{QString::number(r + 1), cells[r]});
        list.addTopLevelItems(rows);
        CompareWithTheViewsFit(list);
    }

    // The view's own options: a hidden head takes no room, decorated roots indent the first
    // column, a hidden row takes none, a check box in every row widens every row alike.
    void theViewsOptionsCount_data()
    {
        QTest::addColumn<bool>("headHidden");
        QTest::addColumn<bool>("decorated");
        QTest::addColumn<int>("hiddenRow");
        QTest::addColumn<bool>("checks");
        QTest::newRow("hidden head") << true << false << -1 << false;
        QTest::newRow("decorated roots") << false << true << -1 << false;
        QTest::newRow("the widest row hidden") << false << false << 1 << false;
        QTest::newRow("check boxes") << true << false << -1 << true;
    }

    void theViewsOptionsCount()
    {
        QFETCH(bool, headHidden);
        QFETCH(bool, decorated);
        QFETCH(int, hiddenRow);
        QFETCH(bool, checks);
        QTreeWidget list;
        list.header()->setStretchLastSection(false);
        // The first head is wider than any of the numbers, so it sets that column's width unless
        // the head is hidden.
        list.setHeaderLabels({QStringLiteral("A long head for short numbers"), QStringLiteral("Name")});
        list.setHeaderHidden(headHidden);
        list.setRootIsDecorated(decorated);
        // Row 1 is the widest in both columns, so hiding it changes both fits.
        list.addTopLevelItems({new QTreeWidgetItem(QStringList{"1", "Short"}),
                               new QTreeWidgetItem(QStringList{"22222222", "A name far longer than the others"}),
                               new QTreeWidgetItem(QStringList{"333", "Middle name"})});
        if (hiddenRow >= 0)
            list.topLevelItem(hiddenRow)->setHidden(true);
        // The checks flag sits in the loop condition, so without it no row is touched. With it,
        // every row gets a check box in the first column, and only row 1 is checked.
        for (int row = 0; checks && row < list.topLevelItemCount(); ++row)
            list.topLevelItem(row)->setCheckState(0, row == 1 ? Qt::Checked : Qt::Unchecked);
        CompareWithTheViewsFit(list);
    }
};

QTEST_MAIN(ListColumnFitTest)
#include "list_column_fit_qtest.moc"
