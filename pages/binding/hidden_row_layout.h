#pragma once
// Pages whose rows hide and show again (by variant, by what the device has) lay their controls
// out from the template places each time that changes, so hidden rows leave no empty band.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace qnk {

// A control of a page as its template places it, and whether it shows now.
struct BandControl {
    QRect rect;
    bool shown = true;
    // A group box: its title strip and bottom margin stay, the rows it frames may close up.
    bool frame = false;
};

struct ClosedBands {
    std::vector<QRect> rects;  // per control: where it goes (a hidden one keeps its template place)
    int freed = 0;             // how much shorter the page becomes
};

// Every line of the page that only hidden controls cover goes, with the space between it and the
// shown content above it; a hidden control beside a shown one frees nothing. Widget-free.
ClosedBands CloseHiddenBands(const std::vector<BandControl>& controls);

// The template places of a page's controls, taken once, and the page laid out from them.
class HiddenRowLayout {
public:
    // Moves the controls for the ones shown now (the first call takes their places and the page's
    // size as the template's) and returns the page's size without the closed bands. scrolled: how
    // far the page's scrolling has moved its content (every control with it) from the template's.
    QSize Apply(const std::vector<QWidget*>& controls, const QSize& pageSize, const QPoint& scrolled);

private:
    std::vector<QRect> m_places;
    QSize m_pageSize;
};

}  // namespace qnk
