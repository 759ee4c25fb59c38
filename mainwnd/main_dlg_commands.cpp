// The command handlers of the main window: connect, disconnect, download, upload, the reports of a
// failing page and of a lost link, help, printing's refusal check, the service-man entry and the
// About command.
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "app/page_helpers.h"
#include "app/wait_cursor.h"
#include "core/app.h"
#include "core/variant_names.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/tree_page.h"
#include "model/page_types.h"
#include "model/window_tables.h"
#include "platform/posted_message.h"
#include "platform/printers.h"
#include "platform/worker_wait.h"
#include "platform/win_types.h"

namespace {

constexpr std::uint16_t kModelWithoutPrintCheck = 0x3A61;

bool IsFatal(QnkResult code) { return (code & RESULT_FATAL_BIT) != 0; }

CQNKDlg::HelpOpener& HelpOpenerForTest()
{
    static CQNKDlg::HelpOpener opener;
    return opener;
}

}  // namespace

void CQNKDlg::SetHelpOpenerForTest(HelpOpener opener)
{
    HelpOpenerForTest() = std::move(opener);
}

// ---- link commands with the user kept out ----------------------------------------------------
//
// The link's work (its exchanges, and the pauses the device needs between them, up to 5 s after
// an upload and a whole transfer time limit when the device stops answering) runs on a worker
// thread while the window waits in an event loop that repaints and takes posted messages but no
// user input. What the link must do on this thread in the middle of a command (show its error,
// apply a download) it hands over itself (qnk::RunOnUiThread). The window changes its own state
// only after the worker has been joined.

CQNKDlg::LinkCommandScope::LinkCommandScope(CQNKDlg& dlg) : m_dlg(dlg)
{
    ++m_dlg.m_nCommandDepth;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CQNKDlg::LinkCommandScope::~LinkCommandScope()
{
    QApplication::restoreOverrideCursor();
    if (--m_dlg.m_nCommandDepth == 0)
        m_dlg.RepostDeferredMessages();
}

QnkResult CQNKDlg::RunLinkCommand(int command)
{
    QnkResult result = QNK_OK;
    qnk::RunWhileUiWaits([this, command, &result] { result = m_link.ExecuteCommand(command); });
    return result;
}

QnkResult CQNKDlg::RunLinkDisconnect()
{
    QnkResult result = QNK_OK;
    qnk::RunWhileUiWaits([this, &result] { result = m_link.Disconnect(); });
    return result;
}

std::function<void()> CQNKDlg::UnlessCommandRunning(void (CQNKDlg::*handler)())
{
    return [this, handler] {
        if (!CommandRunning())
            (this->*handler)();
    };
}

void CQNKDlg::DeferMessage(int msg, quintptr wParam, qintptr lParam)
{
    m_deferredMessages.push_back({msg, wParam, lParam});
}

void CQNKDlg::RepostDeferredMessages()
{
    std::vector<DeferredMessage> messages;
    messages.swap(m_deferredMessages);
    for (const DeferredMessage& m : messages)
        qnk::PostMessage(this, m.msg, m.wParam, m.lParam);
}

void CQNKDlg::ShowResult(QnkResult code)
{
    if (code == QNK_OK || code == LINK_E_REPORTED)
        return;
    theApp.ShowCodedMessage(code, this, MB_OK);
    if (IsFatal(code))
        PostQuit();
}

void CQNKDlg::PostQuit()
{
    m_bQuitPosted = true;
    QTimer::singleShot(0, this, [this] { EndDialog(IDCANCEL); });
}

void CQNKDlg::PostReportError(QnkResult code, QWidget* failingControl)
{
    qnk::PostMessage(this, WM_REPORT_ERROR, code, reinterpret_cast<qintptr>(failingControl));
}

QnkResult CQNKDlg::StoreCurrentPage(QWidget** failingControl)
{
    *failingControl = nullptr;
    return m_pageHost.StorePage(failingControl, theApp.m_nCurPageType);
}

void CQNKDlg::DisconnectedRefresh()
{
    theApp.m_dwState &= ~STATE_CONNECTED;
    UpdateMenuAndToolbar();
    if (m_pTree && m_pTree->currentItem())
        UpdateDialPanel(CaretItemData());
    m_pageHost.update();
}

void CQNKDlg::SyncConnectedState()
{
    const bool linkConnected = m_link.IsConnected() != 0;
    const bool shownConnected = (theApp.m_dwState & STATE_CONNECTED) != 0;
    if (shownConnected && !linkConnected) {
        DisconnectedRefresh();
    } else if (!shownConnected && linkConnected) {
        theApp.m_dwState |= STATE_CONNECTED;
        UpdateMenuAndToolbar();
        m_pageHost.update();
    }
}

int CQNKDlg::ApplyLinkResult(int command, int resetSelection)
{
    switch (command) {
    case ID_TB_CONNECT:
    case ID_TB_DISCONNECT:
        if (command == ID_TB_CONNECT)
            theApp.m_dwState |= STATE_CONNECTED;
        else
            theApp.m_dwState &= ~STATE_CONNECTED;
        UpdateMenuAndToolbar();
        if (m_pTree && m_pTree->currentItem())
            UpdateDialPanel(CaretItemData());
        m_pageHost.update();
        break;
    case ID_TB_DOWNLOAD:
        theApp.m_dwState |= STATE_DEVICE_DATA;
        m_pageHost.LoadAllPages();
        if (resetSelection) {
            ResetCurrentPageScroll();
            theApp.m_nCurPageType = 0;
            theApp.m_nLastTreeItem = 0;
            ClearTreeSelection();
            ShowCurrentPage();
        } else {
            m_pageHost.ShowCurrentPage();
        }
        if (m_pGroupList)
            FillGroupCheckList(m_pGroupList);
        RebuildTree();
        UpdateControlVisibility();
        RecalcLayout();
        UpdateMenuAndToolbar();
        update();
        // Their rows depend on what the device has just reported.
        for (int pageType : {PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG, PAGE_TYPE_PAPER}) {
            if (CTreePage* page = m_pageHost.PageOfType(pageType))
                page->Relayout();
        }
        SelectTreeRoot();
        break;
    default:
        break;
    }
    return 0;
}

void CQNKDlg::OnConnect()
{
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        result = RunLinkCommand(ID_TB_CONNECT);
    }
    if (result == QNK_OK)
        ApplyLinkResult(ID_TB_CONNECT, 0);
    else if (result == LINK_E_REPORTED)
        DisconnectedRefresh();
    else
        ShowResult(result);
    SyncConnectedState();
}

