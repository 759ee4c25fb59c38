#pragma once
// Reading a whole file whose name comes from outside (a file dialog, the installed folder, the
// user's configuration folder). Only a regular file is read, and only up to the caller's bound:
// a FIFO, a socket, a device, a directory or a link to one of them is refused before a byte is
// read, so nothing at that name can keep the program waiting for a writer or fill its memory.
#include <QByteArray>
#include <QString>

namespace qnk {

enum class FileReadStatus {
    Ok,
    CannotOpen,  // missing, or not ours to read
    NotAFile,    // a directory, FIFO, socket or device (links followed to what they name)
    TooLarge,    // more bytes than the caller's bound
    ReadError,   // opened, but the read failed
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Ok;
    QByteArray bytes;  // the whole file when Ok, else empty
    QString reason;    // a one-line English reason when not Ok, for the log
};

// Never waits on anything but the disk, and never holds more than maxBytes + 1 bytes: a file
// that grows while it is read is TooLarge, not read without end.
FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes);

}  // namespace qnk
