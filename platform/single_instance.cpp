/*
 * Keeps one instance per user and lock name through an exclusive, non-blocking flock on a file
 * named after the name. LockFilePath maps the name to a safe file name inside LockDirectory.
 * tryAcquire first releases any lock it holds, creates the folder and file when needed, and
 * refuses a file that is not a regular file owned by this user. It keeps the descriptor open while
 * the lock is held. release unlocks and closes the descriptor but leaves the file in place.
 */
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/private_folder.h"

namespace qnk {

namespace {

// Characters of the cleaned name that are kept; a longer name is cut to this and gets the hash
// suffix.
constexpr qsizetype kMaxNameLength = 120;

bool IsSafeFileChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' || u == '_'
        || u == '-';
}

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

// Prefers the private runtime folder. An empty result means neither that folder nor the cache
// folder is known, and tryAcquire reports it as CannotCreate.
QString SingleInstanceLock::LockDirectory()
{
    const QString runtime = PrivateRuntimeFolder();
    if (!runtime.isEmpty())
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QLatin1String("/qnk");
}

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
    // The hash is taken of the original name, so "a b" and "a:b", which both clean to "a_b", get
    // different suffixes; an unchanged name gets no suffix.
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
    m_error.clear();
    if (name.isEmpty()) {
        m_error = QStringLiteral("the lock has no name");
        return Result::InvalidName;
    }
    if (LockDirectory().isEmpty()) {
        m_error = QStringLiteral("no folder of this user's to hold the lock file");
        return Result::CannotCreate;
    }
    const QString path = LockFilePath(name);
    const auto cannotCreate = [&](const QString& why) {
        m_error = path + QLatin1String(": ") + why;
        return Result::CannotCreate;
    };
    // The fallback folder may not exist yet; it is made private to this user.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return cannotCreate(QStringLiteral("cannot create the folder"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW refuses a link at the path, O_NONBLOCK keeps a FIFO from blocking the open, and
    // O_CLOEXEC keeps the descriptor, and so the lock, out of programs this process execs.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0)
        return cannotCreate(ErrnoText(errno));
    // A file left there by someone else is not ours to lock: whoever holds it could keep this
    // user out for ever.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return cannotCreate(S_ISREG(info.st_mode) ? QStringLiteral("the file belongs to another user")
                                                  : QStringLiteral("not a regular file"));
    }
    int rc;
    do {
        // LOCK_NB makes a lock held elsewhere fail with EWOULDBLOCK instead of waiting; only an
        // interruption by a signal is retried.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Result::HeldElsewhere;
        return cannotCreate(ErrnoText(error));
    }
    // The descriptor stays open for as long as the lock is held, because closing it drops the
    // lock.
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
