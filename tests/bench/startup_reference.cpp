// The start-up reference: an empty dialog of the main window's size, linked with Qt Widgets only.
// Started by startup_harness as "startup_reference WIDTH HEIGHT".
#include <QApplication>
#include <cstdlib>

#include "startup_probe.h"

int main(int argc, char* argv[])
{
    const long long mainNs = startup_probe::MonotonicNs();
    QApplication app(argc, argv);
    startup_probe::ReportStarted(mainNs);
    return startup_probe::RunReferenceDialog(app, argc >= 3 ? std::atoi(argv[1]) : 0, argc >= 3 ? std::atoi(argv[2]) : 0);
}
