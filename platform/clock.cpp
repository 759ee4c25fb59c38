/*
 * Implements the real clock with the steady clock, thread sleeps and the event's own timed wait.
 */
#include "platform/clock.h"

#include <thread>

#include "platform/manual_reset_event.h"

namespace qnk {

Clock::TimePoint SystemClock::now() const
{
    return std::chrono::steady_clock::now();
}

void SystemClock::sleepFor(Duration duration)
{
    std::this_thread::sleep_for(duration);
}

bool SystemClock::waitFor(ManualResetEvent& event, Duration duration)
{
    return event.Wait(duration);
}

SystemClock& SystemClock::instance()
{
    // Built once, on first use.
    static SystemClock clock;
    return clock;
}

}  // namespace qnk
