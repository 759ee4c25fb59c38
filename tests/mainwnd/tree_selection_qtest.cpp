// The tree's selected item is what the main window shows. Whatever hides, rebuilds or deletes the
// selected item (a collapse by the mouse or a key, a download, a CSV import, a settings file
// opened, a delete), afterwards the selected item is in view and highlighted, and the dial panel,
// its buttons and the shown page are the ones that item shows when it is selected by hand. A page
// that cannot store what it holds keeps its item selected and in view, and says why.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dial/dial_csv_file.h"
#include "dial/dial_list_rules.h"
#include "mainwnd/dat_file_commands.h"
#include "mainwnd/main_layout.h"
#include "mainwnd/path_text.h"
#include "mainwnd/shown_host_page.h"
#include "mainwnd/tree_page.h"
#include "model/fax_line_page_texts.h"
#include "model/page_types.h"
#include "platform/widgets/file_dialog.h"
#include "platform/win_types.h"
#include "support/main_window_test.h"

using namespace qnk::test;

namespace {

constexpr int kLastFaxEmailNumber = 220;

struct Variant {
    const char* name;
    std::uint16_t model;
    std::uint32_t mask;
    bool serviceMan;
};
// The build's own identity in both modes, and a variant whose settings tree has a third level
// (accessibility), in service-man mode.
const Variant kVariants[] = {
    {"shipped", 0x3A51, 0x800, false},
    {"shipped, service-man", 0x3A51, 0x800, true},
    {"accessibility, service-man", 0x3A51, 0x400, true},
};

enum class Way { Expander, DoubleClick, LeftKey, MinusKey, Rebuild, Delete };
enum class File { None, Csv, Dat };
struct WayRow {
    Way way;
    const char* name;
    bool serviceManOnly;  // the command exists only in service-man mode
    // A rebuild: its command, the question it asks first (answered OK) and the file it reads.
    int command;
    const char* question;
    File file;
};
const WayRow kWays[] = {
    {Way::Expander, "collapse by the expander", false, 0, nullptr, File::None},
    {Way::DoubleClick, "collapse by a double click", false, 0, nullptr, File::None},
    {Way::LeftKey, "Left key", false, 0, nullptr, File::None},
    {Way::MinusKey, "minus key", false, 0, nullptr, File::None},
    {Way::Rebuild, "download", false, ID_TB_DOWNLOAD, "STR_MSG_USE_MACHINE_DATA", File::None},
    {Way::Rebuild, "CSV import", false, ID_DIAL_IMPORT, "STR_MSG_USE_FILE_DATA", File::Csv},
    {Way::Rebuild, "settings file opened", true, ID_FILE_OPEN, "STR_MSG_OPEN_USE_FILE_DATA", File::Dat},
    {Way::Delete, "delete", false, 0, nullptr, File::None},
};

QString Hex(int value) { return QString::number(value, 16); }

// The page of each kind of dial item: its kind, the highest number of the page, the page.
struct DialItemPage {
    int kind;
    int lastNumber;
    int pageType;
};
const DialItemPage kDialItemPages[] = {
    {DIAL_ITEM_FAVORITE, 0xFF, PAGE_TYPE_ADDRESS_BOOK},
    {DIAL_ITEM_SPEED_DIAL, kLastFaxEmailNumber, PAGE_TYPE_FAX_EMAIL},
    {DIAL_ITEM_SPEED_DIAL, 0xFF, PAGE_TYPE_SCAN_TO_SERVER},
    {DIAL_ITEM_GROUP, 0xFF, PAGE_TYPE_GROUP_DIAL},
};

// The page a selected item shows: a node's own, a dial item's that of its kind and number.
int PageTypeOf(int data)
{
    if (FindTreeRowByNodeId(data))
        return data;
    for (const DialItemPage& row : kDialItemPages) {
        if (DialItemKind(data) == row.kind && DialItemNumber(data) <= row.lastNumber)
            return row.pageType;
    }
    return PAGE_TYPE_NO_PAGE;
}

// The pages the dial panel shows in place of the page host (not the dial registration node itself).
bool IsDialPage(int pageType)
{
    return (pageType & PAGE_GROUP_MASK) == PAGE_GROUP_DIAL && (pageType & PAGE_BITS_MASK) != 0;
}

// What kind of item the window treats an item as: every node of the tree table is a kind of its
// own; a dial item's kind is what the panel can do with it.
QString KindOf(const CQNKDlg& dlg, int data)
{
    if (FindTreeRowByNodeId(data))
        return QStringLiteral("node ") + Hex(data);
    const DialListRules rules = DialListRules::ReadOnly(dlg.Dials());
    const int number = data & 0xFF;
    const int group = (data >> 8) & 0xFF;
    switch (DialItemKind(data)) {
    case DIAL_ITEM_FAVORITE:
        return rules.FindFavorite(number) ? QStringLiteral("registered slot") : QStringLiteral("free slot");
    case DIAL_ITEM_SPEED_DIAL:
        if (number > kLastFaxEmailNumber)
            return rules.FindServerDest(number) ? QStringLiteral("registered destination")
                                                : QStringLiteral("free destination");
        return rules.FindSpeedDial(number) ? QStringLiteral("registered number") : QStringLiteral("free number");
    case DIAL_ITEM_GROUP:
        if (number != 0)
            return QStringLiteral("member");
        return rules.FindGroup(group) ? QStringLiteral("group with members") : QStringLiteral("empty group");
    default:
        return QStringLiteral("other");
    }
}

std::vector<QTreeWidgetItem*> PreOrder(const QTreeWidget* tree)
{
    std::vector<QTreeWidgetItem*> items;
    std::vector<QTreeWidgetItem*> pending;
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i)
        pending.push_back(tree->topLevelItem(i));
    while (!pending.empty()) {
        QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        items.push_back(item);
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.push_back(item->child(i));
    }
    return items;
}

