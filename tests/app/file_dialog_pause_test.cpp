// Every file dialog the program opens holds the sense thread's polling and F1 help off while it
// is open, and gives both back as they were, a pause already in force included.
#include <gtest/gtest.h>

#include <functional>

#include "app/file_dialog_pause.h"
#include "core/app.h"

namespace {

// One way to open a dialog; chosen reports whether it handed back a path, so answered and
// cancelled runs can be told apart.
struct Ask {
    const char* name;
    std::function<bool(const qnk::FileDialogRequest&)> chosen;  // whether a path came back
};

const Ask kAsks[] = {
    {"open", [](const qnk::FileDialogRequest& r) { return !PausedOpenFilePath(r).isEmpty(); }},
    {"save", [](const qnk::FileDialogRequest& r) { return !PausedSaveFilePath(r).isEmpty(); }},
    {"save with filter", [](const qnk::FileDialogRequest& r) { return !PausedSaveFileChoice(r).path.isEmpty(); }},
};

struct Before {
    int paused;
    int help;
};

}  // namespace

TEST(PausedFileDialogs, HoldSensingAndHelpOnlyWhileOpen)
{
    for (const Ask& ask : kAsks) {
        // Three starting states: unpaused with help on, already paused with help on, and unpaused
        // with help off; each is run answered and cancelled for every ask.
        for (const Before before : {Before{0, 1}, Before{1, 1}, Before{0, 0}}) {
            for (const bool answered : {true, false}) {
                SCOPED_TRACE(testing::Message() << ask.name << " paused " << before.paused << " help " << before.help
                                                << (answered ? " answered" : " cancelled"));
                theApp.SetSensePaused(before.paused);
                theApp.m_bHelpEnabled = before.help;
                qnk::FileDialogScript script;
                int pausedWhileOpen = -1;
                int helpWhileOpen = -1;
                // Samples the shared state while the dialog is open, so the hold itself is seen
                // and not only its undoing.
                script.whileOpen([&] {
                    pausedWhileOpen = theApp.GetSensePaused();
                    helpWhileOpen = theApp.m_bHelpEnabled;
                });
                if (answered)
                    script.pushPath(QStringLiteral("/data/book.csv"));
                else
                    script.pushCancel();

                // One dialog is recorded per call, and afterwards the pause and help values equal
                // what they were before, an earlier pause included.
                EXPECT_EQ(ask.chosen({}), answered);
                EXPECT_EQ(script.records().size(), 1u);
                EXPECT_EQ(pausedWhileOpen, 1);
                EXPECT_EQ(helpWhileOpen, 0);
                EXPECT_EQ(theApp.GetSensePaused(), before.paused);
                EXPECT_EQ(theApp.m_bHelpEnabled, before.help);
            }
        }
    }
    // theApp is shared, so it is left unpaused with help on for whatever test runs next.
    theApp.SetSensePaused(0);
    theApp.m_bHelpEnabled = 1;
}
