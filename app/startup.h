#pragma once
// The program's run: application font, then the application object's start-up, main dialog and
// exit.
#include <functional>

class QApplication;

namespace qnk {

// Dialog templates are laid out in pixels for this font, so it is the same on every desktop.
inline constexpr const char* kAppFontFamily = "DejaVu Sans";
inline constexpr int kAppFontPixelSize = 11;

void ApplyApplicationFont(QApplication& app);
// The application font and the focus style (platform/widgets/focus_cue_style.h): how every
// window of the program looks.
void ApplyApplicationLook(QApplication& app);

// Runs the program with the main dialog runner theApp holds; returns the exit status.
int RunProgram(QApplication& app);
// Installs runMainDialog as theApp's main dialog runner first.
int RunProgram(QApplication& app, std::function<void()> runMainDialog);

}  // namespace qnk
