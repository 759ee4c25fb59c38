#pragma once
// The program's one font. Dialog templates are laid out in pixels for it, so it must be the same
// on every desktop and for the whole run: a desktop's platform theme sets fonts of its own after
// the program has set its font (the application font just after start-up, fonts for single widget
// classes such as menus, labels and buttons, and a new style brings the theme's class fonts back
// with it), and every time the program's font is put back before a window is drawn in the other.
class QApplication;
class QFont;

namespace qnk {

inline constexpr const char* kAppFontFamily = "DejaVu Sans";
inline constexpr int kAppFontPixelSize = 11;

// kAppFontFamily at kAppFontPixelSize.
QFont ApplicationFont();

// Gives every widget of app the program's font, with no font of a widget class beside it, and
// keeps it so for app's life. A second call only puts the font back.
void ApplyApplicationFont(QApplication& app);

}  // namespace qnk
