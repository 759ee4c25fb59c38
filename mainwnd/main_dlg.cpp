#include "mainwnd/main_dlg.h"

#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTreeWidget>

#include "app/data_folder.h"
#include "app/page_helpers.h"
#include "app/page_scaling.h"
#include "app/path_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/main_layout.h"
#include "mainwnd/path_text.h"
#include "mainwnd/service_man_password.h"
#include "mainwnd/tree_column_fit.h"
#include "model/window_tables.h"
#include "platform/startup_marks.h"
#include "platform/widgets/dlg_item.h"
#include "platform/win_types.h"
#include "ui_main_dlg.h"

namespace {

const QString kNewFileName = QStringLiteral("NewFile");

}  // namespace

CQNKDlg::CQNKDlg(CUsbLink& link, QWidget* parent)
    : DialogBase(parent), m_link(link), m_ui(std::make_unique<Ui::MainDlg>())
{
    // A window from an earlier run (tests) may have left its controls and states in the rows.
    ResetUiTableRuntimeFields();
    SetupTemplate(*m_ui);
    setObjectName(QStringLiteral("CQNKDlg"));
    LetFrameResize();
    // The window paints its own background (OnPaint); WM_ERASEBKGND does nothing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The host hands the link's IPsec lists to the pages it makes.
    m_pageHost.SetIpsecLists(&m_link.Ipsec());
}

CQNKDlg::~CQNKDlg()
{
    // No row of the window tables may keep a pointer to a control of this window.
    ResetUiTableRuntimeFields();
    if (theApp.m_pMainWnd == this)
        theApp.m_pMainWnd = nullptr;
    if (theApp.m_pModalWnd == this)
        theApp.m_pModalWnd = nullptr;
}

void CQNKDlg::DeclareHandlers()
{
    // No command starts while a link command runs (a posted command or a shortcut would
    // otherwise reach the link from inside its wait).
    OnCommand(ID_TB_CONNECT, UnlessCommandRunning(&CQNKDlg::OnConnect));
    OnCommand(ID_TB_DISCONNECT, UnlessCommandRunning(&CQNKDlg::OnDisconnect));
    OnCommand(ID_TB_UPLOAD, UnlessCommandRunning(&CQNKDlg::OnUpload));
    OnCommand(ID_TB_DOWNLOAD, UnlessCommandRunning(&CQNKDlg::OnDownload));
    OnCommand(ID_TB_SM_OPEN, UnlessCommandRunning(&CQNKDlg::OnFileOpen));
    OnCommand(ID_TB_SM_SAVE, UnlessCommandRunning(&CQNKDlg::OnFileSave));
    OnCommand(ID_TB_SM_SYSTEM, UnlessCommandRunning(&CQNKDlg::OnServiceManSystem));
    OnCommand(ID_FILE_OPEN, UnlessCommandRunning(&CQNKDlg::OnFileOpen));
    OnCommand(ID_FILE_SAVE, UnlessCommandRunning(&CQNKDlg::OnFileSave));
    OnCommand(ID_FILE_SAVE_AS, UnlessCommandRunning(&CQNKDlg::OnFileSaveAs));
    OnCommand(ID_DIAL_IMPORT, UnlessCommandRunning(&CQNKDlg::OnDialImport));
    OnCommand(ID_DIAL_EXPORT, UnlessCommandRunning(&CQNKDlg::OnDialExport));
    OnCommand(ID_FILE_PRINT, UnlessCommandRunning(&CQNKDlg::OnFilePrint));
    OnCommand(ID_APP_EXIT, UnlessCommandRunning(&CQNKDlg::OnAppExit));
    OnCommand(ID_HELP_TOPICS, UnlessCommandRunning(&CQNKDlg::OnHelpTopics));
    OnCommand(IDM_ABOUTBOX, [this] {
        if (!m_linkCommands.CommandRunning())
            OnSysCommand(IDM_ABOUTBOX);
    });
    OnMessage(WM_REPORT_ERROR, [this](quintptr code, qintptr control) { return OnReportError(code, control); });
    OnMessage(WM_LINK_ERROR, [this](quintptr code, qintptr unused) { return OnLinkError(code, unused); });
}

