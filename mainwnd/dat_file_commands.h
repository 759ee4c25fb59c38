#pragma once
// The .DAT commands of the main window in service-man mode: open a settings file instead of
// downloading, save it again, save it under a new name, and the write the exit sequence asks for.
// Each returns 0 or the code the window shows.
#include <QString>
#include <cstdint>

#include "core/result_codes.h"

class FileFlowHost;

// Where the open and save dialogs start: the file last opened or saved when it still exists,
// else NewFile.Dat in the model's data folder (which is created).
QString DatDialogStartPath(std::uint16_t modelCode);

QnkResult OpenDatFileFlow(FileFlowHost& host);
QnkResult SaveDatFileFlow(FileFlowHost& host);
QnkResult SaveDatFileAsFlow(FileFlowHost& host);
// Stores every page, then writes the window's settings and lists at path (the file confirmed or opened).
QnkResult WriteWindowDatFile(FileFlowHost& host, const QString& path);
