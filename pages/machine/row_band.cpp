/*
 * Moves only rects whose top is strictly below bandBottom; a rect that starts exactly on it stays.
 */
#include "pages/machine/row_band.h"

namespace qnk {

std::vector<QRect> CloseBand(std::vector<QRect> rects, int bandBottom, int band)
{
    for (QRect& rect : rects) {
        if (rect.top() > bandBottom)
            rect.translate(0, -band);
    }
    return rects;
}

}  // namespace qnk
