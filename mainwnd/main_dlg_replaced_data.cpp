// The main window after new data replaced its own: one table gives, for each source, the state bit
// it sets and the order of the steps that show the data, and one function walks it.
#include <QTreeWidget>
#include <array>
#include <cstdint>

#include "app/page_helpers.h"
#include "core/app.h"
#include "mainwnd/main_dlg.h"
#include "model/page_types.h"

namespace {

enum class Step {
    None,           // the end of a row
    SetState,       // the source's state bit
    LoadPages,      // every page takes the new settings
    LeavePage,      // no page current, scrolled back, no tree item selected
    ShowHostPage,   // the page host shows its current page again
    FillGroupList,  // list 313's rows made again
    RebuildTree,
    FollowLayout,   // control visibility, layout, menu and toolbar, repaint
    RelayoutPages,  // the pages whose rows depend on the new data lay themselves out again
    SelectRoot,     // the tree's root selected and focused
};

struct ReplacedDataOrder {
    ReplacedData source;
    std::uint32_t stateBit;
    std::array<Step, 9> steps;
    std::array<int, 3> relaidOutPages;  // 0: none
};

using enum Step;

// The counter, configuration and paper pages show rows for what the device reported; a .DAT file
// brings the fax country the paper sizes depend on; CSV files hold no settings.
constexpr ReplacedDataOrder kOrders[] = {
    {ReplacedData::Download, STATE_DEVICE_DATA,
     {SetState, LoadPages, ShowHostPage, FillGroupList, RebuildTree, FollowLayout, RelayoutPages, SelectRoot},
     {PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG, PAGE_TYPE_PAPER}},
    {ReplacedData::DownloadOverData, STATE_DEVICE_DATA,
     {SetState, LoadPages, LeavePage, FillGroupList, RebuildTree, FollowLayout, RelayoutPages, SelectRoot},
     {PAGE_TYPE_COUNTER, PAGE_TYPE_MACHINE_CONFIG, PAGE_TYPE_PAPER}},
    {ReplacedData::CsvImport, STATE_CSV_DATA,
     {LeavePage, SetState, FillGroupList, RebuildTree, ShowHostPage, FollowLayout, SelectRoot},
     {}},
    {ReplacedData::DatOpen, STATE_DAT_DATA,
     {LoadPages, SetState, LeavePage, FillGroupList, ShowHostPage, RebuildTree, FollowLayout, RelayoutPages, SelectRoot},
     {PAGE_TYPE_PAPER}},
};

const ReplacedDataOrder* OrderOf(ReplacedData source)
{
    for (const ReplacedDataOrder& order : kOrders) {
        if (order.source == source)
            return &order;
    }
    return nullptr;
}

}  // namespace

void CQNKDlg::ShowReplacedData(ReplacedData source)
{
    const ReplacedDataOrder* order = OrderOf(source);
    if (!order)
        return;
    for (Step step : order->steps) {
        switch (step) {
        case Step::None:
            return;
        case Step::SetState:
            theApp.m_dwState |= order->stateBit;
            break;
        case Step::LoadPages:
            m_pageHost.LoadAllPages();
            break;
        case Step::LeavePage:
            LeaveCurrentPage();
            break;
        case Step::ShowHostPage:
            m_pageHost.ShowCurrentPage();
            break;
        case Step::FillGroupList:
            if (m_pGroupList)
                FillGroupCheckList(m_pGroupList);
            break;
        case Step::RebuildTree:
            RebuildTree();
            break;
        case Step::FollowLayout:
            UpdateControlVisibility();
            RecalcLayout();
            UpdateMenuAndToolbar();
            update();
            break;
        case Step::RelayoutPages:
            for (int pageType : order->relaidOutPages) {
                if (pageType != 0)
                    m_pageHost.RelayoutPage(pageType);
            }
            break;
        case Step::SelectRoot:
            SelectTreeRoot();
            break;
        }
    }
}

void CQNKDlg::LeaveCurrentPage()
{
    ScrollBackToOrigin(m_pageHost.PageOfType(theApp.m_nCurPageType));
    theApp.m_nCurPageType = 0;
    theApp.m_nLastTreeItem = 0;
    ClearTreeSelection();
    ShowCurrentPage();
}
