#pragma once
// The main window of the program, alive for the whole run: the settings tree, the dial panel, the
// page host, the menu, the toolbar, and the handlers of every command. Its code is spread over
// files by concern:
//   main_dlg.cpp                set-up (OnInitDialog), the message map, the run
//   main_dlg_tree.cpp           the tree and its selection
//   main_dlg_layout.cpp         visibility, placing, painting, resizing
//   main_dlg_menu_toolbar.cpp   menu bar, accelerators, toolbar and their states
//   main_dlg_keys.cpp           keyboard and mouse routing
//   main_dlg_images.cpp         the images of the tree, lists, toolbar and panel buttons
//   main_dlg_commands.cpp       connect, disconnect, download, upload, reports, help, print, the
//                               .DAT commands, the password dialogs and the about box (the link
//                               commands themselves run in link_command_runner.cpp)
//   main_dlg_replaced_data.cpp  the window after a download, a CSV import or a .DAT open
//   main_dlg_exit.cpp           the exit sequence
//   main_dlg_hooks.cpp          the flows the feature libraries provide through their hooks (CSV,
//                               print job) and the dial panel the window holds
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/result_codes.h"
#include "device/usb_link.h"
#include "mainwnd/dial_panel_host.h"
#include "mainwnd/file_flow_host.h"
#include "mainwnd/main_dlg_ids.h"
#include "mainwnd/main_item_dlg.h"
#include "mainwnd/link_command_runner.h"
#include "mainwnd/main_layout.h"
#include "mainwnd/my_toolbar.h"
#include "platform/widgets/dialog_base.h"

class CTreePage;
class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class MainDlg;
}

