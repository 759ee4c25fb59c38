// The dial panel with every list full: the tree's dial items built again (as after a download)
// and list 308 filled for the fax and e-mail node (220 rows) and for a full group.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <memory>

#include "core/app.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "dial/dial_feature_registration.h"
#include "dial/dial_list_rules.h"
#include "dial/dial_panel.h"
#include "mainwnd/main_dlg.h"
#include "model/page_types.h"
#include "platform/widgets/message_box.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "dial_panel_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

// 220 speed dials, 20 groups of 50 members, 20 favourites, 30 destinations.
void FillLists(DialLists& lists)
{
    lists.Clear();
    DialListRules rules(lists);
    for (int n = 1; n <= kSpeedDialCount; ++n) {
        CSpeedDialEntry e;
        e.m_nNumber = n;
        e.m_nKind = n > 110 ? 1 : 0;
        SetDialFieldText(e.m_szName, kDialNameSize, QStringLiteral("Entry %1").arg(n));
        SetDialFieldText(e.m_szAddress, kDialAddressSize, QStringLiteral("0123 555 %1").arg(n));
        rules.StoreSpeedDial(e);
    }
    for (int g = 1; g <= kGroupDialCount; ++g) {
        const int first = g <= 10 ? 1 : 111;
        for (int m = 0; m < kGroupMaxMembers; ++m)
            rules.SetMembership(g, first + (g * 7 + m) % 110, true, g <= 10 ? 0 : 1, QStringLiteral("Group %1").arg(g), 0);
    }
    for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n) {
        CServerDestEntry d;
        d.m_nNumber = n;
        d.m_strAddress = QStringLiteral("10.0.0.%1").arg(n - 200);
        rules.StoreServerDest(d);
    }
    for (int s = 1; s <= kFavoriteSlotCount; ++s)
        rules.AddFavorite(s, 1, s);
}

struct Window {
    qnk::MessageBoxScript boxes;  // nothing may block
    std::unique_ptr<CQNKDlg> dlg;
    Window()
    {
        App();
        LoadStringTable(qnk::ShortNameForModel(theApp.m_wModelCode), theApp.m_dwVariantMask);
        RegisterDialFeatures();
        dlg = std::make_unique<CQNKDlg>();
        dlg->Initialise();
        FillLists(dlg->Dials());
        theApp.m_dwState |= STATE_DEVICE_DATA;
    }
};

void BM_TreeRebuild(benchmark::State& state)
{
    Window w;
    for (auto _ : state)
        w.dlg->RebuildTree();
    state.counters["items"] = 20 + 220 + 30 + 20 + 20 * 50;
}
BENCHMARK(BM_TreeRebuild)->Unit(benchmark::kMillisecond);

void BM_ListFillFaxEmail(benchmark::State& state)
{
    Window w;
    w.dlg->RebuildTree();
    w.dlg->Tree()->setCurrentItem(w.dlg->FindTreeItem(PAGE_TYPE_FAX_EMAIL));
    DialPanel& panel = *w.dlg->Panel();
    for (auto _ : state)
        panel.FillDialList();
    state.counters["rows"] = w.dlg->DialList()->topLevelItemCount();
}
BENCHMARK(BM_ListFillFaxEmail)->Unit(benchmark::kMillisecond);

void BM_ListFillGroup(benchmark::State& state)
{
    Window w;
    w.dlg->RebuildTree();
    w.dlg->Tree()->setCurrentItem(w.dlg->FindTreeItem(GroupItemData(1)));
    DialPanel& panel = *w.dlg->Panel();
    for (auto _ : state)
        panel.FillDialList();
    state.counters["rows"] = w.dlg->DialList()->topLevelItemCount();
}
BENCHMARK(BM_ListFillGroup)->Unit(benchmark::kMillisecond);

}  // namespace
