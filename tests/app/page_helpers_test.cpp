// The arithmetic of the page and dialog helpers: scale factors and scaled rectangles, the scroll
// bar moves, range updates and rectangles brought into view, the key table, the edge marks, and
// the two path helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <cfloat>

#include "app/page_helpers.h"
#include "app/path_helpers.h"

using qnk::ScrollBarState;

TEST(ScaleFactor, IsTheLeadingNumberOrOne)
{
    const struct {
        const char* text;
        double factor;
    } cases[] = {
        {"1.5", 1.5}, {"0", 1.0},   {"abc", 1.0}, {"", 1.0},     {" 2", 2.0},    {"1.25x", 1.25},
        {"2,5", 2.0}, {"-2", 1.0},  {"inf", 1.0}, {"nan", 1.0},  {"0.0001", 0.0001},
        {"1e400", DBL_MAX},  // saturated by the parser; the coordinates saturate in turn
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(qnk::ScaleFactorFromText(QString::fromUtf8(c.text)), c.factor) << c.text;
}

TEST(ScaleFactor, ScalesEachCoordinateTruncated)
{
    const struct {
        int v;
        double factor;
        int scaled;
    } cases[] = {
        {10, 1.5, 15},   {7, 1.5, 10},    {-7, 1.5, -10}, {0, 3.0, 0},
        {100, 1e300, QWIDGETSIZE_MAX},    {-100, 1e300, -QWIDGETSIZE_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qnk::ScaleCoordinate(c.v, c.factor), c.scaled) << c.v << " x " << c.factor;
    EXPECT_EQ(qnk::ScaleRect(QRect(7, 3, 101, 33), 1.5), QRect(10, 4, 151, 49));  // size scaled, not the far edge
    EXPECT_EQ(qnk::ScaleSize(QSize(320, 240), 0.5), QSize(160, 120));
}

TEST(ScaleKeys, AreBuiltFromTheName)
{
    EXPECT_EQ(TreePageScaleKey(QStringLiteral("AC_LCD_CONSTRAST")), QStringLiteral("STR_RATIO_TREE_AC_LCD_CONSTRAST"));
    EXPECT_EQ(DialogScaleKey(QStringLiteral("DNS")), QStringLiteral("STR_RATIO_DLG_DNS"));
}

TEST(ScrollPage, MovesWithinZeroToContentMinusPage)
{
    // Content 300 high in a page of 270: the last position is 30.
    const ScrollBarState bar{0, 300, 270, 0};
    const struct {
        int pos;
        int code;
        int thumb;
        int expected;
    } cases[] = {
        {0, qnk::SB_LINEDOWN, 0, 10},      {25, qnk::SB_LINEDOWN, 0, 30}, {5, qnk::SB_LINEUP, 0, 0},
        {0, qnk::SB_PAGEDOWN, 0, 30},      {30, qnk::SB_PAGEUP, 0, 0},    {20, qnk::SB_TOP, 0, 0},
        {0, qnk::SB_BOTTOM, 0, 30},        {0, qnk::SB_THUMBTRACK, 25, 25}, {0, qnk::SB_THUMBTRACK, 99, 30},
        {9, qnk::SB_THUMBPOSITION, -5, 0}, {12, qnk::SB_ENDSCROLL, 0, 12}, {12, 42, 0, 12},
    };
    for (const auto& c : cases) {
        ScrollBarState b = bar;
        b.pos = c.pos;
        EXPECT_EQ(qnk::ComputeScrollPos(b, c.code, c.thumb), c.expected) << "pos " << c.pos << " code " << c.code;
    }
    EXPECT_EQ(qnk::ComputeScrollPos(ScrollBarState{0, 300, 300, 0}, qnk::SB_PAGEDOWN, 0), 0);  // fits: no move
    EXPECT_EQ(qnk::ComputeScrollPos(ScrollBarState{0, 300, 300, 0}, qnk::SB_BOTTOM, 0), 0);
}

TEST(ScrollRange, FollowsTheClientExtent)
{
    const struct {
        ScrollBarState before;
        int extent;
        int total;
        ScrollBarState after;
        int shift;
    } cases[] = {
        {{0, 300, 300, 0}, 270, 0, {0, 300, 270, 0}, 0},     // the host got smaller: now it scrolls
        {{0, 300, 270, 30}, 290, -30, {0, 300, 290, 10}, 20}, // position lowered with the page
        {{0, 300, 270, 30}, 400, -30, {0, 300, 301, 0}, 30},  // fits again: undo the whole total
        {{0, 300, 270, 30}, 400, -45, {0, 300, 301, 0}, 45},  // ... even a total that drifted
        {{0, 300, 301, 0}, 500, 0, {0, 300, 301, 0}, 0},      // fitted before, fits now
        {{0, 300, 270, 0}, -5, 0, {0, 300, 0, 0}, 0},         // no client at all
    };
    for (const auto& c : cases) {
        ScrollBarState bar = c.before;
        EXPECT_EQ(qnk::ComputeRangeUpdate(bar, c.extent, 300, c.total), c.shift) << "extent " << c.extent;
        EXPECT_EQ(bar, c.after) << "extent " << c.extent;
    }
}

TEST(ScrollRectIntoView, StepsByAThirdOfThePage)
{
    const struct {
        ScrollBarState bar;
        int start;
        int end;
        int expected;
    } cases[] = {
        {{0, 600, 300, 0}, 350, 372, 100},    // below: one step of 100
        {{0, 600, 300, 0}, 520, 542, 300},    // three steps, held at the last position
        {{0, 600, 300, 200}, -150, -120, 0},  // above: two steps up
        {{0, 600, 300, 100}, 10, 40, 100},    // already in view
        {{0, 600, 2, 0}, 10, 12, 10},         // a page under 3 pixels steps by 1 and arrives
        {{0, 300, 300, 0}, 350, 372, 0},      // nothing to scroll
        {{0, 600, 300, 0}, 100, 450, 100},    // taller than the page: its top, not its bottom
        {{0, 600, 300, 200}, -250, 150, 0},   // ... from above as well
        {{0, 600, 300, 0}, 250, 600, 250},    // ... as far as the last position
        {{0, 600, 300, 200}, -20, 260, 160},  // a step up would push its bottom out
        {{0, 600, 300, 0}, 50, 340, 50},      // a step down would push its top out
    };
    for (const auto& c : cases)
        EXPECT_EQ(qnk::ComputeRectIntoViewPos(c.bar, c.start, c.end), c.expected) << c.start << ".." << c.end;
}

TEST(PageScrollKeys, MapToABarAndACode)
{
    using qnk::KeyScroll;
    const struct {
        int key;
        bool shift;
        std::optional<KeyScroll> action;
    } cases[] = {
        {Qt::Key_PageDown, false, KeyScroll{Qt::Vertical, qnk::SB_PAGEDOWN}},
        {Qt::Key_PageUp, true, KeyScroll{Qt::Horizontal, qnk::SB_PAGEUP}},
        {Qt::Key_End, false, KeyScroll{Qt::Vertical, qnk::SB_BOTTOM}},
        {Qt::Key_End, true, KeyScroll{Qt::Horizontal, qnk::SB_BOTTOM}},
        {Qt::Key_Home, false, KeyScroll{Qt::Vertical, qnk::SB_TOP}},
        {Qt::Key_Left, false, KeyScroll{Qt::Horizontal, qnk::SB_LINEUP}},
        {Qt::Key_Right, true, KeyScroll{Qt::Horizontal, qnk::SB_LINEDOWN}},
        {Qt::Key_Up, true, KeyScroll{Qt::Vertical, qnk::SB_LINEUP}},
        {Qt::Key_Down, false, KeyScroll{Qt::Vertical, qnk::SB_LINEDOWN}},
        {Qt::Key_A, false, std::nullopt},
        {Qt::Key_Tab, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qnk::PageScrollKeyAction(c.key, c.shift), c.action) << c.key;
}

TEST(ScrollEdgeMarks, LeaveOutTheSidesWithContentBeyond)
{
    using qnk::EdgeMarks;
    const ScrollBarState fits{0, 300, 301, 0};
    const struct {
        ScrollBarState h;
        ScrollBarState v;
        EdgeMarks marks;  // left, top, right, bottom
    } cases[] = {
        {fits, fits, {true, true, true, true}},
        {fits, {0, 600, 300, 0}, {true, true, true, false}},    // at the top of a tall page
        {fits, {0, 600, 300, 300}, {true, false, true, true}},  // at its bottom
        {fits, {0, 600, 300, 150}, {true, false, true, false}}, // in the middle
        {{0, 600, 300, 1}, fits, {true, true, false, true}},    // one pixel in still counts as the edge
        {{0, 600, 300, 299}, fits, {false, true, true, true}},  // within 2 of the end
    };
    for (const auto& c : cases) {
        const EdgeMarks m = qnk::ComputeEdgeMarks(c.h, c.v);
        EXPECT_EQ(m, c.marks) << "h.pos " << c.h.pos << " v.pos " << c.v.pos;
    }
}

TEST(PageClient, BarsShowOnlyWhereTheContentDoesNotFit)
{
    using qnk::PageClientLayout;
    const QSize content(640, 520);
    constexpr int t = 16;
    const struct {
        QSize page;
        PageClientLayout layout;  // client, horizontal, vertical
    } cases[] = {
        {{700, 600}, {{700, 600}, false, false}},
        {{640, 520}, {{640, 520}, false, false}},        // exactly the content: fits
        {{700, 300}, {{684, 300}, false, true}},          // taller
        {{656, 300}, {{640, 300}, false, true}},          // taller; the bar leaves just enough width
        {{650, 300}, {{634, 284}, true, true}},           // taller; the bar leaves too little width
        {{400, 600}, {{400, 584}, true, false}},          // wider
        {{400, 536}, {{400, 520}, true, false}},          // wider; the bar leaves just enough height
        {{400, 530}, {{384, 514}, true, true}},           // wider; the bar leaves too little height
        {{400, 300}, {{384, 284}, true, true}},           // both
        {{10, 10}, {{-6, -6}, true, true}},               // smaller than the bars themselves
    };
    for (const auto& c : cases) {
        const PageClientLayout layout = qnk::ComputePageClient(content, c.page, t);
        EXPECT_EQ(layout.client, c.layout.client) << c.page.width() << "x" << c.page.height();
        EXPECT_EQ(layout.horizontal, c.layout.horizontal) << c.page.width() << "x" << c.page.height();
        EXPECT_EQ(layout.vertical, c.layout.vertical) << c.page.width() << "x" << c.page.height();
    }
}

TEST(PageWheel, PagesTheVerticalBarElseTheHorizontal)
{
    const ScrollBarState fits{0, 300, 301, 0};
    const ScrollBarState scrolls{0, 600, 300, 0};
    EXPECT_EQ(qnk::WheelScrollBar(fits, scrolls), Qt::Vertical);
    EXPECT_EQ(qnk::WheelScrollBar(scrolls, scrolls), Qt::Vertical);
    EXPECT_EQ(qnk::WheelScrollBar(scrolls, fits), Qt::Horizontal);
    EXPECT_EQ(qnk::WheelScrollBar(fits, fits), std::nullopt);

    // A page only wider than its client: the wheel goes sideways, a page at a time.
    qnk::PageScroller wide;
    wide.InitBars(QSize(640, 520));
    wide.UpdateRange(QSize(300, 600));
    wide.HandleWheel(-120);
    EXPECT_EQ(wide.Bar(Qt::Horizontal).pos, 300);
    EXPECT_EQ(wide.Bar(Qt::Vertical).pos, 0);
    wide.HandleWheel(120);
    EXPECT_EQ(wide.Bar(Qt::Horizontal).pos, 0);
    g_nPageScrollX = 0;
    g_nPageScrollY = 0;
}

TEST(ScaleByDpi, TruncatesTheProduct)
{
    EXPECT_EQ(qnk::ScaleByDpiValue(100, 96), 100);
    EXPECT_EQ(qnk::ScaleByDpiValue(100, 120), 125);
    EXPECT_EQ(qnk::ScaleByDpiValue(7, 144), 10);
    EXPECT_EQ(qnk::ScaleByDpiValue(10, 100), 10);
}

TEST(PageTab, LeavesAtTheEndsOnly)
{
    QWidget* first = reinterpret_cast<QWidget*>(0x1000);  // identities only, never dereferenced
    QWidget* middle = reinterpret_cast<QWidget*>(0x2000);
    QWidget* last = reinterpret_cast<QWidget*>(0x3000);
    const qnk::TabStops stops{first, last};
    EXPECT_EQ(qnk::DecidePageTab(stops, last, false), qnk::PageTabMove::OutNext);
    EXPECT_EQ(qnk::DecidePageTab(stops, first, true), qnk::PageTabMove::OutPrevious);
    EXPECT_EQ(qnk::DecidePageTab(stops, first, false), qnk::PageTabMove::Inside);
    EXPECT_EQ(qnk::DecidePageTab(stops, middle, true), qnk::PageTabMove::Inside);
    EXPECT_EQ(qnk::DecidePageTab(stops, nullptr, false), qnk::PageTabMove::Inside);
    const qnk::TabStops one{middle, middle};
    EXPECT_EQ(qnk::DecidePageTab(one, middle, false), qnk::PageTabMove::OutNext);
    EXPECT_EQ(qnk::DecidePageTab(one, middle, true), qnk::PageTabMove::OutPrevious);
    EXPECT_EQ(qnk::PageTabEntry(stops, false), first);
    EXPECT_EQ(qnk::PageTabEntry(stops, true), last);
}

TEST(FileNamePart, IsWhatFollowsTheLastSlash)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/user/dial list.csv", "dial list.csv"},
        {"name.csv", "name.csv"},
        {"dir/", ""},
        // A backslash and a colon are characters of a name.
        {"/data/left\\right.DAT", "left\\right.DAT"},
        {"a/b\\c.txt", "b\\c.txt"},
        {"C:x.dat", "C:x.dat"},
        {"C:\\Data\\NewFile.Dat", "C:\\Data\\NewFile.Dat"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileNamePart(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
    EXPECT_EQ(GetFileNamePart(QStringLiteral("/tmp/") + QString(300, u'n')).size(), 259);
    EXPECT_EQ(GetFileNamePart(QStringLiteral("/tmp/Bür\u00f6.csv")), QStringLiteral("Bür\u00f6.csv"));
}

TEST(CreateDirectoryPath, MakesEveryMissingFolderTopDown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    EXPECT_TRUE(CreateDirectoryPath(root + QStringLiteral("\\TARVO_P1\\RN-QT52")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/TARVO_P1/RN-QT52")).isDir());
    EXPECT_TRUE(CreateDirectoryPath(root + QStringLiteral("/TARVO_P1/RN-QT52/")));  // exists: fine
    EXPECT_TRUE(CreateDirectoryPath(root + QStringLiteral("//double//sep")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/double/sep")).isDir());

    QFile blocker(root + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(CreateDirectoryPath(root + QStringLiteral("/file/below")));  // a file is in the way
    EXPECT_FALSE(CreateDirectoryPath(QString()));
}
