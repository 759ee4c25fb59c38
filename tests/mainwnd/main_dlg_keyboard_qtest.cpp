// The main window driven by the keyboard alone, and what its focus tells a screen reader: Tab
// reaches the toolbar as one stop, the arrow keys move between its enabled buttons and Space or
// Enter presses the focused one, so that a user connects and downloads without a mouse; each menu
// item shows the key that runs it, and the key runs it once; after new data arrives the focus is
// on a control that is shown and looks focused, and no control that is not shown reports it.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "app/startup.h"
#include "app/window_table_state.h"
#include "model/page_types.h"
#include "platform/widgets/file_dialog.h"
#include "support/accessible_focus_reports.h"
#include "support/main_window_test.h"
#include "support/variant_masks.h"

using namespace qnk::test;

namespace {

QToolButton* ButtonOf(CQNKDlg& dlg, int commandId)
{
    return qobject_cast<QToolButton*>(ToolBarOf(dlg).widgetForAction(ToolBarOf(dlg).ActionOf(commandId)));
}

QToolButton* FocusedToolButton(CQNKDlg& dlg)
{
    auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget());
    return button && ToolBarOf(dlg).isAncestorOf(button) ? button : nullptr;
}

// What a screen reader reads for a widget.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The texts of the buttons Right walks through from the focused one until it comes back to it.
QStringList ArrowRound(CQNKDlg& dlg)
{
    QStringList round;
    QToolButton* start = FocusedToolButton(dlg);
    for (QToolButton* at = start; at && round.size() <= int(ToolbarButtonRows().size());) {
        round << at->toolTip();
        QTest::keyClick(at, Qt::Key_Right);
        at = FocusedToolButton(dlg);
        if (at == start)
            return round;
    }
    round << QStringLiteral("(left the toolbar or went round without coming back)");
    return round;
}

// The buttons enabled in the current state, in the toolbar's order.
QStringList EnabledButtonTexts()
{
    QStringList texts;
    for (const ToolbarButtonItem& row : ToolbarButtonRows()) {
        if (row.kind == TB_KIND_BUTTON && ToolbarButtonState(row.commandId) == TB_STATE_ENABLED)
            texts << row.text;
    }
    return texts;
}

// From wherever the focus is, Tab until a toolbar button has it (a bounded number of presses).
QToolButton* TabToTheToolbar(CQNKDlg& dlg)
{
    for (int press = 0; press < 200 && !FocusedToolButton(dlg); ++press) {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : &dlg;
        QTest::keyClick(from, Qt::Key_Tab);
    }
    return FocusedToolButton(dlg);
}

// Presses Right until the button of commandId has the focus; false when the round ends first.
bool ArrowTo(CQNKDlg& dlg, int commandId)
{
    for (std::size_t press = 0; press <= ToolbarButtonRows().size(); ++press) {
        QToolButton* at = FocusedToolButton(dlg);
        if (!at)
            return false;
        if (at == ButtonOf(dlg, commandId))
            return true;
        QTest::keyClick(at, Qt::Key_Right);
    }
    return false;
}

// The window as it is on screen (its backing store), not drawn again for the picture.
QImage OnScreen(QWidget& window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Empty when the tree's selected root is drawn, on screen, in the selection colour of the list that
// has the focus (for the window's state now); else what it is drawn in.
QString RootDrawnUnfocused(CQNKDlg& dlg)
{
    QTreeWidgetItem* root = dlg.Tree()->topLevelItem(0);
    if (!root || !root->isSelected())
        return QStringLiteral("the root is not selected");
    const QRect row = dlg.Tree()->visualItemRect(root);
    // Right of the text, inside what the view shows of the row.
    const int x = std::min(row.right(), dlg.Tree()->viewport()->width() - 1) - 2;
    const QPoint inRow = dlg.Tree()->viewport()->mapTo(&dlg, QPoint(x, row.center().y()));
    const QImage screen = OnScreen(dlg);
    const qreal ratio = screen.devicePixelRatio();
    const QColor shown = screen.pixelColor(QPoint(int(inRow.x() * ratio), int(inRow.y() * ratio)));
    const QPalette::ColorGroup group = dlg.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    const QColor focused = dlg.Tree()->palette().color(group, QPalette::Highlight);
    // The style shades the selection a little.
    const int off = std::max({std::abs(shown.red() - focused.red()), std::abs(shown.green() - focused.green()),
                              std::abs(shown.blue() - focused.blue())});
    if (off <= 8)
        return {};
    return QStringLiteral("the selected root is drawn %1, the selection of the focused list is %2").arg(shown.name(), focused.name());
}

enum class NewData { Download, CsvImport };

}  // namespace

