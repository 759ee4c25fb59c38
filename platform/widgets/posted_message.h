#pragma once
// Window messages of the program's own range (WM_USER + n) as Qt events of type QEvent::User + n,
// carrying both message parameters. Posting goes through QCoreApplication::postEvent, so any
// thread (the sense thread, for one) may post to a window of the user-interface thread.
#include <QEvent>
#include <QtGlobal>
#include <cstddef>

class QObject;
class QWidget;

namespace qnk {

class PostedMessage : public QEvent {
public:
    PostedMessage(int msg, quintptr wParam, qintptr lParam);

    int message() const { return static_cast<int>(type()); }
    quintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }

    // What the receiver answers (read back by SendMessage).
    qintptr result() const { return m_result; }
    void setResult(qintptr value) { m_result = value; }

private:
    quintptr m_wParam;
    qintptr m_lParam;
    qintptr m_result = 0;
};

// True for the messages these functions carry: QEvent::User (WM_USER) up to QEvent::MaxUser.
bool IsUserMessage(int msg);

// Queues the message for target's thread; false (nothing queued) for a null target or a message
// outside the user range. The caller must know that target still exists at the time of the call;
// a message still queued when target is destroyed is dropped by Qt.
bool PostMessage(QObject* target, int msg, quintptr wParam = 0, qintptr lParam = 0);
// The messages PostMessage has queued so far, on any thread: a test waits on it to know that
// another thread's message is in the queue without delivering it.
std::size_t PostedMessageCount();

// Delivers the message at once (same thread only) and returns the receiver's result; 0 for a null
// target or a message outside the user range.
qintptr SendMessage(QObject* target, int msg, quintptr wParam = 0, qintptr lParam = 0);

// A window as the target of a message, for code that knows windows only by name (the device
// code posts to the main window and includes no widget header).
QObject* MessageTarget(QWidget* window);

}  // namespace qnk
