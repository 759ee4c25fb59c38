// Start-up benchmark: starts the program users start (bin/qnk, beside this harness, or the one
// given) and three small reference programs as whole processes, in turn, many times, and prints
// the medians of the time to the first idle paint, processor time and resident memory, with the
// ratios against the references of the same run. Every one of them carries the same probe,
// preloaded (startup_probe_preload.cpp), so the program is timed as it is shipped.
//
//   startup_harness [--runs N] [--program PATH] [--baseline PATH]
//
// A baseline is another build of the program (the one before a change), started in the same
// turns, so that both are measured against the same references in the same conditions.
//
// The references are an empty dialog of the main window's size linked with Qt Widgets only
// (startup_reference), the same linked with every shared library the program links
// (startup_reference_libs), and that one again with one label in the program's font. The
// program's own set-up phases, service-man entry and the first showing of each settings page are
// timed in children of this harness, which runs the program's code with marks and hooks that
// bin/qnk has not.
// QT_QPA_PLATFORM picks the platform (offscreen unless set); QNK_BENCH_MAPS=1 makes each child
// print its resident memory per mapping on standard error.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
        // A page without a tree item: shown as the window shows the current page.
        theApp.m_nCurPageType = pageType;
        window->UpdateControlVisibility();
        window->PageHost().ShowCurrentPage();
        window->update();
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

// The program's code run in this harness, with its set-up phases marked; atFirstIdle runs at its
// first idle paint (without one, the child reports and ends there). A service-man run takes a
// variant that allows the mode.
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

// ---- the parent ------------------------------------------------------------------------------

struct ChildRun {
    bool ok = false;
    std::map<std::string, long long> values;
    std::vector<std::pair<std::string, long long>> marks;  // phase, time stamp
};

// args[0] started with the parent's environment and the entries of extraEnvironment ("NAME=value").
ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {})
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
    std::vector<char*> envp;
    for (const std::string& e : extraEnvironment)
        envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);
    pid_t pid = 0;
    const long long started = MonotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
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

void PrintRow(const char* measure, const std::vector<double>& ours, const std::vector<const Figures*>& references,
              std::vector<double> Figures::*field, const char* unit)
{
    const double program = Median(ours);
    std::printf("%-28s %9.2f", measure, program);
    for (const Figures* reference : references)
        std::printf(" %9.2f", Median(reference->*field));
    std::printf(" %-3s", unit);
    for (const Figures* reference : references) {
        const double r = Median(reference->*field);
        std::printf("  %5.2fx", r > 0 ? program / r : 0);
    }
    std::printf("\n");
}

