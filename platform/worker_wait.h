#pragma once
// Long device work without a frozen window. The work runs on a thread of its own while the
// user-interface thread waits for it in a local event loop: windows repaint, timers run and posted
// events arrive, but no user input is handled. Input that comes meanwhile is dropped, not handed
// on when the work is over, so a click made during a transfer never starts a command afterwards.
//
// The work must not touch a widget, nor data that the windows show: it is given what it needs
// before it starts and returns what it made. What has to run on the user-interface thread in the
// middle of it (a message box) goes through RunOnUiThread, which hands it to the waiting thread
// and returns when it has run.
//
//   const QnkResult result = qnk::RunWhileUiWaits([&] { return link.Disconnect(); });
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace qnk {

namespace detail {
void RunWorkWhileUiWaits(const std::function<void()>& work);
}

// Runs work on a worker thread and returns what it returned, once it has returned and the thread
// has been joined. Call it on the user-interface thread. When no thread can be started, work runs
// on the calling thread (the window then waits as it did before).
template <class Work>
std::invoke_result_t<Work&> RunWhileUiWaits(Work&& work)
{
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        detail::RunWorkWhileUiWaits([&work] { work(); });
    } else {
        std::optional<Result> result;  // filled on the worker, read after the join
        detail::RunWorkWhileUiWaits([&work, &result] { result.emplace(work()); });
        return std::move(*result);
    }
}

// Runs job on the user-interface thread: handed over and waited for when called from the work
// of RunWhileUiWaits, at once anywhere else. While job runs, user input is not held back, so
// a message box that job shows can be answered.
void RunOnUiThread(const std::function<void()>& job);

}  // namespace qnk
