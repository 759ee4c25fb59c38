#include "pages/binding/hidden_row_layout.h"

#include <QWidget>
#include <algorithm>

#include "platform/widgets/dialog_core.h"

namespace qnk {

namespace {

int BottomEdge(const QRect& rect)
{
    return rect.y() + rect.height();
}

// A stretch of one control's height that takes part in the lines.
struct Piece {
    int top;
    int bottom;  // one past the lowest pixel
    bool shown;
    std::size_t control;
};

struct Line {
    int top;
    int bottom;
    bool shown;
};

void AddPiece(std::vector<Piece>& pieces, int top, int bottom, bool shown, std::size_t control)
{
    if (top < bottom)  // a stretch without height covers no line
        pieces.push_back({top, bottom, shown, control});
}

// A shown group box takes part with the strip above the first row it frames (its title) and the
// margin below the last one; between them only its rows count. One without rows takes all of
// itself.
void AddFramePieces(const std::vector<BandControl>& controls, std::size_t index, std::vector<Piece>& pieces)
{
    const QRect& frame = controls[index].rect;
    int firstTop = BottomEdge(frame);
    int lastBottom = frame.top();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i == index || !frame.contains(controls[i].rect))
            continue;
        firstTop = std::min(firstTop, controls[i].rect.top());
        lastBottom = std::max(lastBottom, BottomEdge(controls[i].rect));
    }
    if (firstTop > lastBottom) {
        AddPiece(pieces, frame.top(), BottomEdge(frame), true, index);
        return;
    }
    AddPiece(pieces, frame.top(), firstTop, true, index);
    AddPiece(pieces, lastBottom, BottomEdge(frame), true, index);
}

// The pieces in lines, top to bottom; lineOf[control] is the line of the control's (first) piece,
// lines.size() for a control without one.
std::vector<Line> LinesOf(const std::vector<BandControl>& controls, std::vector<std::size_t>& lineOf)
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const BandControl& control = controls[i];
        if (control.shown && control.frame)
            AddFramePieces(controls, i, pieces);
        else
            AddPiece(pieces, control.rect.top(), BottomEdge(control.rect), control.shown, i);
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.top < b.top; });
    std::vector<Line> lines;
    std::vector<std::size_t> lineOfPiece;
    for (const Piece& piece : pieces) {
        if (lines.empty() || piece.top >= lines.back().bottom) {
            lines.push_back({piece.top, piece.bottom, piece.shown});
        } else {
            lines.back().bottom = std::max(lines.back().bottom, piece.bottom);
            lines.back().shown = lines.back().shown || piece.shown;
        }
        lineOfPiece.push_back(lines.size() - 1);
    }
    lineOf.assign(controls.size(), lines.size());
    for (std::size_t p = 0; p < pieces.size(); ++p)
        lineOf[pieces[p].control] = std::min(lineOf[pieces[p].control], lineOfPiece[p]);
    return lines;
}

struct Span {
    int top;
    int bottom;
};

// What closes, top to bottom: each band with the space the rule gives it.
std::vector<Span> ClosedSpans(const std::vector<Line>& lines, BandRule rule)
{
    std::vector<Span> spans;
    std::size_t lastShown = lines.size();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (lines[l].shown)
            lastShown = l;
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (lines[l].shown)
            continue;
        if (rule == BandRule::Page)
            spans.push_back({l == 0 ? 0 : lines[l - 1].bottom, lines[l].bottom});
        else if (lastShown < lines.size() && l < lastShown)
            spans.push_back({lines[l].top, lines[l + 1].top});
    }
    return spans;
}

// How much of what closes lies above y.
int ClosedAbove(const std::vector<Span>& spans, int y)
{
    int closed = 0;
    for (const Span& span : spans)
        closed += std::max(0, std::min(y, span.bottom) - span.top);
    return closed;
}

}  // namespace

ClosedBands CloseHiddenBands(const std::vector<BandControl>& controls, BandRule rule)
{
    std::vector<std::size_t> lineOf;
    const std::vector<Line> lines = LinesOf(controls, lineOf);
    const std::vector<Span> spans = ClosedSpans(lines, rule);

    ClosedBands result;
    for (const Span& span : spans)
        result.freed += span.bottom - span.top;
    result.rects.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QRect rect = controls[i].rect;
        if (rule == BandRule::DialogLines) {
            const int lineTop = lineOf[i] < lines.size() ? lines[lineOf[i]].top : rect.top();
            rect.moveTop(rect.top() - ClosedAbove(spans, lineTop));
        } else if (controls[i].shown) {
            const int top = rect.top() - ClosedAbove(spans, rect.top());
            const int bottom = BottomEdge(rect) - ClosedAbove(spans, BottomEdge(rect));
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
