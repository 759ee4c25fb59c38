#include "platform/file_writer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/file_descriptor.h"

namespace qnk {

namespace {

// The kernel's own bound on the links one path may pass through.
constexpr int kMaxLinks = 40;
constexpr mode_t kOwnerOnly = 0600;

// The user a test puts in place (kNoUser: the effective user).
constexpr uid_t kNoUser = static_cast<uid_t>(-1);
std::atomic<uid_t> g_testUser{kNoUser};

FileWriteTarget Refused(FileWriteStatus status)
{
    return {status, QString()};
}

std::deque<std::string> Components(const std::string& path)
{
    std::deque<std::string> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            out.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A folder the protected-symlinks rule guards: anyone may put a name there, only its owner may
// take it away.
bool IsSharedStickyFolder(const struct stat& folder)
{
    return (folder.st_mode & S_IWOTH) != 0 && (folder.st_mode & S_ISVTX) != 0;
}

bool ReadLink(const std::string& path, std::string& out)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            out.assign(buffer.data(), static_cast<std::size_t>(n));
            return true;
        }
        if (buffer.size() > (1u << 16))
            return false;
        buffer.resize(buffer.size() * 2);
    }
}

// The folder and the name of a resolved target (which always holds at least one slash).
void SplitTarget(const std::string& target, std::string& folder, std::string& name)
{
    const std::size_t slash = target.rfind('/');
    folder = slash == 0 ? std::string("/") : target.substr(0, slash);
    name = target.substr(slash + 1);
}

FileWriteStatus StatusOfErrno(int error)
{
    switch (error) {
    case EISDIR:
        return FileWriteStatus::NotAFile;
    case ELOOP:
        return FileWriteStatus::TooManyLinks;
    default:
        return FileWriteStatus::CannotWrite;
    }
}

