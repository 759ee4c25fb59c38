// The layout that closes the bands hidden rows leave, over made-up pages: which controls move,
// how group boxes shrink around hidden rows, and how much shorter the page becomes.
#include <gtest/gtest.h>

#include <QRect>
#include <cctype>
#include <string>
#include <vector>

#include "pages/binding/hidden_row_layout.h"

namespace {

// Hidden rows laid out away: each case is a small page, the places expected afterwards and the
// height the page loses.
struct HiddenBandCase {
    const char* name;
    std::vector<qnk::BandControl> controls;
    std::vector<QRect> expected;
    int freed;
};

class HiddenBands : public ::testing::TestWithParam<HiddenBandCase> {};

TEST_P(HiddenBands, CloseWhereOnlyHiddenControlsWere)
{
    const HiddenBandCase& c = GetParam();
    const qnk::ClosedBands closed = qnk::CloseHiddenBands(c.controls);
    ASSERT_EQ(closed.rects.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(closed.rects[i], c.expected[i]) << "control " << i;
    EXPECT_EQ(closed.freed, c.freed);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HiddenBands,
    ::testing::Values(
        // A hidden line between two shown ones goes with the space above it.
        HiddenBandCase{"line",
                       {{QRect(8, 0, 100, 20)}, {QRect(8, 30, 100, 20), false}, {QRect(8, 60, 100, 20)}},
                       {QRect(8, 0, 100, 20), QRect(8, 30, 100, 20), QRect(8, 30, 100, 20)},
                       30},
        // A hidden control beside a shown one on its line frees nothing.
        HiddenBandCase{"beside",
                       {{QRect(8, 0, 100, 20)}, {QRect(120, 0, 100, 20), false}, {QRect(8, 30, 100, 20)}},
                       {QRect(8, 0, 100, 20), QRect(120, 0, 100, 20), QRect(8, 30, 100, 20)},
                       0},
        // Rows hidden in a group box: the box keeps its title strip and bottom margin and
        // shrinks; what follows it moves up by as much.
        HiddenBandCase{"inside a group box",
                       {{QRect(8, 0, 200, 100), true, true},
                        {QRect(16, 18, 180, 40), false, true},
                        {QRect(20, 30, 100, 20), false},
                        {QRect(20, 66, 100, 24)},
                        {QRect(8, 110, 100, 20)}},
                       {QRect(8, 0, 200, 60), QRect(16, 18, 180, 40), QRect(20, 30, 100, 20), QRect(20, 26, 100, 24),
                        QRect(8, 70, 100, 20)},
                       40},
        // A hidden group box at the foot, and an empty one that stays.
        HiddenBandCase{"at the foot",
                       {{QRect(8, 0, 200, 40), true, true},
                        {QRect(8, 50, 200, 40), false, true},
                        {QRect(20, 66, 100, 20), false}},
                       {QRect(8, 0, 200, 40), QRect(8, 50, 200, 40), QRect(20, 66, 100, 20)},
                       50},
        // Side by side hidden rows in one column, shown ones in the other: no line is free.
        HiddenBandCase{"column",
                       {{QRect(8, 0, 100, 20)}, {QRect(8, 30, 100, 20)}, {QRect(120, 0, 100, 20), false},
                        {QRect(120, 30, 100, 20), false}, {QRect(8, 60, 100, 20)}},
                       {QRect(8, 0, 100, 20), QRect(8, 30, 100, 20), QRect(120, 0, 100, 20), QRect(120, 30, 100, 20),
                        QRect(8, 60, 100, 20)},
                       0}),
    [](const ::testing::TestParamInfo<HiddenBandCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

}  // namespace
