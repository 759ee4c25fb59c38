#include "platform/regular_file_read.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_descriptor.h"

namespace qnk {

namespace {

FileReadResult Failure(FileReadStatus status, const QString& reason)
{
    FileReadResult result;
    result.status = status;
    result.reason = reason;
    return result;
}

FileReadResult ErrnoFailure(FileReadStatus status, int error)
{
    return Failure(status, QString::fromLocal8Bit(std::strerror(error)));
}

FileReadResult NotAFile()
{
    return Failure(FileReadStatus::NotAFile, QStringLiteral("not a regular file"));
}

FileReadResult TooLarge(qint64 maxBytes)
{
    return Failure(FileReadStatus::TooLarge, QStringLiteral("larger than %1 bytes").arg(maxBytes));
}

int OpenForReading(const QByteArray& native)
{
    int fd = -1;
    do {
        // Non-blocking, so that a FIFO put at the name after the look below returns at once
        // instead of waiting for a writer.
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes)
{
    // The bound plus the one byte that shows a file past it must fit a byte array.
    maxBytes = std::clamp<qint64>(maxBytes, 0, std::numeric_limits<qsizetype>::max() / 2);
    if (path.isEmpty())
        return ErrnoFailure(FileReadStatus::CannotOpen, ENOENT);
    const QByteArray native = QFile::encodeName(path);

    // Looked at by name first, so that a device is never opened at all (opening some has
    // effects of its own)...
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return ErrnoFailure(FileReadStatus::CannotOpen, errno);
    if (!S_ISREG(info.st_mode))
        return NotAFile();
    const FileDescriptor fd(OpenForReading(native));
    if (fd.get() < 0)
        return ErrnoFailure(FileReadStatus::CannotOpen, errno);
    // ...and then on what was opened, since the name may have been given to something else in
    // between.
    if (::fstat(fd.get(), &info) != 0)
        return ErrnoFailure(FileReadStatus::ReadError, errno);
    if (!S_ISREG(info.st_mode))
        return NotAFile();
    if (info.st_size > maxBytes)
        return TooLarge(maxBytes);
    // A regular file's reads wait only for the disk; some network file systems would answer a
    // non-blocking read with "try again", so the file is read plainly.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    FileReadResult result;
    // The size is only a hint (a file may change while it is read, and some report 0): the read
    // itself stops one byte past the bound.
    result.bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > maxBytes)
                return TooLarge(maxBytes);
            result.bytes.resize(std::min<qsizetype>(filled * 2 + 4096, maxBytes + 1));
        }
        const ssize_t n =
            ::read(fd.get(), result.bytes.data() + filled, static_cast<std::size_t>(result.bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ErrnoFailure(FileReadStatus::ReadError, errno);
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > maxBytes)
        return TooLarge(maxBytes);
    result.bytes.truncate(filled);
    return result;
}

}  // namespace qnk
