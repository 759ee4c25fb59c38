#pragma once
// Waiting for another thread's state in real time: the condition is looked at every millisecond
// until it holds or the limit (a guard against a hang, never a measure of success) has passed.
#include <chrono>
#include <thread>

namespace qnk::test {

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace qnk::test
