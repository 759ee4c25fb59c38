// The paper page's size lists and the band of a group of rows, without widgets: which sizes each
// tray offers for its media, variant and fax country, which one it shows, and how high a band is.
#include <gtest/gtest.h>

#include <QRect>
#include <vector>

#include "model/paper_set_tables.h"
#include "pages/machine/paper_size_choices.h"
#include "pages/machine/row_band.h"

using namespace qnk::paper;

namespace {

// Flattens the chosen rows into their values, so one EXPECT_EQ compares the whole offered list,
// order included; no rows gives an empty vector.
std::vector<int> Sizes(const SizeChoices& choices)
{
    std::vector<int> sizes;
    for (const ComboValueItem* row : choices.rows)
        sizes.push_back(row->value);
    return sizes;
}

// One call of ChooseSizes and what it must give; tray 1 reads g_Tray1PaperSizeTable and any other
// tray number the tray-2 table.
struct SizeCase {
    const char* name;
    int tray;
    int mediaClass;
    std::uint32_t variantMask;
    int faxCountry;
    // The size shown before the call; it stays selected only while the offered list holds it, as
    // in "an offered size stays" and "custom stays on an envelope".
    int currentSize;
    std::vector<int> offered;
    // -1 when nothing is offered, as in the last case.
    int selected;
};

const std::vector<int> kTray1Ordinary = {2, 4, 3, 11, 12, 23, 24, 25, 26, 38, 27, 39};
// The same list as kTray1Ordinary without 27, the value the case names call Oficio.
const std::vector<int> kTray1OrdinaryNoOficio = {2, 4, 3, 11, 12, 23, 24, 25, 26, 38, 39};
// Tray 1's list without 11, 26, 38 and 27.
const std::vector<int> kTray2Ordinary = {2, 4, 3, 12, 23, 24, 25, 39};

// When the current size is not offered, the selection falls back. For envelopes and postcards it
// takes the first row, so 27 becomes 36. For plain media it takes the fax country's default, so 30
// becomes 2 in country 10 but 12 in countries 39 and 5.
const SizeCase kSizeCases[] = {
    {"envelope offers the envelopes, first selected", 1, MEDIA_CLASS_ENVELOPE, 0x400, 10, 4,
     {30, 31, 32, 33, 34, 39}, 30},
    {"back to plain from an envelope: A4", 1, MEDIA_CLASS_OTHER, 0x400, 10, 30, kTray1Ordinary, 2},
    {"back to plain in the USA: Letter", 1, MEDIA_CLASS_OTHER, 0x400, 39, 30, kTray1Ordinary, 12},
    {"back to plain in Canada: Letter", 1, MEDIA_CLASS_OTHER, 0x400, 5, 30, kTray1Ordinary, 12},
    {"an offered size stays", 1, MEDIA_CLASS_OTHER, 0x400, 10, 4, kTray1Ordinary, 4},
    {"postcards on tray 1, never Oficio", 1, MEDIA_CLASS_POSTCARD, 0x800, 22, 27, {36, 37, 39}, 36},
    {"custom stays on an envelope", 1, MEDIA_CLASS_ENVELOPE, 0x800, 10, 39, {30, 31, 32, 33, 34, 39}, 39},
    {"0x800 offers Oficio whatever the country", 1, MEDIA_CLASS_OTHER, 0x800, 10, 27, kTray1Ordinary, 27},
    {"0x200 offers Oficio in Mexico", 1, MEDIA_CLASS_OTHER, 0x200, 22, 27, kTray1Ordinary, 27},
    {"0x200 elsewhere drops Oficio for A4", 1, MEDIA_CLASS_OTHER, 0x200, 10, 27, kTray1OrdinaryNoOficio, 2},
    {"0x100 in the USA drops Oficio for Letter", 1, MEDIA_CLASS_OTHER, 0x100, 39, 27, kTray1OrdinaryNoOficio, 12},
    {"tray 2 has no Legal, Folio or Oficio", 2, MEDIA_CLASS_OTHER, 0x800, 22, 11, kTray2Ordinary, 2},
    {"tray 2 keeps an offered size", 2, MEDIA_CLASS_OTHER, 0x400, 10, 25, kTray2Ordinary, 25},
    {"tray 2 postcards on 0x400", 2, MEDIA_CLASS_POSTCARD, 0x400, 39, 12, {36, 37, 39}, 36},
    {"tray 2 postcard on 0x800: only Custom", 2, MEDIA_CLASS_POSTCARD, 0x800, 39, 12, {39}, 39},
    {"no media class at all offers nothing", 1, 0, 0x400, 10, 2, {}, -1},
};

}  // namespace

