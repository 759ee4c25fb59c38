/*
 * Paints onto a caller's QImage through one QPainter that is scaled once, so all coordinates are
 * in design cells. Box, Polygon and Circle reduce to Fill or Path. Path and Line restore the
 * painter afterwards, so pen and brush never carry over to the next call.
 */
#include "canvas.h"

#include <QPen>

Canvas::Canvas(QImage& image, double scale) : m_painter(&image) {
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.scale(scale, scale);
}

void Canvas::Box(double x, double y, double w, double h, const QColor& fill, const QColor& line) {
    if (!line.isValid()) {
        Fill(x, y, w, h, fill);
        return;
    }
    // The outline is the whole box in the line colour, with the fill inset by one cell on every
    // side; Box(5, 0, 6, 3) leaves a 4 x 1 interior. At a width or height of 2 or less, the box is
    // all outline.
    Fill(x, y, w, h, line);
    if (w > 2 && h > 2)
        Fill(x + 1, y + 1, w - 2, h - 2, fill);
}

void Canvas::Fill(double x, double y, double w, double h, const QColor& color) {
    m_painter.fillRect(QRectF(x, y, w, h), color);
}

void Canvas::Polygon(std::initializer_list<QPointF> points, const QColor& fill, const QColor& line) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    Path(path, fill, line);
}

void Canvas::Path(const QPainterPath& path, const QColor& fill, const QColor& line) {
    m_painter.save();
    if (line.isValid()) {
        QPen pen(line, 1.0);
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter.setPen(pen);
    } else {
        m_painter.setPen(Qt::NoPen);
    }
    // An invalid fill draws the outline only.
    m_painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    m_painter.drawPath(path);
    m_painter.restore();
}

void Canvas::Circle(double cx, double cy, double r, const QColor& fill, const QColor& line) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    Path(path, fill, line);
}

void Canvas::Line(QPointF a, QPointF b, const QColor& color, double width, bool round) {
    m_painter.save();
    QPen pen(color, width);
    pen.setCapStyle(round ? Qt::RoundCap : Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(a, b);
    m_painter.restore();
}
