#include "mainwnd/tree_page_registry.h"

#include <algorithm>
#include <map>
#include <vector>

#include "mainwnd/tree_page.h"

namespace {

std::map<int, TreePageFactory>& Factories()
{
    static std::map<int, TreePageFactory> factories;
    return factories;
}

std::vector<TreePageLink>& Links()
{
    static std::vector<TreePageLink> links;
    return links;
}

}  // namespace

void RegisterTreePageFactory(int pageType, TreePageFactory factory)
{
    if (factory)
        Factories()[pageType] = std::move(factory);
    else
        Factories().erase(pageType);
}

bool HasTreePageFactory(int pageType)
{
    return Factories().count(pageType) != 0;
}

std::unique_ptr<CTreePage> MakeTreePage(int pageType)
{
    const auto it = Factories().find(pageType);
    if (it == Factories().end())
        return nullptr;
    return it->second();
}

void RegisterTreePageLink(TreePageLink link)
{
    if (link && std::find(Links().begin(), Links().end(), link) == Links().end())
        Links().push_back(link);
}

void LinkTreePages(CTreePage& page, CTreePage& other)
{
    for (TreePageLink link : Links()) {
        link(page, other);
        link(other, page);
    }
}

void ClearTreePageFactoriesForTest()
{
    Factories().clear();
    Links().clear();
}
