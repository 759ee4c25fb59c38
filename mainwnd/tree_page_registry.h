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
#include <functional>
#include <map>
#include <memory>
#include <vector>

class CTreePage;

using TreePageFactory = std::function<std::unique_ptr<CTreePage>()>;
using TreePageLink = void (*)(CTreePage& page, CTreePage& other);

// Replaces an earlier factory of the same type; an empty factory removes it.
void RegisterTreePageFactory(int pageType, TreePageFactory factory);
bool HasTreePageFactory(int pageType);
// A new page object of the type (not yet created as a window), or null.
std::unique_ptr<CTreePage> MakeTreePage(int pageType);

// A link registered again is still run once per pair and order.
void RegisterTreePageLink(TreePageLink link);
// Every link with (page, other), then with (other, page).
void LinkTreePages(CTreePage& page, CTreePage& other);

// What the registrations fill: the factories by page type and the links.
std::map<int, TreePageFactory>& RegisteredTreePageFactories();
std::vector<TreePageLink>& RegisteredTreePageLinks();

// Every factory and every link (tests; defined in the test-support library).
void ClearTreePageFactoriesForTest();
