/*
 * PostMessage and SendMessage wrap a user-range message in a PostedMessage event: posting queues a
 * heap event for the target's thread and counts it, while sending delivers a stack event at once
 * and returns what the receiver stored with setResult.
 */
#include "platform/widgets/posted_message.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <atomic>

#include "platform/thread_handover.h"

namespace qnk {

namespace {
std::atomic<std::size_t> g_postedMessages{0};
}  // namespace

PostedMessage::PostedMessage(int msg, quintptr wParam, qintptr lParam)
    : QEvent(static_cast<QEvent::Type>(msg)), m_wParam(wParam), m_lParam(lParam)
{
}

bool IsUserMessage(int msg)
{
    return msg >= QEvent::User && msg <= QEvent::MaxUser;
}

bool PostMessage(QObject* target, int msg, quintptr wParam, qintptr lParam)
{
    if (!target || !IsUserMessage(msg))
        return false;
    // postEvent takes ownership of the heap event and Qt deletes it after delivery, so it is never
    // freed here.
    auto* message = new PostedMessage(msg, wParam, lParam);
    HandOverRelease(message);
    QCoreApplication::postEvent(target, message);
    g_postedMessages.fetch_add(1);
    return true;
}

std::size_t PostedMessageCount()
{
    return g_postedMessages.load();
}

qintptr SendMessage(QObject* target, int msg, quintptr wParam, qintptr lParam)
{
    if (!target || !IsUserMessage(msg))
        return 0;
    PostedMessage message(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &message);
    return message.result();
}

QObject* MessageTarget(QWidget* window)
{
    return window;
}

}  // namespace qnk
