#pragma once
// The directory that holds the installed data files (the UI text table): QNK_SYSTEM_DIR when
// set, else the installed data directory when it exists, else the program's own directory.
#include <QString>

namespace qnk {

QString SystemDirectory();

}  // namespace qnk
