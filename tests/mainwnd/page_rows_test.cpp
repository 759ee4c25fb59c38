// The row types every page's tables use. A page's source includes the page base and the combo
// helpers together, so this file does too: the two must agree on one set of row types.
#include <gtest/gtest.h>

#include <vector>

#include "app/combo_items.h"
#include "app/dlg_text_items.h"
#include "mainwnd/tree_page.h"

namespace {

struct ComboEndCase {
    const char* name;
    ComboValueItem row;
    bool end;
};

TEST(PageRows, OneEndTestForEveryChoiceTable)
{
    const ComboEndCase cases[] = {
        {"a choice", {0x800, "STR_X", 1, 0}, false},
        {"mask 0 is a row that applies nowhere, not an end", {0x0, "STR_X", 1, 0}, false},
        {"every bit but the end mask", {0x7FFFFFFF, "STR_X", 1, 0}, false},
        {"the end mask", {kComboTableEnd, "STR_X", 1, 0}, true},
        {"an empty key", {0x800, "", 1, 0}, true},
        {"no key", {0x800, nullptr, 1, 0}, true},
    };
    for (const ComboEndCase& c : cases)
        EXPECT_EQ(IsComboTableEnd(c.row), c.end) << c.name;
    EXPECT_EQ(kComboTableEnd, 0xFFFFFFFFu);
}

TEST(PageRows, ChoiceAndTextRowsApplyBySharedBits)
{
    const ComboValueItem media{4, "STR_PSS_CMB_A4", 2, 0xffff};
    EXPECT_TRUE(ComboRowApplies(media, 0x4 | 0x1));
    EXPECT_FALSE(ComboRowApplies(media, 0x2));
    const ComboValueItem high{0x80000000u, "STR_X", 1, 0};
    EXPECT_TRUE(ComboRowApplies(high, 0x80000000u));

    const DlgTextItem every{kEveryVariant, 100, "STR_X"};
    const DlgTextItem none{0, 101, "STR_X"};
    const DlgTextItem build{0xff00, 102, "STR_X"};
    EXPECT_TRUE(DlgTextRowApplies(every, 0x800));
    EXPECT_FALSE(DlgTextRowApplies(none, 0x800));
    EXPECT_TRUE(DlgTextRowApplies(build, 0x800));
    EXPECT_FALSE(DlgTextRowApplies(build, 0x1));
}

TEST(PageRows, TextTableIdsInTableOrder)
{
    const DlgTextItem rows[] = {
        {0xffff, 2190, "STR_A"},
        {0x400, 2194, ""},  // a row without a key still counts (a Tab stop)
        {0, 0, "STR_CAPTION"},
        {0, kDlgTextEnd, nullptr},
        {0xffff, 2200, "STR_AFTER_THE_END"},
    };
    EXPECT_EQ(DlgTextItemIds(rows), (std::vector<int>{2190, 2194, 0}));
    EXPECT_TRUE(DlgTextItemIds(nullptr).empty());
    const DlgTextItem onlyEnd[] = {{0, kDlgTextEnd, nullptr}};
    EXPECT_TRUE(DlgTextItemIds(onlyEnd).empty());
}

}  // namespace
