#pragma once
// Which paper sizes a tray offers and which one it shows, and how the paper page's height follows
// tray 3: widget-free, so the rules are tested without a page.
#include <QRect>
#include <cstdint>
#include <vector>

#include "model/dialog_rows.h"

namespace qnk::paper {

// Oficio is offered unless the variant has a bit of 0x300 and the fax country is not Mexico (22).
bool OficioAllowed(std::uint32_t variantMask, int faxCountry);
// Letter in the USA (39) and Canada (5), A4 elsewhere.
int DefaultPaperSize(int faxCountry);

struct SizeChoices {
    std::vector<const ComboValueItem*> rows;  // the offered rows of the size table, in its order
    int selectedSize = -1;                    // -1: nothing offered
};

// The rows of a size table (media mask, key, size, variant mask) offered for a tray's media class,
// and the size it shows: the current size when a row offers it, else the default size when a row
// offers that, else the first row's.
SizeChoices ChooseSizes(const ComboValueItem* table, int mediaClass, std::uint32_t variantMask, int faxCountry,
                        int currentSize);

// The page's height for tray 3. band is the height tray 3's rows take at the page's foot (from the
// bottom of tray 2's frame to the bottom of tray 3's); showing them adds it and hiding them takes
// it away again, so any number of changes ends where it began.
int Tray3Band(const QRect& tray2Frame, const QRect& tray3Frame);
// The page rectangle after tray 3's rows change from shownNow to show (unchanged when they do not).
QRect PageRectForTray3(const QRect& page, int band, bool shownNow, bool show);

}  // namespace qnk::paper
