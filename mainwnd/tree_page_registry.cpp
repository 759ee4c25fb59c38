/*
 * Holds the page factories by page type and the list of page links, both as function-local
 * statics. Hosts make pages by type through MakeTreePage and tie each pair of pages with
 * LinkTreePages.
 */
#include "mainwnd/tree_page_registry.h"

#include <algorithm>
#include <map>
#include <vector>

#include "mainwnd/tree_page.h"

std::map<int, TreePageFactory>& RegisteredTreePageFactories()
{
    // Built on first use, so a registration works whenever it runs.
    static std::map<int, TreePageFactory> factories;
    return factories;
}

std::vector<TreePageLink>& RegisteredTreePageLinks()
{
    static std::vector<TreePageLink> links;
    return links;
}

void RegisterTreePageFactory(int pageType, TreePageFactory factory)
{
    // Registering under an existing type replaces the factory. An empty factory erases the entry.
    if (factory)
        RegisteredTreePageFactories()[pageType] = std::move(factory);
    else
        RegisteredTreePageFactories().erase(pageType);
}

bool HasTreePageFactory(int pageType)
{
    return RegisteredTreePageFactories().count(pageType) != 0;
}

std::unique_ptr<CTreePage> MakeTreePage(int pageType, const TreePageSources& sources)
{
    const auto it = RegisteredTreePageFactories().find(pageType);
    if (it == RegisteredTreePageFactories().end())
        return nullptr;
    // The factory's result is returned as it is, null included.
    return it->second(sources);
}

void RegisterTreePageLink(TreePageLink link)
{
    // A null link, or one already in the list, is not added.
    if (link && std::find(RegisteredTreePageLinks().begin(), RegisteredTreePageLinks().end(), link) == RegisteredTreePageLinks().end())
        RegisteredTreePageLinks().push_back(link);
}

void LinkTreePages(CTreePage& page, CTreePage& other)
{
    for (TreePageLink link : RegisteredTreePageLinks()) {
        // Each link runs in both orders, so a link only needs to handle one direction.
        link(page, other);
        link(other, page);
    }
}
