// The link's work (its exchanges, and the pauses the device needs between them, up to 5 s after
// an upload and a whole transfer time limit when the device stops answering) runs on a worker
// thread while the window waits in an event loop that repaints and takes posted messages but no
// user input. The worker touches no program data: CUsbLink::RunCommand builds an upload's bytes
// on this thread before it starts, and takes over what the work read (a download, a connected
// device's model) here after it has been joined. Only the error that ends the session is shown in
// the middle of a command, handed over to this thread (qnk::RunOnUiThread). The window changes its
// own state only after the worker has been joined.
#include "mainwnd/link_command_runner.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "core/app.h"
#include "platform/widgets/posted_message.h"
#include "platform/win_types.h"
#include "platform/worker_wait.h"

void ShowLinkCommandError(QnkResult code)
{
    // The command runs on a worker while the window waits; the box belongs to the window's thread.
    qnk::RunOnUiThread([code] { theApp.ShowCodedMessage(code, nullptr, MB_OK); });
}

void PostLinkLostToMainWindow(QnkResult code)
{
    // Posting is safe from the sense thread; the main window shows the code when it takes it.
    qnk::PostMessage(qnk::MessageTarget(theApp.m_pMainWnd), WM_LINK_ERROR, static_cast<quintptr>(code), 0);
}

CLinkCommandRunner::CLinkCommandRunner(CUsbLink& link, LinkCommandWindow& window) : m_link(link), m_window(window)
{
    m_link.SetCommandErrorReport(ShowLinkCommandError);
    m_link.SetLinkLostReport(PostLinkLostToMainWindow);
}

CLinkCommandRunner::LinkCommandScope::LinkCommandScope(CLinkCommandRunner& runner) : m_runner(runner)
{
    ++m_runner.m_nCommandDepth;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CLinkCommandRunner::LinkCommandScope::~LinkCommandScope()
{
    QApplication::restoreOverrideCursor();
    if (--m_runner.m_nCommandDepth == 0)
        m_runner.RepostDeferredMessages();
}

QnkResult CLinkCommandRunner::RunLinkCommand(LinkOperation operation)
{
    return m_link.RunCommand(operation, [](const CUsbLink::CommandWork& work) { return qnk::RunWhileUiWaits(work); });
}

QnkResult CLinkCommandRunner::RunLinkDisconnect()
{
    return qnk::RunWhileUiWaits([this] { return m_link.Disconnect(); });
}

bool CLinkCommandRunner::DeferWhileRunning(int msg, quintptr wParam, qintptr lParam)
{
    if (!CommandRunning())
        return false;
    DeferMessage(msg, wParam, lParam);
    return true;
}

void CLinkCommandRunner::DeferMessage(int msg, quintptr wParam, qintptr lParam)
{
    m_deferredMessages.push_back({msg, wParam, lParam});
}

void CLinkCommandRunner::RepostDeferredMessages()
{
    std::vector<DeferredMessage> messages;
    messages.swap(m_deferredMessages);
    for (const DeferredMessage& m : messages)
        qnk::PostMessage(m_window.DeferredMessageTarget(), m.msg, m.wParam, m.lParam);
}

void CLinkCommandRunner::DisconnectedRefresh()
{
    theApp.m_dwState &= ~STATE_CONNECTED;
    m_window.FollowConnectedState(true);
}

void CLinkCommandRunner::SyncConnectedState()
{
    const bool linkConnected = m_link.IsConnected() != 0;
    const bool shownConnected = (theApp.m_dwState & STATE_CONNECTED) != 0;
    if (shownConnected && !linkConnected) {
        DisconnectedRefresh();
    } else if (!shownConnected && linkConnected) {
        theApp.m_dwState |= STATE_CONNECTED;
        m_window.FollowConnectedState(false);
    }
}

int CLinkCommandRunner::ApplyLinkResult(LinkOperation operation, int resetSelection)
{
    switch (operation) {
    case LinkOperation::Connect:
        theApp.m_dwState |= STATE_CONNECTED;
        m_window.FollowConnectedState(true);
        break;
    case LinkOperation::Disconnect:
        theApp.m_dwState &= ~STATE_CONNECTED;
        m_window.FollowConnectedState(true);
        break;
    case LinkOperation::Download:
        m_window.ShowReplacedData(resetSelection != 0 ? ReplacedData::DownloadOverData : ReplacedData::Download);
        break;
    case LinkOperation::None:
    case LinkOperation::Upload:
        break;
    }
    return 0;
}

void CLinkCommandRunner::Connect()
{
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        result = RunLinkCommand(LinkOperation::Connect);
    }
    if (result == QNK_OK)
        ApplyLinkResult(LinkOperation::Connect, 0);
    else if (result == LINK_E_REPORTED)
        DisconnectedRefresh();
    else
        m_window.ShowResult(result);
    SyncConnectedState();
}

QnkResult CLinkCommandRunner::Disconnect()
{
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        result = RunLinkCommand(LinkOperation::Disconnect);
    }
    if (result == QNK_OK || result == LINK_E_REPORTED)
        DisconnectedRefresh();
    // A disconnect that failed on the way has still closed the link.
    SyncConnectedState();
    return result;
}

void CLinkCommandRunner::Download(bool resetSelection)
{
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        result = RunLinkCommand(LinkOperation::Download);
        if (result == QNK_OK)
            ApplyLinkResult(LinkOperation::Download, resetSelection ? 1 : 0);
    }
    if (result == LINK_E_REPORTED)
        DisconnectedRefresh();
    else
        m_window.ShowResult(result);  // a failed transfer too: nothing was taken from the device
    SyncConnectedState();
}

QnkResult CLinkCommandRunner::Upload(const std::function<void()>& storePages)
{
    QnkResult result = QNK_OK;
    {
        LinkCommandScope command(*this);
        storePages();
        result = RunLinkCommand(LinkOperation::Upload);
        if (result == LINK_E_REPORTED)
            ApplyLinkResult(LinkOperation::Disconnect, 0);
    }
    SyncConnectedState();
    return result;
}

qintptr CLinkCommandRunner::OnLinkError(quintptr code, qintptr unused)
{
    if (DeferWhileRunning(WM_LINK_ERROR, code, unused))
        return 0;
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
