#pragma once
// Closing the band that hidden rows leave on a page: every control below the band moves up by its
// height. Widget-free.
#include <QRect>
#include <vector>

namespace qnk {

// rects below bandBottom (their top under it) move up by band; the others stay.
std::vector<QRect> CloseBand(std::vector<QRect> rects, int bandBottom, int band);

}  // namespace qnk
