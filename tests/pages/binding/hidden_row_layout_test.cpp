// The layout that closes the bands hidden rows leave, over made-up windows: which controls move,
// how group boxes shrink around hidden rows, and how much shorter the window becomes, by the rule
// of a page and by that of a dialog laid out in lines.
#include <gtest/gtest.h>

#include <QRect>
#include <cctype>
#include <string>
#include <vector>

#include "pages/binding/hidden_row_layout.h"

namespace {

using qnk::BandControl;
using qnk::BandRule;

// Hidden rows laid out away: each case is a small window, the places expected afterwards and the
// height the window loses.
struct HiddenBandCase {
    const char* name;
    BandRule rule;
    std::vector<BandControl> controls;
    std::vector<QRect> expected;
    int freed;
};

// A control of the dialog cases, all in one column, and where it is expected to be.
BandControl Row(int top, int height, bool shown)
{
    return {QRect(10, top, 100, height), shown};
}
QRect RowAt(int top, int height)
{
    return QRect(10, top, 100, height);
}

class HiddenBands : public ::testing::TestWithParam<HiddenBandCase> {};

TEST_P(HiddenBands, CloseWhereOnlyHiddenControlsWere)
{
    const HiddenBandCase& c = GetParam();
    const qnk::ClosedBands closed = qnk::CloseHiddenBands(c.controls, c.rule);
    ASSERT_EQ(closed.rects.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(closed.rects[i], c.expected[i]) << "control " << i;
    EXPECT_EQ(closed.freed, c.freed);

    // Closing up what is closed moves nothing more.
    std::vector<BandControl> moved = c.controls;
    for (std::size_t i = 0; i < moved.size(); ++i)
        moved[i].rect = closed.rects[i];
    EXPECT_EQ(qnk::CloseHiddenBands(moved, c.rule).rects, closed.rects);
}

TEST(HiddenBandsTest, NoControlsNothingToClose)
{
    for (const BandRule rule : {BandRule::Page, BandRule::DialogLines}) {
        const qnk::ClosedBands closed = qnk::CloseHiddenBands({}, rule);
        EXPECT_TRUE(closed.rects.empty());
        EXPECT_EQ(closed.freed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HiddenBands,
    ::testing::Values(
        // A page: a hidden line between two shown ones goes with the space above it.
        HiddenBandCase{"line", BandRule::Page,
                       {{QRect(8, 0, 100, 20)}, {QRect(8, 30, 100, 20), false}, {QRect(8, 60, 100, 20)}},
                       {QRect(8, 0, 100, 20), QRect(8, 30, 100, 20), QRect(8, 30, 100, 20)},
                       30},
        // A hidden control beside a shown one on its line frees nothing.
        HiddenBandCase{"beside", BandRule::Page,
                       {{QRect(8, 0, 100, 20)}, {QRect(120, 0, 100, 20), false}, {QRect(8, 30, 100, 20)}},
                       {QRect(8, 0, 100, 20), QRect(120, 0, 100, 20), QRect(8, 30, 100, 20)},
                       0},
        // Rows hidden in a group box: the box keeps its title strip and bottom margin and
        // shrinks; what follows it moves up by as much.
        HiddenBandCase{"inside a group box", BandRule::Page,
                       {{QRect(8, 0, 200, 100), true, true},
                        {QRect(16, 18, 180, 40), false, true},
                        {QRect(20, 30, 100, 20), false},
                        {QRect(20, 66, 100, 24)},
                        {QRect(8, 110, 100, 20)}},
                       {QRect(8, 0, 200, 60), QRect(16, 18, 180, 40), QRect(20, 30, 100, 20), QRect(20, 26, 100, 24),
                        QRect(8, 70, 100, 20)},
                       40},
        // A hidden group box at the foot, and an empty one that stays.
        HiddenBandCase{"at the foot", BandRule::Page,
                       {{QRect(8, 0, 200, 40), true, true},
                        {QRect(8, 50, 200, 40), false, true},
                        {QRect(20, 66, 100, 20), false}},
                       {QRect(8, 0, 200, 40), QRect(8, 50, 200, 40), QRect(20, 66, 100, 20)},
                       50},
        // Side by side hidden rows in one column, shown ones in the other: no line is free.
        HiddenBandCase{"column", BandRule::Page,
                       {{QRect(8, 0, 100, 20)}, {QRect(8, 30, 100, 20)}, {QRect(120, 0, 100, 20), false},
                        {QRect(120, 30, 100, 20), false}, {QRect(8, 60, 100, 20)}},
                       {QRect(8, 0, 100, 20), QRect(8, 30, 100, 20), QRect(120, 0, 100, 20), QRect(120, 30, 100, 20),
                        QRect(8, 60, 100, 20)},
                       0},
        // A dialog in lines: a hidden line goes with the space below it, the next line taking its
        // place.
        HiddenBandCase{"nothing hidden", BandRule::DialogLines,
                       {Row(12, 22, true), Row(44, 22, true), Row(80, 26, true)},
                       {RowAt(12, 22), RowAt(44, 22), RowAt(80, 26)},
                       0},
        // The port row, the hidden bidirectional row, OK and Cancel.
        HiddenBandCase{"a hidden middle line", BandRule::DialogLines,
                       {Row(12, 22, true), Row(44, 22, false), Row(44, 22, false), Row(80, 26, true), Row(80, 26, true)},
                       {RowAt(12, 22), RowAt(44, 22), RowAt(44, 22), RowAt(44, 26), RowAt(44, 26)},
                       36},
        HiddenBandCase{"two hidden lines in a row", BandRule::DialogLines,
                       {Row(12, 22, true), Row(40, 22, false), Row(68, 20, false), Row(96, 22, true), Row(184, 26, true)},
                       {RowAt(12, 22), RowAt(40, 22), RowAt(40, 20), RowAt(40, 22), RowAt(128, 26)},
                       56},
        // A shown control on the line keeps it, whatever else hides there (a twin, a hidden check
        // box).
        HiddenBandCase{"a line with one shown control stays", BandRule::DialogLines,
                       {Row(96, 22, false), Row(96, 22, true), Row(184, 26, true), Row(186, 20, false)},
                       {RowAt(96, 22), RowAt(96, 22), RowAt(184, 26), RowAt(186, 20)},
                       0},
        // A frame (no group box to the rule) makes one line of everything it spans.
        HiddenBandCase{"a frame joins its rows", BandRule::DialogLines,
                       {Row(60, 124, true), Row(80, 20, true), Row(156, 22, false), Row(194, 20, true)},
                       {RowAt(60, 124), RowAt(80, 20), RowAt(156, 22), RowAt(194, 20)},
                       0},
        HiddenBandCase{"hidden lines below the last shown one are left", BandRule::DialogLines,
                       {Row(12, 22, true), Row(50, 22, false), Row(80, 22, false)},
                       {RowAt(12, 22), RowAt(50, 22), RowAt(80, 22)},
                       0},
        HiddenBandCase{"a hidden first line", BandRule::DialogLines,
                       {Row(12, 20, false), Row(40, 22, true), Row(70, 22, true)},
                       {RowAt(12, 20), RowAt(12, 22), RowAt(42, 22)},
                       28},
        HiddenBandCase{"input order is kept", BandRule::DialogLines,
                       {Row(80, 26, true), Row(12, 22, true), Row(44, 22, false)},
                       {RowAt(44, 26), RowAt(12, 22), RowAt(44, 22)},
                       36}),
    [](const ::testing::TestParamInfo<HiddenBandCase>& info) {
        std::string name = std::string(info.param.rule == BandRule::Page ? "Page_" : "DialogLines_") + info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

}  // namespace