bool CQNKDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    qnk::MarkStartup("dialog base set-up");
    ApplyTableTexts();
    qnk::KeepPathTextFitted(GetDlgItemAs<QLabel>(qnk::kPathTextId));
    m_bCuesShown = theApp.m_bKeyboardCues;
    SetUpDataFolder();
    m_dRatio = ScaleByTextTable(this, QString::fromLatin1(kMainScaleKey));
    qnk::MarkStartup("UI description tables");
    CreateMenuBar();
    CreateAccelerators();
    LoadImages();
    // A panel button too narrow for its text is widened and its images are built again.
    BuildButtonImagesUntilTheyFit();
    qnk::MarkStartup("images");
    ApplyMenuTexts();
    setWindowIcon(m_hIcon);
    CreateToolBar();
    // The page host comes right after the tree in the Z order.
    m_pTree = GetDlgItemAs<QTreeWidget>(IDC_TREE);
    m_pDialList = GetDlgItemAs<QTreeWidget>(IDC_DIAL_LIST);
    m_pGroupList = GetDlgItemAs<QTreeWidget>(IDC_GROUP_LIST);
    // The dial panel connects itself to the controls beside the tree before the tree is built.
    MakeDialPanel();
    CreatePageHost();
    if (m_pTree) {
        m_pTree->setIconSize(QSize(16, 16));
        qnk::KeepTreeColumnFitted(m_pTree);
        m_pTree->viewport()->installEventFilter(this);
        connect(m_pTree, &QTreeWidget::currentItemChanged, this, &CQNKDlg::OnCurrentTreeItemChanged);
        connect(m_pTree, &QTreeWidget::itemCollapsed, this, &CQNKDlg::OnTreeItemCollapsed);
    }
    qnk::MarkStartup("menu, toolbar and page host");
    MeasureColumns();
    // The toolbar is added to the template's height before the first layout.
    if (m_pTree && m_pDialList && m_pGroupList && m_nSetupResult == 0) {
        resize(width(), height() + ToolbarHeight());
        m_bLayoutReady = true;
        RecalcLayout();
        m_pDialList->setIconSize(QSize(16, 16));
        m_pGroupList->setIconSize(QSize(16, 16));
        RebuildTree();
        UpdateControlVisibility();
        RecalcLayout();
        UpdateMenuAndToolbar();
        m_pageHost.ShowCurrentPage();
    }
    CheckRadioButton(IDC_RADIO_FAX_EMAIL, IDC_RADIO_SCAN_TO_SERVER, IDC_RADIO_FAX_EMAIL);
    if (m_pGroupList)
        FillGroupCheckList(m_pGroupList);
    LoadServiceManPassword();
    if (m_pGroupList && m_pGroupList->topLevelItemCount() > 0) {
        m_bSyncingGroupList = 1;
        m_pGroupList->setCurrentItem(m_pGroupList->topLevelItem(0));
        m_bSyncingGroupList = 0;
    }
    qnk::MarkStartup("first layout");
    return true;
}

void CQNKDlg::ApplyTableTexts()
{
    for (DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (row.textKey[0] == '\0')
            continue;
        GetStringByKey(QString::fromLatin1(row.textKey), row.text);
        if (row.controlId == 0)
            setWindowTitle(row.text);
        else if (QWidget* control = GetDlgItem(row.controlId))
            qnk::SetWindowText(control, row.text);
    }
    for (ListColumnItem& row : DialListColumnRows())
        GetStringByKey(QString::fromLatin1(row.textKey), row.text);
    for (TreeTableItem& row : TreeTableRows()) {
        if (VariantMaskApplies(row.variantMask, theApp.m_dwVariantMask))
            GetStringByKey(QString::fromLatin1(row.textKey), row.text);
    }
    for (MenuTableItem& row : MenuTableRows()) {
        if (row.textKey[0] != '\0')
            GetStringByKey(QString::fromLatin1(row.textKey), row.text);
    }
    for (ToolbarButtonItem& row : ToolbarButtonRows()) {
        if (row.textKey[0] != '\0')
            GetStringByKey(QString::fromLatin1(row.textKey), row.text);
    }
}

void CQNKDlg::SetUpDataFolder()
{
    const QString folder = DataFolderForModel(theApp.m_wModelCode);
    if (folder.isEmpty())
        return;  // no data folder: the four names stay empty
    CreateDirectoryPath(folder);
    m_strDatName = kNewFileName + QStringLiteral(".Dat");
    m_strCsvName = kNewFileName + QStringLiteral(".csv");
    m_strDatPath = folder + QLatin1Char('/') + m_strDatName;
    m_strCsvPath = folder + QLatin1Char('/') + m_strCsvName;
}

void CQNKDlg::CreatePageHost()
{
    // The host's own set-up result (its information pages) does not stop the window's set-up.
    m_pageHost.Create(this);
    if (m_pTree)
        m_pageHost.stackUnder(m_pTree);
    m_pageHost.show();
}

std::vector<qnk::LayoutControl> CQNKDlg::LayoutRows() const
{
    std::vector<qnk::LayoutControl> rows;
    for (const DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (row.controlId == 0)
            continue;
        rows.push_back({row.controlId, row.anchor, row.stretch, row.rect});
    }
    return rows;
}

void CQNKDlg::MeasureColumns()
{
    std::vector<qnk::LayoutControl> rows;
    for (DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (row.controlId == 0)
            continue;
        row.control = GetDlgItem(row.controlId);
        if (!row.control) {
            m_nSetupResult = E_WINDOW_SETUP;
            continue;
        }
        rows.push_back({row.controlId, row.anchor, row.stretch, row.control->geometry()});
    }
    ApplyColumnWidths(rows);
}

void CQNKDlg::changeEvent(QEvent* event)
{
    DialogBase::changeEvent(event);
    // A new application font or palette reaches the window as its own font or palette change.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        OnSysColorChange();
        break;
    default:
        break;
    }
}

void RunMainDialog()
{
    CUsbLink link;
    CQNKDlg dlg(link);
    qnk::MarkStartup("window construction");
    theApp.m_pMainWnd = &dlg;
    theApp.m_pModalWnd = &dlg;
    dlg.DoModal();
    theApp.m_pMainWnd = nullptr;
    theApp.m_pModalWnd = nullptr;
}
