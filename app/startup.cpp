#include "app/startup.h"

#include <QApplication>
#include <QFont>

#include "core/app.h"

namespace qnk {

void ApplyApplicationFont(QApplication& app)
{
    QFont font(QString::fromLatin1(kAppFontFamily));
    font.setPixelSize(kAppFontPixelSize);
    app.setFont(font);
}

int RunProgram(QApplication& app)
{
    ApplyApplicationFont(app);
    theApp.InitInstance();
    return theApp.ExitInstance();
}

int RunProgram(QApplication& app, std::function<void()> runMainDialog)
{
    theApp.m_runMainDialog = std::move(runMainDialog);
    return RunProgram(app);
}

}  // namespace qnk
