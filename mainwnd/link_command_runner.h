#pragma once
// The main window's link commands: one at a time, the link's work run off the user-interface
// thread while the window waits, the messages that arrive meanwhile handled after it, and the
// connected state the window shows made to follow the link's. The window keeps its tree, menu,
// toolbar and layout; it is told what to show through LinkCommandWindow.
#include <QtGlobal>
#include <functional>
#include <vector>

#include "core/result_codes.h"
#include "device/usb_link.h"
#include "mainwnd/replaced_data.h"

class QObject;

// What the link commands ask of the window.
class LinkCommandWindow {
public:
    // The connected state (STATE_CONNECTED) has changed: menus and toolbar follow, then the dial
    // panel of the caret item (withDialPanel), then the page host is repainted.
    virtual void FollowConnectedState(bool withDialPanel) = 0;
    // A download has been applied: the window shows the device's data (ReplacedData::Download,
    // or DownloadOverData when the user agreed to replace the data there was).
    virtual void ShowReplacedData(ReplacedData source) = 0;
    // Shows a code's message the window's way; a fatal code ends the program.
    virtual void ShowResult(QnkResult code) = 0;
    // Where the messages deferred during a command are posted again.
    virtual QObject* DeferredMessageTarget() = 0;

protected:
    ~LinkCommandWindow() = default;
};

// The link's reports as the window makes them, which the runner installs: a command's
// session-ending error shown as a message box on the user-interface thread (from the command's
// work, wherever it runs), and a lost link posted to the main window as WM_LINK_ERROR (from the
// sense thread).
void ShowLinkCommandError(QnkResult code);
void PostLinkLostToMainWindow(QnkResult code);

class CLinkCommandRunner {
public:
    // Installs the link's reports (ShowLinkCommandError, PostLinkLostToMainWindow).
    CLinkCommandRunner(CUsbLink& link, LinkCommandWindow& window);
    CLinkCommandRunner(const CLinkCommandRunner&) = delete;
    CLinkCommandRunner& operator=(const CLinkCommandRunner&) = delete;

    // True while a link command runs: the window repaints and takes its posted messages, but
    // starts no other command and handles the messages after it.
    bool CommandRunning() const { return m_nCommandDepth > 0; }

    // The window's commands, from the link's work to what the window shows; each ends with the
    // window's connected state following the link's.
    void Connect();
    // Returns the code for the caller to show (0 and LINK_E_REPORTED show nothing). A disconnect
    // that failed on the way has still closed the link.
    QnkResult Disconnect();
    // resetSelection: the user was asked before the device's data replaced the program's.
    void Download(bool resetSelection);
    // storePages runs inside the command, just before the upload. Returns the code for the caller
    // to show: a failed transfer too, as the device did not take the data.
    QnkResult Upload(const std::function<void()>& storePages);
    // WM_LINK_ERROR (the sense thread's code): shown, then the session is ended; deferred while a
    // command runs, and dropped when the session it is about has already ended.
    qintptr OnLinkError(quintptr code, qintptr unused);
    // Keeps a message that came while a command runs for after it: true when it was kept.
    bool DeferWhileRunning(int msg, quintptr wParam, qintptr lParam);

private:
    // One link command with the user kept out: CommandRunning and the wait cursor for the scope;
    // the messages deferred meanwhile are posted again when the outermost scope ends.
    class LinkCommandScope {
    public:
        explicit LinkCommandScope(CLinkCommandRunner& runner);
        ~LinkCommandScope();
        LinkCommandScope(const LinkCommandScope&) = delete;
        LinkCommandScope& operator=(const LinkCommandScope&) = delete;

    private:
        CLinkCommandRunner& m_runner;
    };
    // Runs the link's work off the user-interface thread while the window waits, repainting;
    // only inside a LinkCommandScope. The link builds what an upload sends before the work
    // starts, and takes over what the work read once it has been joined and returned 0.
    QnkResult RunLinkCommand(LinkOperation operation);
    QnkResult RunLinkDisconnect();
    // The state change after a successful link command (Connect, Disconnect, Download; any other
    // operation changes nothing); returns 0.
    int ApplyLinkResult(LinkOperation operation, int resetSelection);
    // After leaving the connected state: menus, toolbar, dial panel and page host follow.
    void DisconnectedRefresh();
    // The window's connected state made to follow the link's: after every command.
    void SyncConnectedState();

    void DeferMessage(int msg, quintptr wParam, qintptr lParam);
    void RepostDeferredMessages();

    CUsbLink& m_link;
    LinkCommandWindow& m_window;
    int m_nCommandDepth = 0;
    struct DeferredMessage {
        int msg;
        quintptr wParam;
        qintptr lParam;
    };
    std::vector<DeferredMessage> m_deferredMessages;
};
