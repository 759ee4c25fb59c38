#include "platform/file_walk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qnk {

namespace {

// The kernel's own bound on the links one path may pass through.
constexpr int kMaxLinks = 40;

// What a name that was not in the system's encoding reads as once made text.
constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

WriteFolder Refused(FileWriteStatus status)
{
    WriteFolder out;
    out.status = status;
    return out;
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

// The name itself, never what a link there leads to. O_PATH: a folder is only named through, so
// one the user may pass but not list serves.
FileDescriptor OpenStep(int folder, const char* name, int flags = 0)
{
    int fd = -1;
    do {
        fd = ::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC | flags);
    } while (fd < 0 && errno == EINTR);
    return FileDescriptor(fd);
}

FileDescriptor OpenRoot()
{
    return OpenStep(AT_FDCWD, "/", O_DIRECTORY);
}

// The text of the link opened (O_PATH | O_NOFOLLOW) at link.
bool ReadLinkAt(int link, std::string& out)
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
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

// A folder the protected-symlinks rule guards: anyone may put a name there, only its owner may
// take it away.
bool IsSharedStickyFolder(const struct stat& folder)
{
    return (folder.st_mode & S_IWOTH) != 0 && (folder.st_mode & S_ISVTX) != 0;
}

// A link the kernel's protected-symlinks rule would follow, checked on the link and the folder
// it was opened in.
bool IsTrustedLink(int folder, const struct stat& link)
{
    struct stat holder {};
    if (::fstat(folder, &holder) != 0)
        return false;
    return !IsSharedStickyFolder(holder) || link.st_uid == FileWriterUser() || link.st_uid == holder.st_uid;
}

// A name the path's text spells only because bytes not in the system's encoding were read as
// the replacement character: the folder holds the name the user chose under its own bytes, and
// a write to the text's name would make a second file beside it.
bool HoldsNameSpelledOtherwise(int folder, const std::string& name)
{
    if (name.find(kReplacementCharacter) == std::string::npos)
        return false;
    const QString text = QFile::decodeName(QByteArray::fromStdString(name));
    bool found = false;
    ForEachNameIn(folder,
                  [&](const char* entry) { found = found || (name != entry && QFile::decodeName(entry) == text); });
    return found;
}

std::string Joined(const std::vector<std::string>& names, const std::string& last)
{
    std::string out;
    for (const std::string& name : names)
        out += '/' + name;
    return out + '/' + last;
}

}  // namespace

FileWriteStatus FileWriteStatusOfErrno(int error)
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

void ForEachNameIn(int folder, const std::function<void(const char* name)>& visit)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            visit(entry->d_name);
    }
}

WriteFolder WalkToWriteFolder(const QString& path)
{
    if (path.isEmpty())
        return Refused(FileWriteStatus::CannotWrite);
    const std::string absolute =
        QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path)).toStdString();
    std::deque<std::string> rest = Components(absolute);
    if (rest.empty())
        return Refused(FileWriteStatus::NotAFile);  // "/" itself
    FileDescriptor folder = OpenRoot();
    if (folder.get() < 0)
        return Refused(FileWriteStatus::CannotWrite);
    std::vector<std::string> walked;  // the names of the folders from the root to folder
    int links = 0;
    bool lastNameFromLink = false;
    const auto found = [&](const std::string& name) {
        WriteFolder out;
        out.path = Joined(walked, name);
        out.folder = std::move(folder);
        out.name = name;
        return out;
    };
    while (!rest.empty()) {
        const std::string name = std::move(rest.front());
        rest.pop_front();
        if (name == ".")
            continue;
        if (name == "..") {
            // What has been walked holds no link, so the folder's own parent is the one the text
            // names, as the kernel takes it; the root is its own.
            if (!walked.empty()) {
                FileDescriptor up = OpenStep(folder.get(), "..", O_DIRECTORY);
                if (up.get() < 0)
                    return Refused(FileWriteStatusOfErrno(errno));
                folder = std::move(up);
                walked.pop_back();
            }
            continue;
        }
        const bool last = rest.empty();
        FileDescriptor step = OpenStep(folder.get(), name.c_str());
        if (step.get() < 0) {
            const int error = errno;
            if (error == ENOENT && lastNameFromLink)
                return Refused(FileWriteStatus::DanglingLink);  // whether its file or its folder is missing
            if (error != ENOENT || !last)
                return Refused(FileWriteStatusOfErrno(error));
            if (HoldsNameSpelledOtherwise(folder.get(), name))
                return Refused(FileWriteStatus::NameNotInEncoding);
            return found(name);
        }
        struct stat info {};
        if (::fstat(step.get(), &info) != 0)
            return Refused(FileWriteStatus::CannotWrite);
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks)
                return Refused(FileWriteStatus::TooManyLinks);
            if (!IsTrustedLink(folder.get(), info))
                return Refused(FileWriteStatus::UntrustedLink);
            std::string target;
            if (!ReadLinkAt(step.get(), target) || target.empty())
                return Refused(FileWriteStatus::CannotWrite);
            if (target.front() == '/') {
                folder = OpenRoot();
                if (folder.get() < 0)
                    return Refused(FileWriteStatus::CannotWrite);
                walked.clear();
            }
            const std::deque<std::string> inner = Components(target);
            rest.insert(rest.begin(), inner.begin(), inner.end());
            lastNameFromLink = lastNameFromLink || last;
            if (rest.empty())
                return Refused(FileWriteStatus::NotAFile);  // a link to "/"
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            if (last)
                return Refused(FileWriteStatus::NotAFile);
            folder = std::move(step);
            walked.push_back(name);
            continue;
        }
        if (!last)
            return Refused(FileWriteStatus::CannotWrite);  // a file where a folder should be
        if (!S_ISREG(info.st_mode))
            return Refused(FileWriteStatus::NotAFile);
        return found(name);
    }
    // The path ended in "." or "..": a folder.
    return Refused(FileWriteStatus::NotAFile);
}

}  // namespace qnk
