#include "pages/binding/hidden_row_layout.h"

#include <QWidget>
#include <algorithm>

#include "platform/dialog_core.h"

namespace qnk {

namespace {

int BottomEdge(const QRect& rect)
{
    return rect.y() + rect.height();
}

void Mark(std::vector<char>& lines, int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, static_cast<int>(lines.size()));
    for (int y = from; y < to; ++y)
        lines[static_cast<std::size_t>(y)] = 1;
}

// A shown group box keeps the strip above the first row it frames (its title) and the margin
// below the last one; between them only its rows count. One without rows keeps all of itself.
void MarkFrameEdges(const std::vector<BandControl>& controls, const BandControl& frame, std::vector<char>& kept)
{
    int firstTop = BottomEdge(frame.rect);
    int lastBottom = frame.rect.top();
    for (const BandControl& inner : controls) {
        if (&inner == &frame || !frame.rect.contains(inner.rect))
            continue;
        firstTop = std::min(firstTop, inner.rect.top());
        lastBottom = std::max(lastBottom, BottomEdge(inner.rect));
    }
    if (firstTop > lastBottom) {
        Mark(kept, frame.rect.top(), BottomEdge(frame.rect));
        return;
    }
    Mark(kept, frame.rect.top(), firstTop);
    Mark(kept, lastBottom, BottomEdge(frame.rect));
}

}  // namespace

ClosedBands CloseHiddenBands(const std::vector<BandControl>& controls)
{
    int height = 0;
    for (const BandControl& control : controls)
        height = std::max(height, BottomEdge(control.rect));
    std::vector<char> kept(static_cast<std::size_t>(height), 0);
    std::vector<char> hidden(static_cast<std::size_t>(height), 0);
    for (const BandControl& control : controls) {
        if (!control.shown)
            Mark(hidden, control.rect.top(), BottomEdge(control.rect));
        else if (control.frame)
            MarkFrameEdges(controls, control, kept);
        else
            Mark(kept, control.rect.top(), BottomEdge(control.rect));
    }
    // A line goes when only hidden controls cover it; so does the empty space above such a run,
    // up to the shown content before it (the space below stays, to part it from what follows).
    // removedAbove[y]: how many lines above y go.
    std::vector<int> removedAbove(static_cast<std::size_t>(height) + 1, 0);
    int gapStart = 0;
    for (int y = 0; y < height; ++y) {
        const auto line = static_cast<std::size_t>(y);
        removedAbove[line + 1] = removedAbove[line];
        if (kept[line]) {
            gapStart = y + 1;
        } else if (hidden[line]) {
            removedAbove[line + 1] += y + 1 - gapStart;
            gapStart = y + 1;
        }
    }
    const auto shiftAt = [&](int y) { return removedAbove[static_cast<std::size_t>(std::clamp(y, 0, height))]; };

    ClosedBands result;
    result.freed = shiftAt(height);
    result.rects.reserve(controls.size());
    for (const BandControl& control : controls) {
        QRect rect = control.rect;
        if (control.shown) {
            const int top = rect.top() - shiftAt(rect.top());
            const int bottom = BottomEdge(rect) - shiftAt(BottomEdge(rect));
            rect = QRect(rect.left(), top, rect.width(), std::max(0, bottom - top));
        }
        result.rects.push_back(rect);
    }
    return result;
}

QSize HiddenRowLayout::Apply(const std::vector<QWidget*>& controls, const QSize& pageSize, const QPoint& scrolled)
{
    if (m_places.size() != controls.size()) {
        m_places.clear();
        for (const QWidget* control : controls)
            m_places.push_back(control->geometry().translated(-scrolled));
        m_pageSize = pageSize;
    }
    std::vector<BandControl> rows;
    rows.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        rows.push_back({m_places[i], DialogCore::IsShown(controls[i]), controls[i]->inherits("QGroupBox")});
    const ClosedBands closed = CloseHiddenBands(rows);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect place = closed.rects[i].translated(scrolled);
        if (controls[i]->geometry() != place)
            controls[i]->setGeometry(place);
    }
    return QSize(m_pageSize.width(), m_pageSize.height() - closed.freed);
}

}  // namespace qnk
