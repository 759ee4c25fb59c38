#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qnk {

namespace {

constexpr qsizetype kMaxNameLength = 120;

bool IsSafeFileChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '_'
        || u == '-';
}

QString LockDirectory()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    return dir;
}

}  // namespace

QString SingleInstanceLock::LockFilePath(const QString& name)
{
    QString safe;
    bool changed = false;
    for (QChar c : name) {
        if (IsSafeFileChar(c)) {
            safe.append(c);
        } else {
            safe.append(QLatin1Char('_'));
            changed = true;
        }
    }
    if (safe.startsWith(QLatin1Char('.'))) {  // never a hidden file or "." / ".."
        safe[0] = QLatin1Char('_');
        changed = true;
    }
    if (safe.size() > kMaxNameLength) {
        safe.truncate(kMaxNameLength);
        changed = true;
    }
    if (changed) {
        const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
        safe += QLatin1Char('-') + QString::fromLatin1(digest.toHex().left(8));
    }
    return LockDirectory() + QLatin1String("/qnk-") + safe + QLatin1String(".lock");
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

SingleInstanceLock::Result SingleInstanceLock::tryAcquire(const QString& name)
{
    release();
    if (name.isEmpty())
        return Result::InvalidName;
    const QString path = LockFilePath(name);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Result::CannotCreate;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::CannotCreate;
    }
    m_fd = fd;
    m_path = path;
    return Result::Acquired;
}

void SingleInstanceLock::release()
{
    if (m_fd < 0)
        return;
    // The file stays: removing it would let a second start lock a new file while a third
    // still waits on the old one.
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

}  // namespace qnk
