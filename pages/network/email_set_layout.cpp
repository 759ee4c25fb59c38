/*
 * Works out how much shorter the e-mail page becomes when rows below a given control are hidden.
 * It walks the rows after afterCtrlId in the order given and sums each hidden row's
 * bottom-to-bottom step. It then clamps the sum to the page height and shortens each named frame
 * (never below 0) and the page by that amount.
 */
#include "pages/network/email_set_layout.h"

#include <algorithm>

namespace qnk::net {

namespace {

int BottomOf(const QRect& rect)
{
    return rect.y() + rect.height();
}

}  // namespace

TailShrink ShrinkHiddenTail(const std::vector<TailRow>& rows, int afterCtrlId, const std::vector<int>& frameIds,
                            QSize page)
{
    const auto after = std::find_if(rows.begin(), rows.end(), [afterCtrlId](const TailRow& r) { return r.ctrlId == afterCtrlId; });
    int amount = 0;
    if (after != rows.end()) {
        for (auto row = after + 1; row != rows.end(); ++row) {
            if (row->hidden)
                amount += BottomOf(row->rect) - BottomOf((row - 1)->rect);
        }
    }
    // Rows out of order (a hidden row above the one before it) never make the page taller.
    amount = std::clamp(amount, 0, page.height());

    TailShrink result;
    result.amount = amount;
    for (const int id : frameIds) {
        const auto frame = std::find_if(rows.begin(), rows.end(), [id](const TailRow& r) { return r.ctrlId == id; });
        if (frame == rows.end()) {
            result.frames.emplace_back();
            continue;
        }
        QRect shorter = frame->rect;
        shorter.setHeight(std::max(0, shorter.height() - amount));
        result.frames.push_back(shorter);
    }
    result.page = QSize(page.width(), page.height() - amount);
    return result;
}

}  // namespace qnk::net
