#pragma once
// The directory that holds the installed data files (the UI text table): QNK_SYSTEM_DIR when
// set, else the data folder installed with the program (found from the program's own folder, so
// an installation under any prefix finds its own files), else the program's own directory (the
// build tree keeps the tables beside the binaries).
#include <QString>

namespace qnk {

QString SystemDirectory();
// The data folder that an installed program lying in programDir reads.
QString InstalledDataDirectory(const QString& programDir);

}  // namespace qnk