int Parent(int runs, std::string program, const std::string& baseline)
{
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 1;
    const std::string harness(self, static_cast<std::size_t>(length));
    const std::string dir = harness.substr(0, harness.rfind('/'));
    if (program.empty())
        program = dir + "/qnk";
    const std::string alone = dir + "/startup_reference";
    const std::string withLibs = dir + "/startup_reference_libs";
    const std::string probe = "LD_PRELOAD=" + dir + "/libqnk_startup_probe.so";
    const std::vector<std::string> programEnv = {probe, "QNK_PROBE_WINDOW_CLASS=CQNKDlg"};
    const std::vector<std::string> referenceEnv = {probe, "QNK_PROBE_WINDOW_CLASS=QDialog"};
    SetDefaultEnvironment(dir);

    // The window's size comes from a first run of the program, which also warms the caches.
    Figures warm;
    Collect(RunChild({program}, programEnv), warm);
    if (warm.width <= 0) {
        std::fprintf(stderr, "startup_harness: %s did not start\n", program.c_str());
        return 1;
    }
    const std::string w = std::to_string(warm.width);
    const std::string h = std::to_string(warm.height);
    const std::string font = qnk::kAppFontFamily;
    const std::string pixels = std::to_string(qnk::kAppFontPixelSize);
    RunChild({alone, w, h}, referenceEnv);
    RunChild({withLibs, w, h}, referenceEnv);

    Figures ours, before, qtOnly, sameLibs, withText, inHarness, serviceMan, pages;
    // Each round starts one later in the list: whichever process follows the heaviest one (the
    // child that makes every page) starts slower, and no program may always be the one.
    std::vector<std::function<void()>> turns = {
        [&] { Collect(RunChild({program}, programEnv), ours); },
        [&] { Collect(RunChild({alone, w, h}, referenceEnv), qtOnly); },
        [&] { Collect(RunChild({withLibs, w, h}, referenceEnv), sameLibs); },
        [&] { Collect(RunChild({withLibs, w, h, font, pixels}, referenceEnv), withText); },
        [&] { Collect(RunChild({harness, "--child-program"}), inHarness); },
        [&] { Collect(RunChild({harness, "--child-service-man"}), serviceMan); },
        [&] { Collect(RunChild({harness, "--child-service-man-pages"}), pages); },
    };
    if (!baseline.empty())
        turns.insert(turns.begin() + 1, [&] { Collect(RunChild({baseline}, programEnv), before); });
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < turns.size(); ++k)
            turns[(static_cast<std::size_t>(i) + k) % turns.size()]();
    }

    std::printf("%s against: an empty dialog with Qt Widgets only, the same with the program's shared "
                "libraries, and that with one label in the program's font\n",
                program.c_str());
    std::printf("platform %s, window %sx%s, medians of %d runs\n", getenv("QT_QPA_PLATFORM"), w.c_str(),
                h.c_str(), runs);
    std::printf("%-28s %9s %9s %9s %9s     %6s  %6s  %6s\n", "measure", "program", "Qt only", "same libs",
                "+ label", "/Qt", "/libs", "/label");
    const std::vector<const Figures*> references = {&qtOnly, &sameLibs, &withText};
    PrintRow("start-up to first idle paint", ours.firstIdleMs, references, &Figures::firstIdleMs, "ms");
    PrintRow("after QApplication", ours.afterQAppMs, references, &Figures::afterQAppMs, "ms");
    PrintRow("processor time", ours.cpuMs, references, &Figures::cpuMs, "ms");
    PrintRow("resident memory at idle", ours.rssMiB, references, &Figures::rssMiB, "MiB");
    PrintRow("anonymous resident memory", ours.anonMiB, references, &Figures::anonMiB, "MiB");
    if (!baseline.empty()) {
        std::printf("\nthe baseline %s, in the same turns\n", baseline.c_str());
        PrintRow("start-up to first idle paint", before.firstIdleMs, references, &Figures::firstIdleMs, "ms");
        PrintRow("after QApplication", before.afterQAppMs, references, &Figures::afterQAppMs, "ms");
        PrintRow("processor time", before.cpuMs, references, &Figures::cpuMs, "ms");
        PrintRow("resident memory at idle", before.rssMiB, references, &Figures::rssMiB, "MiB");
        std::printf("program / baseline: start-up %.2fx, after QApplication %.2fx\n",
                    Median(ours.firstIdleMs) / std::max(1e-9, Median(before.firstIdleMs)),
                    Median(ours.afterQAppMs) / std::max(1e-9, Median(before.afterQAppMs)));
    }
    std::printf("\nthe program's set-up after QApplication, by phase (ms), timed inside this harness (%.2f ms "
                "to the first idle paint there)\n",
                Median(inHarness.firstIdleMs));
    for (const std::string& phase : inHarness.phaseOrder)
        std::printf("  %-32s %8.2f\n", phase.c_str(), Median(inHarness.phaseMs[phase]));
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
    int runs = 20;
    std::string program;
    std::string baseline;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc) {
            std::fprintf(stderr, "usage: startup_harness [--runs N] [--program PATH] [--baseline PATH]\n");
            return 2;
        }
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--program") == 0) {
            program = argv[i + 1];
        } else if (std::strcmp(argv[i], "--baseline") == 0) {
            baseline = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: startup_harness [--runs N] [--program PATH] [--baseline PATH]\n");
            return 2;
        }
    }
    return Parent(runs, program, baseline);
}
