#pragma once
// Scrolling a page whose content is larger than the host area. The bar arithmetic is pure
// (qnk::Compute...), tested without widgets; PageScroller applies it to a page widget, moving its
// controls (QWidget::scroll, as ScrollWindow) and keeping the shared totals.
//
// A bar's range is min..max with max = the content size, and its last position is max - page:
// content of height H in a page of height h scrolls by H - h at most, and nothing scrolls while the
// page fits.
#include <QRect>
#include <QSize>
#include <Qt>
#include <functional>
#include <optional>

class QPainter;
class QWidget;

// How far the content of the page being scrolled has moved (negative: left or up); one pair for
// all pages, set to 0 by SizePages and ResetPageScroll.
extern int g_nPageScrollX;
extern int g_nPageScrollY;

namespace qnk {

// Scroll codes with their Win32 values.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

inline constexpr int kScrollLinePixels = 10;

struct ScrollBarState {
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
    friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

int LastScrollPos(const ScrollBarState& bar);
bool CanScroll(const ScrollBarState& bar);

// ScrollPage on one bar: the new position for a scroll code (thumb: the thumb position for the
// thumb codes). End of scroll and unknown codes keep the position.
int ComputeScrollPos(const ScrollBarState& bar, int code, int thumb);

// UpdatePageScrollRange on one bar for a new client extent: updates bar and returns how far the
// content must move (positive: right or down). total is the axis's accumulated scroll: when the
// content now fits and the page size changed, the move undoes all of it.
int ComputeRangeUpdate(ScrollBarState& bar, int extent, int contentSize, int total);

// ScrollRectIntoView on one bar: the position that brings start..end (page coordinates on the
// bar's axis) into the page, moving in steps of a third of the page; a stretch larger than the page
// comes in from its start.
int ComputeRectIntoViewPos(const ScrollBarState& bar, int start, int end);

// HandlePageScrollKey's key table: the bar and code for a key pressed with Ctrl.
struct KeyScroll {
    Qt::Orientation bar;
    int code;
    friend bool operator==(const KeyScroll&, const KeyScroll&) = default;
};
std::optional<KeyScroll> PageScrollKeyAction(int qtKey, bool shift);

// DrawScrollEdgeMarks' sides: a side is left out where content lies beyond it.
struct EdgeMarks {
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
    friend bool operator==(const EdgeMarks&, const EdgeMarks&) = default;
};
EdgeMarks ComputeEdgeMarks(const ScrollBarState& horizontal, const ScrollBarState& vertical);

// The bar the wheel pages: the vertical bar while it is shown (its content does not fit), else the
// horizontal bar while it is shown; none while the page fits.
std::optional<Qt::Orientation> WheelScrollBar(const ScrollBarState& horizontal, const ScrollBarState& vertical);

// Which bars a page of a given size shows, and the client area they leave for the content. A bar
// shows only while its axis's content does not fit the client; the room one bar takes can make
// the other axis need a bar too.
struct PageClientLayout {
    QSize client;
    bool horizontal = false;
    bool vertical = false;
    friend bool operator==(const PageClientLayout&, const PageClientLayout&) = default;
};
PageClientLayout ComputePageClient(const QSize& content, const QSize& page, int barThickness);

// The scroll state of one page and the operations on it.
class PageScroller {
public:
    explicit PageScroller(QWidget* page = nullptr) : m_page(page) {}
    QWidget* Page() const { return m_page; }

    // OnInitDialog: remembers the content extent and sets both bars to 0..extent, page = extent,
    // position 0.
    void InitBars(const QSize& content);
    QSize Content() const { return m_content; }
    // A page that lays itself out again gets a new content extent; the ranges follow at the next
    // UpdateRange.
    void SetContent(const QSize& content) { m_content = content; }
    // The content that decides the bars for a page of this size: the content extent, except on an
    // axis where what the page's shown controls draw (app/drawn_rect.h) fits the room the bars
    // leave, which then needs no bar (blank margin, or the blank end of a label, alone never makes
    // the page scroll).
    QSize BarContent(const QSize& page, int barThickness) const;
    const ScrollBarState& Bar(Qt::Orientation bar) const;

    // Algorithms of ScrollPage, UpdatePageScrollRange (both bars, vertical first),
    // ScrollRectIntoView, HandlePageScrollKey (true for its eight keys), ResetPageScroll and the
    // shared wheel handler (one page up or left for a positive delta, else one page down or right,
    // on the bar WheelScrollBar picks).
    void Scroll(Qt::Orientation bar, int code, int thumb = 0);
    void UpdateRange(const QSize& client);
    // The same over a given content extent (BarContent's) in place of the page's whole one.
    void UpdateRange(const QSize& client, const QSize& content);
    void ScrollRectIntoView(const QRect& rect);
    bool HandleKey(int qtKey, bool shift);
    void Reset();
    void HandleWheel(int delta);

    // Called after every bar change, once the content has moved (the page's bars mirror them).
    std::function<void()> onBarsChanged;

private:
    ScrollBarState& MutableBar(Qt::Orientation bar);
    void MoveTo(Qt::Orientation bar, int newPos);
    void ShiftContent(Qt::Orientation bar, int shift);
    void BarsChanged();

    QWidget* m_page;
    QSize m_content;
    ScrollBarState m_horizontal;
    ScrollBarState m_vertical;
};

// The dotted frame 2 pixels inside rect (every second pixel, the palette's shadow colour on the
// button colour, or as near it as stands out from the button colour), without the sides where
// content lies beyond.
void PaintScrollEdgeMarks(QPainter& painter, const QRect& rect, const EdgeMarks& marks, const QWidget* page);

}  // namespace qnk

// The named operations, over a page's scroller.
void ScrollPage(qnk::PageScroller& page, Qt::Orientation bar, int code, int thumb);
void UpdatePageScrollRange(const QSize& client, qnk::PageScroller& page);
void ScrollRectIntoView(qnk::PageScroller& page, const QRect& rect);
int HandlePageScrollKey(qnk::PageScroller& page, int qtKey, bool shift);
void ResetPageScroll(qnk::PageScroller& page);
void DrawScrollEdgeMarks(QPainter& painter, const qnk::PageScroller& page, const QRect& rect);
