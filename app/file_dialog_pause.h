#pragma once
// While a file dialog is open the sense thread does not poll (its error reports would open boxes
// under the dialog) and F1 does not open help over it; both come back as they were afterwards.
// Every file dialog of the program is asked for through these.
#include "platform/widgets/file_dialog.h"

QString PausedOpenFilePath(const qnk::FileDialogRequest& request);
QString PausedSaveFilePath(const qnk::FileDialogRequest& request);
// The save dialog's path together with the filter it was chosen under.
qnk::FileDialogChoice PausedSaveFileChoice(const qnk::FileDialogRequest& request);
