/*
 * Wraps the open and save file dialogs in a scoped pause. FileDialogPause saves the sense-pause
 * state and the help flag, pauses sensing and disables help for its lifetime, and puts both back
 * in its destructor, which also runs when the dialog call throws.
 */
#include "app/file_dialog_pause.h"

#include "core/app.h"

namespace {

class FileDialogPause {
public:
    // The earlier values are saved, not forced back to on, so nested pauses restore correctly.
    FileDialogPause() : m_wasPaused(theApp.GetSensePaused()), m_helpWasEnabled(theApp.m_bHelpEnabled)
    {
        theApp.SetSensePaused(1);
        theApp.m_bHelpEnabled = 0;
    }
    ~FileDialogPause()
    {
        theApp.SetSensePaused(m_wasPaused);
        theApp.m_bHelpEnabled = m_helpWasEnabled;
    }
    FileDialogPause(const FileDialogPause&) = delete;
    FileDialogPause& operator=(const FileDialogPause&) = delete;

private:
    int m_wasPaused;
    int m_helpWasEnabled;
};

}  // namespace

QString PausedOpenFilePath(const qnk::FileDialogRequest& request)
{
    FileDialogPause pause;
    return qnk::GetOpenFilePath(request);
}

QString PausedSaveFilePath(const qnk::FileDialogRequest& request)
{
    // Goes through PausedSaveFileChoice, which takes the pause.
    return PausedSaveFileChoice(request).path;
}

qnk::FileDialogChoice PausedSaveFileChoice(const qnk::FileDialogRequest& request)
{
    FileDialogPause pause;
    return qnk::ChooseSaveFile(request);
}
