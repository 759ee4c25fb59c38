// The main window on real widgets, offscreen: what its set-up builds, which menu items and
// toolbar buttons exist and are enabled in each state, variant and mode, the selection rules of
// the tree, the routing of Enter, Esc, Tab, right clicks and accelerators, and what a change of
// font, style, palette or screen resolution does to the columns, the buttons and the minimum size.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPalette>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "app/window_table_state.h"
#include "support/main_window_test.h"
#include "mainwnd/tree_page.h"
#include "model/page_types.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/posted_message.h"
#include "platform/printers.h"
#include "platform/win_types.h"
#include "support/readability.h"

using namespace qnk::test;

namespace {

// E, D and H are the values ToolbarShape writes for each toolbar row, so the expected lists in
// menuAndToolbarFollowStateAndMode_data can be written in them and compared with the widgets
// directly.
constexpr int E = TB_STATE_ENABLED;
constexpr int D = TB_STATE_DISABLED;
constexpr int H = TB_STATE_HIDDEN;
// SHOWN equals E because ToolbarShape records a visible separator by its action's enabled flag,
// which is set here; the separate name only marks the separator columns in the expected lists.
constexpr int SHOWN = TB_STATE_ENABLED;  // a separator that is shown

// A machine page that refuses every value: leaving it must be refused too.
class RefusingPage : public CTreePage {
public:
    // The edit gets kEditId through SetCtrlId, so the failing control that ValidateSettings
    // reports is a real control on this page; its text is never read, because every value is
    // refused.
    RefusingPage()
    {
        m_edit = new QLineEdit(this);
        m_edit->setGeometry(10, 10, 100, 22);
        qnk::SetCtrlId(m_edit, kEditId);
        m_edit->setText(QStringLiteral("999"));
    }
    // Refuses on every call: it names the edit as the failing control, counts the call and returns
    // E_INVALID_RANGE_VALUE, whose message text the test then expects in the box.
    QnkResult ValidateSettings() override
    {
        m_nFailCtrlId = kEditId;
        ++validations;
        return E_INVALID_RANGE_VALUE;
    }
    static constexpr int kEditId = 1200;
    // The count is static and so shared by all instances; the test sets it to zero before
    // registering the factory, then expects exactly one validation per refused click.
    static inline int validations = 0;
    QLineEdit* m_edit;
};

// Returns whatever FindTreeItem gives, including null for a node the variant or mode does not
// build; the callers check for null where a node may be missing.
QTreeWidgetItem* ItemOf(CQNKDlg& dlg, int data)
{
    return dlg.FindTreeItem(data);
}

// Selects the fax and e-mail node (a dial page shows the dial panel) and enables the controls the
// dial panel's own code would enable.
void ShowDialPanel(CQNKDlg& dlg)
{
    // Setting the current item runs the window's selection handling, and the comparison checks
    // that the handling recorded the new page type.
    dlg.Tree()->setCurrentItem(dlg.FindTreeItem(0x1000004));
    QCOMPARE(theApp.m_nCurPageType, 0x1000004);
    // isHidden is checked rather than isVisible, so the check holds whether or not the window
    // itself is shown yet.
    for (int id : {IDC_RADIO_FAX_EMAIL, IDC_RADIO_SCAN_TO_SERVER, IDC_BUTTON_NEW, IDC_BUTTON_EDIT, IDC_BUTTON_DELETE}) {
        QVERIFY(!dlg.GetDlgItem(id)->isHidden());
        dlg.GetDlgItem(id)->setEnabled(true);
    }
    // With a dial page selected, the panel takes the place of the page host, so the host must be
    // hidden.
    QVERIFY(dlg.PageHost().isHidden());
}

// With device data present, the window active and a dial page selected (key routing needs focus).
void ActivateOnDialPage(CQNKDlg& dlg)
{
    // The state is assigned rather than or-ed, which drops any connected or service-man bits an
    // earlier step left. The tree is rebuilt before ShowDialPanel looks up its node.
    theApp.m_dwState = STATE_DEVICE_DATA;
    dlg.RebuildTree();
    dlg.UpdateControlVisibility();
    // Key clicks reach a focus widget only in an active window, so the function waits for
    // activation before the caller sends any keys.
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    ShowDialPanel(dlg);
}

// The states of the toolbar rows as the widgets show them (separators: shown or hidden).
QList<int> ToolbarShape(CMyToolBar& bar)
{
    // One entry per row action, in the bar's row order; being hidden wins, so a hidden button
    // counts as H whatever its enabled flag says.
    QList<int> shape;
    for (QAction* a : bar.RowActions()) {
        if (!a->isVisible())
            shape.push_back(H);
        else
            shape.push_back(a->isEnabled() ? E : D);
    }
    return shape;
}

// A snapshot taken by FiguresOf, so the figures from before and after a font, palette or style
// change can be compared.
struct ColumnFigures {
    // leftWidth is the column the tree fills (checked against the tree's width), labelWidth the
    // list caption's width, and minWidth the total, which the set-up case checks as leftWidth +
    // rightWidth + middleWidth + 20.
    int leftWidth;
    int labelWidth;
    int minWidth;
    int minimumWidth;  // the window's own limit
};

ColumnFigures FiguresOf(const CQNKDlg& dlg)
{
    // The values are copied out, so later layout passes do not change a snapshot that was already
    // taken.
    return {dlg.Columns().leftWidth, dlg.Columns().labelWidth, dlg.Columns().minWidth, dlg.minimumWidth()};
}

// The panel buttons' images as the window builds them: a marker the test puts on every button
// is gone once the window has built them again.
class ButtonImageMarker {
public:
    // Each panel button found gets the same 4x4 magenta icon, so all of them share the marker's
    // cacheKey, which is what BuiltAgain compares against.
    explicit ButtonImageMarker(CQNKDlg& dlg) : m_dlg(dlg)
    {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::magenta);
        m_marker = QIcon(pixmap);
        for (QPushButton* button : Buttons())
            button->setIcon(m_marker);
    }
    // True only when all three buttons exist and each has a non-null icon whose cacheKey differs
    // from the marker's. A button still carrying the marker, a button without an icon, or a
    // missing button makes it false; right after construction it is false.
    bool BuiltAgain() const
    {
        const std::vector<QPushButton*> buttons = Buttons();
        return buttons.size() == 3 && std::all_of(buttons.begin(), buttons.end(), [this](const QPushButton* b) {
                   return !b->icon().isNull() && b->icon().cacheKey() != m_marker.cacheKey();
               });
    }

private:
    // The buttons are looked up again on each call rather than kept, so the check sees whatever
    // buttons the window holds at that moment. An id that gives no QPushButton is skipped, which
    // leaves the count below three.
    std::vector<QPushButton*> Buttons() const
    {
        std::vector<QPushButton*> buttons;
        for (int id : {IDC_BUTTON_NEW, IDC_BUTTON_EDIT, IDC_BUTTON_DELETE}) {
            if (auto* button = m_dlg.GetDlgItemAs<QPushButton>(id))
                buttons.push_back(button);
        }
        return buttons;
    }