void CQNKDlg::OnDisconnect()
{
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        result = RunLinkCommand(ID_TB_DISCONNECT);
    }
    if (result == QNK_OK || result == LINK_E_REPORTED)
        DisconnectedRefresh();
    else
        ShowResult(result);
    // A disconnect that failed on the way has still closed the link.
    SyncConnectedState();
}

void CQNKDlg::OnDownload()
{
    bool asked = false;
    if (theApp.m_dwState & STATE_ANY_DATA) {
        asked = true;
        if (theApp.ShowCodedMessage(Q_USE_MACHINE_DATA, this, MB_OKCANCEL) != IDOK)
            return;
    }
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        result = RunLinkCommand(ID_TB_DOWNLOAD);
        if (result == QNK_OK)
            ApplyLinkResult(ID_TB_DOWNLOAD, asked ? 1 : 0);
    }
    if (result == LINK_E_REPORTED)
        DisconnectedRefresh();
    else
        ShowResult(result);  // a failed transfer too: nothing was taken from the device
    SyncConnectedState();
}

void CQNKDlg::OnUpload()
{
    QWidget* failing = nullptr;
    const QnkResult stored = StoreCurrentPage(&failing);
    if (stored != QNK_OK) {
        PostReportError(stored, failing);
        return;
    }
    if (theApp.ShowCodedMessage(Q_USE_PC_DATA, this, MB_OKCANCEL) != IDOK)
        return;
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        m_pageHost.StoreAllPages();
        result = RunLinkCommand(ID_TB_UPLOAD);
        if (result == LINK_E_REPORTED)
            ApplyLinkResult(ID_TB_DISCONNECT, 0);
    }
    ShowResult(result);  // a failed transfer too: the device did not take the data
    SyncConnectedState();
}

