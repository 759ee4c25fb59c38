#pragma once
// The single-instance lock: an exclusive flock on a file in the user's runtime directory (or the
// temporary directory), named after the lock name. The kernel drops the lock when its holder
// ends, however it ends, so a killed instance never blocks the next start.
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
    void release();
    bool isHeld() const { return m_fd >= 0; }
    QString filePath() const { return m_path; }

    // The file a lock name uses: every character outside [A-Za-z0-9._-] becomes "_" (with a
    // short hash of the name appended so that different names stay different), ".lock" appended.
    static QString LockFilePath(const QString& name);

private:
    int m_fd = -1;
    QString m_path;
};

}  // namespace qnk
