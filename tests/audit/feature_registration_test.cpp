// The program as it ships: RegisterAllFeatures() fills every hook of every group the main window
// calls and gives a factory to every page the page host creates. A registration left out would
// otherwise show only as a command that says it is not available, or a page that never appears.
#include <gtest/gtest.h>

#include <vector>

#include "mainwnd/feature_hooks.h"
#include "mainwnd/page_descriptors.h"
#include "mainwnd/tree_page_registry.h"
#include "program/feature_registration.h"

namespace {

struct HookRow {
    const char* name;
    bool set;
};

// Every hook of every group, as registered now.
std::vector<HookRow> HookRows()
{
    const DialPanelHooks& panel = RegisteredDialPanelHooks();
    const DialCsvHooks& csv = RegisteredDialCsvHooks();
    const DialPrintHooks& print = RegisteredDialPrintHooks();
    return {
        {"dial panel: factory", bool(panel.makePanel)},
        {"CSV: import", bool(csv.importFlow)},
        {"CSV: export", bool(csv.exportFlow)},
        {"print: dial lists", bool(print.printDialListsFlow)},
    };
}

// The page types the host creates a page for.
std::vector<int> CreatedPageTypes()
{
    std::vector<int> types;
    for (const PageDescriptor& row : PageDescriptors()) {
        if (row.creation != PageCreation::NoPage)
            types.push_back(row.pageType);
    }
    return types;
}

class FeatureRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { ClearAll(); }
    void TearDown() override { ClearAll(); }
    static void ClearAll()
    {
        ClearFeatureHooksForTest();
        ClearTreePageFactoriesForTest();
    }
};

TEST_F(FeatureRegistrationTest, EveryHookOfEveryGroupIsRegistered)
{
    // Cleared, every hook reads as missing: the rows look at the registry, not at constants.
    for (const HookRow& row : HookRows())
        EXPECT_FALSE(row.set) << row.name;
    RegisterAllFeatures();
    for (const HookRow& row : HookRows())
        EXPECT_TRUE(row.set) << row.name << " is not registered";
}

TEST_F(FeatureRegistrationTest, EveryPageTheHostCreatesHasAFactory)
{
    const std::vector<int> types = CreatedPageTypes();
    ASSERT_FALSE(types.empty());
    for (int type : types)
        EXPECT_FALSE(HasTreePageFactory(type)) << std::hex << type;
    RegisterAllFeatures();
    for (int type : types)
        EXPECT_TRUE(HasTreePageFactory(type)) << "no page factory for type 0x" << std::hex << type;
}

}  // namespace
