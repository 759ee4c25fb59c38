// Qt's own threads under ThreadSanitizer. Every QThread runs a GLib event dispatcher, and GLib's
// slice allocator hands the pages behind it from thread to thread under a lock of its own that
// the sanitizer cannot see; nor does it see Qt wait for a thread's end (Qt's libraries are
// ignored, tests/tsan_suppressions.txt says why). Threads that Qt starts and ends one after
// another (the test runner's watchdog, the painting thread pool of the windows) then look as if
// one freed a page that another allocated, with nothing ordering the two. The thread tests run
// with GLib's allocator on plain malloc (G_SLICE, tests/CMakeLists.txt), so that each thread
// frees only what it allocated. Outside a ThreadSanitizer build there is nothing to look at.
#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <memory>
#include <string>

#include "platform/thread_handover.h"

namespace {

// About a dozen threads in turn are enough for the allocator's pages to pass from one to
// another; more leave room.
constexpr int kThreads = 32;

// Threads started and waited for one after another, as a test runner's watchdog and the
// threads a test later starts.
void ThreadsInTurn()
{
    for (int i = 0; i < kThreads; ++i) {
        std::unique_ptr<QThread> thread(QThread::create([] {}));
        thread->start();
        ASSERT_TRUE(thread->wait());
    }
}

// A pool whose threads expire as soon as they are idle, so that each task has a fresh one: the
// painting pool of the windows retires its threads after a while and starts new ones later.
void PoolThreadsInTurn()
{
    QThreadPool pool;
    pool.setExpiryTimeout(0);
    for (int i = 0; i < kThreads; ++i) {
        pool.start([] {});
        ASSERT_TRUE(pool.waitForDone());
    }
}

struct ThreadEndCase {
    const char* name;
    void (*run)();
};

const ThreadEndCase kCases[] = {
    {"ThreadsInTurn", ThreadsInTurn},
    {"PoolThreadsInTurn", PoolThreadsInTurn},
};

class QtThreadEndTest : public testing::TestWithParam<ThreadEndCase> {};

TEST_P(QtThreadEndTest, LeavesNoReport)
{
#ifndef QNK_TSAN_ANNOTATIONS
    GTEST_SKIP() << "only a ThreadSanitizer build reports races";
#endif
    // A report ends the process (halt_on_error); reaching the end is the pass.
    GetParam().run();
}

INSTANTIATE_TEST_SUITE_P(QtThreads, QtThreadEndTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ThreadEndCase>& info) { return std::string(info.param.name); });

}  // namespace