class MainDlgKeyboardTest : public MainWindowTest {
    Q_OBJECT

    // The window under the mask, active, in service-man mode where the mask has it.
    CQNKDlg& OpenActive(std::uint32_t mask, bool serviceMan)
    {
        if (!StartPageCase({.variantMask = mask, .serviceMan = false}))
            qFatal("the text table could not be loaded");
        CQNKDlg& dlg = m_rig->Open();
        dlg.activateWindow();
        if (!QTest::qWaitForWindowActive(&dlg))
            qFatal("the main window did not become active");
        if (serviceMan)
            dlg.EnterServiceManMode();
        QCoreApplication::processEvents();  // the toolbar shows the buttons of the mode
        return dlg;
    }

    static void MaskRows(bool withKeys)
    {
        QTest::addColumn<std::uint32_t>("mask");
        QTest::addColumn<bool>("serviceMan");
        QTest::addColumn<int>("key");
        for (std::uint32_t mask : kCheckedVariantMasks) {
            for (bool serviceMan : {false, true}) {
                if (serviceMan && !VariantHasServiceManMode(mask))
                    continue;
                for (int key : {int(Qt::Key_Space), int(Qt::Key_Return)}) {
                    if (!withKeys && key != Qt::Key_Space)
                        continue;
                    QTest::addRow("%x%s%s", mask, serviceMan ? " service-man" : "",
                                  !withKeys ? "" : key == Qt::Key_Space ? " Space" : " Enter")
                        << mask << serviceMan << key;
                }
            }
        }
    }

private Q_SLOTS:
    // The program's font and focus look, which what the tests see on screen depends on.
    void initTestCase() { qnk::ApplyApplicationLook(*qApp); }

    // A user without a mouse: Tab to the toolbar, the arrows to Connect, a key; then the arrows to
    // Download and the key again.
    void theKeyboardAloneConnectsAndDownloads_data() { MaskRows(true); }
    void theKeyboardAloneConnectsAndDownloads()
    {
        QFETCH(std::uint32_t, mask);
        QFETCH(bool, serviceMan);
        QFETCH(int, key);
        CQNKDlg& dlg = OpenActive(mask, serviceMan);
        // The toolbar lies first in the window, so it is the first stop of its Tab order.
        QWidget* firstStop = dlg.nextInFocusChain();
        while (firstStop != &dlg && !(firstStop->isVisible() && firstStop->isEnabled() && (firstStop->focusPolicy() & Qt::TabFocus)))
            firstStop = firstStop->nextInFocusChain();
        QCOMPARE(firstStop, static_cast<QWidget*>(ToolBarOf(dlg).TabStop()));
        QToolButton* first = TabToTheToolbar(dlg);
        QVERIFY2(first, "Tab never reaches the toolbar");
        // One stop: Tab never goes from one toolbar button to another (without data the toolbar
        // may be the window's only stop).
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY2(!FocusedToolButton(dlg) || FocusedToolButton(dlg) == first, "Tab goes from one toolbar button to the next");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedToolButton(dlg), first);

