#pragma once
// The two path helpers of the data folder and the file names kept in the registry. For the data
// folder's own sub-path both "/" and "\" separate folders, so one written with backslashes names
// the same folders here; a file the user chose is a path of this system, where only "/" does.
#include <QString>

// Creates every missing folder along path, from the top down (a leading two-character drive part
// ending in ":" is left out). True when the whole path exists as a folder afterwards.
bool CreateDirectoryPath(const QString& path);

// The file name with its extension: what follows the last "/", at most 259 characters (a
// backslash is a character of the name).
QString GetFileNamePart(const QString& path);
