// The wait for long work: what the work returns comes back to the caller, from the worker when
// there is an event loop to wait in, and from the calling thread when there is none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <thread>
#include <utility>

#include "platform/worker_wait.h"

namespace {

// Where the work ran, and a value that can only be moved out of it.
using WorkOutcome = std::pair<std::thread::id, std::unique_ptr<int>>;

WorkOutcome Work()
{
    return {std::this_thread::get_id(), std::make_unique<int>(42)};
}

void ExpectTheWorksValue(const WorkOutcome& outcome)
{
    ASSERT_TRUE(outcome.second);
    EXPECT_EQ(*outcome.second, 42);
}

TEST(WorkerWaitTest, TheWorksValueComesBackFromTheWorker)
{
    int argc = 1;
    char name[] = "worker_wait_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    const WorkOutcome outcome = qnk::RunWhileUiWaits(Work);

    EXPECT_NE(outcome.first, std::this_thread::get_id());
    ExpectTheWorksValue(outcome);
    bool ran = false;
    qnk::RunWhileUiWaits([&ran] { ran = true; });  // work that returns nothing still runs
    EXPECT_TRUE(ran);
}

TEST(WorkerWaitTest, WithoutAnEventLoopTheWorkRunsHereAndItsValueComesBack)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);

    const WorkOutcome outcome = qnk::RunWhileUiWaits(Work);

    EXPECT_EQ(outcome.first, std::this_thread::get_id());
    ExpectTheWorksValue(outcome);
}

}  // namespace