// The folder of a resolved target, opened without following a link put at its name since.
int OpenFolder(const std::string& folder)
{
    int fd = -1;
    do {
        // O_PATH: the folder is only named through, so one the user may pass but not list serves.
        fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

long long Milliseconds(const struct timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A new file's time moved past the old one's when the two would look the same to a reader that
// goes by size and modification time (milliseconds, as Qt reads them).
bool MakeChangeVisible(int fd, int folderFd, const std::string& name)
{
    struct stat old {};
    struct stat fresh {};
    if (::fstatat(folderFd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0)
        return true;  // nothing replaced
    if (::fstat(fd, &fresh) != 0)
        return false;
    if (fresh.st_size != old.st_size || Milliseconds(fresh.st_mtim) != Milliseconds(old.st_mtim))
        return true;
    const long long next = Milliseconds(old.st_mtim) + 1;
    struct timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(next / 1000);
    times[1].tv_nsec = static_cast<long>(next % 1000) * 1000000;
    return ::futimens(fd, times) == 0;
}

// The folder of the file a write to path lands on (opened), and the file's name in it.
FileWriteStatus OpenTargetFolder(const QString& path, int& folderFd, std::string& name)
{
    folderFd = -1;
    const FileWriteTarget target = ResolveFileWriteTarget(path);
    if (target.status != FileWriteStatus::Ok)
        return target.status;
    std::string folder;
    SplitTarget(QFile::encodeName(target.path).toStdString(), folder, name);
    folderFd = OpenFolder(folder);
    return folderFd < 0 ? FileWriteStatus::CannotWrite : FileWriteStatus::Ok;
}

// A new file at name in the folder, never one already there (mode as open() takes it, so the
// umask applies).
int CreateNew(int folderFd, const std::string& name, mode_t mode = kOwnerOnly)
{
    int fd = -1;
    do {
        fd = ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The mode a new file gets before any byte goes in: the user's alone whatever the umask, or for
// a file of no secret the mode of the file it replaces (a new one has the umask's already).
bool SetMode(int fd, int folderFd, const std::string& name, FileAccess access)
{
    if (access == FileAccess::OwnerOnly)
        return ::fchmod(fd, kOwnerOnly) == 0;
    struct stat old {};
    if (::fstatat(folderFd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode))
        return true;
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}

}  // namespace

const char* FileWriteStatusName(FileWriteStatus status)
{
    switch (status) {
    case FileWriteStatus::Ok:
        return "ok";
    case FileWriteStatus::UntrustedLink:
        return "another user's link in a shared folder";
    case FileWriteStatus::DanglingLink:
        return "a link to nothing";
    case FileWriteStatus::NotAFile:
        return "not a regular file";
    case FileWriteStatus::TooManyLinks:
        return "too many links";
    case FileWriteStatus::CannotWrite:
        return "cannot be written";
    }
    return "unknown";
}

uid_t FileWriterUser()
{
    const uid_t user = g_testUser.load();
    return user == kNoUser ? ::geteuid() : user;
}

FileWriterUserScope::FileWriterUserScope(uid_t user)
    : m_hadUser(g_testUser.load() != kNoUser), m_savedUser(g_testUser.load())
{
    g_testUser.store(user);
}

FileWriterUserScope::~FileWriterUserScope()
{
    g_testUser.store(m_hadUser ? m_savedUser : kNoUser);
}

FileWriteTarget ResolveFileWriteTarget(const QString& path)
{
    if (path.isEmpty())
        return Refused(FileWriteStatus::CannotWrite);
    const std::string absolute =
        QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path)).toStdString();
    std::deque<std::string> rest = Components(absolute);
    if (rest.empty())
        return Refused(FileWriteStatus::NotAFile);  // "/" itself
    // Walked one name at a time from the root: what has been walked holds no link, so ".." is
    // its folder, as the kernel takes it.
    std::string walked;
    int links = 0;
    bool lastNameFromLink = false;
    const uid_t user = FileWriterUser();
    while (!rest.empty()) {
        const std::string name = rest.front();
        rest.pop_front();
        if (name == ".")
            continue;
        if (name == "..") {
            walked.erase(walked.empty() ? 0 : walked.rfind('/'));
            continue;
        }
        const std::string next = walked + '/' + name;
        const bool last = rest.empty();
        struct stat info {};
        if (::lstat(next.c_str(), &info) != 0) {
            if (errno == ENOENT && lastNameFromLink)
                return Refused(FileWriteStatus::DanglingLink);  // whether its file or its folder is missing
            if (errno != ENOENT || !last)
                return Refused(StatusOfErrno(errno));
            return {FileWriteStatus::Ok, QFile::decodeName(QByteArray::fromStdString(next))};
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks)
                return Refused(FileWriteStatus::TooManyLinks);
            struct stat folder {};
            if (::stat(walked.empty() ? "/" : walked.c_str(), &folder) != 0)
                return Refused(FileWriteStatus::CannotWrite);
            if (IsSharedStickyFolder(folder) && info.st_uid != user && info.st_uid != folder.st_uid)
                return Refused(FileWriteStatus::UntrustedLink);
            std::string target;
            if (!ReadLink(next, target) || target.empty())
                return Refused(FileWriteStatus::CannotWrite);
            if (target.front() == '/')
                walked.clear();
            std::deque<std::string> inner = Components(target);
            rest.insert(rest.begin(), inner.begin(), inner.end());
            lastNameFromLink = lastNameFromLink || last;
            if (rest.empty())
                return Refused(FileWriteStatus::NotAFile);  // a link to "/"
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            if (last)
                return Refused(FileWriteStatus::NotAFile);
            walked = next;
            continue;
        }
        if (!last)
            return Refused(FileWriteStatus::CannotWrite);  // a file where a folder should be
        if (!S_ISREG(info.st_mode))
            return Refused(FileWriteStatus::NotAFile);
        return {FileWriteStatus::Ok, QFile::decodeName(QByteArray::fromStdString(next))};
    }
    // The path ended in "." or "..": a folder.
    return Refused(FileWriteStatus::NotAFile);
}

FileWriteStatus WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    int opened = -1;
    std::string name;
    if (const FileWriteStatus status = OpenTargetFolder(path, opened, name); status != FileWriteStatus::Ok)
        return status;
    const FileDescriptor folderFd(opened);

    // The new file gets a name of its own beside the old one, never one already there.
    std::string scratch;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Named after the file (cut short, as the name may be as long as a folder allows).
        scratch = '.' + name.substr(0, 64) + '.' +
                  std::to_string(QRandomGenerator::system()->generate64() % 1000000000000ULL) + ".new";
        fd = CreateNew(folderFd.get(), scratch, access == FileAccess::OwnerOnly ? kOwnerOnly : 0666);
        if (fd < 0 && errno != EEXIST)
            return StatusOfErrno(errno);
    }
    if (fd < 0)
        return FileWriteStatus::CannotWrite;
    FileDescriptor file(fd);
    bool written = SetMode(file.get(), folderFd.get(), name, access) &&
                   WriteAll(file.get(), bytes.constData(), bytes.size()) && ::fsync(file.get()) == 0 &&
                   MakeChangeVisible(file.get(), folderFd.get(), name);
    written = file.close() && written;
    // rename replaces the name itself: a link put there since is replaced, never followed.
    if (written && ::renameat(folderFd.get(), scratch.c_str(), folderFd.get(), name.c_str()) == 0)
        return FileWriteStatus::Ok;
    const int error = errno;
    ::unlinkat(folderFd.get(), scratch.c_str(), 0);
    return written ? StatusOfErrno(error) : FileWriteStatus::CannotWrite;
}

FileWriteStatus CreateFileIfMissing(const QString& path)
{
    int opened = -1;
    std::string name;
    if (const FileWriteStatus status = OpenTargetFolder(path, opened, name); status != FileWriteStatus::Ok)
        return status;
    const FileDescriptor folderFd(opened);
    const int fd = CreateNew(folderFd.get(), name);
    if (fd < 0) {
        // Made meanwhile by someone else: what it is now is the reader's question.
        return errno == EEXIST ? FileWriteStatus::Ok : StatusOfErrno(errno);
    }
    FileDescriptor file(fd);
    return file.close() ? FileWriteStatus::Ok : FileWriteStatus::CannotWrite;
}

}  // namespace qnk
