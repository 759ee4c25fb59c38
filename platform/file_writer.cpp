#include "platform/file_writer.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_descriptor.h"
#include "platform/file_walk.h"

namespace qnk {

namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr int kNameAttempts = 100;
// The name a new file has while it is written, when it has one: ".<name>.<digits>.new".
constexpr std::size_t kScratchNamePart = 64;  // the target's name cut short, as it may be as long as a folder allows
constexpr std::size_t kScratchMaxDigits = 12;
constexpr const char* kScratchSuffix = ".new";

std::string ScratchName(const std::string& target)
{
    constexpr unsigned long long kRange = 1000000000000ULL;  // kScratchMaxDigits digits
    return '.' + target.substr(0, kScratchNamePart) + '.' +
           std::to_string(QRandomGenerator::system()->generate64() % kRange) + kScratchSuffix;
}

// A name ScratchName gives, for whatever target.
bool IsScratchName(const char* name)
{
    const std::size_t length = std::strlen(name);
    const std::size_t suffix = std::strlen(kScratchSuffix);
    if (name[0] != '.' || length < suffix + 4 || std::strcmp(name + length - suffix, kScratchSuffix) != 0)
        return false;
    std::size_t digits = 0;
    std::size_t at = length - suffix;
    while (at > 1 && name[at - 1] >= '0' && name[at - 1] <= '9') {
        --at;
        ++digits;
    }
    return digits > 0 && digits <= kScratchMaxDigits && at > 1 && name[at - 1] == '.';
}

// Held by the writer on its new file until the file has its final name: a clean-up takes only
// files nobody holds, which a writer's death frees.
bool IsHeldOrGone(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK;  // a file system without these locks: nobody's lock then
    struct stat info {};
    return ::fstat(fd, &info) != 0 || info.st_nlink == 0;
}

// The new files earlier writers left in the folder when they were killed part way: the user's
// own, of the writer's names, and held by no writer at work.
void RemoveLeftNewFiles(int folder)
{
    const uid_t user = FileWriterUser();
    ForEachNameIn(folder, [&](const char* name) {
        if (!IsScratchName(name))
            return;
        const FileDescriptor file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != user ||
            IsHeldOrGone(file.get()))
            return;
        struct stat named {};
        if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            ::unlinkat(folder, name, 0);
    });
}

