#include "mainwnd/tree_page_registry.h"

#include <map>

#include "mainwnd/tree_page.h"

namespace {

std::map<int, TreePageFactory>& Factories()
{
    static std::map<int, TreePageFactory> factories;
    return factories;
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

void ClearTreePageFactoriesForTest()
{
    Factories().clear();
}