// Every kind of item the tree holds now, in the order of their first items.
QStringList KindsInTree(const CQNKDlg& dlg)
{
    QStringList kinds;
    for (const QTreeWidgetItem* item : PreOrder(dlg.Tree())) {
        const QString kind = KindOf(dlg, dlg.TreeItemData(item));
        if (!kinds.contains(kind))
            kinds << kind;
    }
    return kinds;
}

QTreeWidgetItem* FirstItemOfKind(const CQNKDlg& dlg, const QString& kind)
{
    for (QTreeWidgetItem* item : PreOrder(dlg.Tree())) {
        if (KindOf(dlg, dlg.TreeItemData(item)) == kind)
            return item;
    }
    return nullptr;
}

// The item and every ancestor, the item first.
std::vector<QTreeWidgetItem*> ChainUp(QTreeWidgetItem* item)
{
    std::vector<QTreeWidgetItem*> chain;
    for (; item; item = item->parent())
        chain.push_back(item);
    return chain;
}

// Everything the window shows for its selected item, a line per fact.
QStringList ViewOf(CQNKDlg& dlg)
{
    QStringList view;
    view << QStringLiteral("page type ") + Hex(theApp.m_nCurPageType)
         << QStringLiteral("last tree item ") + Hex(theApp.m_nLastTreeItem);
    const QTreeWidget* list = dlg.DialList();
    QStringList columns;
    for (int c = 0; c < list->columnCount(); ++c)
        columns << list->headerItem()->text(c);
    view << QStringLiteral("columns ") + columns.join(QLatin1Char('|'));
    QStringList rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(r)->text(c);
        rows << cells.join(QLatin1Char('|'));
    }
    view << QStringLiteral("%1 rows ").arg(rows.size()) + rows.join(QLatin1Char(';'));
    // The panel's controls: the radio frame and radios, line, caption, path, list, buttons and
    // the group list with its caption.
    for (int id = IDC_DIAL_KIND_FRAME; id <= IDC_GROUP_LIST; ++id) {
        const QWidget* control = dlg.GetDlgItem(id);
        const auto* radio = qobject_cast<const QRadioButton*>(control);
        view << QStringLiteral("control %1 shown %2 enabled %3 checked %4")
                    .arg(id)
                    .arg(control && !control->isHidden())
                    .arg(control && control->isEnabled())
                    .arg(radio && radio->isChecked());
    }
    view << QStringLiteral("path ") + qnk::WholePathText(dlg.GetDlgItemAs<QLabel>(qnk::kPathTextId));
    QString checks;
    for (int r = 0; r < dlg.GroupList()->topLevelItemCount(); ++r)
        checks += dlg.GroupList()->topLevelItem(r)->checkState(0) == Qt::Checked ? QLatin1Char('x') : QLatin1Char('.');
    view << QStringLiteral("group checks ") + checks;
    CMainItemDlg& host = dlg.PageHost();
    const CTreePage* page = ShownHostPage(host);
    view << QStringLiteral("page host shown %1").arg(!host.isHidden())
         << QStringLiteral("page %1 shown %2")
                .arg(page ? QString::fromLatin1(page->metaObject()->className()) + QLatin1Char(' ') +
                                QString::number(reinterpret_cast<quintptr>(page), 16)
                          : QStringLiteral("none"))
                .arg(page && !page->isHidden());
    return view;
}

