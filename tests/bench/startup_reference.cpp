// A start-up reference: an empty dialog of the main window's size, or with one label in a font
// of the given family and pixel size. Built twice, linked with Qt Widgets only and with every
// shared library the program links. Started by startup_harness, with its probe preloaded, as
// "startup_reference[_libs] WIDTH HEIGHT [FAMILY PIXELS]".
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(argc >= 3 ? std::atoi(argv[1]) : 0, argc >= 3 ? std::atoi(argv[2]) : 0);
    if (argc >= 5) {
        QFont font(QString::fromLocal8Bit(argv[3]));
        font.setPixelSize(std::atoi(argv[4]));
        app.setFont(font);
        auto* label = new QLabel(QStringLiteral("Settings"), &dialog);
        label->move(10, 10);
    }
    dialog.show();
    return app.exec();
}