qintptr CQNKDlg::OnReportError(quintptr code, qintptr failingControl)
{
    if (CommandRunning()) {
        DeferMessage(WM_REPORT_ERROR, code, failingControl);
        return 0;
    }
    const auto result = static_cast<QnkResult>(code);
    if (result == QNK_OK)
        return 0;
    auto* control = reinterpret_cast<QWidget*>(failingControl);
    theApp.ShowCodedMessage(result, control ? control->parentWidget() : nullptr, MB_OK);
    if (theApp.m_nCurPageType & PAGE_GROUP_SETTINGS)
        m_pageHost.FocusErrorControl(control);
    if (IsFatal(result))
        PostQuit();
    return 0;
}

qintptr CQNKDlg::OnLinkError(quintptr code, qintptr unused)
{
    if (CommandRunning()) {
        DeferMessage(WM_LINK_ERROR, code, unused);
        return 0;
    }
    if (!m_link.IsConnected()) {
        // The session this report is about ended after the sense thread posted it, by a command
        // that has already told the user why: one fault, one message.
        SyncConnectedState();
        theApp.SetSensePolling(0);
        return 0;
    }
    theApp.ShowCodedMessage(static_cast<QnkResult>(code), nullptr, MB_OK);
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        result = RunLinkDisconnect();
    }
    DisconnectedRefresh();
    theApp.SetSensePolling(0);
    return static_cast<qintptr>(result);
}

void CQNKDlg::OnHelpTopics()
{
    const QString path = theApp.m_strHelpFilePath;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;  // there is no help content to show
    if (HelpOpenerForTest())
        HelpOpenerForTest()(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CQNKDlg::OnFilePrint()
{
    if ((theApp.m_dwState & STATE_CONNECTED) && theApp.m_wModelCode != kModelWithoutPrintCheck) {
        // The machine being set up must not print its own lists over the USB link in use.
        const QString deviceName = qnk::DeviceNameForModel(theApp.m_wModelCode);
        std::vector<qnk::LocalPrinter> printers;
        qnk::ListLocalPrinters(&printers);
        for (const qnk::LocalPrinter& printer : printers) {
            if (qnk::PrinterRefusesDirectPrint(printer, deviceName)) {
                theApp.ShowCodedMessage(Q_PRINTING_START, theApp.m_pMainWnd, MB_OK);
                return;
            }
        }
    }
    ShowResult(RunPrintDialListsFlow());
}

void CQNKDlg::OnServiceManSystem()
{
    RunChangePasswordDialog();
}

void CQNKDlg::OnDialImport()
{
    ShowResult(RunDialImportFlow());
}

void CQNKDlg::OnDialExport()
{
    ShowResult(RunDialExportFlow());
}

void CQNKDlg::OnFileOpen()
{
    if (theApp.m_dwState & STATE_SERVICE_MAN)
        ShowResult(RunOpenDatFileFlow());
}

void CQNKDlg::OnFileSave()
{
    if (theApp.m_dwState & STATE_SERVICE_MAN)
        ShowResult(RunSaveDatFileFlow());
}

void CQNKDlg::OnFileSaveAs()
{
    if (theApp.m_dwState & STATE_SERVICE_MAN)
        ShowResult(RunSaveDatFileAsFlow());
}

void CQNKDlg::OnSysCommand(int commandId)
{
    OnSysCommand(commandId, QGuiApplication::keyboardModifiers());
}

void CQNKDlg::OnSysCommand(int commandId, Qt::KeyboardModifiers modifiers)
{
    if ((commandId & 0xFFF0) != IDM_ABOUTBOX)
        return;
    const bool shiftAndCtrl = (modifiers & Qt::ShiftModifier) && (modifiers & Qt::ControlModifier);
    if ((theApp.m_dwVariantMask & VARIANT_SERVICE_MAN_MASK) && shiftAndCtrl &&
        (theApp.m_dwState & STATE_SERVICE_MAN) == 0) {
        if (RunServiceManPasswordDialog() == IDOK)
            EnterServiceManMode();
        return;
    }
    RunAboutBox();
}

void CQNKDlg::EnterServiceManMode()
{
    WaitCursor wait;
    theApp.m_dwState |= STATE_SERVICE_MAN;
    ResetCurrentPageScroll();
    theApp.m_nCurPageType = 0;
    theApp.m_nLastTreeItem = 0;
    ClearTreeSelection();
    ShowCurrentPage();
    RebuildTree();
    UpdateMenuAndToolbar();
    m_pageHost.CreateSettingsPages();
    if (m_pTree && m_pTree->isEnabled() && !m_pTree->isHidden())
        SelectTreeRoot();
}