QString Shortened(const QString& text) { return text.size() > 200 ? text.left(200) + QStringLiteral("...") : text; }

}  // namespace

class TreeSelectionTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // The collapses first reported: the node that hid the selection becomes the selection, and
    // the panel and page are that node's.
    void aCollapseThatHidesTheSelectionSelectsTheCollapsedNode_data()
    {
        QTest::addColumn<bool>("serviceMan");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("collapsed");
        QTest::addColumn<int>("rows");  // -1: no dial list, a page instead
        QTest::addColumn<bool>("newOn");
        QTest::newRow("number 002 under fax and e-mail")
            << false << (DIAL_ITEM_SPEED_DIAL + 2) << PAGE_TYPE_FAX_EMAIL << 220 << true;
        QTest::newRow("number 002 under dial registration")
            << false << (DIAL_ITEM_SPEED_DIAL + 2) << PAGE_GROUP_DIAL << -1 << false;
        QTest::newRow("group 1 under group dial") << false << (DIAL_ITEM_GROUP + 256) << PAGE_TYPE_GROUP_DIAL << 0 << false;
        QTest::newRow("member 012 under group 1")
            << false << (DIAL_ITEM_GROUP + 256 + 12) << (DIAL_ITEM_GROUP + 256) << 3 << false;
        QTest::newRow("slot 02 under the address book")
            << false << (DIAL_ITEM_FAVORITE + 2) << PAGE_TYPE_ADDRESS_BOOK << 0 << true;
        QTest::newRow("counter page under machine information")
            << false << PAGE_TYPE_COUNTER << PAGE_GROUP_INFO << -1 << false;
        QTest::newRow("machine page under machine settings")
            << true << PAGE_TYPE_MACHINE << PAGE_GROUP_SETTINGS << -1 << false;
    }
    void aCollapseThatHidesTheSelectionSelectsTheCollapsedNode()
    {
        QFETCH(bool, serviceMan);
        QFETCH(int, selected);
        QFETCH(int, collapsed);
        QFETCH(int, rows);
        QFETCH(bool, newOn);
        QVERIFY(OpenWithData(kVariants[serviceMan ? 1 : 0]));
        CQNKDlg& dlg = *m_rig->dlg;
        const std::size_t speedDials = dlg.Dials().m_vecSpeedDial.size();
        Select(selected);
        QTreeWidgetItem* node = dlg.FindTreeItem(collapsed);
        ClickExpander(node);
        QVERIFY(!node->isExpanded());
        QCOMPARE(dlg.Tree()->currentItem(), node);
        QVERIFY(node->isSelected());
        QCOMPARE(theApp.m_nCurPageType, PageTypeOf(collapsed));
        QCOMPARE(theApp.m_nLastTreeItem, collapsed);
        QCOMPARE(dlg.DialList()->isHidden(), rows < 0);
        if (rows >= 0)
            QCOMPARE(dlg.DialList()->topLevelItemCount(), rows);
        QCOMPARE(dlg.IsItemEnabled(IDC_BUTTON_NEW), newOn);
        // Edit and Delete act on the selected item, which has nothing to edit or delete itself.
        QCOMPARE(dlg.IsItemEnabled(IDC_BUTTON_EDIT), collapsed == DIAL_ITEM_GROUP + 256);
        QVERIFY(!dlg.IsItemEnabled(IDC_BUTTON_DELETE));
        dlg.GetDlgItemAs<QPushButton>(IDC_BUTTON_DELETE)->click();
        QCOMPARE(dlg.Dials().m_vecSpeedDial.size(), speedDials);
        QCOMPARE(dlg.PageHost().isHidden(), rows >= 0);
        if (const CTreePage* left = dlg.PageHost().PageOfType(selected))
            QVERIFY(left->isHidden());
        QVERIFY(m_rig->boxes.records().empty());
    }

    // The property: every kind of item, every way that hides, rebuilds or deletes it.
    void whatTheWindowShowsBelongsToTheSelectedItem_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("way");
        for (int v = 0; v < int(std::size(kVariants)); ++v) {
            for (int w = 0; w < int(std::size(kWays)); ++w) {
                if (kWays[w].serviceManOnly && !kVariants[v].serviceMan)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kVariants[v].name),
                                                                       QLatin1String(kWays[w].name))))
                    << v << w;
            }
        }
    }
    void whatTheWindowShowsBelongsToTheSelectedItem()
    {
        QFETCH(int, variant);
        QFETCH(int, way);
        QVERIFY(OpenWithData(kVariants[variant]));
        CQNKDlg& dlg = *m_rig->dlg;
        const WayRow& row = kWays[way];
        const Way how = row.way;
        QTemporaryDir dir;
        qnk::FileDialogScript files;
        const QString csvPath = dir.filePath(QStringLiteral("lists.csv"));
        const QString datPath = dir.filePath(QStringLiteral("settings.Dat"));
        if (row.file == File::Csv) {
            QByteArray bytes;
            QCOMPARE(CDialCsvFile(dlg.Dials(), theApp.m_dwVariantMask).FileBytes(bytes), QNK_OK);
            QFile file(csvPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        } else if (row.file == File::Dat) {
            QCOMPARE(WriteWindowDatFile(dlg, datPath), QNK_OK);
        }
        const QStringList kinds = KindsInTree(dlg);
        QVERIFY(kinds.size() > 10);
        int acted = 0;
        for (const QString& kind : kinds) {
            QTreeWidgetItem* item = FirstItemOfKind(dlg, kind);
            if (!item)
                continue;  // a delete took the last of them
            const int data = dlg.TreeItemData(item);
            const QString what = kind + QStringLiteral(" (") + Hex(data) + QStringLiteral("), ");
            switch (how) {
            case Way::Expander:
            case Way::DoubleClick:
                for (std::size_t up = 1; up < ChainUp(item).size(); ++up) {
                    Select(data);
                    QTreeWidgetItem* ancestor = ChainUp(dlg.FindTreeItem(data))[up];
                    const int ancestorData = dlg.TreeItemData(ancestor);
                    if (how == Way::Expander)
                        ClickExpander(ancestor);
                    else
                        DoubleClick(ancestor);
                    QVERIFY(!dlg.FindTreeItem(ancestorData)->isExpanded());
                    VerifyShowsSelectedItem(what + QStringLiteral("ancestor ") + Hex(ancestorData) + QStringLiteral(" collapsed"));
                    ++acted;
                }
                break;
            case Way::LeftKey:
                // Left closes the selected node, else climbs to its parent, until the top node
                // is closed.
                Select(data);
                for (int press = 1; press <= 8; ++press) {
                    const QTreeWidgetItem* before = dlg.Tree()->currentItem();
                    const bool wasExpanded = before && before->isExpanded();
                    QTest::keyClick(dlg.Tree(), Qt::Key_Left);
                    const QTreeWidgetItem* after = dlg.Tree()->currentItem();
                    if (after == before && after && after->isExpanded() == wasExpanded)
                        break;
                    VerifyShowsSelectedItem(what + QStringLiteral("Left pressed %1 times").arg(press));
                    ++acted;
                }
                break;
            case Way::MinusKey:
                for (std::size_t up = 0; up < ChainUp(item).size(); ++up) {
                    Select(data);
                    dlg.Tree()->setCurrentItem(ChainUp(dlg.FindTreeItem(data))[up]);
                    QTest::keyClick(dlg.Tree(), Qt::Key_Minus);
                    VerifyShowsSelectedItem(what + QStringLiteral("minus on the item %1 up").arg(up));
                    ++acted;
                }
                break;
            case Way::Rebuild:
                Select(data);
                m_rig->boxes.pushAnswer(IDOK);
                if (row.file != File::None)
                    files.pushPath(row.file == File::Csv ? csvPath : datPath);
                m_rig->Command(row.command);
                QVERIFY(m_rig->ShowedText(row.question));
                VerifyShowsSelectedItem(what + QLatin1String(row.name));
                ++acted;
                break;
            case Way::Delete:
                Select(data);
                if (!dlg.IsItemEnabled(IDC_BUTTON_DELETE))
                    break;
                dlg.GetDlgItemAs<QPushButton>(IDC_BUTTON_DELETE)->click();
                VerifyShowsSelectedItem(what + QStringLiteral("deleted"));
                ++acted;
                break;
            }
            if (QTest::currentTestFailed())
                return;
            // Only the question the command asks: nothing refused or failed.
            for (const QString& text : m_rig->BoxTexts())
                QVERIFY2(row.question && text == StringByKey(QLatin1String(row.question)), qPrintable(what + text));
            m_rig->boxes.clear();
        }
        QVERIFY(acted >= 4);
    }

    // A page that cannot store what it holds: a collapse that would leave it is refused, the
    // collapsed node opens again, the page stays with its item selected, and the page's message
    // is shown once.
    void aCollapseLeavingAPageThatCannotStoreIsUndone()
    {
        QVERIFY(OpenWithData(kVariants[1]));
        CQNKDlg& dlg = *m_rig->dlg;
        Select(PAGE_TYPE_AUTO_REDIAL);
        CTreePage* page = dlg.PageHost().PageOfType(PAGE_TYPE_AUTO_REDIAL);
        QVERIFY(page && page == ShownHostPage(dlg.PageHost()));
        page->SetDlgItemText(IDC_ARS_INTERVAL, QString());
        QTreeWidgetItem* item = dlg.FindTreeItem(PAGE_TYPE_AUTO_REDIAL);
        const std::vector<QTreeWidgetItem*> chain = ChainUp(item);
        QCOMPARE(chain.size(), std::size_t(3));
        for (std::size_t up = 1; up < chain.size(); ++up) {
            const QString what = QStringLiteral("ancestor ") + Hex(dlg.TreeItemData(chain[up]));
            ClickExpander(chain[up]);
            QTRY_COMPARE(int(m_rig->boxes.records().size()), 1);
            QCOMPARE(m_rig->boxes.records()[0].text, StringByKey(QStringLiteral("STR_MSG_INVALID_RANGE_VALUE")));
            QVERIFY2(chain[up]->isExpanded(), qPrintable(what));
            QCOMPARE(dlg.Tree()->currentItem(), item);
            QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_AUTO_REDIAL);
            QCOMPARE(ShownHostPage(dlg.PageHost()), page);
            QVERIFY(!page->isHidden());
            VerifySelectedItemInView(what);
            QCoreApplication::processEvents();
            QCOMPARE(int(m_rig->boxes.records().size()), 1);
            m_rig->boxes.clear();
        }
    }