// Each case's name rides on both expectations, so a failure points at its row.
TEST(PaperSizeChoices, OfferedAndSelectedSizesPerTrayMediaVariantAndCountry)
{
    for (const SizeCase& c : kSizeCases) {
        const ComboValueItem* table = c.tray == 1 ? g_Tray1PaperSizeTable : g_Tray2PaperSizeTable;
        const SizeChoices choices = ChooseSizes(table, c.mediaClass, c.variantMask, c.faxCountry, c.currentSize);
        EXPECT_EQ(Sizes(choices), c.offered) << c.name;
        EXPECT_EQ(choices.selectedSize, c.selected) << c.name;
    }
}

// 0x800 and 0x400 allow Oficio even with country 0, and 0x300 allows it with country 22, while
// 0x100 and 0x200 refuse it elsewhere. Only countries 39 and 5 default to Letter; any other, -1
// included, defaults to A4.
TEST(PaperSizeChoices, OficioRuleAndDefaultSize)
{
    EXPECT_TRUE(OficioAllowed(0x800, 0));
    EXPECT_TRUE(OficioAllowed(0x400, 0));
    EXPECT_TRUE(OficioAllowed(0x300, 22));
    EXPECT_FALSE(OficioAllowed(0x100, 21));
    EXPECT_FALSE(OficioAllowed(0x200, 39));
    EXPECT_EQ(DefaultPaperSize(39), PAPER_SIZE_LETTER);
    EXPECT_EQ(DefaultPaperSize(5), PAPER_SIZE_LETTER);
    EXPECT_EQ(DefaultPaperSize(40), PAPER_SIZE_A4);
    EXPECT_EQ(DefaultPaperSize(-1), PAPER_SIZE_A4);
}

// The rows as the template draws them: tray 2's frame ends at 480, tray 3's at 548.
TEST(PaperTray3Layout, BandIsTheHeightBelowTrayTwo)
{
    // Tray 2 ends at 248 + 232 = 480 and tray 3 at 488 + 60 = 548, so the band is 548 - 480 = 68;
    // an empty tray-3 rect gives no band.
    EXPECT_EQ(BandBelow(QRect(8, 248, 444, 232), QRect(8, 488, 444, 60)), 68);
    EXPECT_EQ(BandBelow(QRect(8, 248, 444, 232), QRect()), 0);
}

TEST(RowBand, RowsBelowTheBandMoveUpByIt)
{
    const std::vector<QRect> rects = {QRect(8, 44, 444, 114), QRect(8, 166, 444, 86), QRect(20, 190, 120, 22),
                                      QRect(12, 264, 160, 22), QRect(176, 358, 268, 24)};
    // Closing a band at 251 of height 94: rects that start above 251 keep their place, and those
    // starting below move up 94, so 264 becomes 170 and 358 becomes 264.
    const std::vector<QRect> closed = qnk::CloseBand(rects, 251, 94);
    EXPECT_EQ(closed[0], rects[0]);
    EXPECT_EQ(closed[1], rects[1]);  // the hidden rows themselves stay
    EXPECT_EQ(closed[2], rects[2]);
    EXPECT_EQ(closed[3], QRect(12, 170, 160, 22));
    EXPECT_EQ(closed[4], QRect(176, 264, 268, 24));
}
