// The machine settings page's row collapse over made-up rows: which rows move, by how much, and
// how much shorter the page becomes.
#include <gtest/gtest.h>

#include <string>

#include "pages/machine/machine_row_collapse.h"

using qnk::machine::CollapseResult;
using qnk::machine::CollapseRow;
using qnk::machine::CollapseRows;

namespace {

// A line of the page: a control at x, y with height 20 (lines 30 apart leave gaps of 10).
CollapseRow Line(int id, int y, bool shown, int x = 8, bool beside = false)
{
    return {id, QRect(x, y, 100, 20), shown, beside};
}

struct CollapseCase {
    std::string name;
    std::vector<CollapseRow> rows;
    std::vector<int> tops;  // expected top of every row afterwards
    int shift;
};

class RowCollapse : public ::testing::TestWithParam<CollapseCase> {};

TEST_P(RowCollapse, MovesTheRowsBelowHiddenOnesUp)
{
    const CollapseCase& c = GetParam();
    const CollapseResult result = CollapseRows(c.rows);
    ASSERT_EQ(result.rects.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(result.rects[i].top(), c.tops[i]) << "row " << c.rows[i].ctrlId;
        EXPECT_EQ(result.rects[i].left(), c.rows[i].rect.left()) << "row " << c.rows[i].ctrlId;
        EXPECT_EQ(result.rects[i].size(), c.rows[i].rect.size()) << "row " << c.rows[i].ctrlId;
    }
    EXPECT_EQ(result.shift, c.shift);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowCollapse,
    ::testing::Values(
        CollapseCase{"everything_shown", {Line(1, 10, true), Line(2, 40, true), Line(3, 70, true)}, {10, 40, 70}, 0},
        // The line below a hidden one takes its place, with the same gap as before.
        CollapseCase{"one_hidden_line", {Line(1, 10, true), Line(2, 40, false), Line(3, 70, true)}, {10, 40, 40}, 30},
        // Two controls hidden side by side on one line free its height once.
        CollapseCase{"hidden_side_by_side",
                     {Line(1, 10, true), Line(2, 40, false), Line(3, 40, false, 120), Line(4, 70, true)},
                     {10, 40, 40, 40},
                     30},
        // Hidden lines one after another add up.
        CollapseCase{"hidden_lines_in_a_row",
                     {Line(1, 10, true), Line(2, 40, false), Line(3, 70, false), Line(4, 100, true), Line(5, 130, true)},
                     {10, 40, 70, 40, 70},
                     60},
        // Two hidden stretches: the second frees what lies below the last shown line.
        CollapseCase{"two_hidden_stretches",
                     {Line(1, 10, true), Line(2, 40, false), Line(3, 70, true), Line(4, 100, false), Line(5, 130, true)},
                     {10, 40, 40, 100, 70},
                     60},
        // A control hidden inside a shown box (its bottom above the box's) frees nothing.
        CollapseCase{"hidden_inside_a_box",
                     {{1, QRect(8, 10, 300, 60), true, false}, Line(2, 30, true, 20), Line(3, 30, false, 140),
                      Line(4, 80, true)},
                     {10, 30, 30, 80},
                     0},
        // A hidden control that stands beside shown ones frees nothing, even below them.
        CollapseCase{"hidden_beside",
                     {Line(1, 10, true), Line(2, 40, true), Line(3, 40, false, 200, true), Line(4, 50, false, 200, true),
                      Line(5, 70, true)},
                     {10, 40, 40, 50, 70},
                     0},
        // The beside rows move with the rows they stand beside when something above was hidden.
        CollapseCase{"beside_rows_follow_a_shift",
                     {Line(1, 10, false), Line(2, 40, true), Line(3, 40, true, 200, true)},
                     {10, 10, 10},
                     30},
        CollapseCase{"no_rows", {}, {}, 0}),
    [](const ::testing::TestParamInfo<CollapseCase>& info) { return info.param.name; });

}  // namespace
