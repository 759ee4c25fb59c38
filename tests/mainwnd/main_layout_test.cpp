// The main window's geometry rules over plain rectangles: the column measuring of set-up and the
// placing of every control and of the page host for a client size. Expected rectangles are worked
// out by hand from the rules, not by the code under test.
#include <gtest/gtest.h>

#include <vector>

#include "mainwnd/main_layout.h"

namespace {

using qnk::LayoutColumns;
using qnk::LayoutControl;

// The rows of the layout table with the template's rectangles (tree origin at 5, 6).
std::vector<LayoutControl> TemplateRows()
{
    return {
        {301, 1, 1, QRect(5, 6, 200, 468)},   {302, 3, 0, QRect(215, 6, 320, 46)},
        {303, 3, 0, QRect(225, 26, 140, 20)}, {304, 3, 0, QRect(375, 26, 150, 20)},
        {305, 3, 1, QRect(215, 60, 320, 2)},  {306, 3, 0, QRect(215, 70, 120, 18)},
        {307, 4, 0, QRect(345, 70, 190, 18)}, {308, 3, 1, QRect(215, 92, 320, 382)},
        {309, 2, 0, QRect(550, 92, 120, 26)}, {310, 2, 0, QRect(550, 124, 120, 26)},
        {311, 2, 0, QRect(550, 156, 120, 26)}, {312, 2, 0, QRect(550, 196, 120, 18)},
        {313, 2, 1, QRect(550, 216, 120, 258)},
    };
}

const LayoutControl& Row(const std::vector<LayoutControl>& rows, int id)
{
    for (const LayoutControl& r : rows) {
        if (r.controlId == id)
            return r;
    }
    ADD_FAILURE() << "no row " << id;
    return rows.front();
}

TEST(MainLayoutMeasure, ColumnsAndRelativeRectanglesAt96Dpi)
{
    auto rows = TemplateRows();
    const LayoutColumns c = qnk::MeasureLayoutColumns(rows, 0, 100, 96);
    EXPECT_EQ(c.leftWidth, 200);
    EXPECT_EQ(c.rightWidth, 120);
    EXPECT_EQ(c.labelWidth, 102 + 20);              // caption text + 2, then + 2 x 10
    EXPECT_EQ(c.middleWidth, (102 + 10) + (190 + 10));
    EXPECT_EQ(c.minWidth, 200 + 120 + 312 + 20);
    // Relative to the tree's corner; the middle shifted so its leftmost control starts at 0.
    EXPECT_EQ(Row(rows, 301).rect, QRect(0, 0, 200, 468));
    EXPECT_EQ(Row(rows, 302).rect, QRect(0, 0, 320, 46));
    EXPECT_EQ(Row(rows, 304).rect, QRect(160, 20, 150, 20));
    EXPECT_EQ(Row(rows, 306).rect, QRect(0, 64, 102, 18));
    EXPECT_EQ(Row(rows, 308).rect, QRect(0, 86, 320, 382));
    // The path text (anchor 4) and the right column are only made relative.
    EXPECT_EQ(Row(rows, 307).rect, QRect(340, 64, 190, 18));
    EXPECT_EQ(Row(rows, 309).rect, QRect(545, 86, 120, 26));
}

TEST(MainLayoutMeasure, MeasuredTreeWidthAndScreenResolution)
{
    auto rows = TemplateRows();
    const LayoutColumns c = qnk::MeasureLayoutColumns(rows, 240, 100, 144);
    EXPECT_EQ(Row(rows, 301).rect.width(), 240);
    EXPECT_EQ(c.leftWidth, 240);
    EXPECT_EQ(c.labelWidth, 103 + 30);  // 2 and 10 units at 144 dpi are 3 and 15 pixels
    EXPECT_EQ(c.middleWidth, (103 + 15) + (190 + 15));
    EXPECT_EQ(c.minWidth, 240 + 120 + 323 + 20);
    // A wider button widens the whole right column.
    rows = TemplateRows();
    rows[9].rect.setWidth(150);
    EXPECT_EQ(qnk::MeasureLayoutColumns(rows, 0, 100, 96).rightWidth, 150);
}

TEST(MainLayoutPlace, ToolbarAndItsLines)
{
    const qnk::ToolbarPlacement p = qnk::PlaceToolbar(20, 800, 50);
    EXPECT_EQ(p.upperLine, QRect(0, 20, 800, 1));
    EXPECT_EQ(p.toolbar, QRect(0, 21, 800, 50));
    EXPECT_EQ(p.lowerLine, QRect(0, 71, 800, 1));
    EXPECT_EQ(p.contentTop, 72);
}

struct PlaceCase {
    QRect content;
    int controlId;
    QRect expected;
};

TEST(MainLayoutPlace, ControlsForSeveralClientSizes)
{
    auto rows = TemplateRows();
    const LayoutColumns c = qnk::MeasureLayoutColumns(rows, 0, 100, 96);
    const QRect big(0, 60, 800, 540);    // bottom 600
    const QRect small(0, 60, 652, 340);  // the minimum width, bottom 400
    const PlaceCase cases[] = {
        {big, 301, QRect(5, 62, 200, 536)},      // left column, stretched down to bottom - 2
        {big, 302, QRect(210, 62, 320, 46)},     // middle: left width + 10
        {big, 303, QRect(220, 82, 140, 20)},
        {big, 305, QRect(210, 116, 588, 2)},     // the line runs to client right - 2
        {big, 306, QRect(210, 126, 102, 18)},
        {big, 307, QRect(332, 126, 334, 18)},    // label width + left width + 10 .. right - right width - 4 - 10
        {big, 308, QRect(210, 148, 460, 450)},   // to right - right width - 10 and bottom - 2
        {big, 309, QRect(675, 148, 120, 26)},    // right column: right - right width - 5 .. right - 5
        {big, 313, QRect(675, 272, 120, 326)},
        {small, 301, QRect(5, 62, 200, 336)},
        {small, 305, QRect(210, 116, 440, 2)},
        {small, 307, QRect(332, 126, 186, 18)},
        {small, 308, QRect(210, 148, 312, 250)},
        {small, 311, QRect(527, 212, 120, 26)},
        {small, 313, QRect(527, 272, 120, 126)},
    };
    for (const PlaceCase& pc : cases)
        EXPECT_EQ(qnk::PlaceLayoutControl(Row(rows, pc.controlId), c, pc.content, 96), pc.expected)
            << "control " << pc.controlId << " in " << pc.content.width() << " x " << pc.content.height();
}

TEST(MainLayoutPlace, PageHostWithAndWithoutData)
{
    auto rows = TemplateRows();
    const LayoutColumns c = qnk::MeasureLayoutColumns(rows, 0, 100, 96);
    const QRect content(0, 60, 800, 540);
    // Without data it fills the area below the toolbar; with data it starts right of the tree.
    EXPECT_EQ(qnk::PlacePageHost(c, content, false), QRect(5, 62, 790, 536));
    EXPECT_EQ(qnk::PlacePageHost(c, content, true), QRect(210, 62, 585, 536));
    // A client smaller than the margins gives an empty rectangle, never a negative one.
    const QRect tiny = qnk::PlacePageHost(c, QRect(0, 60, 100, 2), true);
    EXPECT_GE(tiny.width(), 0);
    EXPECT_GE(tiny.height(), 0);
}

}  // namespace