// A new file at name in the folder, never one already there (mode as open() takes it, so the
// umask applies).
int CreateNew(int folder, const std::string& name, mode_t mode = kOwnerOnly)
{
    int fd = -1;
    do {
        fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

struct NewFile {
    FileDescriptor file{-1};
    std::string name;  // empty while the file has none
};

// The file the content goes into, held by this writer: unnamed where the file system allows.
FileWriteStatus MakeNewFile(int folder, const std::string& target, mode_t mode, bool mayBeUnnamed, NewFile& out)
{
    const FileWriterSeams* seams = InstalledFileWriterSeams();
    if (mayBeUnnamed && (!seams || !seams->namedNewFiles)) {
        int fd = -1;
        do {
            fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            out.file = FileDescriptor(fd);
            ::flock(fd, LOCK_EX);  // its name, once it has one, is held too
            return FileWriteStatus::Ok;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return FileWriteStatusOfErrno(errno);
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = ScratchName(target);
        FileDescriptor file(CreateNew(folder, name, mode));
        if (file.get() < 0 && errno != EEXIST)
            return FileWriteStatusOfErrno(errno);
        // Taken by a clean-up between made and held: that one removes it, another name serves.
        if (file.get() < 0 || IsHeldOrGone(file.get()))
            continue;
        out.file = std::move(file);
        out.name = name;
        return FileWriteStatus::Ok;
    }
    return FileWriteStatus::CannotWrite;
}

// The complete unnamed file gets a name beside the target, under which the rename moves it over.
FileWriteStatus NameNewFile(int folder, const std::string& target, NewFile& made)
{
    const std::string byNumber = "/proc/self/fd/" + std::to_string(made.file.get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = ScratchName(target);
        // Named by its descriptor where the user may (it takes a capability), else through /proc.
        if (::linkat(made.file.get(), "", folder, name.c_str(), AT_EMPTY_PATH) == 0 ||
            (errno != EEXIST && ::linkat(AT_FDCWD, byNumber.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)) {
            made.name = name;
            return FileWriteStatus::Ok;
        }
        if (errno != EEXIST)
            return FileWriteStatusOfErrno(errno);
    }
    return FileWriteStatus::CannotWrite;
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

bool WriteContent(int fd, const QByteArray& bytes)
{
    const qsizetype half = bytes.size() / 2;
    if (!WriteAll(fd, bytes.constData(), half))
        return false;
    if (const FileWriterSeams* seams = InstalledFileWriterSeams(); seams && seams->halfWritten)
        seams->halfWritten();
    return WriteAll(fd, bytes.constData() + half, bytes.size() - half);
}

long long Milliseconds(const struct timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A new file's time moved past the old one's when the two would look the same to a reader that
// goes by size and modification time (milliseconds, as Qt reads them).
bool MakeChangeVisible(int fd, int folder, const std::string& name)
{
    struct stat old {};
    struct stat fresh {};
    if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0)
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

// The mode a new file gets before any byte goes in: the user's alone whatever the umask, or for
// a file of no secret the mode of the file it replaces (a new one has the umask's already).
bool SetMode(int fd, int folder, const std::string& name, FileAccess access)
{
    if (access == FileAccess::OwnerOnly)
        return ::fchmod(fd, kOwnerOnly) == 0;
    struct stat old {};
    if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode))
        return true;
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}

// The content written into a new file in the target's folder, which then replaces the target.
FileWriteStatus WriteInFolder(const WriteFolder& target, const QByteArray& bytes, FileAccess access, bool mayBeUnnamed,
                              bool& unnamedRefused)
{
    unnamedRefused = false;
    const int folder = target.folder.get();
    NewFile made;
    if (const FileWriteStatus status =
            MakeNewFile(folder, target.name, access == FileAccess::OwnerOnly ? kOwnerOnly : 0666, mayBeUnnamed, made);
        status != FileWriteStatus::Ok)
        return status;
    const int fd = made.file.get();
    FileWriteStatus status = SetMode(fd, folder, target.name, access) && WriteContent(fd, bytes) && ::fsync(fd) == 0 &&
                                     MakeChangeVisible(fd, folder, target.name)
                                 ? FileWriteStatus::Ok
                                 : FileWriteStatus::CannotWrite;
    if (status == FileWriteStatus::Ok && made.name.empty()) {
        status = NameNewFile(folder, target.name, made);
        unnamedRefused = status != FileWriteStatus::Ok;
    }
    // rename replaces the name itself: a link put there since is replaced, never followed.
    if (status == FileWriteStatus::Ok && ::renameat(folder, made.name.c_str(), folder, target.name.c_str()) != 0)
        status = FileWriteStatusOfErrno(errno);
    if (status != FileWriteStatus::Ok && !made.name.empty())
        ::unlinkat(folder, made.name.c_str(), 0);
    // Held until here; its bytes are on the disk already, so closing has nothing left to report.
    made.file.close();
    return status;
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
    case FileWriteStatus::NameNotInEncoding:
        return "a name not in the system's encoding";
    case FileWriteStatus::CannotWrite:
        return "cannot be written";
    }
    return "unknown";
}

__attribute__((weak)) uid_t FileWriterUser()
{
    return ::geteuid();
}

__attribute__((weak)) const FileWriterSeams* InstalledFileWriterSeams()
{
    return nullptr;
}

FileWriteTarget ResolveFileWriteTarget(const QString& path)
{
    const WriteFolder target = WalkToWriteFolder(path);
    if (target.status != FileWriteStatus::Ok)
        return {target.status, QString()};
    return {FileWriteStatus::Ok, QFile::decodeName(QByteArray::fromStdString(target.path))};
}

FileWriteStatus WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    const WriteFolder target = WalkToWriteFolder(path);
    if (target.status != FileWriteStatus::Ok)
        return target.status;
    RemoveLeftNewFiles(target.folder.get());
    bool unnamedRefused = false;
    const FileWriteStatus status = WriteInFolder(target, bytes, access, true, unnamedRefused);
    // An unnamed file the system cannot give a name (no /proc, say): written again under a name.
    return unnamedRefused ? WriteInFolder(target, bytes, access, false, unnamedRefused) : status;
}

FileWriteStatus CreateFileIfMissing(const QString& path)
{
    const WriteFolder target = WalkToWriteFolder(path);
    if (target.status != FileWriteStatus::Ok)
        return target.status;
    FileDescriptor file(CreateNew(target.folder.get(), target.name));
    if (file.get() < 0) {
        // Made meanwhile by someone else: what it is now is the reader's question.
        return errno == EEXIST ? FileWriteStatus::Ok : FileWriteStatusOfErrno(errno);
    }
    return file.close() ? FileWriteStatus::Ok : FileWriteStatus::CannotWrite;
}

}  // namespace qnk
