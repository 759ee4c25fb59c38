/*
 * Scrolls a page's content inside a smaller host area. The qnk functions work only on
 * ScrollBarState values: positions for scroll codes, ranges for a new client size, stretches
 * brought into view, edge marks and which bars a page needs. PageScroller applies their results to
 * its two bars. It moves the page's children with QWidget::scroll, adds each move to totals that
 * all pages share, then calls onBarsChanged. The global functions at the end only forward to a
 * scroller.
 */
#include "app/page_scroll.h"

#include "app/drawn_rect.h"
#include "platform/widgets/dlg_item.h"
#include "platform/widgets/readable_colours.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>

// Sums of every shift ShiftContent applied, positive for right or down; ComputeRangeUpdate uses
// them to undo all scrolling.
int g_nPageScrollX = 0;
int g_nPageScrollY = 0;

namespace qnk {

// With min 0, max 500 and page 200 the last position is 300; a page covering the whole range gives
// min.
int LastScrollPos(const ScrollBarState& bar)
{
    return std::max(bar.min, bar.max - bar.page);
}

bool CanScroll(const ScrollBarState& bar)
{
    return LastScrollPos(bar) > bar.min;
}

// The target is clamped into min..last. At pos 290 with page 200 and last 300, SB_PAGEDOWN gives
// 300, and SB_LINEUP at pos 5 gives 0.
int ComputeScrollPos(const ScrollBarState& bar, int code, int thumb)
{
    const int last = LastScrollPos(bar);
    int target = bar.pos;
    switch (code) {
    case SB_LINEUP: target = bar.pos - kScrollLinePixels; break;
    case SB_LINEDOWN: target = bar.pos + kScrollLinePixels; break;
    case SB_PAGEUP: target = bar.pos - bar.page; break;
    case SB_PAGEDOWN: target = bar.pos + bar.page; break;
    case SB_TOP: target = bar.min; break;
    case SB_BOTTOM: target = last; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = thumb; break;
    default: return bar.pos;  // SB_ENDSCROLL and anything else: no move
    }
    return std::clamp(target, bar.min, last);
}

// Example: min 0, content 500, pos 250 and an extent grown to 400 give page 400, last 100 and pos
// 100. The return is 150, which moves the content down by what the position lost.
int ComputeRangeUpdate(ScrollBarState& bar, int extent, int contentSize, int total)
{
    const int oldPage = bar.page;
    const int oldPos = bar.pos;
    bar.max = std::max(contentSize, bar.min);
    const int rangeSize = bar.max - bar.min + 1;
    // The page is held to max - min + 1, so an extent beyond the content leaves last at min and
    // the bar stops scrolling.
    bar.page = std::clamp(extent, 0, rangeSize);
    bar.pos = std::clamp(oldPos, bar.min, LastScrollPos(bar));
    if (!CanScroll(bar) && bar.page != oldPage)
        return -total;  // everything fits again: undo whatever has piled up
    return oldPos - bar.pos;
}

// start and end are relative to the visible page, so start < 0 lies before it. Example: page 300,
// pos 0, stretch 400..450. The end passes the page by 150, so two steps of 100 give 200, which
// lies within 150..400 and is kept.
int ComputeRectIntoViewPos(const ScrollBarState& bar, int start, int end)
{
    if (bar.max <= bar.min || bar.page >= bar.max - 1)
        return bar.pos;
    // A page under three pixels would make a step of 0 and never arrive.
    const int step = std::max(1, bar.page / 3);
    int target = bar.pos;
    if (start < 0)
        target -= ((-start + step - 1) / step) * step;
    else if (end > bar.page)
        target += ((end - bar.page + step - 1) / step) * step;
    // The steps may overshoot: they end where the whole stretch is in view, and a stretch larger
    // than the page shows from its start, where a reader starts.
    const int startAtTop = bar.pos + start;
    const int endAtBottom = bar.pos + end - bar.page;
    target = end - start > bar.page ? startAtTop : std::clamp(target, endAtBottom, startAtTop);
    return std::clamp(target, bar.min, LastScrollPos(bar));
}

std::optional<KeyScroll> PageScrollKeyAction(int qtKey, bool shift)
{
    // Shift moves Page Up, Page Down, Home and End to the horizontal bar; the arrow keys keep
    // their own bar.
    const Qt::Orientation pageBar = shift ? Qt::Horizontal : Qt::Vertical;
    switch (qtKey) {
    case Qt::Key_PageUp: return KeyScroll{pageBar, SB_PAGEUP};
    case Qt::Key_PageDown: return KeyScroll{pageBar, SB_PAGEDOWN};
    case Qt::Key_Home: return KeyScroll{pageBar, SB_TOP};
    case Qt::Key_End: return KeyScroll{pageBar, SB_BOTTOM};
    case Qt::Key_Left: return KeyScroll{Qt::Horizontal, SB_LINEUP};
    case Qt::Key_Right: return KeyScroll{Qt::Horizontal, SB_LINEDOWN};
    case Qt::Key_Up: return KeyScroll{Qt::Vertical, SB_LINEUP};
    case Qt::Key_Down: return KeyScroll{Qt::Vertical, SB_LINEDOWN};
    default: return std::nullopt;
    }
}

EdgeMarks ComputeEdgeMarks(const ScrollBarState& h, const ScrollBarState& v)
{
    EdgeMarks marks;
    // While neither bar can scroll, all four sides keep their default mark.
    if (!CanScroll(h) && !CanScroll(v))
        return marks;
    // A side's mark shows while the position is within 2 pixels of that end. With max 500 and page
    // 200, pos 299 shows the right mark and pos 290 hides it.
    marks.left = h.pos < 2;
    marks.right = !(h.pos + h.page <= h.max - 2);
    marks.top = v.pos < 2;
    marks.bottom = !(v.pos + v.page <= v.max - 2);
    return marks;
}

std::optional<Qt::Orientation> WheelScrollBar(const ScrollBarState& h, const ScrollBarState& v)
{
    if (CanScroll(v))
        return Qt::Vertical;
    if (CanScroll(h))
        return Qt::Horizontal;
    return std::nullopt;
}

PageClientLayout ComputePageClient(const QSize& content, const QSize& page, int barThickness)
{
    PageClientLayout layout;
    // Bars only ever get added here, so two rounds settle it: a second bar can follow from the
    // first, never a third change from the second.
    for (int round = 0; round < 2; ++round) {
        // Example with bar 20: content 500x290 in a 400x300 page first needs only the horizontal
        // bar. In the second round its 20 pixels leave a height of 280, so the vertical bar
        // follows and the client is 380x280.
        layout.vertical = content.height() > page.height() - (layout.horizontal ? barThickness : 0);
        layout.horizontal = content.width() > page.width() - (layout.vertical ? barThickness : 0);
    }
    layout.client = QSize(page.width() - (layout.vertical ? barThickness : 0),
                          page.height() - (layout.horizontal ? barThickness : 0));
    return layout;
}

void PageScroller::InitBars(const QSize& content)
{
    m_content = content;
    // Page equals extent, so the last position is 0 and nothing scrolls until UpdateRange sets the
    // real client size.
    m_horizontal = ScrollBarState{0, content.width(), content.width(), 0};
    m_vertical = ScrollBarState{0, content.height(), content.height(), 0};
    BarsChanged();
}

const ScrollBarState& PageScroller::Bar(Qt::Orientation bar) const
{
    return bar == Qt::Horizontal ? m_horizontal : m_vertical;
}

ScrollBarState& PageScroller::MutableBar(Qt::Orientation bar)
{
    return bar == Qt::Horizontal ? m_horizontal : m_vertical;
}

void PageScroller::ShiftContent(Qt::Orientation bar, int shift)
{
    if (shift == 0)
        return;
    if (bar == Qt::Horizontal)
        g_nPageScrollX += shift;
    else
        g_nPageScrollY += shift;
    if (m_page) {
        if (bar == Qt::Horizontal)
            m_page->scroll(shift, 0);
        else
            m_page->scroll(0, shift);
    }
}

void PageScroller::MoveTo(Qt::Orientation bar, int newPos)
{
    ScrollBarState& state = MutableBar(bar);
    // Moving the position down by 30 gives a shift of -30, so the content moves up. The content
    // moves before BarsChanged, so the mirrored bars see the moved page.
    const int shift = state.pos - newPos;
    state.pos = newPos;
    ShiftContent(bar, shift);
    BarsChanged();
    if (m_page)
        m_page->repaint();
}

void PageScroller::Scroll(Qt::Orientation bar, int code, int thumb)
{
    const int newPos = ComputeScrollPos(Bar(bar), code, thumb);
    // A code that leaves the position where it is moves nothing and calls no one.
    if (newPos != Bar(bar).pos)
        MoveTo(bar, newPos);
}

void PageScroller::UpdateRange(const QSize& client)
{
    UpdateRange(client, m_content);
}

void PageScroller::UpdateRange(const QSize& client, const QSize& content)
{
    // Vertical first, each axis undone against its own total; onBarsChanged runs once for both.
    const int shiftY = ComputeRangeUpdate(m_vertical, client.height(), content.height(), g_nPageScrollY);
    ShiftContent(Qt::Vertical, shiftY);
    const int shiftX = ComputeRangeUpdate(m_horizontal, client.width(), content.width(), g_nPageScrollX);
    ShiftContent(Qt::Horizontal, shiftX);
    BarsChanged();
}

QSize PageScroller::BarContent(const QSize& page, int barThickness) const
{
    if (!m_page)
        return m_content;
    // Where what the shown controls draw reaches from the content's origin, whatever the bars have
    // moved.
    QRect reach;
    // Only direct children with a control id that are not hidden count; the bar positions move
    // their drawn rectangles back to content coordinates.
    for (const QWidget* child : m_page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && child->property(kCtrlIdProperty).isValid())
            reach |= DrawnRect(child).translated(m_horizontal.pos, m_vertical.pos);
    }
    // Example: content 600x400, controls reaching x 350 and y 280, page 400x300. shown is 351x281,
    // which fits without bars, so the result is 400x300 and nothing scrolls. With no such
    // controls, shown is 0x0.
    const QSize shown(std::min(m_content.width(), reach.right() + 1), std::min(m_content.height(), reach.bottom() + 1));
    const PageClientLayout fitted = ComputePageClient(shown, page, barThickness);
    return QSize(shown.width() <= fitted.client.width() ? std::min(m_content.width(), fitted.client.width()) : m_content.width(),
                 shown.height() <= fitted.client.height() ? std::min(m_content.height(), fitted.client.height()) : m_content.height());
}