private:
    // The window on the variant with the simulated device's data downloaded, in service-man
    // mode when the variant says so.
    // False when its texts could not be loaded.
    bool OpenWithData(const Variant& variant)
    {
        m_rig.reset();
        ResetProgramState();
        theApp.SetIdentityForTest(variant.model, variant.mask);
        if (!(variant.mask == 0x800 ? LoadShippedTable() : LoadEnglishTable()))
            return false;
        m_rig = std::make_unique<MainWindowRig>();
        CQNKDlg& dlg = m_rig->Open();
        m_rig->ConnectAndDownload();
        if (variant.serviceMan)
            dlg.EnterServiceManMode();
        m_rig->boxes.clear();
        return true;
    }

    // Selects the item by hand with every node above it open.
    void Select(int data)
    {
        QTreeWidgetItem* item = m_rig->dlg->FindTreeItem(data);
        QVERIFY2(item, qPrintable(Hex(data)));
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        m_rig->dlg->Tree()->setCurrentItem(item);
        QCOMPARE(m_rig->dlg->Tree()->currentItem(), item);
    }

    void ClickExpander(QTreeWidgetItem* item)
    {
        QTreeWidget* tree = m_rig->dlg->Tree();
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        QVERIFY(rect.isValid());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() - tree->indentation() / 2, rect.center().y()));
    }

    void DoubleClick(QTreeWidgetItem* item)
    {
        QTreeWidget* tree = m_rig->dlg->Tree();
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        QVERIFY(rect.isValid());
        // As the window system delivers a double click: a click, then the second press as a
        // double click, and its release.
        const QPoint at(rect.left() + 4, rect.center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    }

    // Once what the window deferred has run: the selected item is in view and highlighted, and
    // the window shows what it shows when that item is selected by hand.
    void VerifyShowsSelectedItem(const QString& what)
    {
        QCoreApplication::processEvents();
        VerifySelectedItemInView(what);
        if (QTest::currentTestFailed())
            return;
        CQNKDlg& dlg = *m_rig->dlg;
        QTreeWidget* tree = dlg.Tree();
        const int data = dlg.TreeItemData(tree->currentItem());
        const QString at = what + QStringLiteral(", selected ") + Hex(data) + QStringLiteral(": ");
        QVERIFY2(theApp.m_nLastTreeItem == data, qPrintable(at + Hex(theApp.m_nLastTreeItem)));
        QVERIFY2(theApp.m_nCurPageType == PageTypeOf(data), qPrintable(at + Hex(theApp.m_nCurPageType)));
        const bool dialPage = IsDialPage(PageTypeOf(data));
        QVERIFY2(dlg.PageHost().isHidden() == dialPage, qPrintable(at + QStringLiteral("page host")));

        const QStringList shown = ViewOf(dlg);
        // The same item selected by hand, coming from an item of another page.
        const int away = PageTypeOf(data) == PAGE_GROUP_INFO ? PAGE_GROUP_DIAL : PAGE_GROUP_INFO;
        tree->setCurrentItem(dlg.FindTreeItem(away));
        tree->setCurrentItem(dlg.FindTreeItem(data));
        const QStringList fresh = ViewOf(dlg);
        QCOMPARE(shown.size(), fresh.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i] == fresh[i],
                     qPrintable(at + Shortened(shown[i]) + QStringLiteral(" instead of ") + Shortened(fresh[i])));
    }

    // Something is selected, it is highlighted alone, and every node above it is open.
    void VerifySelectedItemInView(const QString& what)
    {
        QTreeWidget* tree = m_rig->dlg->Tree();
        const QTreeWidgetItem* current = tree->currentItem();
        QVERIFY2(current, qPrintable(what + QStringLiteral(": nothing selected")));
        QVERIFY2(current->isSelected() && tree->selectedItems().size() == 1,
                 qPrintable(what + QStringLiteral(": the selected item is not highlighted")));
        for (const QTreeWidgetItem* up = current->parent(); up; up = up->parent())
            QVERIFY2(up->isExpanded(), qPrintable(what + QStringLiteral(": the selected item is hidden")));
    }
};

QTEST_MAIN(TreeSelectionTest)
#include "tree_selection_qtest.moc"
