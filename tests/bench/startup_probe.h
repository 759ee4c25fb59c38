#pragma once
// What a start-up benchmark child measures in its own process: monotonic time stamps (the parent
// compares them with the moment it started the child), processor time and resident memory at the
// first idle moment after the watched window's first paint. Qt Widgets only, so that the probe
// preloaded into the program and the references (startup_probe_preload.cpp) links nothing of ours.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace startup_probe {

inline long long MonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline long long ProcessorTimeNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& tv) { return tv.tv_sec * 1000000000LL + tv.tv_usec * 1000LL; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// A "Name:   123 kB" line of /proc/self/status, in KiB; -1 when absent.
inline long long StatusKiB(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(name);
    while (std::getline(status, line)) {
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
            return std::stoll(line.substr(length + 1));
    }
    return -1;
}

// One "key value" line on standard output, the parent's protocol.
inline void Report(const char* key, long long value)
{
    std::printf("%s %lld\n", key, value);
}

inline void ReportMark(const char* phase, long long ns)
{
    std::printf("mark %lld %s\n", ns, phase);
}

// Calls `then` at the first idle moment after `window` (or a child of it) has painted: a
// zero-time timer started from the paint runs once the event loop has nothing left to do.
class IdlePaintWatch : public QObject {
public:
    IdlePaintWatch(std::function<QWidget*()> window, std::function<void()> then)
        : m_window(std::move(window)), m_then(std::move(then))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_fired || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = m_window();
        if (!window || static_cast<QWidget*>(watched)->window() != window)
            return false;
        m_fired = true;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, qApp, m_then);
        return false;
    }

private:
    std::function<QWidget*()> m_window;
    std::function<void()> m_then;
    bool m_fired = false;
};

// Resident KiB per mapped file (anonymous mappings by their name: [heap], [stack], or none), on
// standard error, to see which library or allocation the memory belongs to.
inline void ReportResidentByMapping()
{
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long long> byName;
    std::string line;
    std::string current;
    while (std::getline(smaps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            // "start-end perms offset dev inode [path]": the path is the sixth field.
            std::istringstream fields(line);
            std::string skip;
            for (int i = 0; i < 5; ++i)
                fields >> skip;
            std::getline(fields >> std::ws, current);
            if (current.empty())
                current = "[anonymous]";
        } else if (line.compare(0, 4, "Rss:") == 0) {
            byName[current] += std::stoll(line.substr(4));
        }
    }
    std::multimap<long long, std::string, std::greater<>> bySize;
    for (const auto& [name, kib] : byName)
        bySize.emplace(kib, name);
    for (const auto& [kib, name] : bySize)
        std::fprintf(stderr, "%8lld KiB %s\n", kib, name.c_str());
}

// The figures at the first idle paint, then the end of the process without the cost of tearing
// everything down (which no start-up figure includes).
inline void ReportIdleAndExit(QWidget* window)
{
    Report("idle_ns", MonotonicNs());
    Report("cpu_ns", ProcessorTimeNs());
    Report("rss_kib", StatusKiB("VmRSS"));
    Report("anon_kib", StatusKiB("RssAnon"));
    if (window) {
        Report("width", window->width());
        Report("height", window->height());
    }
    if (qEnvironmentVariableIsSet("QNK_BENCH_MAPS"))
        ReportResidentByMapping();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}

// What every child reports once its application object exists: when main() began and when the
// application object was made. A child that then never reaches its idle paint ends instead of
// hanging the benchmark.
inline void ReportStarted(long long mainNs)
{
    Report("main_ns", mainNs);
    Report("qapp_ns", MonotonicNs());
    QTimer::singleShot(30000, qApp, [] {
        std::fprintf(stderr, "startup benchmark child: no idle paint within 30 s\n");
        _exit(3);
    });
}

}  // namespace startup_probe
