#pragma once
// The program's run: application font, then the application object's start-up, main dialog and
// exit.
#include <functional>

#include "app/application_font.h"

class QApplication;

namespace qnk {

// The focus style (platform/widgets/focus_cue_style.h) and the application font: how every
// window of the program looks.
void ApplyApplicationLook(QApplication& app);

// Runs the program with the main dialog runner theApp holds; returns the exit status.
int RunProgram(QApplication& app);
// Installs runMainDialog as theApp's main dialog runner first.
int RunProgram(QApplication& app, std::function<void()> runMainDialog);

}  // namespace qnk
