#pragma once
// While a file dialog is open the sense thread does not poll (its error reports would open boxes
// under the dialog) and F1 does not open help over it; both come back as they were afterwards.
class FileDialogPause {
public:
    FileDialogPause();
    ~FileDialogPause();
    FileDialogPause(const FileDialogPause&) = delete;
    FileDialogPause& operator=(const FileDialogPause&) = delete;

private:
    int m_wasPaused;
    int m_helpWasEnabled;
};
