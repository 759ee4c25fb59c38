// The command handlers of the main window: connect, disconnect, download, upload (their link work
// in link_command_runner.cpp), the reports of a failing page and of a lost link, help, printing's
// refusal check, the .DAT commands, the service-man entry, the password change and the About
// command.
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "app/modal_scope.h"
#include "app/wait_cursor.h"
#include "core/app.h"
#include "core/variant_names.h"
#include "mainwnd/change_pass_dlg.h"
#include "mainwnd/dat_file_commands.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/main_dlg_overrides.h"
#include "mainwnd/pass_dlg.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/version_dlg.h"
#include "model/page_types.h"
#include "model/window_tables.h"
#include "platform/widgets/posted_message.h"
#include "platform/printers.h"
#include "platform/win_types.h"

namespace {

// Handles the main window's commands. Most handlers pass their outcome to ShowResult, which shows
// a coded message and posts a quit when the code is fatal. Link work goes through m_linkCommands.
// Before an upload, StoreCurrentPage checks the current page, and its failure is posted as
// WM_REPORT_ERROR so that OnReportError shows it later. The .DAT commands act only in service-man
// mode, which the About command enters when Shift and Ctrl are held and the password dialog
// returns IDOK. The constant below is the model code for which printing skips the printer check.
constexpr std::uint16_t kModelWithoutPrintCheck = 0x3A61;

// A code counts as fatal when RESULT_FATAL_BIT is set, whatever its other bits hold.
bool IsFatal(QnkResult code) { return (code & RESULT_FATAL_BIT) != 0; }

template <class Dialog>
int RunDialogOver(QWidget& parent)
{
    Dialog dialog(&parent);
    return qnk::RunModal(dialog);
}

}  // namespace

CQNKDlg::HelpOpener& HelpOpenerOverride()
{
    static CQNKDlg::HelpOpener opener;
    return opener;
}

// The returned function silently drops the call while a link command runs. It captures this, so it
// must not outlive the dialog.
std::function<void()> CQNKDlg::UnlessCommandRunning(void (CQNKDlg::*handler)())
{
    return [this, handler] {
        if (!m_linkCommands.CommandRunning())
            (this->*handler)();
    };
}

void CQNKDlg::ShowResult(QnkResult code)
{
    // LINK_E_REPORTED means the link has already shown its own message, so showing another would
    // repeat it.
    if (code == QNK_OK || code == LINK_E_REPORTED)
        return;
    theApp.ShowCodedMessage(code, this, MB_OK);
    if (IsFatal(code))
        PostQuit();
}

void CQNKDlg::PostQuit()
{
    // A zero-delay timer ends the dialog after the current handler has returned, not from inside
    // it.
    QTimer::singleShot(0, this, [this] { EndDialog(IDCANCEL); });
}

void CQNKDlg::PostReportError(QnkResult code, QWidget* failingControl)
{
    qnk::PostMessage(this, WM_REPORT_ERROR, code, reinterpret_cast<qintptr>(failingControl));
}

QnkResult CQNKDlg::StoreCurrentPage(QWidget** failingControl)
{
    *failingControl = nullptr;
    // The pointer is cleared first, so the caller sees null when the page names no failing
    // control.
    return m_pageHost.StorePage(failingControl, theApp.m_nCurPageType);
}

void CQNKDlg::FollowConnectedState(bool withDialPanel)
{
    UpdateMenuAndToolbar();
    // The dial panel follows only when the caller asks and a tree item is current. The page host
    // is repainted in every case.
    if (withDialPanel && m_pTree && m_pTree->currentItem())
        m_dialPanel->UpdateDialPanel(CaretItemData());
    m_pageHost.update();
}

void CQNKDlg::OnConnect()
{
    m_linkCommands.Connect();
}

void CQNKDlg::OnDisconnect()
{
    ShowResult(m_linkCommands.Disconnect());
}

void CQNKDlg::OnDownload()
{
    bool asked = false;
    // The user confirms replacing data only when some is already held. Download is told whether
    // that question was asked.
    if (theApp.m_dwState & STATE_ANY_DATA) {
        asked = true;
        if (theApp.ShowCodedMessage(Q_USE_MACHINE_DATA, this, MB_OKCANCEL) != IDOK)
            return;
    }
    m_linkCommands.Download(asked);
}

void CQNKDlg::OnUpload()
{
    QWidget* failing = nullptr;
    // The page is stored before the question, so invalid input is reported first. The report is
    // posted, not shown here.
    const QnkResult stored = StoreCurrentPage(&failing);
    if (stored != QNK_OK) {
        PostReportError(stored, failing);
        return;
    }
    if (theApp.ShowCodedMessage(Q_USE_PC_DATA, this, MB_OKCANCEL) != IDOK)
        return;
    // StoreAllPages is passed as a callback, so Upload decides when the page data is collected.
    ShowResult(m_linkCommands.Upload([this] { m_pageHost.StoreAllPages(); }));
}

