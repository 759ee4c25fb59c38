#pragma once
// The time source and sleeps of code that polls (the sense thread asks the device every second),
// behind one interface so tests decide when time passes instead of waiting for it.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace qnk {

class ManualResetEvent;

class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    virtual void sleepFor(Duration duration) = 0;
    // Sleeps until the event is set or the duration has passed; true when the event was set.
    virtual bool waitFor(ManualResetEvent& event, Duration duration) = 0;
};

// The steady clock and real sleeps.
class SystemClock final : public Clock {
public:
    TimePoint now() const override;
    void sleepFor(Duration duration) override;
    bool waitFor(ManualResetEvent& event, Duration duration) override;

    static SystemClock& instance();
};

// Time that moves only when told. With autoAdvance every sleep returns at once, moving the
// time on by its duration (single-threaded code with pauses). Without it a sleeper blocks
// until advance() has moved the time past its wake-up time (threads under test), or, in
// waitFor, until its event is set. Defined in the test-support library alone: the program
// cannot make one.
class TestClock final : public Clock {
public:
    explicit TestClock(bool autoAdvance = true);

    TimePoint now() const override;
    void sleepFor(Duration duration) override;
    bool waitFor(ManualResetEvent& event, Duration duration) override;

    void advance(Duration duration);
    // Blocks (in real time, at most realTimeout) until at least count threads are asleep on
    // this clock; true when they are.
    bool waitForSleepers(int count, std::chrono::milliseconds realTimeout = std::chrono::seconds(10));

    int sleepCount() const;       // sleeps begun, waitFor included
    Duration totalSlept() const;  // of the sleeps that ran their whole duration
    int sleepers() const;

private:
    // A clock that moves by itself is done with a wait at once; called with the mutex held.
    bool SkippedAhead(Duration duration);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    const bool m_autoAdvance;
    TimePoint m_now;
    int m_sleepCount = 0;
    int m_sleepers = 0;
    Duration m_totalSlept{0};
};

}  // namespace qnk
