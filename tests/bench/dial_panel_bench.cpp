// The dial panel with every list full: the tree's dial items built again (as after a download)
// and list 308 filled for the fax and e-mail node (220 rows) and for a full group. The *VsPlain
// benchmarks time the panel's step and a plain QTreeWidget doing the same work in pairs, in
// alternating order within one run, and give the medians and their ratio; the tree's column fit
// is timed with the shown rebuild it follows and on its own against one QFontMetrics pass.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/app.h"
#include "core/text_table.h"
#include "core/variant_names.h"
#include "dial/dial_feature_registration.h"
#include "dial/dial_list_rules.h"
#include "dial/dial_panel.h"
#include "mainwnd/feature_hooks.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/main_dlg_ids.h"
#include "mainwnd/tree_column_fit.h"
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
    CUsbLink link;
    std::unique_ptr<CQNKDlg> dlg;
    DialPanel* panel = nullptr;  // the one the window made, kept by it
    Window()
    {
        App();
        LoadStringTable(qnk::ShortNameForModel(theApp.m_wModelCode), theApp.m_dwVariantMask);
        RegisterDialFeatures();
        // The panel is timed on its own: the factory hook is wrapped to see the one it makes.
        RegisterDialPanelHooks({[this, make = RegisteredDialPanelHooks().makePanel](DialPanelHost& host) {
            std::unique_ptr<DialPanel> made = make(host);
            panel = made.get();
            return made;
        }});
        dlg = std::make_unique<CQNKDlg>(link);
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
    DialPanel& panel = *w.panel;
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
    DialPanel& panel = *w.panel;
    for (auto _ : state)
        panel.FillDialList();
    state.counters["rows"] = w.dlg->DialList()->topLevelItemCount();
}
BENCHMARK(BM_ListFillGroup)->Unit(benchmark::kMillisecond);

// ---- the panel against a plain tree widget ----

double MedianOf(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

// Each iteration times both steps, the panel's first on even iterations and the plain one first on
// odd ones. Hidden, the windows are measured as the benchmarks above measure them. Shown, the
// time runs on until the events the step left (deferred fits, layouts) are handled, as the
// user-interface thread handles them before it answers the user again.
template <typename Program, typename Plain>
void RunPairs(benchmark::State& state, bool shown, Program program, Plain plain)
{
    std::vector<double> programMs;
    std::vector<double> plainMs;
    auto timed = [shown](auto& step) {
        QElapsedTimer clock;
        clock.start();
        step();
        if (shown)
            QCoreApplication::processEvents();
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };
    bool programFirst = true;
    for (auto _ : state) {
        if (programFirst) {
            programMs.push_back(timed(program));
            plainMs.push_back(timed(plain));
        } else {
            plainMs.push_back(timed(plain));
            programMs.push_back(timed(program));
        }
        programFirst = !programFirst;
    }
    const double programMedian = MedianOf(programMs);
    const double plainMedian = MedianOf(plainMs);
    state.counters["program_ms"] = programMedian;
    state.counters["plain_ms"] = plainMedian;
    state.counters["ratio"] = plainMedian > 0 ? programMedian / plainMedian : 0;
}

// The program's tree as the plain tree rebuilds it: each item's text, data and parent (index into
// the list, -1 for a top-level item), with one icon per kind of item (the icon of the first item
// at the same depth under the same top-level node), as a plain program would share them.
struct PlainTreeItem {
    int parent;
    QString text;
    int data;
    QIcon icon;
};

std::vector<PlainTreeItem> PlainTreeOf(const QTreeWidget& tree)
{
    std::vector<PlainTreeItem> items;
    std::map<std::pair<int, int>, QIcon> iconOfKind;
    struct Pending {
        QTreeWidgetItem* item;
        int parent;
        int top;
        int depth;
    };
    std::vector<Pending> pending;
    for (int i = tree.topLevelItemCount() - 1; i >= 0; --i)
        pending.push_back({tree.topLevelItem(i), -1, i, 0});
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        const auto kind = std::make_pair(next.top, next.depth);
        if (!iconOfKind.count(kind))
            iconOfKind[kind] = next.item->icon(0);
        items.push_back({next.parent, next.item->text(0), next.item->data(0, kTreeItemDataRole).toInt(), iconOfKind[kind]});
        const int index = static_cast<int>(items.size()) - 1;
        for (int i = next.item->childCount() - 1; i >= 0; --i)
            pending.push_back({next.item->child(i), index, next.top, next.depth + 1});
    }
    return items;
}

void BuildPlainTree(QTreeWidget& tree, const std::vector<PlainTreeItem>& plan)
{
    tree.clear();
    std::vector<QTreeWidgetItem*> made(plan.size(), nullptr);
    QList<QTreeWidgetItem*> top;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const PlainTreeItem& row = plan[i];
        auto* item = row.parent < 0 ? new QTreeWidgetItem() : new QTreeWidgetItem(made[static_cast<std::size_t>(row.parent)]);
        item->setText(0, row.text);
        item->setIcon(0, row.icon);
        item->setData(0, kTreeItemDataRole, row.data);
        made[i] = item;
        if (row.parent < 0)
            top << item;
    }
    tree.addTopLevelItems(top);
}

// The plain tree built as above and its column made as wide as its widest item from one
// QFontMetrics pass over the texts, as a plain program fits it: text, margins, icon, indent.
void BuildFittedPlainTree(QTreeWidget& tree, const std::vector<PlainTreeItem>& plan)
{
    BuildPlainTree(tree, plan);
    const QFontMetrics metrics(tree.font());
    const int margin = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
    const int icon = tree.iconSize().width() + margin;
    std::vector<int> depth(plan.size(), 1);
    int widest = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].parent >= 0)
            depth[i] = depth[static_cast<std::size_t>(plan[i].parent)] + 1;
        widest = std::max(widest, metrics.horizontalAdvance(plan[i].text) + margin + icon + depth[i] * tree.indentation());
    }
    tree.setColumnWidth(0, widest);
}

