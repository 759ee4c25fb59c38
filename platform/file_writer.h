#pragma once
// The one way the program writes a file (CSV export, .DAT save, printing to a file, the settings
// file): the whole content goes into a new file in the old one's folder, which replaces it only
// when complete, so a failed write leaves the old file whole. The new file has no name until it
// is complete where the file system allows, so a writer killed part way leaves nothing behind;
// elsewhere the copies a killed writer left are removed at the next write to that folder.
// Every folder on the way is opened from the one before it and checked on what was opened, and
// the file is made in the folder so opened: nothing swapped on the way meanwhile is followed.
// Links on the way are followed as the kernel's protected-symlinks rule would follow them: a
// link that lies in a world-writable sticky folder (such as /tmp) is followed only when it
// belongs to the user or to the folder's owner. The rename that replaces a file never goes
// through a link, so the kernel never sees the link and cannot apply that rule itself.
#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

namespace qnk {

enum class FileWriteStatus {
    Ok,
    UntrustedLink,  // a link in a world-writable sticky folder, neither the user's nor the folder owner's
    DanglingLink,   // a link to nothing: the file it would make was never the one the user chose
    NotAFile,       // a folder, or anything else but a regular file (links followed)
    TooManyLinks,
    NameNotInEncoding,  // the name was read from bytes the system's encoding does not spell: writing
                        // its text would make a second file beside the one chosen
    CannotWrite,        // a missing folder, no permission, a full disk...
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

// The user whose links are followed. The program's definition is weak and always gives the
// effective user; the test-support library's replaces it with the one a test puts in place
// (FileWriterUserScope) for the scope's life.
uid_t FileWriterUser();

// Defined in the test-support library alone, as is the definition of FileWriterUser that reads it.
class FileWriterUserScope {
public:
    explicit FileWriterUserScope(uid_t user);
    ~FileWriterUserScope();
    FileWriterUserScope(const FileWriterUserScope&) = delete;
    FileWriterUserScope& operator=(const FileWriterUserScope&) = delete;

private:
    uid_t m_savedUser;  // the one in place before, or none
};

// Test seams, for the scope's life: a call made when half of a file's bytes are written (a test
// stops or kills the writer there), and new files named from the start, as on a file system that
// has no unnamed files.
struct FileWriterSeams {
    std::function<void()> halfWritten;
    bool namedNewFiles = false;
};

// The seams in force, or nullptr. The program's definition is weak and always gives nullptr; the
// test-support library's replaces it with those of the innermost FileWriterSeamScope.
const FileWriterSeams* InstalledFileWriterSeams();

// Defined in the test-support library alone.
class FileWriterSeamScope {
public:
    explicit FileWriterSeamScope(FileWriterSeams seams);
    ~FileWriterSeamScope();
    FileWriterSeamScope(const FileWriterSeamScope&) = delete;
    FileWriterSeamScope& operator=(const FileWriterSeamScope&) = delete;

private:
    FileWriterSeams m_seams;
    const FileWriterSeams* m_saved;
};

}  // namespace qnk
