#pragma once
// How the page host gets its page objects: each page class registers a factory under its page
// type, from a registration function of its own library that the program calls once before the
// main window opens (no static initialisers, whose order across static libraries is unknown).
// A page type without a factory has no page: the host leaves its slot empty.
//
// Pages that hear from one another (the user page's zoom change reaches the paper-size pages) are
// tied by a link, registered the same way: the host runs every link over each pair of its created
// pages, both ways round, once both exist. A link connects what it knows and leaves other pages
// alone, so no page walks the host's pages itself.
//
// What a page works on beyond the setting tables it is handed by whoever makes it, through its
// factory: the page never looks for it among the windows it sits in.
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class CTreePage;
struct IpsecLists;

// What the maker of a page hands its factory; a page made without it has none of it.
struct TreePageSources {
    IpsecLists* ipsecLists = nullptr;  // the lists the TCP/IP page's IPsec dialog edits
};

using TreePageFactory = std::function<std::unique_ptr<CTreePage>(const TreePageSources& sources)>;
using TreePageLink = void (*)(CTreePage& page, CTreePage& other);

// Replaces an earlier factory of the same type; an empty factory removes it.
void RegisterTreePageFactory(int pageType, TreePageFactory factory);
// The same for a page that needs nothing from its maker: its factory takes no sources.
template <class MakePage>
    requires std::is_invocable_r_v<std::unique_ptr<CTreePage>, MakePage&>
void RegisterTreePageFactory(int pageType, MakePage make)
{
    RegisterTreePageFactory(pageType, TreePageFactory([make = std::move(make)](const TreePageSources&) mutable {
                                return std::unique_ptr<CTreePage>(make());
                            }));
}
bool HasTreePageFactory(int pageType);
// A new page object of the type (not yet created as a window) made with these sources, or null.
std::unique_ptr<CTreePage> MakeTreePage(int pageType, const TreePageSources& sources = {});

// A link registered again is still run once per pair and order.
void RegisterTreePageLink(TreePageLink link);
// Every link with (page, other), then with (other, page).
void LinkTreePages(CTreePage& page, CTreePage& other);

// What the registrations fill: the factories by page type and the links.
std::map<int, TreePageFactory>& RegisteredTreePageFactories();
std::vector<TreePageLink>& RegisteredTreePageLinks();

// Every factory and every link (tests; defined in the test-support library).
void ClearTreePageFactoriesForTest();
