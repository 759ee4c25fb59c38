// Start-up benchmark: starts the program (and two references) as child processes, many times, and
// prints the medians of the time to the first idle paint, processor time, resident memory and
// the program's own set-up phases, with the ratios against the references of the same run.
//
//   startup_harness [--runs N]
//
// The references are an empty dialog of the main window's size, once inside this binary (linked
// with every library of the program) and once as startup_reference (Qt Widgets only), and the
// first of them again with one label in the program's font. The
// service-man run enters service-man mode at the first idle paint and times it to the next one;
// another then chooses each settings page in the tree and times its first showing.
// QT_QPA_PLATFORM picks the platform (offscreen unless set); QNK_BENCH_MAPS=1 makes each child
// print its resident memory per mapping on standard error.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QDialog>
#include <QLabel>
#include <QTreeWidget>

#include "app/startup.h"
#include "core/app.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/page_descriptors.h"
#include "platform/startup_marks.h"
#include "program/feature_registration.h"
#include "startup_probe.h"

extern char** environ;

namespace {

using startup_probe::MonotonicNs;
using startup_probe::Report;

constexpr std::uint16_t kServiceManModel = 0x3A62;
constexpr std::uint32_t kServiceManMask = 0x400;

void RecordMark(const char* phase)
{
    startup_probe::ReportMark(phase, MonotonicNs());
}

void EnterServiceManModeAndReport()
{
    auto* window = dynamic_cast<CQNKDlg*>(theApp.m_pMainWnd);
    if (!window)
        _exit(4);
    const long long before = MonotonicNs();
    window->EnterServiceManMode();
    Report("sm_call_ns", MonotonicNs() - before);
    // Owned until the process ends at the next idle paint.
    static std::unique_ptr<startup_probe::IdlePaintWatch> nextPaint;
    nextPaint = std::make_unique<startup_probe::IdlePaintWatch>(
        [] { return theApp.m_pMainWnd; },
        [before] {
            Report("sm_entry_ns", MonotonicNs() - before);
            startup_probe::ReportIdleAndExit(theApp.m_pMainWnd);
        });
    if (window->isVisible())
        window->update();
}

// After entering service-man mode with data present, every settings page chosen in the tree in
// turn, each timed from the choice to the next idle paint: the page is made then.
void ShowSettingsPagesAndReport(std::size_t next = 0)
{
    auto* window = dynamic_cast<CQNKDlg*>(theApp.m_pMainWnd);
    if (!window)
        _exit(4);
    const std::vector<PageSlot> slots = SlotsCreated(PageCreation::ServiceMan);
    if (next == slots.size())
        startup_probe::ReportIdleAndExit(window);  // does not return
    const int pageType = PageTypeOfSlot(slots[next]);
    const long long before = MonotonicNs();
    if (QTreeWidgetItem* item = window->FindTreeItem(pageType)) {
        window->Tree()->setCurrentItem(item);
    } else {
        theApp.m_nCurPageType = pageType;
        window->ShowCurrentPage();
    }
    static std::unique_ptr<startup_probe::IdlePaintWatch> nextPaint;
    nextPaint = std::make_unique<startup_probe::IdlePaintWatch>(
        [] { return theApp.m_pMainWnd; },
        [before, pageType, next] {
            Report(("page_" + std::to_string(pageType) + "_ns").c_str(), MonotonicNs() - before);
            ShowSettingsPagesAndReport(next + 1);
        });
}

// After entering service-man mode with data present, once the entry's own work is done, the
// settings pages in turn.
void EnterWithDataThenShowSettingsPages()
{
    auto* window = dynamic_cast<CQNKDlg*>(theApp.m_pMainWnd);
    if (!window)
        _exit(4);
    theApp.m_dwState |= STATE_DEVICE_DATA;
    window->EnterServiceManMode();
    static std::unique_ptr<startup_probe::IdlePaintWatch> entered;
    entered = std::make_unique<startup_probe::IdlePaintWatch>([] { return theApp.m_pMainWnd; },
                                                              [] { ShowSettingsPagesAndReport(); });
    window->update();
}

// The program, started as the user starts it; atFirstIdle runs at its first idle paint (without
// one, the child reports and ends there). A service-man run takes a variant that allows the mode.
int ChildProgram(int argc, char* argv[], bool serviceMan, void (*atFirstIdle)())
{
    const long long mainNs = MonotonicNs();
    QApplication app(argc, argv);
    startup_probe::ReportStarted(mainNs);
    qnk::SetStartupMarkRecorder(&RecordMark);
    RegisterAllFeatures();
    if (serviceMan)
        theApp.SetIdentityForTest(kServiceManModel, kServiceManMask);
    startup_probe::IdlePaintWatch watch([] { return theApp.m_pMainWnd; },
                                        [atFirstIdle] {
                                            if (atFirstIdle)
                                                atFirstIdle();
                                            else
                                                startup_probe::ReportIdleAndExit(theApp.m_pMainWnd);
                                        });
    return qnk::RunProgram(app, &RunMainDialog);
}

int ChildReference(int argc, char* argv[], int width, int height, bool withText)
{
    const long long mainNs = MonotonicNs();
    QApplication app(argc, argv);
    startup_probe::ReportStarted(mainNs);
    if (!withText)
        return startup_probe::RunReferenceDialog(app, width, height);
    // With one line of text in the program's font: what any window that shows text pays for
    // the font set-up.
    return startup_probe::RunReferenceDialog(app, width, height, [&](QDialog& dialog) {
        qnk::ApplyApplicationFont(app);
        auto* label = new QLabel(QStringLiteral("Settings"), &dialog);
        label->move(10, 10);
    });
}

// ---- the parent ------------------------------------------------------------------------------

struct ChildRun {
    bool ok = false;
    std::map<std::string, long long> values;
    std::vector<std::pair<std::string, long long>> marks;  // phase, time stamp
};

ChildRun RunChild(const std::vector<std::string>& args)
{
    ChildRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const long long started = MonotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "startup_harness: cannot start %s\n", args[0].c_str());
        return run;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.values["start_ns"] = started;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        char key[64] = {};
        long long value = 0;
        int consumed = 0;
        if (std::sscanf(line.c_str(), "mark %lld %n", &value, &consumed) == 1 && consumed > 0)
            run.marks.emplace_back(line.substr(static_cast<std::size_t>(consumed)), value);
        else if (std::sscanf(line.c_str(), "%63s %lld", key, &value) == 2)
            run.values[key] = value;
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.values.count("idle_ns");
    if (!run.ok)
        std::fprintf(stderr, "startup_harness: %s ended without its figures\n", args[0].c_str());
    return run;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Figures {
    std::vector<double> firstIdleMs, afterQAppMs, cpuMs, rssMiB, anonMiB, smEntryMs, smCallMs;
    std::map<int, std::vector<double>> pageShowMs;  // page type -> first showing
    std::map<std::string, std::vector<double>> phaseMs;
    std::vector<std::string> phaseOrder;
    int width = 0;
    int height = 0;
};

void Collect(const ChildRun& run, Figures& figures)
{
    if (!run.ok)
        return;
    const auto& v = run.values;
    const auto at = [&](const char* key) { return v.count(key) ? v.at(key) : 0LL; };
    figures.firstIdleMs.push_back((at("idle_ns") - at("start_ns")) / 1e6);
    figures.afterQAppMs.push_back((at("idle_ns") - at("qapp_ns")) / 1e6);
    figures.cpuMs.push_back(at("cpu_ns") / 1e6);
    figures.rssMiB.push_back(at("rss_kib") / 1024.0);
    figures.anonMiB.push_back(at("anon_kib") / 1024.0);
    if (v.count("sm_entry_ns")) {
        figures.smEntryMs.push_back(at("sm_entry_ns") / 1e6);
        figures.smCallMs.push_back(at("sm_call_ns") / 1e6);
    }
    for (const auto& [key, value] : v) {
        if (key.rfind("page_", 0) == 0)
            figures.pageShowMs[std::atoi(key.c_str() + 5)].push_back(value / 1e6);
    }
    figures.width = static_cast<int>(at("width"));
    figures.height = static_cast<int>(at("height"));
    long long previous = at("qapp_ns");
    for (const auto& [phase, stamp] : run.marks) {
        if (!figures.phaseMs.count(phase))
            figures.phaseOrder.push_back(phase);
        figures.phaseMs[phase].push_back((stamp - previous) / 1e6);
        previous = stamp;
    }
    if (!run.marks.empty()) {
        const std::string last = "up to the first idle paint";
        if (!figures.phaseMs.count(last))
            figures.phaseOrder.push_back(last);
        figures.phaseMs[last].push_back((at("idle_ns") - previous) / 1e6);
    }
}

// The children's folders, removed when the parent ends.
std::vector<std::string> g_scratchFolders;

void RemoveScratchFolders()
{
    for (const std::string& folder : g_scratchFolders) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

void SetDefaultEnvironment(const std::string& programDir)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QNK_SYSTEM_DIR", programDir.c_str(), 0);
    setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 0);
    // The children keep their settings and their single-instance lock out of the user's own. A
    // desktop session's runtime folder is kept in memory: so is theirs, where the system has one.
    static char home[] = "/tmp/qnk-startup-XXXXXX";
    static char memory[] = "/dev/shm/qnk-startup-XXXXXX";
    if (mkdtemp(home)) {
        const std::string config = std::string(home) + "/config";
        const std::string runtime = mkdtemp(memory) ? std::string(memory) : std::string(home) + "/runtime";
        mkdir(config.c_str(), 0700);
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        g_scratchFolders = {home, runtime};
        std::atexit(RemoveScratchFolders);
    }
}

