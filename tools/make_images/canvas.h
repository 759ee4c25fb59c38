#pragma once
// Drawing in a design grid of whole cells. Outlines are one cell wide and run through cell
// centres, so every straight edge lands on whole pixels at any integer scale (crisp at 1x).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

class Canvas {
public:
    // scale: pixels per design cell.
    Canvas(QImage& image, double scale);

    // Cells x..x+w-1, y..y+h-1 filled, outer ring of cells in `line` (no outline when invalid).
    void Box(double x, double y, double w, double h, const QColor& fill, const QColor& line = {});
    // Cells filled with one colour, no outline.
    void Fill(double x, double y, double w, double h, const QColor& color);
    // A polygon through cell centres (x + 0.5 means the middle of cell x), filled and outlined.
    void Polygon(std::initializer_list<QPointF> points, const QColor& fill, const QColor& line = {});
    // Any path in cell-centre coordinates, filled and outlined with a one-cell line.
    void Path(const QPainterPath& path, const QColor& fill, const QColor& line = {});
    // A circle round a centre point (cell-centre coordinates), filled and outlined.
    void Circle(double cx, double cy, double r, const QColor& fill, const QColor& line = {});
    // A stroke of `width` cells between two points, round or flat ends.
    void Line(QPointF a, QPointF b, const QColor& color, double width, bool round = true);

    QPainter& Painter() { return m_painter; }

private:
    QPainter m_painter;
};
