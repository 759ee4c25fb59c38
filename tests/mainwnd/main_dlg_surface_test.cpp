// What the main window and its page host show of themselves: what the program needs of them. The
// link is handed to the window, not taken from it; its command handlers, its own steps and what
// tests once read past it (the toolbar, the menus, the panel, the link's flows) are its own, and
// the window asks its dial panel without checking for one. Tests find those by object name and
// run them as commands. Each check is a compile-time one: reaching a private or missing member
// is a substitution failure, not an error.
#include <gtest/gtest.h>

#include <type_traits>

#include "device/usb_link.h"
#include "mainwnd/main_dlg.h"
#include "mainwnd/main_item_dlg.h"

namespace {

// True when probe(object) is a well-formed call from outside the class.
template <class Object, class Probe>
constexpr bool Reaches(Probe)
{
    return std::is_invocable_v<Probe, Object&>;
}

template <class Probe>
constexpr bool WindowShows(Probe probe)
{
    return Reaches<CQNKDlg>(probe);
}

template <class Probe>
constexpr bool HostShows(Probe probe)
{
    return Reaches<CMainItemDlg>(probe);
}

// The window is made on a link that outlives it.
static_assert(std::is_constructible_v<CQNKDlg, CUsbLink&>);
static_assert(!std::is_default_constructible_v<CQNKDlg>);

// What tests used to take from the window: the link, its toolbar, menus, command runner, dial
// panel and figures of its own set-up.
static_assert(!WindowShows([](auto& w) -> decltype(w.Link()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.ToolBar()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.FileMenu()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.HelpMenu()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.MenuAction(0)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.LinkCommands()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.Panel()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.QuitPosted()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.MinHeight()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.SetupResult()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.ButtonImageBuilds()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.Ipsec()) {}));  // the pages are handed them

// The command handlers, reached through the message map (menu, toolbar, accelerators, messages).
static_assert(!WindowShows([](auto& w) -> decltype(w.OnConnect()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnDownload()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnUpload()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnFileOpen()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnAppExit()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnSysCommand(0)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnReportError(0, 0)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnLinkError(0, 0)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.WriteDatFile(QString())) {}));

// The window's own steps, and no forwarders that check for a dial panel.
static_assert(!WindowShows([](auto& w) -> decltype(w.BuildTree()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.ShowCurrentPage()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.OnTreeSelChanged(nullptr)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.SelectTreeRoot()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.CaretItemData()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.ApplyKeyboardCues(0)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.ResetCurrentPageScroll()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.AddDialTreeItems(0)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.SetupDialListColumns()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.FillDialList()) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.UpdateDialPanel(0)) {}));
static_assert(!WindowShows([](auto& w) -> decltype(w.CheckGroupsOfNumber(0)) {}));

// What the features reach through the hosts stays in view.
static_assert(WindowShows([](auto& w) -> decltype(w.Tree()) {}));
static_assert(WindowShows([](auto& w) -> decltype(w.Dials()) {}));
static_assert(WindowShows([](auto& w) -> decltype(w.PageHost()) {}));
static_assert(WindowShows([](auto& w) -> decltype(w.FindTreeItem(0)) {}));

// The page host's state is its own; its pages, frame and result are asked for.
static_assert(!HostShows([](auto& h) -> decltype(h.m_nInitResult) {}));
static_assert(!HostShows([](auto& h) -> decltype(h.m_pFrame) {}));
static_assert(!HostShows([](auto& h) -> decltype(h.m_pCurPage) {}));
static_assert(!HostShows([](auto& h) -> decltype(h.m_rcStateText) {}));
static_assert(!HostShows([](auto& h) -> decltype(h.m_strConnectState) {}));
static_assert(HostShows([](auto& h) -> decltype(h.InitResult()) {}));
static_assert(HostShows([](auto& h) -> decltype(h.FrameClientRect()) {}));

}  // namespace

// The checks above hold when this file compiles; the case names them in the test list.
TEST(MainWindowSurface, ShowsWhatTheProgramNeeds)
{
    SUCCEED();
}
