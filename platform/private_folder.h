#pragma once
// Folders that only this user can change, for files other users must not plant or swap: the
// single-instance lock and the settings file's scratch copies.
#include <QString>

namespace qnk {

// The session's runtime folder ($XDG_RUNTIME_DIR) when it is private (an absolute path to a
// directory owned by this user, with no write bit for group or others), else empty. It is read
// directly: Qt's own runtime location falls back to a folder under /tmp. A desktop session
// keeps it in memory, so files there cost no disk writes.
QString PrivateRuntimeFolder();

}  // namespace qnk
