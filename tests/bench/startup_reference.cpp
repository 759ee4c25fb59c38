// The start-up reference: an empty dialog of the main window's size, linked with Qt Widgets only.
// Started by startup_harness as "startup_reference WIDTH HEIGHT".
#include <QApplication>
#include <QDialog>
#include <cstdlib>

#include "startup_probe.h"

int main(int argc, char* argv[])
{
    const long long mainNs = startup_probe::MonotonicNs();
    QApplication app(argc, argv);
    startup_probe::Report("main_ns", mainNs);
    startup_probe::Report("qapp_ns", startup_probe::MonotonicNs());
    QDialog dialog;
    if (argc >= 3)
        dialog.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    startup_probe::IdlePaintWatch watch([&] { return static_cast<QWidget*>(&dialog); },
                                        [&] { startup_probe::ReportIdleAndExit(&dialog); });
    dialog.show();
    return app.exec();
}
