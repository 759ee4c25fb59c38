#pragma once
// The two path helpers of the data folder and the file names kept in the registry. Both "/" and
// "\" separate folders, so a sub-path written with backslashes names the same folders here.
#include <QString>

// Creates every missing folder along path, from the top down (a leading two-character drive part
// ending in ":" is left out). True when the whole path exists as a folder afterwards.
bool CreateDirectoryPath(const QString& path);

// The file name with its extension: what follows the last separator, at most 259 characters.
QString GetFileNamePart(const QString& path);