void PageScroller::ScrollRectIntoView(const QRect& rect)
{
    // Each axis moves separately, so a stretch off both axes costs two moves, each with its own
    // repaint.
    const int y = ComputeRectIntoViewPos(m_vertical, rect.top(), rect.top() + rect.height());
    if (y != m_vertical.pos)
        MoveTo(Qt::Vertical, y);
    const int x = ComputeRectIntoViewPos(m_horizontal, rect.left(), rect.left() + rect.width());
    if (x != m_horizontal.pos)
        MoveTo(Qt::Horizontal, x);
}

bool PageScroller::HandleKey(int qtKey, bool shift)
{
    const std::optional<KeyScroll> action = PageScrollKeyAction(qtKey, shift);
    if (!action)
        return false;
    // Any of the eight keys counts as handled, even when the position stays.
    Scroll(action->bar, action->code);
    return true;
}

void PageScroller::Reset()
{
    // Each bar returns to min, and its content moves back by what that position had shifted. The
    // shifts by the negated totals then undo anything left in them.
    for (Qt::Orientation bar : {Qt::Vertical, Qt::Horizontal}) {
        ScrollBarState& state = MutableBar(bar);
        const int former = state.pos;
        state.pos = state.min;
        ShiftContent(bar, former - state.min);
    }
    ShiftContent(Qt::Horizontal, -g_nPageScrollX);
    ShiftContent(Qt::Vertical, -g_nPageScrollY);
    g_nPageScrollX = 0;
    g_nPageScrollY = 0;
    BarsChanged();
}