// The plain tree is built, or built and fitted.
void TreeRebuildVsPlain(benchmark::State& state, bool shown, bool plainFitted)
{
    Window w;
    w.dlg->setVisible(shown);
    w.dlg->RebuildTree();
    QCoreApplication::processEvents();
    const std::vector<PlainTreeItem> plan = PlainTreeOf(*w.dlg->Tree());
    QTreeWidget plain;
    plain.setHeaderHidden(w.dlg->Tree()->isHeaderHidden());
    plain.setIconSize(w.dlg->Tree()->iconSize());
    plain.resize(w.dlg->Tree()->size());
    plain.setVisible(shown);
    RunPairs(
        state, shown, [&w] { w.dlg->RebuildTree(); },
        [&] { plainFitted ? BuildFittedPlainTree(plain, plan) : BuildPlainTree(plain, plan); });
    state.counters["items"] = static_cast<double>(plan.size());
}

// Shown, as after a download: the window's rebuild and the fit it leaves for later, against the
// plain tree fitted as it is built.
void BM_TreeRebuildFittedVsPlainShown(benchmark::State& state) { TreeRebuildVsPlain(state, true, true); }
BENCHMARK(BM_TreeRebuildFittedVsPlainShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The window's fit of its built tree alone, against one QFontMetrics pass over the same texts.
void BM_TreeFitVsFontMetricsPass(benchmark::State& state)
{
    Window w;
    w.dlg->RebuildTree();
    const QTreeWidget& tree = *w.dlg->Tree();
    const std::vector<PlainTreeItem> plan = PlainTreeOf(tree);
    int sink = 0;
    RunPairs(
        state, false, [&] { sink += qnk::TreeColumnWidthNeeded(&tree); },
        [&] {
            const QFontMetrics metrics(tree.font());
            int widest = 0;
            for (const PlainTreeItem& item : plan)
                widest = std::max(widest, metrics.horizontalAdvance(item.text));
            sink += widest;
        });
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TreeFitVsFontMetricsPass)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TreeRebuildVsPlain(benchmark::State& state) { TreeRebuildVsPlain(state, false, false); }
BENCHMARK(BM_TreeRebuildVsPlain)->Unit(benchmark::kMillisecond)->MinTime(2.0);
void BM_TreeRebuildVsPlainShown(benchmark::State& state) { TreeRebuildVsPlain(state, true, false); }
BENCHMARK(BM_TreeRebuildVsPlainShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The rows of list 308 as texts, and a plain list with the same heads filled with them, its
// columns as wide as the table gives them or as one QFontMetrics pass over the texts needs.
std::vector<QStringList> RowsOf(const QTreeWidget& list)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < list.columnCount(); ++c)
            row << list.topLevelItem(r)->text(c);
        rows.push_back(row);
    }
    return rows;
}

void FillPlainList(QTreeWidget& list, const std::vector<QStringList>& rows, const std::vector<int>& tableWidths)
{
    list.clear();
    QList<QTreeWidgetItem*> items;
    for (const QStringList& row : rows)
        items << new QTreeWidgetItem(row);
    list.addTopLevelItems(items);
    const QFontMetrics metrics(list.font());
    const int margin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    std::vector<int> widths(tableWidths);
    for (const QStringList& row : rows) {
        for (int c = 0; c < row.size() && c < static_cast<int>(widths.size()); ++c)
            widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], metrics.horizontalAdvance(row[c]) + margin);
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        list.setColumnWidth(static_cast<int>(c), widths[c]);
}

void ListFillVsPlain(benchmark::State& state, int itemData, bool shown)
{
    Window w;
    w.dlg->setVisible(shown);
    w.dlg->RebuildTree();
    w.dlg->Tree()->setCurrentItem(w.dlg->FindTreeItem(itemData));
    QCoreApplication::processEvents();
    DialPanel& panel = *w.panel;
    panel.FillDialList();
    QTreeWidget* list = w.dlg->DialList();
    const std::vector<QStringList> rows = RowsOf(*list);
    std::vector<int> tableWidths;
    QStringList heads;
    for (int c = 0; c < list->columnCount(); ++c) {
        heads << list->headerItem()->text(c);
        tableWidths.push_back(list->header()->sectionSize(c));
    }
    QTreeWidget plain;
    plain.setColumnCount(static_cast<int>(heads.size()));
    plain.setHeaderLabels(heads);
    plain.setRootIsDecorated(false);
    plain.resize(list->size());
    plain.setVisible(shown);
    RunPairs(
        state, shown, [&panel] { panel.FillDialList(); }, [&] { FillPlainList(plain, rows, tableWidths); });
    state.counters["rows"] = static_cast<double>(rows.size());
}

void BM_FaxEmailListFillVsPlain(benchmark::State& state) { ListFillVsPlain(state, PAGE_TYPE_FAX_EMAIL, false); }
BENCHMARK(BM_FaxEmailListFillVsPlain)->Unit(benchmark::kMillisecond)->MinTime(2.0);
void BM_FaxEmailListFillVsPlainShown(benchmark::State& state) { ListFillVsPlain(state, PAGE_TYPE_FAX_EMAIL, true); }
BENCHMARK(BM_FaxEmailListFillVsPlainShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);
void BM_GroupListFillVsPlain(benchmark::State& state) { ListFillVsPlain(state, GroupItemData(1), false); }
BENCHMARK(BM_GroupListFillVsPlain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
