#pragma once
// Reading the UI text table's file with a bound: the table is a small file of our own, so
// anything that is not a regular file (a FIFO, a device, a link to an endless source) or that is
// far larger than any real table is refused before it can block start-up or fill memory.
#include <QByteArray>
#include <QString>

// A real table is about 16 KB; this leaves room for any translation.
inline constexpr qsizetype kTextTableMaxFileBytes = 4 * 1024 * 1024;

enum class TextTableFileStatus {
    Ok,
    CannotOpen,    // missing, unreadable
    NotAFile,      // a directory, FIFO, socket or device (links followed)
    TooLarge,      // more than kTextTableMaxFileBytes
    ReadError,
};

struct TextTableFile {
    TextTableFileStatus status = TextTableFileStatus::Ok;
    QByteArray bytes;  // the whole file when Ok
    QString reason;    // a one-line English reason when not Ok
};

// Never blocks on a FIFO or device and never reads more than one byte past the cap.
TextTableFile ReadTextTableFile(const QString& path, qsizetype maxBytes = kTextTableMaxFileBytes);