        // The arrows go round the enabled buttons in their order, each read by its tip.
        QCOMPARE(ArrowRound(dlg), EnabledButtonTexts());
        QVERIFY(ArrowTo(dlg, ID_TB_CONNECT));
        QToolButton* connect = FocusedToolButton(dlg);
        QCOMPARE(AccessibleName(connect), connect->toolTip());
        QVERIFY(!connect->toolTip().isEmpty());
        // Enter presses the toolbar button, so no push button is drawn as the default.
        for (const QPushButton* button : dlg.findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() || !button->isVisible(), qPrintable(button->objectName()));

        QTest::keyClick(connect, Qt::Key(key));
        QVERIFY(Connected());
        if (m_rig->Link().HasSenseThread())
            m_rig->senseClock.waitForSleepers(1);
        // The focus stays in the toolbar, on a button that can be pressed.
        QToolButton* after = FocusedToolButton(dlg);
        QVERIFY2(after, "the focus left the toolbar with the button it was on");
        QVERIFY(after->isEnabled() && after->isVisible());
        QCOMPARE(ArrowRound(dlg), EnabledButtonTexts());

        QVERIFY(ArrowTo(dlg, ID_TB_DOWNLOAD));
        QTest::keyClick(FocusedToolButton(dlg), Qt::Key(key));
        QVERIFY(theApp.m_dwState & STATE_DEVICE_DATA);
        QVERIFY(m_rig->boxes.records().empty());
        // With the data shown the tree has the focus; the toolbar is the stop before it.
        QCOMPARE(QApplication::focusWidget(), dlg.Tree());
        QTest::keyClick(dlg.Tree(), Qt::Key_Backtab, Qt::ShiftModifier);
        QToolButton* stop = FocusedToolButton(dlg);
        QVERIFY2(stop, "Shift+Tab from the tree does not reach the toolbar");
        QVERIFY(stop->isEnabled());
        QTest::keyClick(stop, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dlg.Tree());
    }

    // Each key of the window's accelerators is shown beside its menu item and runs its command
    // once: the menu item and the key are one shortcut, never two that clash.
    void menuItemsShowTheirKeysAndEachKeyRunsItsCommandOnce_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("open") << ID_FILE_OPEN << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("save") << ID_FILE_SAVE << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("import") << ID_DIAL_IMPORT << QKeySequence(Qt::CTRL | Qt::Key_I);
        QTest::newRow("export") << ID_DIAL_EXPORT << QKeySequence(Qt::CTRL | Qt::Key_E);
        QTest::newRow("print") << ID_FILE_PRINT << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("exit") << ID_APP_EXIT << QKeySequence(Qt::ALT | Qt::Key_F4);
    }
    void menuItemsShowTheirKeysAndEachKeyRunsItsCommandOnce()
    {
        QFETCH(int, command);
        QFETCH(QKeySequence, keys);
        CQNKDlg& dlg = OpenActive(0x400, true);
        theApp.m_dwState |= STATE_CONNECTED | STATE_DEVICE_DATA;
        dlg.UpdateMenuAndToolbar();
        QAction* item = MenuItemOf(dlg, command);
        QVERIFY(item);
        QVERIFY(FileMenuOf(dlg)->actions().contains(item));
        QVERIFY(item->isEnabled());
        QCOMPARE(item->shortcut(), keys);
        // What the menu gives a screen reader as the item's key.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(FileMenuOf(dlg));
        QVERIFY(menu);
        const int index = int(FileMenuOf(dlg)->actions().indexOf(item));
        QVERIFY(menu->child(index));
        QCOMPARE(menu->child(index)->text(QAccessible::Accelerator), keys.toString());

        for (QWidget* focus : {static_cast<QWidget*>(dlg.Tree()), static_cast<QWidget*>(ButtonOf(dlg, ID_TB_DISCONNECT))}) {
            focus->setFocus(Qt::OtherFocusReason);
            std::vector<int> commands;
            qnk::DialogCore::RecordCommandsForTest(&commands);
            QTest::keyClick(focus, keys[0].key(), keys[0].keyboardModifiers());
            qnk::DialogCore::RecordCommandsForTest(nullptr);
            QCOMPARE(commands, std::vector<int>{command});
        }
    }

    // After a download and after the first CSV import, under every mask: no report of the focus
    // names a control that is not on screen, and the tree that takes the focus shows it.
    void newDataLeavesTheFocusShownWhereItIs_data()
    {
        QTest::addColumn<std::uint32_t>("mask");
        QTest::addColumn<NewData>("source");
        for (std::uint32_t mask : kCheckedVariantMasks) {
            QTest::addRow("%x download", mask) << mask << NewData::Download;
            QTest::addRow("%x CSV import", mask) << mask << NewData::CsvImport;
        }
    }
    void newDataLeavesTheFocusShownWhereItIs()
    {
        QFETCH(std::uint32_t, mask);
        QFETCH(NewData, source);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CQNKDlg& dlg = OpenActive(mask, VariantHasServiceManMode(mask));
        AccessibleFocusReports reports;
        qnk::FileDialogScript files;
        // The window a real file dialog would be: active while it is open, and still so for a
        // moment after it closed, until the desktop activates the main window again.
        QWidget fileDialog;
        fileDialog.setGeometry(dlg.frameGeometry().right() + 20, 0, 200, 100);  // beside the main window
        files.whileOpen([&fileDialog] {
            fileDialog.show();
            fileDialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fileDialog));
        });
        m_rig->ConnectAndDownload();
        QCoreApplication::processEvents();
        if (source == NewData::CsvImport) {
            const QString path = dir.filePath(QStringLiteral("lists.csv"));
            files.pushPath(path);
            m_rig->Command(ID_DIAL_EXPORT);
            QVERIFY(QFileInfo::exists(path));
            fileDialog.hide();
            dlg.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            // A user on a speed dial, in its group list.
            dlg.Tree()->setCurrentItem(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL)->child(0));
            QVERIFY(dlg.GroupList()->isVisible());
            dlg.GroupList()->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            reports.Clear();
            files.pushPath(path);
            m_rig->Command(ID_DIAL_IMPORT);
            QVERIFY(theApp.m_dwState & STATE_CSV_DATA);
            QCoreApplication::processEvents();
            // The keys go to the window's focus widget before the window is active again: the
            // tree takes them, and shows that it does.
            QCOMPARE(dlg.focusWidget(), dlg.Tree());
            const QString inactive = RootDrawnUnfocused(dlg);
            QVERIFY2(inactive.isEmpty(), qPrintable(QStringLiteral("before the window is active again: ") + inactive));
            fileDialog.hide();
            dlg.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
        }
        QCoreApplication::processEvents();
        QStringList all;
        for (const AccessibleFocusReports::Report& report : reports.Reports())
            all << report.what;
        QVERIFY2(reports.Hidden().isEmpty(), qPrintable(QStringLiteral("the focus is reported on what is not shown: ") +
                                                        reports.Hidden().join(QStringLiteral("; ")) +
                                                        QStringLiteral("\n    every report: ") + all.join(QStringLiteral("; "))));
        QVERIFY(!reports.Reports().empty());
        QCOMPARE(QApplication::focusWidget(), dlg.Tree());
        QVERIFY(dlg.Tree()->isVisible());
        const QString drawn = RootDrawnUnfocused(dlg);
        QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
        // The list that has the focus still reports the row the keys move to.
        reports.Clear();
        QTest::keyClick(dlg.Tree(), Qt::Key_Down);
        QVERIFY(dlg.Tree()->currentItem() != dlg.Tree()->topLevelItem(0));
        bool rowReported = false;
        for (const AccessibleFocusReports::Report& report : reports.Reports())
            rowReported = rowReported || report.what.endsWith(QStringLiteral("row \"%1\"").arg(dlg.Tree()->currentItem()->text(0)));
        QVERIFY2(rowReported, "Down in the focused tree reports no row");
    }
};

QTEST_MAIN(MainDlgKeyboardTest)
#include "main_dlg_keyboard_qtest.moc"
