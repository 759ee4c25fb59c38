#pragma once
// Which paper sizes a tray offers and which one it shows, and the band a group of rows takes:
// widget-free, so the rules are tested without a page.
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

// The height a group of rows takes below the rows above it: from the bottom of above to the
// bottom of the group's frame (0 for no frame).
int BandBelow(const QRect& above, const QRect& frame);

}  // namespace qnk::paper
