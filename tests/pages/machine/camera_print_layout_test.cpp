// The camera direct print page without widgets: the tray rows closing up over the paper-type
// rows no variant shows, and the tray-1 paper sizes offered for each media type.
#include <gtest/gtest.h>

#include <QString>

#include "pages/machine/camera_print_layout.h"

using namespace qnk::camera;

namespace {

// Two tray frames stacked, each with a type row above a size row.
struct TrayGeometry {
    const char* name;
    int typeTop;         // of the tray-2 type row (label and radios share it)
    int typeHeight;
    int rowGap;          // from the type row's top to the size row's top
    int frameGap;        // between the tray-2 frame and the tray-3 frame
    int radioOffset;     // the radios lie this much lower than the label
};

Rects MakeTrays(const TrayGeometry& g)
{
    Rects rects;
    const int frameTop2 = g.typeTop - 22;
    const int frameHeight = 22 + g.rowGap + 24 + 8;
    const int frameTop3 = frameTop2 + frameHeight + g.frameGap;
    auto tray = [&](int frameTop, int frame, int label, int plain, int recycled, int sizeLabel, int size) {
        const int typeTop = frameTop + 22;
        rects[frame] = QRect(8, frameTop, 464, frameHeight);
        rects[label] = QRect(20, typeTop, 140, g.typeHeight);
        rects[plain] = QRect(170, typeTop + g.radioOffset, 105, 20);
        rects[recycled] = QRect(280, typeTop + g.radioOffset, 105, 20);
        rects[sizeLabel] = QRect(20, typeTop + g.rowGap + 2, 140, 20);
        rects[size] = QRect(170, typeTop + g.rowGap, 200, 24);
    };
    tray(frameTop2, IDC_CDP_TRAY2_FRAME, IDC_CDP_TRAY2_TYPE_LABEL, IDC_CDP_TRAY2_PLAIN, IDC_CDP_TRAY2_RECYCLED,
         IDC_CDP_TRAY2_SIZE_LABEL, IDC_CDP_TRAY2_SIZE);
    tray(frameTop3, IDC_CDP_TRAY3_FRAME, IDC_CDP_TRAY3_TYPE_LABEL, IDC_CDP_TRAY3_PLAIN, IDC_CDP_TRAY3_RECYCLED,
         IDC_CDP_TRAY3_SIZE_LABEL, IDC_CDP_TRAY3_SIZE);
    return rects;
}

int TypeRowTop(const Rects& r, int label, int plain, int recycled)
{
    return r.at(label).united(r.at(plain)).united(r.at(recycled)).top();
}

class CompactTrayRowsTest : public ::testing::TestWithParam<TrayGeometry> {};

TEST_P(CompactTrayRowsTest, SizeRowsTakeTheTypeRowsPlaceAndTheFramesCloseUp)
{
    const Rects before = MakeTrays(GetParam());
    Rects after = before;
    const int shrink = CompactTrayRows(after);

    const int rise2 = before.at(IDC_CDP_TRAY2_SIZE_LABEL).top() -
                      TypeRowTop(before, IDC_CDP_TRAY2_TYPE_LABEL, IDC_CDP_TRAY2_PLAIN, IDC_CDP_TRAY2_RECYCLED);
    const int rise3 = before.at(IDC_CDP_TRAY3_SIZE_LABEL).top() -
                      TypeRowTop(before, IDC_CDP_TRAY3_TYPE_LABEL, IDC_CDP_TRAY3_PLAIN, IDC_CDP_TRAY3_RECYCLED);
    ASSERT_GT(rise2, 0);
    EXPECT_EQ(shrink, rise2 + rise3);

    // Tray 2: the size row starts where the type row started, label and list as they were to
    // each other; the frame ends as far below the list as before.
    EXPECT_EQ(after.at(IDC_CDP_TRAY2_SIZE_LABEL).top(),
              TypeRowTop(before, IDC_CDP_TRAY2_TYPE_LABEL, IDC_CDP_TRAY2_PLAIN, IDC_CDP_TRAY2_RECYCLED));
    EXPECT_EQ(after.at(IDC_CDP_TRAY2_SIZE).top() - after.at(IDC_CDP_TRAY2_SIZE_LABEL).top(),
              before.at(IDC_CDP_TRAY2_SIZE).top() - before.at(IDC_CDP_TRAY2_SIZE_LABEL).top());
    EXPECT_EQ(after.at(IDC_CDP_TRAY2_SIZE).left(), before.at(IDC_CDP_TRAY2_SIZE).left());
    EXPECT_EQ(after.at(IDC_CDP_TRAY2_FRAME).top(), before.at(IDC_CDP_TRAY2_FRAME).top());
    EXPECT_EQ(after.at(IDC_CDP_TRAY2_FRAME).bottom() - after.at(IDC_CDP_TRAY2_SIZE).bottom(),
              before.at(IDC_CDP_TRAY2_FRAME).bottom() - before.at(IDC_CDP_TRAY2_SIZE).bottom());

    // Tray 3 follows tray 2 at the same distance, and closes up the same way inside.
    EXPECT_EQ(after.at(IDC_CDP_TRAY3_FRAME).top() - after.at(IDC_CDP_TRAY2_FRAME).bottom(),
              before.at(IDC_CDP_TRAY3_FRAME).top() - before.at(IDC_CDP_TRAY2_FRAME).bottom());
    EXPECT_EQ(after.at(IDC_CDP_TRAY3_SIZE_LABEL).top() - after.at(IDC_CDP_TRAY3_FRAME).top(),
              TypeRowTop(before, IDC_CDP_TRAY3_TYPE_LABEL, IDC_CDP_TRAY3_PLAIN, IDC_CDP_TRAY3_RECYCLED) -
                  before.at(IDC_CDP_TRAY3_FRAME).top());
    EXPECT_EQ(after.at(IDC_CDP_TRAY3_FRAME).bottom() - after.at(IDC_CDP_TRAY3_SIZE).bottom(),
              before.at(IDC_CDP_TRAY3_FRAME).bottom() - before.at(IDC_CDP_TRAY3_SIZE).bottom());
    // The whole stack ends shrink higher, so the page can lose exactly that much.
    EXPECT_EQ(after.at(IDC_CDP_TRAY3_FRAME).bottom(), before.at(IDC_CDP_TRAY3_FRAME).bottom() - shrink);

    // The hidden type rows stay where they were.
    for (int id : {IDC_CDP_TRAY2_TYPE_LABEL, IDC_CDP_TRAY2_PLAIN, IDC_CDP_TRAY3_RECYCLED})
        EXPECT_EQ(after.at(id), before.at(id)) << id;
}

INSTANTIATE_TEST_SUITE_P(Geometries, CompactTrayRowsTest,
                         ::testing::Values(TrayGeometry{"template", 250, 20, 26, 6, 0},
                                           TrayGeometry{"radiosBelowTheLabel", 120, 16, 40, 10, 6},
                                           TrayGeometry{"tallTypeRow", 300, 34, 44, 0, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompactTrayRows, ATrayWithoutItsControlsStaysAsItIs)
{
    Rects rects = MakeTrays({"t", 250, 20, 26, 6, 0});
    rects.erase(IDC_CDP_TRAY3_TYPE_LABEL);
    const Rects before = rects;
    const int rise2 = before.at(IDC_CDP_TRAY2_SIZE_LABEL).top() - before.at(IDC_CDP_TRAY2_TYPE_LABEL).top();
    const int shrink = CompactTrayRows(rects);
    EXPECT_EQ(shrink, rise2);  // tray 2 only
    // Tray 3's frame still follows tray 2 up; its rows do not close up inside it.
    EXPECT_EQ(rects.at(IDC_CDP_TRAY3_FRAME).top(), before.at(IDC_CDP_TRAY3_FRAME).top() - rise2);
    EXPECT_EQ(rects.at(IDC_CDP_TRAY3_FRAME).height(), before.at(IDC_CDP_TRAY3_FRAME).height());
    EXPECT_EQ(rects.at(IDC_CDP_TRAY3_SIZE).top(), before.at(IDC_CDP_TRAY3_SIZE).top() - rise2);

    Rects empty;
    EXPECT_EQ(CompactTrayRows(empty), 0);
    EXPECT_TRUE(empty.empty());
}

TEST(CompactTrayRows, ASizeRowAboveItsTypeRowDoesNotMoveDown)
{
    Rects rects = MakeTrays({"t", 250, 20, 26, 6, 0});
    rects[IDC_CDP_TRAY2_SIZE_LABEL].moveTop(rects.at(IDC_CDP_TRAY2_TYPE_LABEL).top() - 30);
    const Rects before = rects;
    CompactTrayRows(rects);
    EXPECT_EQ(rects.at(IDC_CDP_TRAY2_SIZE_LABEL), before.at(IDC_CDP_TRAY2_SIZE_LABEL));
    EXPECT_EQ(rects.at(IDC_CDP_TRAY2_FRAME), before.at(IDC_CDP_TRAY2_FRAME));
}

// ---- tray-1 paper sizes -----------------------------------------------------------------------

std::vector<int> Codes(const std::vector<CameraPaperSizeItem>& rows)
{
    std::vector<int> codes;
    for (const CameraPaperSizeItem& row : rows)
        codes.push_back(row.code);
    return codes;
}

TEST(CameraPaperSizes, MediaTypesPickTheirClass)
{
    struct Case {
        int mediaType;
        const char* mediaClass;
    };
    const Case cases[] = {{2, kCameraMediaGlossy}, {11, kCameraMediaGlossy}, {5, kCameraMediaPostcard},
                          {0, kCameraMediaOther},  {12, kCameraMediaOther},  {7, kCameraMediaOther},
                          {1, kCameraMediaOther},  {4, kCameraMediaOther},   {-1, kCameraMediaOther}};
    for (const Case& c : cases)
        EXPECT_STREQ(MediaClassOf(c.mediaType), c.mediaClass) << c.mediaType;
}

TEST(CameraPaperSizes, EachClassOffersTheCommonSizesThenItsOwn)
{
    const std::vector<int> common{12, 2, 4, 24, 3};
    EXPECT_EQ(Codes(PaperSizesFor(QLatin1String(kCameraMediaOther))), common);
    std::vector<int> postcard = common;
    postcard.push_back(36);
    EXPECT_EQ(Codes(PaperSizesFor(QLatin1String(kCameraMediaPostcard))), postcard);
    std::vector<int> glossy = common;
    glossy.insert(glossy.end(), {44, 51, 52, 53, 54});
    EXPECT_EQ(Codes(PaperSizesFor(QLatin1String(kCameraMediaGlossy))), glossy);
    // The shared class offers the shared rows only.
    EXPECT_EQ(Codes(PaperSizesFor(QLatin1String(kCameraMediaAll))), common);
}

TEST(CameraPaperSizes, TheRememberedSizeStaysElseTheFaxCountryDecides)
{
    struct Case {
        const char* mediaClass;
        int remembered;
        int faxCountry;
        int selected;
    };
    const Case cases[] = {
        {kCameraMediaGlossy, 44, 0, 44},      // offered: kept
        {kCameraMediaGlossy, 2, 39, 2},       // a common size is kept whatever the country
        {kCameraMediaOther, 44, 39, 12},      // glossy size dropped: Letter country
        {kCameraMediaOther, 44, 5, 12},
        {kCameraMediaOther, 44, 0, 2},        // elsewhere A4
        {kCameraMediaPostcard, 36, 0, 36},
        {kCameraMediaOther, 36, 40, 2},
        {kCameraMediaOther, -1, 5, 12},       // nothing remembered
        {kCameraMediaOther, 0, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaperSizeToSelect(PaperSizesFor(QLatin1String(c.mediaClass)), c.remembered, c.faxCountry), c.selected)
            << c.mediaClass << " " << c.remembered << " " << c.faxCountry;
    }
}

}  // namespace
