// The clock that tests move by hand (platform/clock.h); only tests link this, so the program,
// which polls on the steady clock alone, holds none of it.
#include "platform/clock.h"

#include "platform/manual_reset_event.h"

namespace qnk {

TestClock::TestClock(bool autoAdvance) : m_autoAdvance(autoAdvance), m_now(std::chrono::hours(1)) {}

Clock::TimePoint TestClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

void TestClock::sleepFor(Duration duration)
{
    std::unique_lock lock(m_mutex);
    ++m_sleepCount;
    if (SkippedAhead(duration))
        return;
    const TimePoint wake = m_now + duration;
    ++m_sleepers;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_now >= wake; });
    --m_sleepers;
    m_totalSlept += duration;
    m_changed.notify_all();
}

bool TestClock::waitFor(ManualResetEvent& event, Duration duration)
{
    if (event.IsSet()) {
        std::lock_guard lock(m_mutex);
        ++m_sleepCount;
        return true;
    }
    std::unique_lock lock(m_mutex);
    ++m_sleepCount;
    if (SkippedAhead(duration))
        return false;
    const TimePoint wake = m_now + duration;
    ++m_sleepers;
    m_changed.notify_all();
    bool signalled = false;
    // The event has no hook into this clock, so its state is looked at every few real
    // milliseconds; time itself moves only through advance().
    while (true) {
        if (event.IsSet()) {
            signalled = true;
            break;
        }
        if (m_now >= wake)
            break;
        m_changed.wait_for(lock, std::chrono::milliseconds(2));
    }
    --m_sleepers;
    if (!signalled)
        m_totalSlept += duration;
    m_changed.notify_all();
    return signalled;
}

bool TestClock::SkippedAhead(Duration duration)
{
    if (!m_autoAdvance)
        return false;
    m_now += duration;
    m_totalSlept += duration;
    m_changed.notify_all();
    return true;
}

void TestClock::advance(Duration duration)
{
    {
        std::lock_guard lock(m_mutex);
        m_now += duration;
    }
    m_changed.notify_all();
}

bool TestClock::waitForSleepers(int count, std::chrono::milliseconds realTimeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, realTimeout, [&] { return m_sleepers >= count; });
}

int TestClock::sleepCount() const
{
    std::lock_guard lock(m_mutex);
    return m_sleepCount;
}

Clock::Duration TestClock::totalSlept() const
{
    std::lock_guard lock(m_mutex);
    return m_totalSlept;
}

int TestClock::sleepers() const
{
    std::lock_guard lock(m_mutex);
    return m_sleepers;
}

}  // namespace qnk
