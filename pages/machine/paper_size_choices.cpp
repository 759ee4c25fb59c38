/*
 * Decides which size-table rows a tray offers and which size it shows, and how tall a band of rows
 * is, using plain values only.
 */
#include "pages/machine/paper_size_choices.h"

#include <algorithm>
#include <cstring>

#include "model/paper_set_tables.h"

namespace qnk::paper {

namespace {

constexpr int kFaxCountryMexico = 22;
constexpr int kFaxCountryCanada = 5;
constexpr int kFaxCountryUsa = 39;

bool IsOficioRow(const ComboValueItem& row)
{
    // Needs both the Oficio value and its key, so a row with that value under another key is never
    // filtered out.
    return row.value == PAPER_SIZE_OFICIO && row.key && std::strcmp(row.key, "STR_PSS_CMB_OFICIO") == 0;
}

bool Offers(const SizeChoices& choices, int size)
{
    for (const ComboValueItem* row : choices.rows) {
        if (row->value == size)
            return true;
    }
    return false;
}

}  // namespace

bool OficioAllowed(std::uint32_t variantMask, int faxCountry)
{
    // For example, a mask of 0x100 with the fax country Canada drops Oficio, and the same mask
    // with Mexico keeps it. A mask with no bit of 0x300 keeps it for any country.
    return (variantMask & 0x300u) == 0 || faxCountry == kFaxCountryMexico;
}

int DefaultPaperSize(int faxCountry)
{
    return faxCountry == kFaxCountryUsa || faxCountry == kFaxCountryCanada ? PAPER_SIZE_LETTER : PAPER_SIZE_A4;
}

SizeChoices ChooseSizes(const ComboValueItem* table, int mediaClass, std::uint32_t variantMask, int faxCountry,
                        int currentSize)
{
    SizeChoices choices;
    const bool oficio = OficioAllowed(variantMask, faxCountry);
    for (const ComboValueItem* row = table; row && !IsComboTableEnd(*row); ++row) {
        // A row's variantMask field holds the media classes it serves and extra holds its
        // variants; a row needs a shared bit in both.
        const bool forMedia = (row->variantMask & static_cast<std::uint32_t>(mediaClass)) != 0;
        const bool forVariant = (static_cast<std::uint32_t>(row->extra) & variantMask) != 0;
        if (forMedia && forVariant && (oficio || !IsOficioRow(*row)))
            choices.rows.push_back(row);
    }
    if (choices.rows.empty())
        return choices;
    if (Offers(choices, currentSize))
        choices.selectedSize = currentSize;
    else if (Offers(choices, DefaultPaperSize(faxCountry)))
        choices.selectedSize = DefaultPaperSize(faxCountry);
    else
        choices.selectedSize = choices.rows.front()->value;
    return choices;
}

int BandBelow(const QRect& above, const QRect& frame)
{
    // A frame that ends above the upper rows gives 0, never a negative band.
    return frame.isValid() ? std::max(0, frame.bottom() - above.bottom()) : 0;
}

}  // namespace qnk::paper
