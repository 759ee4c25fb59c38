#pragma once
// Whether what a window draws can be read on the palette in use, measured on the window's own
// picture (rendered as grab() does it), since the palette does not tell what a window paints itself:
// - the text of every shown, enabled control against what lies behind it (labels, check boxes,
//   radios, push buttons, group titles, edits, combo boxes), and whatever a frame shows inside it
//   that no other control covers (a text a window draws itself);
// - the indicator of every check box and radio, checked or not, against what it stands on;
// - in every list and tree, each check box of a row against the row, and the selected row, with
//   the focus and without it, against the other rows, and its text against it.
// Readable is a contrast of at least 3:1 (relative luminance); disabled controls are left out.
// One line per fault ("<control>: <what> <ratio>:1").
#include <QImage>
#include <QPalette>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace qnk::test::ui {

// A dark palette as a desktop with a dark theme gives it to the program.
QPalette DarkDesktopPalette();

// A test's data: a column "dark", with a row for the light palette of the tests and one for
// DarkDesktopPalette.
void AddPaletteRows();

// In the part of picture inside region (in its pixels): the colour most of it has, as its
// ground, and the colour there that stands out from it the most, with their contrast; none where
// the region is empty or all of one colour.
struct Ink {
    QRgb ground;
    QRgb ink;
    double contrast;
};
std::optional<Ink> InkIn(const QImage& picture, const QRegion& region);

// The faults of the window as it is drawn now, on its palette.
QStringList LowContrast(QWidget& window);

// The same with the window's palette set to palette for the length of the call; each fault
// begins with paletteName.
QStringList LowContrastUnder(QWidget& window, const QPalette& palette, const QString& paletteName);

// Both: as the window is (the light palette of the tests), then on DarkDesktopPalette.
QStringList LowContrastOnLightAndDark(QWidget& window);

}  // namespace qnk::test::ui
