/*
 * Delivers a numbered message with two integer words to a Qt object as a custom event, either
 * queued or sent at once with its result read back. Only numbers in Qt's user event range,
 * QEvent::User to QEvent::MaxUser, are accepted, so Qt's own event types cannot be posted this
 * way.
 */
#include "platform/posted_message.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include "platform/thread_handover.h"

namespace qnk {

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
    auto* message = new PostedMessage(msg, wParam, lParam);
    HandOverRelease(message);
    // postEvent takes ownership of the event and deletes it after delivery, so it is not freed
    // here.
    QCoreApplication::postEvent(target, message);
    return true;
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
