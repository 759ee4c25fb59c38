#pragma once
// A manual-reset event: once set it stays set, releasing every waiter, until reset.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace qnk {

class ManualResetEvent {
public:
    explicit ManualResetEvent(bool initiallySet = false) : m_set(initiallySet) {}
    ManualResetEvent(const ManualResetEvent&) = delete;
    ManualResetEvent& operator=(const ManualResetEvent&) = delete;

    void Set();
    void Reset();
    bool IsSet() const;
    void Wait();
    // True when the event was set within the timeout.
    bool Wait(std::chrono::milliseconds timeout);

    // The threads inside Wait now, so that a test can tell a waiter that blocks from one that
    // has not arrived yet.
    int Waiters() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set;
    int m_waiters = 0;
};

}  // namespace qnk
