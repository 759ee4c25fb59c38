// 42 x 42 toolbar images, centred on column 20.5 of the grid.
#include <QPainterPath>
#include <array>

#include "canvas.h"
#include "glyphs.h"
#include "palette.h"

using namespace palette;

namespace {

// The printer, cells 5..35 by 3..21.
void Printer(Canvas& c) {
    // The top box, rows 3..7, and the body, rows 7..19, share row 7's outline.
    c.Box(9, 3, 23, 5, kGreyLight, kGreyLine);
    c.Box(5, 7, 31, 13, kGreyFill, kGreyLine);
    c.Fill(6, 8, 29, 2, kBlueFill);
    c.Box(25, 11, 8, 4, kBlueLight, kBlueLine);
    c.Fill(26, 16, 2, 2, kGreenFill);
    c.Fill(30, 16, 2, 2, kInk);
    c.Fill(8, 15, 15, 2, kInk);
    // The paper covers the middle of the slot drawn above it and reaches row 21, past the body's
    // bottom outline.
    c.Box(10, 16, 11, 6, kPaper, kGreyLine);
    c.Fill(12, 18, 7, 1, kGreyDark);
}

// Plug (left) and socket (right); `gap` cells between them, 0 when plugged in.
void PlugAndSocket(Canvas& c, int gap) {
    // Gap 0 puts the plug's column 17 against the socket's column 18; gap 4 gives columns 13 and
    // 22, with eight cells between them.
    const int plugRight = 17 - gap;  // last cell of the plug body
    const int socketLeft = 18 + gap;
    // This cable ends on the plug body's left column, plugRight - 9. The socket's cable starts on
    // the socket's right column and runs to the grid edge.
    c.Box(0, 14, plugRight - 8, 5, kGreyDark, kGreyLine);
    c.Box(socketLeft + 10, 14, 42 - socketLeft - 10, 5, kGreyDark, kGreyLine);
    // The prongs are drawn before the socket, so with gap 0 they sit on columns 18..23 under it
    // and are hidden. Their rows match the socket's two holes.
    c.Box(plugRight + 1, 11, 6, 3, kSteelFill, kSteelLine);
    c.Box(plugRight + 1, 19, 6, 3, kSteelFill, kSteelLine);
    c.Box(plugRight - 9, 8, 10, 17, kGreyFill, kGreyLine);
    for (int i = 0; i < 3; ++i)
        c.Fill(plugRight - 7, 12 + i * 4, 6, 1, kGreyDark);
    c.Box(socketLeft, 6, 11, 21, kBlueFill, kBlueLine);
    c.Fill(socketLeft + 1, 12, 2, 2, kBlueLine);
    c.Fill(socketLeft + 1, 20, 2, 2, kBlueLine);
}

// Radius 8.5 about 31 spans 22.5..39.5, the lower-right corner.
void Badge(Canvas& c, const QColor& fill, const QColor& line) { c.Circle(31.0, 31.0, 8.5, fill, line); }

void ToolbarConnect(Canvas& c) {
    PlugAndSocket(c, 0);
    Badge(c, kGreenFill, kGreenLine);
    QPainterPath check;
    check.moveTo(26.5, 31.5);
    check.lineTo(29.5, 34.5);
    check.lineTo(35.5, 27.5);
    c.Painter().save();
    // A 2.6-cell pen with square caps and a miter join is used directly on the painter, because
    // Canvas::Line strokes only one segment.
    c.Painter().setPen(QPen(kPaper, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    c.Painter().drawPath(check);
    c.Painter().restore();
}

void ToolbarDisconnect(Canvas& c) {
    PlugAndSocket(c, 4);
    Badge(c, kRedFill, kRedLine);
    // The ends lie 4.95 cells from the badge centre, inside its radius.
    c.Line({27.5, 27.5}, {34.5, 34.5}, kPaper, 2.6, false);
    c.Line({34.5, 27.5}, {27.5, 34.5}, kPaper, 2.6, false);
}

void ToolbarUpload(Canvas& c) {
    Printer(c);
    // The upward arrow is symmetric about column 20.5, with its tip at row 23.5 below the paper.
    // The download arrow mirrors it.
    c.Polygon({{20.5, 23.5}, {29.5, 31.5}, {24.5, 31.5}, {24.5, 40.5}, {16.5, 40.5}, {16.5, 31.5},
               {11.5, 31.5}},
              kGreenFill, kGreenLine);
}

void ToolbarDownload(Canvas& c) {
    Printer(c);
    c.Polygon({{16.5, 23.5}, {24.5, 23.5}, {24.5, 32.5}, {29.5, 32.5}, {20.5, 40.5}, {11.5, 32.5},
               {16.5, 32.5}},
              kBlueFill, kBlueLine);
}

void ToolbarOpen(Canvas& c) {
    const QColor back(0xe3, 0xa6, 0x30);
    c.Polygon({{4.5, 8.5}, {14.5, 8.5}, {17.5, 11.5}, {35.5, 11.5}, {35.5, 35.5}, {4.5, 35.5}}, back,
              kAmberLine);
    // The page is drawn between the back and the slanted front, so it appears to sit inside the
    // folder.
    c.Box(10, 4, 20, 22, kPaper, kGreyLine);
    for (int i = 0; i < 4; ++i)
        c.Fill(13, 8 + i * 3, 14, 1, kGreyDark);
    c.Polygon({{9.5, 18.5}, {40.5, 18.5}, {35.5, 35.5}, {4.5, 35.5}}, kAmberFill, kAmberLine);
}

void ToolbarSave(Canvas& c) {
    c.Polygon({{5.5, 5.5}, {31.5, 5.5}, {35.5, 9.5}, {35.5, 36.5}, {5.5, 36.5}}, kBlueFill, kBlueLine);
    c.Box(11, 5, 17, 11, kGreyLight, kBlueLine);
    c.Fill(21, 7, 4, 7, kSteelLine);
    c.Box(9, 21, 23, 16, kPaper, kBlueLine);
    c.Fill(12, 25, 17, 1, kGreyDark);
    c.Fill(12, 29, 17, 1, kGreyDark);
}

void ToolbarSystem(Canvas& c) {
    // The shaft's notched edge runs between 28.5 and 34.5. The ring drawn after it covers the
    // shaft's left end.
    QPainterPath shaft;
    shaft.moveTo(17.5, 18.5);
    shaft.lineTo(38.5, 18.5);
    shaft.lineTo(38.5, 29.5);
    shaft.lineTo(34.5, 29.5);
    shaft.lineTo(34.5, 24.5);
    shaft.lineTo(32.5, 24.5);
    shaft.lineTo(32.5, 28.5);
    shaft.lineTo(28.5, 28.5);
    shaft.lineTo(28.5, 24.5);
    shaft.lineTo(17.5, 24.5);
    shaft.closeSubpath();
    c.Path(shaft, kAmberFill, kAmberLine);
    QPainterPath ring;
    ring.addEllipse(QPointF(12.0, 21.5), 9.0, 9.0);
    ring.addEllipse(QPointF(9.5, 21.5), 3.0, 3.0);
    // Odd-even fill turns the smaller, off-centre circle into a hole.
    ring.setFillRule(Qt::OddEvenFill);
    c.Path(ring, kAmberFill, kAmberLine);
}

// The order must match the program's toolbar image indices; the names are file stems.
constexpr std::array kToolbar{
    Glyph{"connect", ToolbarConnect},     Glyph{"disconnect", ToolbarDisconnect},
    Glyph{"upload", ToolbarUpload},       Glyph{"download", ToolbarDownload},
    Glyph{"service_open", ToolbarOpen},   Glyph{"service_save", ToolbarSave},
    Glyph{"service_system", ToolbarSystem},
};

}  // namespace

std::span<const Glyph> ToolbarGlyphs() { return kToolbar; }
