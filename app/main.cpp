/*
 * Creates the application and runs the main dialog through RunProgram.
 */
#include <QApplication>

#include "app/startup.h"
#include "mainwnd/main_dlg.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return qnk::RunProgram(app, &RunMainDialog);
}
