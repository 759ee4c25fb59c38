#pragma once
// The one way the program writes a file (CSV export, .DAT save, printing to a file, the settings
// file): the whole content goes into a new file beside the old one, which replaces it only when
// complete, so a failed write leaves the old file whole.
// Links on the way are followed as the kernel's protected-symlinks rule would follow them: a
// link that lies in a world-writable sticky folder (such as /tmp) is followed only when it
// belongs to the user or to the folder's owner. The rename that replaces a file never goes
// through a link, so the kernel never sees the link and cannot apply that rule itself.
#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace qnk {

enum class FileWriteStatus {
    Ok,
    UntrustedLink,  // a link in a world-writable sticky folder, neither the user's nor the folder owner's
    DanglingLink,   // a link to nothing: the file it would make was never the one the user chose
    NotAFile,       // a folder, or anything else but a regular file (links followed)
    TooManyLinks,
    CannotWrite,  // a missing folder, no permission, a full disk...
};

const char* FileWriteStatusName(FileWriteStatus status);

struct FileWriteTarget {
    FileWriteStatus status = FileWriteStatus::Ok;
    QString path;  // when Ok: the regular file a write replaces, or the name it creates; no link in it
};

// Where a write to path would land: every link on the way followed (and checked), through to a
// regular file or to a missing name in an existing folder.
FileWriteTarget ResolveFileWriteTarget(const QString& path);

enum class FileAccess {
    OwnerOnly,    // mode 0600 whatever the umask or the old file's mode (a file that may hold secrets)
    UserDefault,  // the mode of the file replaced, else the umask's (a file of no secret)
};

// Writes bytes as the whole file at path. When the new file would show the same size and
// modification time as the one it replaces, its time is moved on by a millisecond: readers that
// keep what they read until those change (QSettings) see the new content.
FileWriteStatus WriteWholeFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::OwnerOnly);

// Makes an empty file (mode 0600) at path when nothing is there; Ok also when a file already is.
FileWriteStatus CreateFileIfMissing(const QString& path);

// The user whose links are followed: the effective user, or the one a test puts in place for
// the scope's life.
uid_t FileWriterUser();

class FileWriterUserScope {
public:
    explicit FileWriterUserScope(uid_t user);
    ~FileWriterUserScope();
    FileWriterUserScope(const FileWriterUserScope&) = delete;
    FileWriterUserScope& operator=(const FileWriterUserScope&) = delete;

private:
    bool m_hadUser;
    uid_t m_savedUser;
};

}  // namespace qnk
