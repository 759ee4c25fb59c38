#pragma once
// The e-mail page's foot: rows after the SMTP-authentication frame that the variant hides give
// their height back, and the frames around them and the page become that much shorter. A pure
// function over rectangles.
#include <QRect>
#include <QSize>
#include <vector>

namespace qnk::net {

// A row of the page's text table: its control's rectangle and whether the variant hides it.
struct TailRow {
    int ctrlId;
    QRect rect;
    bool hidden;
};
struct TailShrink {
    int amount = 0;               // how much shorter the page becomes (never negative)
    std::vector<QRect> frames;    // the shortened frames, in the order asked for
    QSize page;                   // the shortened page
};
// For each hidden row after the row of afterCtrlId (rows in table order), the distance from the
// bottom of the row before it to its own bottom is given back. The frames named (by id; a frame
// not among the rows comes back empty) and the page lose that height.
TailShrink ShrinkHiddenTail(const std::vector<TailRow>& rows, int afterCtrlId, const std::vector<int>& frameIds,
                            QSize page);

}  // namespace qnk::net
