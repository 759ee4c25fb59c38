/*
 * Every member takes the one mutex. Set raises the flag under it, then wakes every waiter, and
 * each Wait counts itself in m_waiters while it blocks.
 */
#include "platform/manual_reset_event.h"

namespace qnk {

void ManualResetEvent::Set()
{
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
    }
    // Notified after the lock is released; a woken waiter rechecks m_set under the lock, so a
    // Reset made before it wakes keeps it waiting.
    m_changed.notify_all();
}

void ManualResetEvent::Reset()
{
    std::lock_guard lock(m_mutex);
    m_set = false;
}

bool ManualResetEvent::IsSet() const
{
    std::lock_guard lock(m_mutex);
    return m_set;
}

void ManualResetEvent::Wait()
{
    std::unique_lock lock(m_mutex);
    ++m_waiters;
    m_changed.wait(lock, [this] { return m_set; });
    --m_waiters;
}

bool ManualResetEvent::Wait(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    ++m_waiters;
    const bool set = m_changed.wait_for(lock, timeout, [this] { return m_set; });
    --m_waiters;
    return set;
}

int ManualResetEvent::Waiters() const
{
    std::lock_guard lock(m_mutex);
    return m_waiters;
}

}  // namespace qnk
