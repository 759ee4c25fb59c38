#include "platform/worker_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/thread_handover.h"

namespace qnk {
namespace {

// What a user does with the mouse, keys, touch or a pen, and what Qt makes of it (shortcuts,
// context menus, drops). Window-system events that are not the user's (paint, resize, expose,
// close requests) still go through.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The wake-up a worker posts to the waiting thread: it carries nothing.
class WakeEvent final : public QEvent {
public:
    static QEvent::Type Type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    WakeEvent() : QEvent(Type()) {}
};

// One wait of the user-interface thread for one worker. The worker hands over its jobs and its
// end through m_mutex; the event posted after each only wakes the waiting thread and carries
// nothing, so what crosses between the threads is ordered by the program's own lock.
class UiWait final : public QObject {
public:
    UiWait() = default;

    // ---- worker side ----
    void RunJob(const std::function<void()>& job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_job = &job;
            m_jobFinished = false;
        }
        Wake();
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_jobFinished; });
    }

    void WorkDone()
    {
        {
            std::lock_guard lock(m_mutex);
            m_workDone = true;
        }
        m_changed.notify_all();
        Wake();
    }

    // ---- user-interface side ----
    // Returns once the worker has called WorkDone.
    void Wait()
    {
        QCoreApplication::instance()->installEventFilter(this);
        m_loop.exec(QEventLoop::ExcludeUserInputEvents);
        // A loop ended from outside (the application quitting) must still serve the worker,
        // which may be waiting for a job, until it is done: without events, then.
        while (!IsWorkDone()) {
            RunPendingJob();
            std::unique_lock lock(m_mutex);
            m_changed.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_workDone || m_job != nullptr; });
        }
        // Input the window system held back while the loop excluded it arrives now, and is
        // dropped here with the rest.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != WakeEvent::Type())
            return QObject::event(e);
        OnWake();
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Every event passes here first while the wait lasts, those posted by other threads too.
        HandOverAcquire(e);
        if (!m_inJob && IsUserInput(e->type()))
            return true;
        return QObject::eventFilter(watched, e);
    }

private:
    void Wake()
    {
        auto* wake = new WakeEvent;
        HandOverRelease(wake);
        QCoreApplication::postEvent(this, wake);
    }

    void OnWake()
    {
        RunPendingJob();
        if (IsWorkDone())
            m_loop.quit();
    }

    bool IsWorkDone()
    {
        std::lock_guard lock(m_mutex);
        return m_workDone;
    }

    void RunPendingJob()
    {
        const std::function<void()>* job = nullptr;
        {
            std::lock_guard lock(m_mutex);
            job = m_job;
            m_job = nullptr;
        }
        if (!job)
            return;
        // The worker waits until the job is over, however it ends.
        struct Finish {
            UiWait& wait;
            ~Finish()
            {
                wait.m_inJob = false;
                {
                    std::lock_guard lock(wait.m_mutex);
                    wait.m_jobFinished = true;
                }
                wait.m_changed.notify_all();
            }
        } finish{*this};
        m_inJob = true;
        (*job)();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::function<void()>* m_job = nullptr;  // handed over, not yet taken
    bool m_jobFinished = false;
    bool m_workDone = false;
    bool m_inJob = false;  // user-interface thread only
    QEventLoop m_loop;
};

// On a worker thread: the wait it works for.
thread_local UiWait* t_wait = nullptr;

}  // namespace

void detail::RunWorkWhileUiWaits(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || t_wait || QThread::currentThread() != app->thread()) {
        work();  // no user-interface event loop to wait in, or already on a worker
        return;
    }
    UiWait wait;
    // Declared after the wait, so it is joined before the wait goes away.
    std::jthread worker;
    try {
        worker = std::jthread([&wait, &work] {
            t_wait = &wait;
            work();
            t_wait = nullptr;
            wait.WorkDone();
        });
    } catch (const std::system_error&) {
        work();
        return;
    }
    wait.Wait();
}

void RunOnUiThread(const std::function<void()>& job)
{
    if (t_wait)
        t_wait->RunJob(job);
    else
        job();
}

}  // namespace qnk