qintptr CQNKDlg::OnReportError(quintptr code, qintptr failingControl)
{
    // While a command runs, DeferWhileRunning takes the report and this handler returns without
    // showing it.
    if (m_linkCommands.DeferWhileRunning(WM_REPORT_ERROR, code, failingControl))
        return 0;
    const auto result = static_cast<QnkResult>(code);
    if (result == QNK_OK)
        return 0;
    auto* control = reinterpret_cast<QWidget*>(failingControl);
    // The message is placed over the failing control's parent, or has no parent when no control
    // was named.
    theApp.ShowCodedMessage(result, control ? control->parentWidget() : nullptr, MB_OK);
    // The focus moves to the failing control only when the current page is in the settings group.
    if (theApp.m_nCurPageType & PAGE_GROUP_SETTINGS)
        m_pageHost.FocusErrorControl(control);
    if (IsFatal(result))
        PostQuit();
    return 0;
}

qintptr CQNKDlg::OnLinkError(quintptr code, qintptr unused)
{
    return m_linkCommands.OnLinkError(code, unused);
}

void CQNKDlg::OnHelpTopics()
{
    const QString path = theApp.m_strHelpFilePath;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;  // there is no help content to show
    // A registered opener replaces the desktop's handler for the help file.
    if (HelpOpenerOverride())
        HelpOpenerOverride()(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CQNKDlg::OnFilePrint()
{
    // The check runs only while connected and for any model other than kModelWithoutPrintCheck.
    if ((theApp.m_dwState & STATE_CONNECTED) && theApp.m_wModelCode != kModelWithoutPrintCheck) {
        // The machine being set up must not print its own lists over the USB link in use.
        const QString deviceName = qnk::DeviceNameForModel(theApp.m_wModelCode);
        std::vector<qnk::LocalPrinter> printers;
        qnk::ListLocalPrinters(&printers);
        for (const qnk::LocalPrinter& printer : printers) {
            // The first printer that refuses shows the message and stops the command, and no print
            // flow runs.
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
    RunDialogOver<CChangePassDlg>(*this);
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
    // Outside service-man mode the file commands do nothing and report nothing.
    if (theApp.m_dwState & STATE_SERVICE_MAN)
        ShowResult(OpenDatFileFlow(*this));
}

void CQNKDlg::OnFileSave()
{
    if (theApp.m_dwState & STATE_SERVICE_MAN)
        ShowResult(SaveDatFileFlow(*this));
}

void CQNKDlg::OnFileSaveAs()
{
    if (theApp.m_dwState & STATE_SERVICE_MAN)
        ShowResult(SaveDatFileAsFlow(*this));
}

QnkResult CQNKDlg::WriteDatFile(const QString& path)
{
    return WriteWindowDatFile(*this, path);
}

void CQNKDlg::OnSysCommand(int commandId)
{
    OnSysCommand(commandId, QGuiApplication::keyboardModifiers());
}

void CQNKDlg::OnSysCommand(int commandId, Qt::KeyboardModifiers modifiers)
{
    // The low four bits are masked off. For example, 0x13 & 0xFFF0 gives 0x10, which is
    // IDM_ABOUTBOX.
    if ((commandId & 0xFFF0) != IDM_ABOUTBOX)
        return;
    const bool shiftAndCtrl = (modifiers & Qt::ShiftModifier) && (modifiers & Qt::ControlModifier);
    // The password is asked only when the variant allows service-man, Shift and Ctrl are both
    // held, and the mode is not yet active. Every other case shows the version dialog.
    if ((theApp.m_dwVariantMask & VARIANT_SERVICE_MAN_MASK) && shiftAndCtrl &&
        (theApp.m_dwState & STATE_SERVICE_MAN) == 0) {
        if (RunDialogOver<CPassDlg>(*this) == IDOK)
            EnterServiceManMode();
        return;
    }
    RunDialogOver<CVersionDlg>(*this);
}

void CQNKDlg::EnterServiceManMode()
{
    WaitCursor wait;
    // The flag is set first, so the rebuild and the menu update that follow see the new mode.
    theApp.m_dwState |= STATE_SERVICE_MAN;
    LeaveCurrentPage();
    RebuildTree();
    UpdateMenuAndToolbar();
    m_pageHost.AddSettingsPages();
    // The root is selected only when the tree can take it, meaning it exists, is enabled and is
    // shown.
    if (m_pTree && m_pTree->isEnabled() && !m_pTree->isHidden())
        SelectTreeRoot();
}
