#pragma once
// A window of the catalogue opened once more for a check that must start from the window as it
// opens, not as an earlier check left it.
#include <functional>
#include <memory>

class QWidget;

namespace qnk::test::ui {

// The window opened afresh, with whatever keeps it alive (released when the check is done with it).
struct FreshWindow {
    QWidget* window = nullptr;
    std::shared_ptr<void> keep;
};
using WindowOpener = std::function<FreshWindow()>;

}  // namespace qnk::test::ui
