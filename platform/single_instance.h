#pragma once
// The single-instance lock: an exclusive flock on a file in the user's runtime directory (or, when
// there is none, a folder of the user's own cache), named after the lock name. The kernel drops
// the lock when its holder ends, however it ends, so a killed instance never blocks the next
// start. Never a shared folder: another user could occupy the name there.
#include <QString>

namespace qnk {

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();  // releases
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    enum class Result { Acquired, HeldElsewhere, CannotCreate, InvalidName };

    // Takes the lock of this name without waiting. Calling again first releases the held lock.
    Result tryAcquire(const QString& name);
    // Why the last tryAcquire gave CannotCreate or InvalidName (English, one line); empty otherwise.
    QString errorString() const { return m_error; }
    void release();
    bool isHeld() const { return m_fd >= 0; }
    QString filePath() const { return m_path; }

    // The file a lock name uses: every character outside [A-Za-z0-9._-] becomes "_" (with a
    // short hash of the name appended so that different names stay different), ".lock" appended.
    static QString LockFilePath(const QString& name);
    // The folder of the lock files: $XDG_RUNTIME_DIR when it is a folder of this user's that no
    // one else may write to, else "qnk" in the user's cache folder.
    static QString LockDirectory();

private:
    int m_fd = -1;
    QString m_path;
    QString m_error;
};

}  // namespace qnk
