/*
 * Computes where the network dialogs' controls go, using only their current rectangles and never
 * touching widgets. The two stacking functions walk the entries in order and record one move per
 * entry while a running y moves down. CompactLines shifts rows up under hidden ones and totals how
 * much height is saved. LayOutAddressFilter derives every position and the client size from the
 * four rectangles it is given. Callers apply the moves and resize themselves.
 */
#include "pages/network/network_layout.h"

#include <algorithm>

namespace qnk::net {

namespace {

int Height(const CtrlLayoutItem& entry)
{
    return entry.bottom - entry.top;
}

// The entry after index, or the entry itself when it is the last.
const CtrlLayoutItem& NextOrSelf(const std::vector<CtrlLayoutItem>& entries, std::size_t index)
{
    return index + 1 < entries.size() ? entries[index + 1] : entries[index];
}

}  // namespace

StackResult StackIppRows(const std::vector<CtrlLayoutItem>& entries, int startY, int okId, int cancelId)
{
    StackResult result;
    int y = startY;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CtrlLayoutItem& entry = entries[i];
        result.moves.push_back({entry.ctrlId, QPoint(entry.left, y)});
        if (entry.kind == kControlKind && entry.ctrlId != okId && entry.ctrlId != cancelId)
            y += Height(entry) + (NextOrSelf(entries, i).ctrlId == okId ? 32 : 8);
    }
    // With no entries the height is just startY. Continuing the example, a 24-high Cancel gives
    // 62+24+16=102.
    result.clientHeight = entries.empty() ? y : y + Height(entries.back()) + 16;
    return result;
}

StackResult StackSnmpRows(const std::vector<CtrlLayoutItem>& entries, int startY, const SnmpStackRule& rule)
{
    StackResult result;
    int y = startY;
    // Holds the y of the last entry that advanced, so the beside label goes back to the line of
    // the control before it rather than to the next line.
    int prevY = startY;
    const int gap = rule.knownModel ? 2 : 8;
    const int gapBeforeOk = rule.knownModel ? 6 : 32;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CtrlLayoutItem& entry = entries[i];
        const bool beside = entry.ctrlId == rule.besideId;
        result.moves.push_back({entry.ctrlId, QPoint(entry.left, beside ? prevY : y)});
        if (beside || entry.ctrlId == rule.okId || entry.ctrlId == rule.cancelId)
            continue;
        const CtrlLayoutItem& next = NextOrSelf(entries, i);
        // The i + 1 test is needed because NextOrSelf returns the entry itself at the end, which
        // would otherwise make a trailing label look like a heading.
        const bool heading = entry.kind == kLabelKind && i + 1 < entries.size() && next.kind == kLabelKind;
        if (entry.kind == kControlKind || heading) {
            prevY = y;
            y += Height(entry) + (next.ctrlId == rule.okId ? gapBeforeOk : gap);
        }
    }
    const int bottomGap = rule.knownModel ? 6 : 16;
    result.clientHeight = entries.empty() ? y : y + Height(entries.back()) + bottomGap;
    return result;
}

LineResult CompactLines(const std::vector<LineRow>& rows)
{
    LineResult result;
    for (const LineRow& row : rows)
        result.tops.push_back(row.top);
    if (rows.empty())
        return result;
    // Tops are first copied unchanged, so every row keeps its top unless a hidden row above it is
    // closed up.
    int y = rows.front().top;
    bool previousShown = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // While the previous row was shown, y follows the current row's (possibly already shifted)
        // top and d is 0. After a hidden row, y stays at that row's top, so the next row measures
        // its distance to it. Example: tops 10, 40, 70 with only the middle row hidden. Row 3 gets
        // d=30, takes top 40, and shrink becomes 30.
        if (previousShown)
            y = result.tops[i];
        const int d = result.tops[i] - y;
        if (rows[i].shown)
            result.tops[i] = y;
        previousShown = rows[i].shown;
        std::size_t later = i + 1;
        // A kind-2 row carries the next row with it by the same d, and i skips that partner, so
        // the partner's own shown flag is never read.
        if (rows[i].kind == 2 && later < rows.size()) {
            result.tops[later] -= d;  // the second control of the line goes with the first
            ++later;
            ++i;
        }
        // Rows after the current line, or after the pair, move up by d.
        if (d != 0) {
            for (std::size_t j = later; j < rows.size(); ++j)
                result.tops[j] -= d;
            result.shrink += d;
        }
    }
    return result;
}

FilterLayout LayOutAddressFilter(const QRect& permission, const QRect& refusal, const QRect& ok, const QRect& cancel)
{
    // QRect::right() is the last pixel inside; the edges here are the Win32 ones, one past it.
    const int l = std::min(permission.left(), refusal.left());
    const int w = std::max(permission.left() + permission.width(), refusal.left() + refusal.width());
    const int h = permission.height();
    const int h2 = refusal.height();
    FilterLayout layout;
    layout.permission = QPoint(2 * l, h);
    layout.refusal = QPoint(2 * l, 3 * h);
    const int y = 4 * h + h / 2 + h2;
    // Three equal gaps (left, between and right) share the client width left over after the two
    // buttons. Example: l 10, w 200, h and h2 20, both buttons 80 wide. Permission goes to (20,20)
    // and refusal to (20,60). y=80+10+20=110 and g=(40+200-160)/3=26, so OK goes to (26,110),
    // Cancel to (132,110), and the client is 240 wide.
    const int g = (4 * l + w - ok.width() - cancel.width()) / 3;
    layout.ok = QPoint(g, y);
    layout.cancel = QPoint(2 * g + ok.width(), y);
    layout.client = QSize(w + 4 * l, y + ok.height() + h);
    return layout;
}

}  // namespace qnk::net
