#pragma once
// Windows whose rows hide and show again (by variant, by what the device has) lay their controls
// out from the template places each time that changes, so hidden rows leave no empty band: the
// pages through HiddenRowLayout, the network dialogs in lines through CloseHiddenBands itself.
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

// Where the empty space of a closed band goes, and what stays.
enum class BandRule {
    // A page: a band goes with the space between it and the content above it, so the rows below
    // keep their distance to what follows; bands at the foot go too (the page's extent holds
    // them). Hidden controls keep their template places.
    Page,
    // A dialog laid out in lines: a band goes with the space below it, the next line taking its
    // place; bands below the last shown line lie outside the window and stay. Every control moves
    // with its line, hidden ones too.
    DialogLines,
};

// The controls stand in lines: controls whose vertical extents overlap, directly or through
// another control, share one (a shown group box only through its title strip and bottom margin).
// A line of hidden controls only is a band and closes up by the rule; a hidden control beside a
// shown one frees nothing. Shown controls move up by what closed above them; a group box shrinks
// by what closed inside it. Widget-free.
ClosedBands CloseHiddenBands(const std::vector<BandControl>& controls, BandRule rule = BandRule::Page);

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
