#include "app/startup.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "core/app.h"
#include "platform/widgets/focus_cue_style.h"

namespace qnk {

namespace {

// A test that runs the built program sets this to learn from its standard error when the main
// dialog's modal loop has begun, instead of guessing from how long the program has run.
constexpr const char* kAnnounceMainWindowVariable = "QNK_ANNOUNCE_MAIN_WINDOW";

// Looks every few milliseconds, from whichever modal loop runs, until the main dialog's is the one.
void AnnounceMainWindowOnceItRuns()
{
    QTimer::singleShot(10, [] {
        if (!theApp.m_pMainWnd || QApplication::activeModalWidget() != theApp.m_pMainWnd) {
            AnnounceMainWindowOnceItRuns();
            return;
        }
        std::fputs("qnk: main window open\n", stderr);
        std::fflush(stderr);
    });
}

}  // namespace

void ApplyApplicationLook(QApplication& app)
{
    qnk::ApplyFocusStyle(app);
    // After the style: setting a style gives the widget classes the platform theme's fonts again.
    ApplyApplicationFont(app);
}

int RunProgram(QApplication& app)
{
    ApplyApplicationLook(app);
    theApp.InitInstance();
    return theApp.ExitInstance();
}

int RunProgram(QApplication& app, std::function<void()> runMainDialog)
{
    theApp.m_runMainDialog = std::move(runMainDialog);
    if (qEnvironmentVariableIsSet(kAnnounceMainWindowVariable))
        AnnounceMainWindowOnceItRuns();
    return RunProgram(app);
}

}  // namespace qnk
