#pragma once
// A widget application for GoogleTest binaries that need real widgets (owners of message boxes,
// dialogs): made once, offscreen unless the environment chose a platform, alive until exit.
class QApplication;

namespace qnk::test {

QApplication& EnsureGuiApplication();

}  // namespace qnk::test