// The features reach the window through the small hosts it implements: the dial panel through
// DialPanelHost, the CSV, print and settings-file flows through FileFlowHost.
class CQNKDlg : public qnk::DialogBase, public DialPanelHost, public FileFlowHost,
                private LinkCommandWindow {
    Q_OBJECT

public:
    // The window works the link it is handed, which outlives it: the program makes both, tests hand
    // it a link to their simulated device and clocks.
    explicit CQNKDlg(CUsbLink& link, QWidget* parent = nullptr);
    ~CQNKDlg() override;

    // ---- what the features reach through DialPanelHost and FileFlowHost, and tests too ----
    // The first item whose data equals itemData, depth first from parent's first child (the
    // first top-level item for nullptr).
    QTreeWidgetItem* FindTreeItem(int itemData, QTreeWidgetItem* parent = nullptr) const override;
    // A tree item's data (0 for none).
    int TreeItemData(const QTreeWidgetItem* item) const override;
    // No item selected, without running the selection rules.
    void ClearTreeSelection() override;
    // Stores the current page: its code and failing control (a flow stops on a code and posts it).
    QnkResult StoreCurrentPage(QWidget** failingControl) override;
    // Posts WM_REPORT_ERROR: the message is shown and the control focused after the flow returns.
    void PostReportError(QnkResult code, QWidget* failingControl) override;
    // The window after new data replaced its own: the source's state bit, then the pages, the
    // tree, list 313 and the layout in that source's order, and the tree's root selected.
    void ShowReplacedData(ReplacedData source) override;
    DialLists& Dials() override { return m_link.Dials(); }
    const DialLists& Dials() const { return m_link.Dials(); }
    QTreeWidget* Tree() const override { return m_pTree; }
    QTreeWidget* DialList() const override { return m_pDialList; }
    QTreeWidget* GroupList() const override { return m_pGroupList; }
    bool SyncingGroupList() const override { return m_bSyncingGroupList != 0; }
    const QString& CsvPath() const override { return m_strCsvPath; }
    const QString& CsvName() const override { return m_strCsvName; }
    const QString& DatPath() const override { return m_strDatPath; }
    const QString& DatName() const override { return m_strDatName; }
    void SetDatFile(const QString& path, const QString& name) override;
    CMainItemDlg& PageHost() override { return m_pageHost; }

    // ---- steps that tests still call with program state they set themselves ----
    // The tree of the current state and mode, the controls it shows, the layout, and the menus and
    // toolbar of the state.
    void RebuildTree();
    int CalcTreeWidth();
    void UpdateControlVisibility();
    void RecalcLayout();
    void UpdateMenuAndToolbar();
    // TVN_SELCHANGING: false refuses the change (the old page failed to store; the report is
    // posted).
    bool OnTreeSelChanging(QTreeWidgetItem* oldItem, QTreeWidgetItem* newItem);
    // The About command with the given modifiers held (with Shift and Ctrl: the service-man
    // password), and service-man mode after an accepted password.
    void OnSysCommand(int commandId, Qt::KeyboardModifiers modifiers);
    void EnterServiceManMode();
    // The client area (the window below its menu bar) and the columns measured in it.
    QRect ClientRect() const;
    const qnk::LayoutColumns& Columns() const { return m_columns; }

    // Where the Help command opens the help file; tests install their own.
    using HelpOpener = std::function<void(const QString& path)>;
    static void SetHelpOpenerForTest(HelpOpener opener);
    // The screen resolution the window measures with; 0, 0 goes back to the screen's own.
    // Both are defined in the test-support library (main_dlg_overrides.h).
    static void SetScreenDpiForTest(int dpiX, int dpiY);

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;
    void OnCancel() override;
    bool PreTranslateKey(QObject* target, QKeyEvent* key) override;
    QPushButton* EnterButton(QWidget* focus) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // ---- tree, layout, menu and toolbar ----
    void BuildTree();
    void ShowCurrentPage();
    // Images and captions of buttons 309-311; *retry is set to the id of a button that had to be
    // widened for its caption (the caller builds again), else left as it was.
    void CreateButtonImages(int* retry);
    void FreeButtonImages();
    void ApplyKeyboardCues(int show);
    // After a font, style or palette change: columns measured again, the layout redone and the
    // panel buttons' images and captions built again.
    void OnSysColorChange();
    // TVN_SELCHANGED: the new item's page becomes the current page.
    void OnTreeSelChanged(QTreeWidgetItem* newItem);
    // The root item selected and the tree focused, without the selection rules.
    void SelectTreeRoot();
    // A page scrolled back to its origin (nothing for none).
    static void ScrollBackToOrigin(CTreePage* page);
    // The data of the caret item (0 for none).
    int CaretItemData() const;
    // The menu action of a command (present in its menu or not), or nullptr.
    QAction* MenuAction(int commandId) const;

    // ---- commands ----
    void OnConnect();
    void OnDisconnect();
    void OnDownload();
    void OnUpload();
    void OnDialImport();
    void OnDialExport();
    void OnFilePrint();
    void OnHelpTopics();
    void OnServiceManSystem();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnAppExit();
    // The About command with the modifiers held now.
    void OnSysCommand(int commandId);
    // WM_REPORT_ERROR (code, failing control) and WM_LINK_ERROR (code).
    qintptr OnReportError(quintptr code, qintptr failingControl);
    qintptr OnLinkError(quintptr code, qintptr unused);
    // Stores every page and writes the settings file at path (the exit sequence's write).
    QnkResult WriteDatFile(const QString& path);

    // ---- the rest of the hosts, reached only through them ----
    QWidget& PanelWindow() override { return *this; }
    QWidget& FlowWindow() override { return *this; }
    LinkTrayFlags TrayFlags() const override { return m_link.TrayFlags(); }
    QWidget* PanelControl(int id) const override { return GetDlgItem(id); }
    void EnablePanelControl(int id, bool enable) override { EnableItem(id, enable); }
    void ShowPanelControl(int id, bool show) override { ShowItem(id, show); }
    void CheckPanelRadio(int firstId, int lastId, int checkedId) override { CheckRadioButton(firstId, lastId, checkedId); }
    const std::vector<QIcon>& TreeImages() const override { return m_treeImages; }
    void ReapplyKeyboardCues() override { ApplyKeyboardCues(m_bCuesShown); }
    void SetSyncingGroupList(bool syncing) override { m_bSyncingGroupList = syncing ? 1 : 0; }
    void SetCsvFile(const QString& path, const QString& name) override;
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }

    // Set-up steps.
    void ApplyTableTexts();
    void SetUpDataFolder();
    void CreateMenuBar();
    void ApplyMenuTexts();
    void CreateAccelerators();
    void CreateToolBar();
    void PutToolbarFirstInTabOrder();
    void CreatePageHost();
    void MeasureColumns();
    void LoadImages();

    // The layout table's controls as the geometry rules see them.
    std::vector<qnk::LayoutControl> LayoutRows() const;
    int ToolbarHeight() const;
    // The toolbar and its two lines across the top of the client area; returns where the
    // content below them starts.
    int PlaceToolbarRow(const QRect& client);
    static int ScreenDpi();   // horizontal
    static int ScreenDpiY();
    // The column widths and minimum size from the layout controls' rectangles (rows in table order).
    void ApplyColumnWidths(std::vector<qnk::LayoutControl>& rows);
    void BuildButtonImagesUntilTheyFit();
    // Runs a command from the menu, toolbar or an accelerator (the accelerator only while its
    // menu item, when present, is enabled).
    void RunMenuCommand(int commandId);

    // Tree helpers: changes made by the program itself do not run the selection rules.
    void OnCurrentTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    // A collapse that hides the selected item selects the collapsed node instead, through the
    // selection rules; when the page being left refuses, the node opens again.
    void OnTreeItemCollapsed(QTreeWidgetItem* item);
    int PageTypeOfItemData(int itemData) const;

    // Keys and mouse.
    bool RouteTab(QObject* target, QKeyEvent* key);
    bool TurnRightClickIntoLeft(QObject* viewport, QEvent* event);

    // The exit sequence (byExitCommand: Exit posts the quit; the close box ends the dialog).
    void RunExitSequence(bool byExitCommand);
    // A command handler that does nothing while a link command runs.
    std::function<void()> UnlessCommandRunning(void (CQNKDlg::*handler)());
    // What the link commands show (LinkCommandWindow).
    void FollowConnectedState(bool withDialPanel) override;
    QObject* DeferredMessageTarget() override { return this; }
    // Shows a code's message (owner the main window) and tells the program to end when it is fatal.
    void ShowResult(QnkResult code) override;
    void PostQuit();

    // The dial panel the factory hook makes, or one that does nothing when there is no hook.
    void MakeDialPanel();
    static std::unique_ptr<DialPanel> NoDialPanel();
    // The flows of the feature libraries, through their hooks: without a hook each does nothing
    // and returns E_FEATURE_MISSING.
    QnkResult RunDialImportFlow();
    QnkResult RunDialExportFlow();
    QnkResult RunPrintDialListsFlow();
    // No page current, scrolled back, no tree item selected, and the empty page shown.
    void LeaveCurrentPage();

    QIcon m_hIcon;
    CMyToolBar m_toolBar;
    CUsbLink& m_link;
    int m_bSyncingGroupList = 0;
    QTreeWidget* m_pTree = nullptr;
    QTreeWidget* m_pDialList = nullptr;
    QTreeWidget* m_pGroupList = nullptr;
    CMainItemDlg m_pageHost;
    std::vector<QIcon> m_treeImages;
    QString m_strDatPath;
    QString m_strCsvPath;
    QString m_strDatName;
    QString m_strCsvName;
    int m_nLeftWidth = 0;
    int m_nRightWidth = 0;
    int m_nLabelWidth = 0;
    int m_nMinWidth = 500;
    int m_nMinHeight = 400;
    double m_dRatio = 1.0;
    std::vector<QIcon> m_listImages;
    int m_bCuesShown = 0;

    std::unique_ptr<Ui::MainDlg> m_ui;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_aboutAction = nullptr;
    std::vector<QAction*> m_menuActions;  // one per menu row, in table order (null for titles)
    std::vector<QShortcut*> m_accelerators;
    qnk::LayoutColumns m_columns;
    QnkResult m_nSetupResult = 0;
    bool m_bLayoutReady = false;
    bool m_bToolbarCreated = false;
    int m_nTreeChangeGuard = 0;
    bool m_bButtonImagesBuilt = false;
    bool m_bWaitCursorPrepared = false;  // once, after the first paint
    bool m_bRestyling = false;
    CLinkCommandRunner m_linkCommands{m_link, *this};
    std::vector<QIcon> m_toolbarIcons;  // one per toolbar button row
    std::vector<QIcon> m_buttonIcons;   // buttons 309, 310, 311
    // The panel the factory hook made when the window set itself up, or one that does nothing;
    // last, so that it goes before the controls it is connected to.
    std::unique_ptr<DialPanel> m_dialPanel = NoDialPanel();
};

// Makes the link and the main dialog on it, points theApp.m_pMainWnd and theApp.m_pModalWnd at the
// dialog, runs it modally and destroys it, then the link: what the application object's start-up
// runs as its main dialog.
void RunMainDialog();
