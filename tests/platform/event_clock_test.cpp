#include "platform/clock.h"
#include "platform/manual_reset_event.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(ManualResetEvent, StaysSetUntilReset)
{
    qnk::ManualResetEvent event;
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(event.Wait(0ms));
    event.Set();
    EXPECT_TRUE(event.IsSet());
    EXPECT_TRUE(event.Wait(0ms));
    EXPECT_TRUE(event.Wait(0ms));  // waiting does not consume it
    event.Reset();
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(event.Wait(1ms));
    EXPECT_TRUE(qnk::ManualResetEvent(true).IsSet());
}

TEST(ManualResetEvent, SetReleasesEveryWaiterOfOtherThreads)
{
    qnk::ManualResetEvent event;
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) {
        waiters.emplace_back([&, i] {
            if (i % 2)
                event.Wait();
            else
                EXPECT_TRUE(event.Wait(60s));
            ++released;
        });
    }
    // Every waiter is inside Wait before the event is set, however slowly the threads start.
    const bool allWaiting = qnk::test::WaitUntil([&] { return event.Waiters() == 4; });
    const int waiting = event.Waiters();
    const int releasedBeforeSet = released.load();
    event.Set();
    for (std::thread& t : waiters)
        t.join();
    EXPECT_TRUE(allWaiting) << waiting << " waiting";
    EXPECT_EQ(releasedBeforeSet, 0);
    EXPECT_EQ(released.load(), 4);
    EXPECT_EQ(event.Waiters(), 0);
}

TEST(SystemClock, WaitForReturnsAtOnceWhenTheEventIsSet)
{
    // A wait that ran its time out would outlast the CTest timeout.
    qnk::ManualResetEvent event(true);
    EXPECT_TRUE(qnk::SystemClock::instance().waitFor(event, 24h));
    qnk::ManualResetEvent unset;
    EXPECT_FALSE(qnk::SystemClock::instance().waitFor(unset, 1ms));
}

TEST(TestClock, AutoAdvanceSleepsWithoutWaiting)
{
    // Sleeps and waits of hours: one that took real time would outlast the CTest timeout.
    qnk::TestClock clock;
    const auto t0 = clock.now();
    clock.sleepFor(1h);
    qnk::ManualResetEvent event;
    EXPECT_FALSE(clock.waitFor(event, 2h));
    EXPECT_EQ(clock.now() - t0, 3h);
    EXPECT_EQ(clock.sleepCount(), 2);
    EXPECT_EQ(clock.totalSlept(), 3h);
}

TEST(TestClock, SleeperWakesOnlyWhenTimeReachesItsWakeUp)
{
    qnk::TestClock clock(false);
    std::atomic<bool> woke{false};
    std::thread sleeper([&] {
        clock.sleepFor(1000ms);
        woke = true;
    });
    ASSERT_TRUE(clock.waitForSleepers(1));
    clock.advance(999ms);
    EXPECT_EQ(clock.sleepers(), 1);  // a sleeper leaves only after its time has come
    EXPECT_FALSE(woke.load());
    clock.advance(1ms);
    sleeper.join();
    EXPECT_TRUE(woke.load());
    EXPECT_EQ(clock.totalSlept(), 1000ms);
}

// The shape of a poller that asks every second until told to stop.
TEST(TestClock, PollingLoopRunsOncePerAdvanceAndStopsOnItsEvent)
{
    qnk::TestClock clock(false);
    qnk::ManualResetEvent stop;
    std::atomic<int> polls{0};
    std::thread poller([&] {
        while (!clock.waitFor(stop, 1000ms))
            ++polls;
    });
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(clock.waitForSleepers(1));
        clock.advance(1000ms);
        // The poller counts, then sleeps again; wait until it is back asleep.
        while (polls.load() < i)
            std::this_thread::yield();
    }
    ASSERT_TRUE(clock.waitForSleepers(1));
    stop.Set();
    poller.join();
    EXPECT_EQ(polls.load(), 3);
    EXPECT_EQ(clock.totalSlept(), 3000ms);
}

}  // namespace