    // Held by reference: a marker must not outlive the window it was made for.
    CQNKDlg& m_dlg;
    QIcon m_marker;
};

// pixelSize() is -1 for a font set in points, so the max gives at least 10 before doubling: a
// 13-pixel font becomes 26 pixels, and a font sized in points becomes 20 pixels.
QFont Enlarged(const QFont& font)
{
    QFont big = font;
    big.setPixelSize(std::max(font.pixelSize(), 10) * 2);
    return big;
}

}  // namespace

// Each case opens its own window through m_rig. EndCase clears the printer and resolution
// overrides that some cases install, so they do not carry into later cases.
class MainDlgTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:

    void setUpWithoutDataShowsAnEmptyWindow()
    {
        CQNKDlg& dlg = m_rig->Open();
        QVERIFY2(m_rig->boxes.records().empty(), "set-up showed a message box");
        // Every control of the layout and the toolbar were made: the first layout ran (below).
        QVERIFY(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT));
        QCOMPARE(dlg.windowTitle(), StringByKey(QStringLiteral("STR_CAPTION")));
        QVERIFY(!dlg.windowIcon().isNull());
        // No data: no tree, no dial panel, and the page host fills the area below the toolbar.
        QCOMPARE(dlg.Tree()->topLevelItemCount(), 0);
        // Each id in the range is checked on its own, and the failure message names the id that is
        // still shown.
        for (int id = 301; id <= 313; ++id)
            QVERIFY2(dlg.GetDlgItem(id)->isHidden(), qPrintable(QString::number(id)));
        QVERIFY(!dlg.PageHost().isHidden());
        const QRect client = dlg.ClientRect();
        const QRect bar = ToolBarOf(dlg).geometry();
        // Worked example: with the bar's bottom row at 49 and a client rect of 0..599, the host's
        // top is 49 + 1 + 1 + 2 = 53 and its height is 600 - 2 - 53 = 545. Its last row is then
        // 597, two pixels above the client's bottom, with 5 pixels of margin on each side.
        QCOMPARE(dlg.PageHost().geometry(),
                 QRect(5, bar.bottom() + 1 + 1 + 2, client.width() - 10, client.bottom() + 1 - 2 - (bar.bottom() + 4)));
        // The toolbar's lines lie just above and below it.
        QCOMPARE(dlg.GetDlgItem(315)->geometry(), QRect(0, client.top(), client.width(), 1));
        QCOMPARE(dlg.GetDlgItem(314)->geometry(), QRect(0, bar.bottom() + 1, client.width(), 1));
        QCOMPARE(ToolBarOf(dlg).iconSize(), QSize(42, 42));
        QCOMPARE(ToolBarOf(dlg).toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(ToolBarOf(dlg).ActionOf(ID_TB_CONNECT)->toolTip(), StringByKey(QStringLiteral("STR_TB_CONNECT")));
        // Columns and the minimum width.
        QCOMPARE(dlg.Columns().minWidth, dlg.Columns().leftWidth + dlg.Columns().rightWidth + dlg.Columns().middleWidth + 20);
        QVERIFY(dlg.width() >= dlg.Columns().minWidth);
        QCOMPARE(dlg.minimumHeight(), 400);  // 96 dpi offscreen
        // The data folder of the model exists, with the default file names in it.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/TARVO_P1/RN-QT52");
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(dlg.DatPath(), folder + QStringLiteral("/NewFile.Dat"));
        QCOMPARE(dlg.CsvPath(), folder + QStringLiteral("/NewFile.csv"));
        QCOMPARE(dlg.DatName(), QStringLiteral("NewFile.Dat"));
        // The dial panel's start state.
        QVERIFY(dlg.IsDlgButtonChecked(IDC_RADIO_FAX_EMAIL));
        QCOMPARE(dlg.GroupList()->topLevelItemCount(), 20);
        QCOMPARE(dlg.GroupList()->currentItem(), dlg.GroupList()->topLevelItem(0));
        QCOMPARE(dlg.SyncingGroupList(), false);
        // Panel buttons: caption from the table, image, wide enough for the caption.
        auto* newButton = dlg.GetDlgItemAs<QPushButton>(IDC_BUTTON_NEW);
        QCOMPARE(newButton->text(), StringByKey(QStringLiteral("STR_DR_BTN_NEW_REGSTRATION")));
        QVERIFY(!newButton->icon().isNull());
        // A push button's sizeHint covers its caption and icon, so a width at least that large
        // means the caption is not cut.
        QVERIFY(newButton->width() >= newButton->sizeHint().width());
    }

    void menuAndToolbarFollowStateAndMode_data()
    {
        // state is assigned to m_dwState as it is; fileKeys lists the File menu's text keys in
        // order, with "-" for each separator; enabledKeys lists the items that must be enabled;
        // toolbar is the expected ToolbarShape.
        QTest::addColumn<uint>("state");
        QTest::addColumn<QStringList>("fileKeys");
        QTest::addColumn<QStringList>("enabledKeys");
        QTest::addColumn<QList<int>>("toolbar");
        const QStringList normal = {"STR_MENU_DIAL_IMPORT", "STR_MENU_DIAL_EXPORT", "-", "STR_MENU_PRINT", "-",
                                    "STR_MENU_EXIT"};
        // The service list puts the four service-man items before the six normal ones, giving ten
        // entries; these counts of 10 and 6 are what serviceManItemsComeAndGoWithTheMode checks.
        const QStringList service = QStringList{"STR_MENU_SM_OPEN", "STR_MENU_SM_SAVE", "STR_MENU_SM_SAVE_AS", "-"} + normal;
        const QStringList always = {"STR_MENU_DIAL_IMPORT", "STR_MENU_EXIT"};
        const QStringList withData = always + QStringList{"STR_MENU_DIAL_EXPORT", "STR_MENU_PRINT"};
        //                                   Conn Disc sep  Upl  Down sep  Open Save sep  Sys
        QTest::newRow("nothing") << uint(0) << normal << always << QList<int>{E, D, SHOWN, D, D, H, H, H, H, H};
        QTest::newRow("connected") << uint(STATE_CONNECTED) << normal << always
                                   << QList<int>{D, E, SHOWN, D, E, H, H, H, H, H};
        QTest::newRow("connected, device data") << uint(STATE_CONNECTED | STATE_DEVICE_DATA) << normal << withData
                                                << QList<int>{D, E, SHOWN, E, E, H, H, H, H, H};
        QTest::newRow("device data, link gone") << uint(STATE_DEVICE_DATA) << normal << withData
                                                << QList<int>{E, D, SHOWN, D, D, H, H, H, H, H};
        // Service-man mode without data: of the four service-man items only Open is enabled, and
        // the toolbar shows its second separator, Open enabled, Save disabled, the third separator
        // and Sys enabled.
        QTest::newRow("service man") << uint(STATE_SERVICE_MAN) << service
                                     << always + QStringList{"STR_MENU_SM_OPEN"}
                                     << QList<int>{E, D, SHOWN, D, D, SHOWN, E, D, SHOWN, E};
        QTest::newRow("service man, settings file")
            << uint(STATE_SERVICE_MAN | STATE_DAT_DATA) << service
            << withData + QStringList{"STR_MENU_SM_OPEN", "STR_MENU_SM_SAVE", "STR_MENU_SM_SAVE_AS"}
            << QList<int>{E, D, SHOWN, D, D, SHOWN, E, E, SHOWN, E};
        QTest::newRow("service man, connected, csv")
            << uint(STATE_SERVICE_MAN | STATE_CONNECTED | STATE_CSV_DATA) << service
            << withData + QStringList{"STR_MENU_SM_OPEN", "STR_MENU_SM_SAVE", "STR_MENU_SM_SAVE_AS"}
            << QList<int>{D, E, SHOWN, E, E, SHOWN, E, E, SHOWN, E};
    }

    // The state is set directly and only UpdateMenuAndToolbar is called, so the case tests just
    // the mapping from state to widgets, with no command path involved.
    void menuAndToolbarFollowStateAndMode()
    {
        QFETCH(uint, state);
        QFETCH(QStringList, fileKeys);
        QFETCH(QStringList, enabledKeys);
        QFETCH(QList<int>, toolbar);
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = state;
        dlg.UpdateMenuAndToolbar();

        QStringList expected;
        // Separators stay "-", the form in which MenuShape reports them; every other key is looked
        // up in the loaded text table.
        for (const QString& key : fileKeys)
            expected << (key == QLatin1String("-") ? key : StringByKey(key));
        QCOMPARE(MenuShape(FileMenuOf(dlg)), expected);
        // Rows without an action, rows with command 0, and rows whose action is outside the File
        // menu are skipped. For each remaining row, both the widget's enabled flag and the table
        // row's enableState must agree with enabledKeys.
        for (const MenuTableItem& row : MenuTableRows()) {
            QAction* action = MenuItemOf(dlg, row.commandId);
            if (!action || row.commandId == 0 || !FileMenuOf(dlg)->actions().contains(action))
                continue;
            const bool wantEnabled = enabledKeys.contains(QString::fromLatin1(row.textKey));
            QVERIFY2(action->isEnabled() == wantEnabled, row.textKey);
            QCOMPARE(row.enableState, wantEnabled ? MENU_FLAG_ENABLED : MENU_FLAG_GRAYED);
        }
        QCOMPARE(MenuShape(HelpMenuOf(dlg)), (QStringList{StringByKey(QStringLiteral("STR_MENU_HELP_TOPICS")),
                                                         QStringLiteral("-"), StringByKey(QStringLiteral("STR_MENU_ABOUT"))}));
        QCOMPARE(ToolbarShape(ToolBarOf(dlg)), toolbar);
        // The widgets agree with the table rules.
        const std::vector<int> rule = ToolbarRowStates();
        QCOMPARE(ToolbarShape(ToolBarOf(dlg)), QList<int>(rule.begin(), rule.end()));
    }

    // Every button the state shows lies in the bar itself, never in its overflow menu, at the
    // window's start size and at its minimum size.
    void everyShownToolbarButtonFitsTheBar_data()
    {
        QTest::addColumn<uint>("state");
        QTest::addColumn<bool>("minimumSize");
        const uint service = STATE_SERVICE_MAN;
        const uint data = STATE_CONNECTED | STATE_DEVICE_DATA;
        for (const bool minimum : {false, true}) {
            const char* size = minimum ? ", minimum size" : ", start size";
            QTest::addRow("normal%s", size) << uint(0) << minimum;
            QTest::addRow("connected with data%s", size) << data << minimum;
            QTest::addRow("service man%s", size) << service << minimum;
            QTest::addRow("service man, connected with data%s", size) << (service | data) << minimum;
        }
    }
    void everyShownToolbarButtonFitsTheBar()
    {
        QFETCH(uint, state);
        QFETCH(bool, minimumSize);
        // The variant mask is set before Open, so the window is built under that variant.
        theApp.m_dwVariantMask = 0x400;
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = state;
        dlg.UpdateMenuAndToolbar();
        // The smallest size the window allows; processEvents lets the bar lay out its buttons at
        // the new width before they are measured.
        if (minimumSize)
            dlg.resize(dlg.minimumSize());
        QCoreApplication::processEvents();
        CMyToolBar& bar = ToolBarOf(dlg);
        int shownButtons = 0;
        for (const ToolbarButtonItem& row : ToolbarButtonRows()) {
            // Separators and hidden buttons are skipped. Each shown button must be a visible
            // widget lying wholly inside bar.rect(); its geometry() is in the bar's own
            // coordinates, so the two are comparable.
            if (row.kind != TB_KIND_BUTTON || bar.ButtonState(row.commandId) == H)
                continue;
            ++shownButtons;
            QWidget* button = bar.widgetForAction(bar.ActionOf(row.commandId));
            QVERIFY2(button && button->isVisible(), row.textKey);
            QVERIFY2(bar.rect().contains(button->geometry()), row.textKey);
            QCOMPARE(bar.ActionOf(row.commandId)->toolTip(), row.text);
        }
        // Connect, Disconnect, Upload and Download are all rows that are not hidden in each of
        // these states, so the total of at least four keeps the loop from passing when it saw no
        // buttons at all.
        QVERIFY(shownButtons >= 4);
        // QToolBar shows this extension button only when some of its actions do not fit in the
        // bar.
        const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY2(!overflow || !overflow->isVisible(), "the toolbar put buttons into its overflow menu");
        // The state is written in hex, so state 0 at the start size gives toolbar_0_start.png; the
        // case fails if the picture cannot be saved.
        const QString name = QStringLiteral("toolbar_%1_%2.png")
                                 .arg(state, 0, 16)
                                 .arg(minimumSize ? QStringLiteral("min") : QStringLiteral("start"));
        QVERIFY(dlg.grab().save(QStringLiteral(QNK_BINARY_DIR "/") + name));
    }

    void serviceManItemsComeAndGoWithTheMode()
    {
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = STATE_SERVICE_MAN;
        dlg.UpdateMenuAndToolbar();
        dlg.UpdateMenuAndToolbar();  // a second pass inserts nothing twice
        // Two updates in service-man mode must leave ten entries, the four service-man rows plus
        // the six normal ones; clearing the state must take the four out again.
        QCOMPARE(MenuShape(FileMenuOf(dlg)).size(), 10);
        theApp.m_dwState = 0;
        dlg.UpdateMenuAndToolbar();
        QCOMPARE(MenuShape(FileMenuOf(dlg)).size(), 6);
        // After leaving the mode, a table row is marked absent exactly when it is a
        // service-man-only row, and present otherwise.
        for (const MenuTableItem& row : MenuTableRows())
            QCOMPARE(row.presence, (row.stateMask & MENU_SERVICE_MAN_ONLY) ? MENU_ABSENT : MENU_PRESENT);
    }

    void treeShowsTheNodesOfVariantAndMode()
    {
        // The build's variant, normal mode: dial registration and machine information only.
        {
            CQNKDlg& dlg = m_rig->Open();
            theApp.m_dwState = STATE_DEVICE_DATA;
            dlg.RebuildTree();
            QCOMPARE(TopLevelTexts(dlg.Tree()), (QStringList{StringByKey(QStringLiteral("STR_TREE_DIAL_REGISTRATION")),
                                                               StringByKey(QStringLiteral("STR_TREE_MACHINE_INFORMATION"))}));
            // The nodes and the dial panel's items: 20 slots, 220 numbers, 30 destinations, 20 groups.
            QCOMPARE(CountTreeItems(dlg.Tree()), 9 + 290);
            QVERIFY(dlg.CalcTreeWidth() > 0);
            // The first window is closed before the reset, so the next Open builds a new window
            // under the new identity and the reloaded table.
            m_rig->Close();
        }
        // A variant that allows service-man mode, after entering it: the settings nodes too.
        ResetProgramState();
        // The same order, reset, identity, table load, then Open, is used by each case here that
        // needs a variant with service-man mode.
        theApp.SetIdentityForTest(0x3A62, 0x400);
        QVERIFY(LoadShippedTable());
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = STATE_DEVICE_DATA;
        dlg.EnterServiceManMode();
        QVERIFY(theApp.m_dwState & STATE_SERVICE_MAN);
        QCOMPARE(CountTreeItems(dlg.Tree()), 29 + 290);  // rows 1-16, 20, 22-30, 32-34 and the dial items
        QVERIFY(ItemOf(dlg, PAGE_TYPE_MACHINE));
        QVERIFY(!ItemOf(dlg, 0x2000020));  // the network node needs variant bit 0x1
        // Entering the mode selects the first top-level node, and the page type that selection
        // records is checked next.
        QCOMPARE(dlg.Tree()->currentItem(), dlg.Tree()->topLevelItem(0));
        QCOMPARE(theApp.m_nCurPageType, 0x1000000);
        QVERIFY(MenuItemOf(dlg, ID_FILE_OPEN)->isEnabled());
    }

    void aboutCommandEntersServiceManOnlyWithShiftCtrlInAVariantThatAllowsIt()
    {
        // Each dialog the command runs is recorded by its class and cancelled.
        QStringList dialogs;
        // The recorder keeps each modal dialog's class name. Each ScriptNextModalForTest call
        // covers one modal dialog, so it is set again before every command; the three commands
        // record version, password, version.
        auto record = [&dialogs](qnk::DialogBase& d) { dialogs << QString::fromLatin1(d.metaObject()->className()); };
        CQNKDlg& dlg = m_rig->Open();
        qnk::DialogBase::ScriptNextModalForTest(record);
        // With the build's own variant, Shift+Ctrl still opens only the version dialog and leaves
        // the mode off.
        dlg.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);  // this build: the about box
        m_rig->Close();
        ResetProgramState();
        theApp.SetIdentityForTest(0x3A62, 0x400);
        QVERIFY(LoadShippedTable());
        CQNKDlg& other = m_rig->Open();
        qnk::DialogBase::ScriptNextModalForTest(record);
        // After the reset, the same keys open the password dialog instead.
        other.OnSysCommand(IDM_ABOUTBOX, Qt::ShiftModifier | Qt::ControlModifier);
        // A cancelled password dialog: no service-man mode.
        QCOMPARE(theApp.m_dwState & STATE_SERVICE_MAN, 0u);
        qnk::DialogBase::ScriptNextModalForTest(record);
        other.OnSysCommand(IDM_ABOUTBOX + 1, Qt::NoModifier);  // low bits of the id do not matter
        // Neither the cancelled password dialog nor the version dialogs led to a message box.
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(dialogs, (QStringList{QStringLiteral("CVersionDlg"), QStringLiteral("CPassDlg"),
                                       QStringLiteral("CVersionDlg")}));
    }

    void enterPressesOnlyThePanelButtonsAndEscNeverCloses()
    {
        CQNKDlg& dlg = m_rig->Open();
        ActivateOnDialPage(dlg);
        auto* newButton = dlg.GetDlgItemAs<QPushButton>(IDC_BUTTON_NEW);
        auto* editButton = dlg.GetDlgItemAs<QPushButton>(IDC_BUTTON_EDIT);
        auto* radio = dlg.GetDlgItemAs<QRadioButton>(IDC_RADIO_FAX_EMAIL);
        QSignalSpy newClicks(newButton, &QPushButton::clicked);
        QSignalSpy editClicks(editButton, &QPushButton::clicked);
        // The editors the buttons open end at once.
        for (int i = 0; i < 2; ++i)
            qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& editor) { editor.EndDialog(IDCANCEL); });

        newButton->setFocus();
        QTest::keyClick(newButton, Qt::Key_Return);
        QCOMPARE(newClicks.count(), 1);
        editButton->setFocus();
        // Keypad Enter arrives as Key_Enter with KeypadModifier. It must press the focused button
        // as Return does, and only that one, so the New count stays at 1.
        QTest::keyClick(editButton, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(editClicks.count(), 1);
        QCOMPARE(newClicks.count(), 1);
        // Enter on a radio or the tree: nothing.
        radio->setFocus();
        QTest::keyClick(radio, Qt::Key_Return);
        dlg.Tree()->setFocus();
        QTest::keyClick(dlg.Tree(), Qt::Key_Return);
        QCOMPARE(newClicks.count(), 1);
        QCOMPARE(editClicks.count(), 1);
        // Esc anywhere: the window stays, nothing is asked.
        QTest::keyClick(dlg.Tree(), Qt::Key_Escape);
        // Esc is sent both to the tree and to the window itself; neither ends the window or opens
        // a box.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.IsEnded());
        QVERIFY(dlg.isVisible());
        QVERIFY(m_rig->boxes.records().empty());
    }

    void tabLeavesTheTree()
    {
        CQNKDlg& dlg = m_rig->Open();
        ActivateOnDialPage(dlg);
        dlg.Tree()->setFocus();
        QCOMPARE(QApplication::focusWidget(), dlg.Tree());
        // Tab must leave the tree for the fax and e-mail radio button, not move among the tree's
        // items. Shift+Tab, sent as Key_Backtab with Shift as Qt delivers it, must come back to
        // the tree.
        QTest::keyClick(dlg.Tree(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dlg.GetDlgItem(IDC_RADIO_FAX_EMAIL));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), dlg.Tree());
    }

    void rightClickSelectsTheTreeItem()
    {
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = STATE_DEVICE_DATA;
        dlg.RebuildTree();
        dlg.UpdateControlVisibility();
        // The layout is run so that visualItemRect gives the item's place in a sized viewport
        // before the click is aimed at it.
        dlg.RecalcLayout();
        QTreeWidgetItem* info = ItemOf(dlg, 0x4000000);
        QVERIFY(info);
        QVERIFY(dlg.Tree()->currentItem() != info);
        const QPoint at = dlg.Tree()->visualItemRect(info).center();
        // A right click on the item's centre, in viewport coordinates, must make the item current
        // and selected, and must store its data both as the current page type and as the last tree
        // item.
        QTest::mouseClick(dlg.Tree()->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(dlg.Tree()->currentItem(), info);
        QVERIFY(info->isSelected());
        QCOMPARE(theApp.m_nCurPageType, 0x4000000);
        QCOMPARE(theApp.m_nLastTreeItem, 0x4000000);
    }

    void leavingAPageThatFailsIsRefusedAndReported()
    {
        ResetProgramState();
        theApp.SetIdentityForTest(0x3A62, 0x400);
        QVERIFY(LoadShippedTable());
        RefusingPage::validations = 0;
        // The host creates the settings pages in order and stops at the first it cannot make.
        for (int type : {PAGE_TYPE_SOUND, PAGE_TYPE_LCD_CONTRAST, PAGE_TYPE_KEY_SPEED})
            RegisterTreePageFactory(type, [] { return std::make_unique<CTreePage>(); });
        RegisterTreePageFactory(PAGE_TYPE_MACHINE, [] { return std::make_unique<RefusingPage>(); });
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = STATE_DEVICE_DATA;
        dlg.EnterServiceManMode();
        QTreeWidgetItem* machine = ItemOf(dlg, PAGE_TYPE_MACHINE);
        QTreeWidgetItem* paper = ItemOf(dlg, PAGE_TYPE_PAPER);
        QVERIFY(machine && paper);
        dlg.Tree()->setCurrentItem(machine);
        QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_MACHINE);
        QVERIFY(m_rig->boxes.records().empty());

        // The paper node lies under collapsed parents after the mode is entered. Expanding every
        // ancestor and scrolling to it give it a non-empty rect on screen, so the click lands on
        // it.
        for (QTreeWidgetItem* up = paper->parent(); up; up = up->parent())
            up->setExpanded(true);
        dlg.Tree()->scrollToItem(paper);
        QTest::mouseClick(dlg.Tree()->viewport(), Qt::LeftButton, {}, dlg.Tree()->visualItemRect(paper).center());
        QCOMPARE(RefusingPage::validations, 1);
        QCOMPARE(theApp.m_nCurPageType, PAGE_TYPE_MACHINE);  // the change was refused
        // The report arrives after the handler: the page's message, owned by the page.
        QTRY_COMPARE(int(m_rig->boxes.records().size()), 1);
        QCOMPARE(m_rig->boxes.records()[0].text, StringByKey(QStringLiteral("STR_MSG_INVALID_RANGE_VALUE")));
        // The box's owner must be the page object the host made for that type, the one whose
        // ValidateSettings refused, rather than the main window.
        auto* page = static_cast<RefusingPage*>(dlg.PageHost().PageOfType(PAGE_TYPE_MACHINE));
        QVERIFY(page);
        QCOMPARE(m_rig->boxes.records()[0].owner, page);
        // QTRY_COMPARE keeps processing events until the current item is the machine node again.
        QTRY_COMPARE(dlg.Tree()->currentItem(), machine);
        QVERIFY(machine->isSelected());
        QVERIFY(!paper->isSelected());
        // Leaving for the information node (a page without a setting) is refused as well;
        // the group node of the settings stores nothing itself, so leaving it is free.
        QVERIFY(!dlg.OnTreeSelChanging(machine, ItemOf(dlg, 0x4000000)));
        QVERIFY(dlg.OnTreeSelChanging(ItemOf(dlg, 0x2000000), machine));
        QCoreApplication::processEvents();
    }

    void reportErrorShowsTheCodeAndQuitsOnAFatalOne()
    {
        CQNKDlg& dlg = m_rig->Open();
        QLabel owner(&dlg);
        QLineEdit failing(&owner);
        // The message carries the result code and, as an integer, the control that failed. The
        // expected owner is that control's parent, the label, not the line edit itself.
        qnk::PostMessage(&dlg, WM_REPORT_ERROR, E_WRITE_FILE, reinterpret_cast<qintptr>(&failing));
        qnk::PostMessage(&dlg, WM_REPORT_ERROR, 0, 0);  // nothing to report
        QTRY_COMPARE(int(m_rig->boxes.records().size()), 1);
        QCoreApplication::processEvents();
        // The extra processEvents lets the zero-code message, queued after the first one, be
        // handled too; the count must still be one.
        QCOMPARE(int(m_rig->boxes.records().size()), 1);
        QCOMPARE(m_rig->boxes.records()[0].owner, &owner);
        QCOMPARE(m_rig->boxes.records()[0].text, StringByKey(QStringLiteral("STR_MSG_WRITE_FILE_ERROR")));
        QVERIFY(!m_rig->Ended());
        // The same code with RESULT_FATAL_BIT or-ed in shows a second box and then ends the
        // window.
        qnk::PostMessage(&dlg, WM_REPORT_ERROR, E_WRITE_FILE | RESULT_FATAL_BIT, 0);
        QTRY_VERIFY(dlg.IsEnded());
        QCOMPARE(int(m_rig->boxes.records().size()), 2);
    }

    void helpOpensTheHelpFileOnlyWhenItExists()
    {
        QStringList opened;
        // The opener is set before Open, and the lambda records each path the window asks it to
        // open.
        CQNKDlg::SetHelpOpenerForTest([&](const QString& path) { opened << path; });
        CQNKDlg& dlg = m_rig->Open();
        QTemporaryDir dir;
        // The path inside the new temporary directory names no file yet, so the first command must
        // open nothing and show no box.
        theApp.m_strHelpFilePath = dir.filePath(QStringLiteral("RN-QT52_QNR.chm"));
        m_rig->Command(ID_HELP_TOPICS);
        QVERIFY(opened.isEmpty());
        // An empty file is enough: only its existence decides whether the second command passes
        // the path to the opener.
        QFile file(theApp.m_strHelpFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        m_rig->Command(ID_HELP_TOPICS);
        QCOMPARE(opened, QStringList{theApp.m_strHelpFilePath});
        QVERIFY(m_rig->boxes.records().empty());
        Q_UNUSED(dlg);
    }

    void printIsRefusedForTheMachineItselfOnUsb()
    {
        qnk::FakePrinterEnumerator printers;
        printers.printers = {{QStringLiteral("office"), QStringLiteral("Other Printer"), QStringLiteral("ipp://x")},
                             {QStringLiteral("mfp"), QStringLiteral("TARVO RN-QT52 Colour"), QStringLiteral("usb://TARVO/RN-QT52")}};
        qnk::SetPrinterEnumeratorForTest(&printers);
        CQNKDlg& dlg = m_rig->Open();
        // The window's own check only: a print job that opens no dialog and prints nothing.
        RegisterDialPrintHooks({[](FileFlowHost&) { return QNK_OK; }});
        theApp.m_dwState = STATE_DEVICE_DATA;
        m_rig->Command(ID_FILE_PRINT);  // not connected: no look at the printers
        QCOMPARE(printers.calls, 0);
        QVERIFY(m_rig->boxes.records().empty());
        theApp.m_dwState |= STATE_CONNECTED;
        m_rig->Command(ID_FILE_PRINT);
        // Once connected, each print command asks for the printer list once.
        QCOMPARE(printers.calls, 1);
        // The refusal is the box showing STR_MSG_PRINTING_START, owned by the main window.
        QVERIFY(m_rig->ShowedText("STR_MSG_PRINTING_START"));
        QCOMPARE(m_rig->boxes.records()[0].owner, &dlg);
        // The same machine on the network prints.
        m_rig->boxes.clear();
        printers.printers[1].portName = QStringLiteral("ipp://10.0.0.5");
        m_rig->Command(ID_FILE_PRINT);
        QVERIFY(m_rig->boxes.records().empty());
    }

    void acceleratorsDoNothingWhileTheirItemIsGreyed()
    {
        qnk::FakePrinterEnumerator printers;
        // With only the machine on this port listed, an enabled Ctrl+P asks for the printer list
        // once and shows the refusal box; that is how the case sees that the key ran.
        printers.printers = {{QStringLiteral("mfp"), QStringLiteral("TARVO RN-QT52"), QStringLiteral("USB001")}};
        qnk::SetPrinterEnumeratorForTest(&printers);
        CQNKDlg& dlg = m_rig->Open();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        theApp.m_dwState = STATE_CONNECTED;
        dlg.UpdateMenuAndToolbar();
        QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier);  // Print is greyed without data
        QCOMPARE(printers.calls, 0);
        // Adding device data enables Print after the update, and the same key now runs the command
        // exactly once.
        theApp.m_dwState = STATE_CONNECTED | STATE_DEVICE_DATA;
        dlg.UpdateMenuAndToolbar();
        QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printers.calls, 1);
        QVERIFY(m_rig->ShowedText("STR_MSG_PRINTING_START"));
    }

    void resizingPlacesTheControlsAgain()
    {
        CQNKDlg& dlg = m_rig->Open();
        theApp.m_dwState = STATE_DEVICE_DATA;
        dlg.RebuildTree();
        dlg.UpdateControlVisibility();
        // Worked example at 900 wide with a client just as wide: client.right() is 899, so the
        // group list and the page host end at column 894, five pixels in, and the page host starts
        // at leftWidth + 10.
        for (const QSize size : {QSize(900, 640), QSize(dlg.Columns().minWidth, 420)}) {
            dlg.resize(size);
            QCoreApplication::processEvents();
            const QRect client = dlg.ClientRect();
            const QRect tree = dlg.Tree()->geometry();
            QCOMPARE(tree.left(), 5);
            QCOMPARE(tree.bottom() + 1, client.bottom() + 1 - 2);
            QCOMPARE(dlg.GetDlgItem(IDC_GROUP_LIST)->geometry().right() + 1, client.right() + 1 - 5);
            QCOMPARE(dlg.PageHost().geometry().left(), dlg.Columns().leftWidth + 10);
            QCOMPARE(dlg.PageHost().geometry().right() + 1, client.right() + 1 - 5);
            QCOMPARE(ToolBarOf(dlg).width(), client.width());
        }
    }

    void aLargerFontWidensTheColumnsAndTheButtons_data()
    {
        QTest::addColumn<bool>("applicationWide");
        QTest::newRow("the window's font") << false;
        QTest::newRow("the application's font") << true;
    }
    void aLargerFontWidensTheColumnsAndTheButtons()
    {
        QFETCH(bool, applicationWide);
        CQNKDlg& dlg = m_rig->Open();
        // The figures and the marker are taken before the change, so the comparison sees only what
        // the font did.
        const ColumnFigures before = FiguresOf(dlg);
        const ButtonImageMarker images(dlg);
        const QFont appFont = QApplication::font();
        if (applicationWide) {
            QApplication::setFont(Enlarged(appFont));
            QCoreApplication::processEvents();
        } else {
            dlg.setFont(Enlarged(dlg.font()));
        }
        const ColumnFigures after = FiguresOf(dlg);
        // The application font is put back before any check can fail and return, so a failed
        // comparison leaves no enlarged font behind for later cases.
        if (applicationWide)
            QApplication::setFont(appFont);

        QVERIFY2(after.leftWidth > before.leftWidth, "the tree column kept its width");
        QVERIFY2(after.labelWidth > before.labelWidth, "the list caption kept its width");
        // minWidth must grow by exactly the growth of the two measured parts: if leftWidth grows
        // by 40 and labelWidth by 12, minWidth grows by 52.
        QCOMPARE(after.minWidth - before.minWidth,
                 (after.leftWidth - before.leftWidth) + (after.labelWidth - before.labelWidth));
        QVERIFY(after.minimumWidth > before.minimumWidth);
        QVERIFY(dlg.width() >= after.minimumWidth);
        QVERIFY(images.BuiltAgain());
        // The layout follows at once: the tree fills its new column.
        QCOMPARE(dlg.Tree()->width(), after.leftWidth);
        // Only in the window-font case is the enlarged font still in force at this point; the
        // application font was put back above.
        if (!applicationWide) {
            // Every panel button fits its caption in the new font.
            for (int id : {IDC_BUTTON_NEW, IDC_BUTTON_EDIT, IDC_BUTTON_DELETE}) {
                const auto* button = dlg.GetDlgItemAs<QPushButton>(id);
                QVERIFY(button);
                QVERIFY(!button->icon().isNull());
                // TextCut is empty when the caption fits its button; otherwise its text serves as
                // the failure message.
                const QString cut = qnk::test::ui::TextCut(button);
                QVERIFY2(cut.isEmpty(), qPrintable(cut));
            }
        }
    }

    void paletteAndStyleChangesRebuildTheButtonImages_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("palette") << 0;
        QTest::newRow("style") << 1;
    }
    void paletteAndStyleChangesRebuildTheButtonImages()
    {
        QFETCH(int, change);
        // QStyleFactory::create returns null for a style that is not available, hence the check.
        // The style is made before the window, so it outlives the window.
        std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(style);
        {
            CQNKDlg& dlg = m_rig->Open();
            const ColumnFigures before = FiguresOf(dlg);
            const ButtonImageMarker images(dlg);
            // Right after marking, BuiltAgain must be false, so a later true can only come from
            // the change.
            QVERIFY(!images.BuiltAgain());
            if (change == 0) {
                QPalette palette = dlg.palette();
                palette.setColor(QPalette::Button, Qt::darkCyan);
                dlg.setPalette(palette);
            } else {
                dlg.setStyle(style.get());
            }
            QVERIFY(images.BuiltAgain());
            const auto* button = dlg.GetDlgItemAs<QPushButton>(IDC_BUTTON_NEW);
            QVERIFY(button && !button->icon().isNull());
            // The rebuilt button keeps the caption given by its layout row.
            QCOMPARE(button->text(), FindDialRegLayoutRow(IDC_BUTTON_NEW)->text);
            if (change == 0) {
                // The same font measures the same columns: measuring again is not cumulative.
                QCOMPARE(FiguresOf(dlg).leftWidth, before.leftWidth);
                QCOMPARE(FiguresOf(dlg).labelWidth, before.labelWidth);
                QCOMPARE(FiguresOf(dlg).minWidth, before.minWidth);
            }
            m_rig.reset();  // the window goes before the style it uses
        }
    }

    void theMinimumSizeFollowsEachDirectionsResolution_data()
    {
        QTest::addColumn<int>("dpiX");
        QTest::addColumn<int>("dpiY");
        QTest::newRow("96 x 96") << 96 << 96;
        QTest::newRow("96 x 192") << 96 << 192;
        QTest::newRow("144 x 96") << 144 << 96;
    }
    void theMinimumSizeFollowsEachDirectionsResolution()
    {
        QFETCH(int, dpiX);
        QFETCH(int, dpiY);
        // The resolution is set before Open, so the window's set-up measures with it; EndCase
        // passes 0, 0 afterwards.
        CQNKDlg::SetScreenDpiForTest(dpiX, dpiY);
        CQNKDlg& dlg = m_rig->Open();
        // Both limits scale by integer arithmetic in their own direction: 96 x 192 gives a minimum
        // height of 400 * 192 / 96 = 800 with the width unchanged, and 144 x 96 gives minWidth *
        // 144 / 96, e.g. 700 becomes 1050, with the height staying 400.
        QCOMPARE(dlg.minimumHeight(), 400 * dpiY / 96);
        QCOMPARE(dlg.minimumWidth(), dlg.Columns().minWidth * dpiX / 96);
        QVERIFY(dlg.height() >= dlg.minimumHeight());
    }

private:
    // Puts back the two hooks that some cases set, passing null for the printer enumerator and 0,
    // 0 for the resolution, so neither carries into the next case.
    void EndCase() override
    {
        qnk::SetPrinterEnumeratorForTest(nullptr);
        CQNKDlg::SetScreenDpiForTest(0, 0);
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test case.
QTEST_MAIN(MainDlgTest)
#include "main_dlg_qtest.moc"
