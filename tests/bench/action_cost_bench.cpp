// What a command costs the window beyond its own work, each measured against the way the program
// did it before, in one run so that the ratios compare like with like:
// - the end of a download: the pages' part of it with the information pages left due, against
//   making, filling and laying out both inside it;
// - the CSV import of full lists: today's date asked once for the file, against once per entry;
// - the simulated device over download-upload cycles: the bytes it holds with its recordings off
//   (the program) against on (the tests);
// - the wait cursor: the first one of a session against a later one (run under X to see the cost,
//   e.g. xvfb-run; offscreen both are nothing);
// - the main window made, set up and shown, against an empty dialog shown: how far the window's
//   own set-up is from what showing any dialog costs (startup_harness times the whole program's
//   start, as users start it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <memory>

#include "app/wait_cursor.h"
#include "core/app.h"
#include "core/text_table.h"
#include "device/dial_entries.h"
#include "device/usb_link.h"
#include "dial/dial_csv_file.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/main_item_dlg.h"
#include "mainwnd/tree_page_registry.h"
#include "model/page_types.h"
#include "model/setting_store.h"
#include "platform/usb/sim_firmware.h"
#include "platform/widgets/message_box.h"
#include "program/feature_registration.h"
#include "tests/dial/dial_csv_full_lists.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "action_cost_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

// ---- the end of a download -------------------------------------------------------------------

// A page host as the main window has it before its first download: the information pages due.
struct Host {
    QApplication& app = App();
    qnk::MessageBoxScript boxes;
    QWidget window;
    std::unique_ptr<CMainItemDlg> host;

    Host()
    {
        host = std::make_unique<CMainItemDlg>();
        host->Create(&window);
    }
};

void SetUpPages()
{
    App();  // the text table is found beside the program
    theApp.SetIdentityForTest(0x3A51, 0x800);
    LoadStringTableFromFileForTest(QCoreApplication::applicationDirPath() + QStringLiteral("/RN-QT52QNRSTR.tbl"));
    ResetSettingTablesToDefaults();
    ClearTreePageFactoriesForTest();
    RegisterAllFeatures();
}

// The pages' steps of the end of a download: the load, and the relayout of the pages whose rows
// depend on the device. Argument 1: as before, the information pages made inside it.
void BM_DownloadEndPages(benchmark::State& state)
{
    SetUpPages();
    const bool madeInside = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<Host>();
        state.ResumeTiming();
        h->host->LoadAllPages();
        for (int type : {PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG}) {
            if (madeInside)
                h->host->PageOfType(type);
            h->host->RelayoutPage(type);
        }
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
    ClearTreePageFactoriesForTest();
}
BENCHMARK(BM_DownloadEndPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- the CSV import --------------------------------------------------------------------------

// Argument 1: today asked once more for every entry made, as the import did.
void BM_CsvImportDate(benchmark::State& state)
{
    SetPackedDateForTest(0);  // the clock, as in the program
    DialLists source = qnk::test::FullDialLists(true);
    QByteArray bytes;
    CDialCsvFile(source, 0x800).FileBytes(bytes);
    DialLists lists;
    CDialCsvFile job(lists, 0x800);
    const bool perEntry = state.range(0) != 0;
    for (auto _ : state) {
        job.ReadBytes(bytes);
        if (perEntry) {
            const std::size_t entries = lists.m_vecSpeedDial.size() + lists.m_vecServerDest.size() + lists.m_vecGroupDial.size();
            for (std::size_t i = 0; i < entries; ++i)
                benchmark::DoNotOptimize(GetPackedDate());
        }
    }
}
BENCHMARK(BM_CsvImportDate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- the simulated device ----------------------------------------------------------------------

qnk::usb::SimBytes Message(std::uint32_t command, const qnk::usb::SimBytes& payload)
{
    qnk::usb::SimBytes out;
    for (std::uint32_t v : {command, static_cast<std::uint32_t>(payload.size())}) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// An upload as large as the program's (about 94 KiB of records) each cycle; the counter is the
// bytes the device holds on to per cycle. Argument 1: with the recordings the tests read.
void BM_SimDeviceCycles(benchmark::State& state)
{
    qnk::usb::SimBytes records;
    for (std::uint32_t id = 0; records.size() < 94 * 1024; ++id) {
        for (std::uint32_t v : {0x12050u + id % 220, 96u}) {
            for (int i = 0; i < 4; ++i)
                records.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
        records.insert(records.end(), 96, 0x41);
    }
    const qnk::usb::SimBytes upload = Message(qnk::usb::kSimCommandWrite, records);
    qnk::usb::SimFirmware fw;
    fw.SetKeepRecordings(state.range(0) != 0);
    std::size_t written = 0;
    for (auto _ : state)
        fw.Write(upload.data(), upload.size(), &written);
    std::size_t held = 0;
    for (const qnk::usb::SimBytes& payload : fw.WritePayloads())
        held += payload.size();
    for (const qnk::usb::SimRecord& record : fw.WrittenRecords())
        held += record.data.size() + sizeof record;
    state.counters["KiB_held_per_cycle"] = static_cast<double>(held) / 1024.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SimDeviceCycles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(50);

// ---- the wait cursor ---------------------------------------------------------------------------

// The first one of the process (one sample), then later ones: the same run, registered twice.
void BM_WaitCursor(benchmark::State& state)
{
    App();
    QWidget window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        PrepareWaitCursor();
}
BENCHMARK(BM_WaitCursor)->Name("BM_WaitCursorFirst")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaitCursor)->Name("BM_WaitCursorLater")->Unit(benchmark::kMillisecond);

// ---- the main window's set-up ------------------------------------------------------------------

// Shows the window and runs events until the platform has exposed it.
void ShowExposed(QWidget& window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// From nothing to a shown window; its destruction is not timed. Argument 1: the main window, as
// the program makes it; 0: an empty dialog.
void BM_WindowShown(benchmark::State& state)
{
    SetUpPages();
    qnk::MessageBoxScript boxes;
    const bool mainWindow = state.range(0) != 0;
    CUsbLink link;  // outlives every window, as in the program
    for (auto _ : state) {
        std::unique_ptr<QDialog> window;
        if (mainWindow) {
            auto dlg = std::make_unique<CQNKDlg>(link);
            theApp.m_pMainWnd = dlg.get();
            dlg->Initialise();
            window = std::move(dlg);
        } else {
            window = std::make_unique<QDialog>();
        }
        ShowExposed(*window);
        state.PauseTiming();
        window.reset();
        theApp.m_pMainWnd = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
