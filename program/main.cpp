/*
 * Creates the application, registers the feature libraries before the main dialog runs, and
 * returns its exit code.
 */
#include <QApplication>

#include "app/startup.h"
#include "mainwnd/main_dlg.h"
#include "program/feature_registration.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RegisterAllFeatures();
    return qnk::RunProgram(app, &RunMainDialog);
}