void PageScroller::HandleWheel(int delta)
{
    if (const std::optional<Qt::Orientation> bar = WheelScrollBar(m_horizontal, m_vertical))
        Scroll(*bar, delta > 0 ? SB_PAGEUP : SB_PAGEDOWN);
}

void PageScroller::BarsChanged()
{
    if (onBarsChanged)
        onBarsChanged();
}

void PaintScrollEdgeMarks(QPainter& painter, const QRect& rect, const EdgeMarks& marks, const QWidget* page)
{
    const QPalette palette = page ? page->palette() : QPalette();
    // For rect 0,0 100x50 the frame covers x 2..96 and y 2..46; a rect too small for a frame draws
    // nothing.
    const QRect frame = rect.adjusted(2, 2, -3, -3);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    painter.save();
    // The marks show where the focus is: a dark desktop's shadow colour all but matches its
    // button colour.
    painter.setPen(ReadableMix(palette.color(QPalette::Shadow), palette.color(QPalette::ButtonText), {palette.color(QPalette::Button)}));
    auto dot = [&](int x, int y) {
        // Only pixels with an even x + y are drawn, so the dots keep one checkered pattern across
        // the corners.
        if (((x + y) & 1) == 0)
            painter.drawPoint(x, y);
    };
    for (int x = frame.left(); x <= frame.right(); ++x) {
        if (marks.top)
            dot(x, frame.top());
        if (marks.bottom)
            dot(x, frame.bottom());
    }
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        if (marks.left)
            dot(frame.left(), y);
        if (marks.right)
            dot(frame.right(), y);
    }
    painter.restore();
}

}  // namespace qnk

void ScrollPage(qnk::PageScroller& page, Qt::Orientation bar, int code, int thumb)
{
    page.Scroll(bar, code, thumb);
}

void UpdatePageScrollRange(const QSize& client, qnk::PageScroller& page)
{
    page.UpdateRange(client);
}

void ScrollRectIntoView(qnk::PageScroller& page, const QRect& rect)
{
    page.ScrollRectIntoView(rect);
}

int HandlePageScrollKey(qnk::PageScroller& page, int qtKey, bool shift)
{
    return page.HandleKey(qtKey, shift) ? 1 : 0;
}

void ResetPageScroll(qnk::PageScroller& page)
{
    page.Reset();
}

void DrawScrollEdgeMarks(QPainter& painter, const qnk::PageScroller& page, const QRect& rect)
{
    qnk::PaintScrollEdgeMarks(painter, rect,
                              qnk::ComputeEdgeMarks(page.Bar(Qt::Horizontal), page.Bar(Qt::Vertical)), page.Page());
}
