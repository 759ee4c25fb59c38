// The page host with every settings page created, in service-man mode of the variant 0x400: how
// long loading all pages from the setting tables and storing them all back takes (the median of
// several runs is what to read).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "core/app.h"
#include "core/text_table.h"
#include "mainwnd/main_item_dlg.h"
#include "mainwnd/page_descriptors.h"
#include "mainwnd/tree_page.h"
#include "mainwnd/tree_page_registry.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"
#include "program/feature_registration.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "settings_pages_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

struct Host {
    QApplication& app = App();  // before any widget member
    qnk::MessageBoxScript boxes;  // nothing may block
    QWidget window;
    std::unique_ptr<CMainItemDlg> host;
    int pages = 0;

    Host()
    {
        theApp.SetIdentityForTest(0x3A51, 0x400);
        theApp.m_dwState |= STATE_SERVICE_MAN;
        // The service-man variants' own table names are not shipped: their pages read the English table.
        LoadStringTableFromFileForTest(QCoreApplication::applicationDirPath() + QStringLiteral("/RN-QT52QNRSTR.tbl"));
        ResetSettingTablesToDefaults();
        ClearTreePageFactoriesForTest();
        RegisterAllFeatures();
        host = std::make_unique<CMainItemDlg>();
        host->Create(&window);
        host->CreateSettingsPages();
        for (PageSlot slot : SlotsCreated(PageCreation::ServiceMan)) {
            if (host->PageInSlot(slot))
                ++pages;
        }
    }
    ~Host()
    {
        host.reset();
        ClearTreePageFactoriesForTest();
    }
};

void Report(benchmark::State& state, const Host& h)
{
    state.counters["pages"] = h.pages;
}

void BM_LoadAllPages(benchmark::State& state)
{
    Host h;
    for (auto _ : state)
        h.host->LoadAllPages();
    Report(state, h);
}
BENCHMARK(BM_LoadAllPages)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StoreAllPages(benchmark::State& state)
{
    Host h;
    h.host->LoadAllPages();
    for (auto _ : state)
        h.host->StoreAllPages();
    Report(state, h);
}
BENCHMARK(BM_StoreAllPages)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