void PrintRow(const char* measure, double ours, double sameLibs, double alone, const char* unit)
{
    std::printf("%-34s %9.2f %9.2f %9.2f %s   %5.2fx %5.2fx\n", measure, ours, sameLibs, alone, unit,
                sameLibs > 0 ? ours / sameLibs : 0, alone > 0 ? ours / alone : 0);
}

int Parent(int runs)
{
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 1;
    const std::string program(self, static_cast<std::size_t>(length));
    const std::string dir = program.substr(0, program.rfind('/'));
    const std::string reference = dir + "/startup_reference";
    SetDefaultEnvironment(dir);

    // The window's size comes from a first run of the program, which also warms the caches.
    Figures warm;
    Collect(RunChild({program, "--child-program"}), warm);
    if (warm.width <= 0) {
        std::fprintf(stderr, "startup_harness: the program did not start\n");
        return 1;
    }
    const std::string w = std::to_string(warm.width);
    const std::string h = std::to_string(warm.height);
    RunChild({reference, w, h});

    Figures ours, sameLibs, alone, withText, serviceMan, pages;
    for (int i = 0; i < runs; ++i) {
        Collect(RunChild({program, "--child-program"}), ours);
        Collect(RunChild({program, "--child-reference", w, h}), sameLibs);
        Collect(RunChild({program, "--child-reference-text", w, h}), withText);
        Collect(RunChild({reference, w, h}), alone);
        Collect(RunChild({program, "--child-service-man"}), serviceMan);
        Collect(RunChild({program, "--child-service-man-pages"}), pages);
    }

    std::printf("platform %s, window %sx%s, medians of %d runs\n", getenv("QT_QPA_PLATFORM"), w.c_str(),
                h.c_str(), runs);
    std::printf("%-34s %9s %9s %9s      %6s %6s\n", "measure", "program", "same libs", "Qt only", "/same",
                "/Qt");
    PrintRow("start-up to first idle paint", Median(ours.firstIdleMs), Median(sameLibs.firstIdleMs),
             Median(alone.firstIdleMs), "ms");
    PrintRow("after QApplication", Median(ours.afterQAppMs), Median(sameLibs.afterQAppMs),
             Median(alone.afterQAppMs), "ms");
    PrintRow("processor time", Median(ours.cpuMs), Median(sameLibs.cpuMs), Median(alone.cpuMs), "ms");
    PrintRow("resident memory at idle", Median(ours.rssMiB), Median(sameLibs.rssMiB), Median(alone.rssMiB),
             "MiB");
    PrintRow("anonymous resident memory", Median(ours.anonMiB), Median(sameLibs.anonMiB),
             Median(alone.anonMiB), "MiB");
    std::printf("\nthe same-libraries dialog with one label in the program's font: %.2f ms to the first idle "
                "paint, %.2f ms after QApplication, %.2f MiB (program / it: %.2fx, %.2fx, %.2fx)\n",
                Median(withText.firstIdleMs), Median(withText.afterQAppMs), Median(withText.rssMiB),
                Median(ours.firstIdleMs) / std::max(Median(withText.firstIdleMs), 1e-9),
                Median(ours.afterQAppMs) / std::max(Median(withText.afterQAppMs), 1e-9),
                Median(ours.rssMiB) / std::max(Median(withText.rssMiB), 1e-9));
    std::printf("\nthe program's set-up after QApplication, by phase (ms)\n");
    for (const std::string& phase : ours.phaseOrder)
        std::printf("  %-32s %8.2f\n", phase.c_str(), Median(ours.phaseMs[phase]));
    std::printf("\nservice-man mode (model 0x%04X, mask 0x%X)\n", kServiceManModel, kServiceManMask);
    std::printf("  %-32s %8.2f ms (%.2f frames of 16.7 ms)\n", "entry to the next idle paint",
                Median(serviceMan.smEntryMs), Median(serviceMan.smEntryMs) / (1000.0 / 60));
    std::printf("  %-32s %8.2f ms\n", "of it in EnterServiceManMode", Median(serviceMan.smCallMs));
    std::vector<double> pageMedians;
    int slowestType = 0;
    for (const auto& [type, times] : pages.pageShowMs) {
        pageMedians.push_back(Median(times));
        if (pageMedians.back() >= *std::max_element(pageMedians.begin(), pageMedians.end()))
            slowestType = type;
    }
    if (!pageMedians.empty()) {
        std::printf("  %-32s %8.2f ms median of %zu pages, slowest %.2f ms (page type 0x%X)\n",
                    "first showing of a page", Median(pageMedians), pageMedians.size(),
                    *std::max_element(pageMedians.begin(), pageMedians.end()), slowestType);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--child-program") == 0)
        return ChildProgram(argc, argv, false, nullptr);
    if (argc >= 2 && std::strcmp(argv[1], "--child-service-man") == 0)
        return ChildProgram(argc, argv, true, &EnterServiceManModeAndReport);
    if (argc >= 2 && std::strcmp(argv[1], "--child-service-man-pages") == 0)
        return ChildProgram(argc, argv, true, &EnterWithDataThenShowSettingsPages);
    if (argc >= 4 && std::strcmp(argv[1], "--child-reference") == 0)
        return ChildReference(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]), false);
    if (argc >= 4 && std::strcmp(argv[1], "--child-reference-text") == 0)
        return ChildReference(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]), true);
    int runs = 20;
    if (argc >= 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    return Parent(runs);
}
