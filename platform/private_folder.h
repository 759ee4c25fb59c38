#pragma once
// Folders that only this user can change, for files other users must not plant or swap: the
// single-instance lock and the scratch copies of the settings file and of a print into a file.
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace qnk {

// The session's runtime folder ($XDG_RUNTIME_DIR) when it is private (an absolute path to a
// directory owned by this user, with no write bit for group or others), else empty. It is read
// directly: Qt's own runtime location falls back to a folder under /tmp. A desktop session
// keeps it in memory, so files there cost no disk writes.
QString PrivateRuntimeFolder();

// A private scratch folder (mode 0700, removed with the object) named name-XXXXXX inside the
// first of the folders where one can be made; null when none can.
std::unique_ptr<QTemporaryDir> MakeScratchFolder(const QStringList& folders, QLatin1String name);

}  // namespace qnk
