#pragma once
// A widget application for GoogleTest binaries that need real widgets (owners of message boxes,
// dialogs): made once, offscreen unless the environment chose a platform, alive until exit.
class QApplication;

namespace qnk::test {

QApplication& EnsureGuiApplication();

// The first member of a fixture that holds widgets: the application is made before them.
struct GuiApplicationFirst {
    GuiApplicationFirst() { EnsureGuiApplication(); }
};

}  // namespace qnk::test
