#include "core/text_table_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor however the read ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

TextTableFile ReadTextTableFile(const QString& path, qsizetype maxBytes)
{
    TextTableFile result;
    // Non-blocking so that opening a FIFO returns at once instead of waiting for a writer; the
    // type is then checked on what was opened, not on the name, so nothing can be swapped in
    // between.
    const QByteArray native = QFile::encodeName(path);
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        result.status = TextTableFileStatus::CannotOpen;
        result.reason = ErrnoText(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.status = TextTableFileStatus::ReadError;
        result.reason = ErrnoText(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = TextTableFileStatus::NotAFile;
        result.reason = QStringLiteral("not a regular file");
        return result;
    }
    const auto tooLarge = [&] {
        result.status = TextTableFileStatus::TooLarge;
        result.reason = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        result.bytes.clear();
        return result;
    };
    if (info.st_size > maxBytes)
        return tooLarge();
    // The size is only a hint (a file may grow while it is read): the read itself stops one
    // byte past the cap.
    result.bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > maxBytes)
                return tooLarge();
            result.bytes.resize(std::min(filled * 2 + 4096, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), result.bytes.data() + filled, static_cast<std::size_t>(result.bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = TextTableFileStatus::ReadError;
            result.reason = ErrnoText(errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > maxBytes)
        return tooLarge();
    result.bytes.truncate(filled);
    return result;
}
