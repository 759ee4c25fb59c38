/*
 * Keeps three tables, keyed by (notification, control id), by slider id and by message number.
 * Each Add stores through emplace, which never replaces an entry, so a second registration for the
 * same key returns false and is dropped. Each Dispatch finds the key, copies the handler and calls
 * the copy.
 */
#include "platform/message_map.h"

namespace qnk {

bool MessageMap::Add(Notification kind, int id, Handler handler)
{
    // An empty std::function is refused, so every stored handler is callable when a Dispatch finds
    // it.
    if (!handler)
        return false;
    // The second member of emplace's result is false when the key already held a handler.
    return m_handlers.emplace(std::make_pair(kind, id), std::move(handler)).second;
}

bool MessageMap::AddScroll(int id, ScrollHandler handler)
{
    if (!handler)
        return false;
    return m_scrollHandlers.emplace(id, std::move(handler)).second;
}

bool MessageMap::AddMessage(int msg, MessageHandler handler)
{
    if (!handler)
        return false;
    return m_messageHandlers.emplace(msg, std::move(handler)).second;
}

bool MessageMap::Dispatch(Notification kind, int id) const
{
    const auto it = m_handlers.find(std::make_pair(kind, id));
    if (it == m_handlers.end())
        return false;
    // A copy, so that a handler may register more handlers without pulling the floor away.
    const Handler handler = it->second;
    handler();
    return true;
}

bool MessageMap::DispatchScroll(int id, int position) const
{
    const auto it = m_scrollHandlers.find(id);
    if (it == m_scrollHandlers.end())
        return false;
    const ScrollHandler handler = it->second;
    handler(position);
    return true;
}

bool MessageMap::DispatchMessage(int msg, quintptr wParam, qintptr lParam, qintptr& result) const
{
    const auto it = m_messageHandlers.find(msg);
    if (it == m_messageHandlers.end())
        return false;
    const MessageHandler handler = it->second;
    // result is written only when a handler exists; otherwise the caller's value is left as it
    // was.
    result = handler(wParam, lParam);
    return true;
}

bool MessageMap::Has(Notification kind, int id) const
{
    // Only the (kind, id) table is searched; scroll and message handlers are not counted here.
    return m_handlers.count(std::make_pair(kind, id)) != 0;
}

}  // namespace qnk
