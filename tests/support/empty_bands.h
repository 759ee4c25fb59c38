#pragma once
// The empty bands of a window: stretches, top to bottom, that no shown control covers. A window
// whose hidden rows closed up has none wider than its own row spacing.
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

namespace qnk::test {

struct EmptyBand {
    int top = 0;
    int height = 0;  // 0: none
};

// The widest empty band between the lines the shown controls stand in (vertical extents
// overlapping, a frame joining what it holds); given pageHeight, also the one above the first line
// and the one from the last line down to pageHeight.
inline EmptyBand WidestEmptyBand(const std::vector<QWidget*>& controls, std::optional<int> pageHeight = std::nullopt)
{
    std::vector<QRect> shown;
    for (const QWidget* control : controls) {
        if (control && !control->isHidden())
            shown.push_back(control->geometry());
    }
    std::stable_sort(shown.begin(), shown.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    EmptyBand widest;
    // One past the lowest pixel of the lines so far; the window's top where the band above counts.
    std::optional<int> reached;
    if (pageHeight)
        reached = 0;
    for (const QRect& rect : shown) {
        if (reached && rect.top() - *reached > widest.height)
            widest = {*reached, rect.top() - *reached};
        const int bottom = rect.top() + rect.height();
        reached = reached ? std::max(*reached, bottom) : bottom;
    }
    if (pageHeight && *pageHeight - reached.value_or(0) > widest.height)
        widest = {reached.value_or(0), *pageHeight - reached.value_or(0)};
    return widest;
}

// "<height> px empty above y <y>", for a failure message.
inline QString EmptyBandText(const EmptyBand& band)
{
    return QStringLiteral("%1 px empty above y %2").arg(band.height).arg(band.top + band.height);
}

}  // namespace qnk::test
