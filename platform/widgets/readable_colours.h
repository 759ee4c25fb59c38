#pragma once
// The colours the program works out for itself, each kept readable against what it is drawn on,
// whatever palette the desktop gives: light or dark. Readable means a contrast of at least 3:1
// by the relative luminance of sRGB colours, as accessibility guidance measures it.
#include <QColor>
#include <QPalette>
#include <initializer_list>

namespace qnk {

inline constexpr double kReadableContrast = 3.0;

// 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);
// From 1 (the same luminance) to 21 (black on white), the same either way round.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour closest to from, on the way from it to toward, that keeps contrast against every
// one of grounds; where none does, the one that comes nearest.
QColor ReadableMix(const QColor& from, const QColor& toward, std::initializer_list<QColor> grounds,
                   double contrast = kReadableContrast);

// The quiet fill of a selected row in a list that has not the focus, and the text on it: apart
// from the rows around it, and its text apart from it.
struct RowColours {
    QColor fill;
    QColor text;
};
RowColours QuietSelectionColours(const QPalette& palette, QPalette::ColorGroup group);

// The outline of a check box or radio indicator: apart from its own fill and from what it stands
// on. With the focus, the outline is in the selection colour, which marks the focus.
QColor IndicatorOutline(const QPalette& palette, bool focused);

}  // namespace qnk
