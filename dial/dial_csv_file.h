#pragma once
// One export or import of the four dial lists as a comma-separated file: a stack object of the
// command that runs it. The variant mask picks the layout: the named-variant layout when it has
// a bit of 0xff00, the generic one otherwise. An import changes the lists only when the whole
// file was read and accepted; an export replaces the file only when every line was written.
// Widget-free: the file dialogs and questions belong to the command's flow.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/result_codes.h"
#include "device/dial_entries.h"
#include "dial/dial_csv_fields.h"
#include "dial/dial_csv_kept_check.h"

inline constexpr int DIAL_CSV_IMPORT = 1;
inline constexpr int DIAL_CSV_EXPORT = 2;

// A dial file is a few kilobytes; anything beyond this is not one and is refused unread.
inline constexpr qint64 kMaxDialCsvFileBytes = 16 * 1024 * 1024;

// The generic layout writes a named user's password with each byte raised by this offset. It
// keeps a printable password clear of the bytes that end a field or a line.
inline constexpr unsigned char kGenericPasswordOffset = 0x80;

class CDialCsvFile {
public:
    // Works on lists, in the layout of variantMask.
    CDialCsvFile(DialLists& lists, std::uint32_t variantMask);
    CDialCsvFile(const CDialCsvFile&) = delete;
    CDialCsvFile& operator=(const CDialCsvFile&) = delete;

    // kind DIAL_CSV_IMPORT or DIAL_CSV_EXPORT (at the path as given); -1 for any other kind. 0 or
    // E_READ_FILE / E_WRITE_FILE. An export that gives 0 has written the file, also when
    // NotKeptEntries names entries it cannot hold unchanged.
    QnkResult Execute(const QString& path, int kind);
    // The path the last Execute worked on.
    const QString& Path() const { return m_strPath; }

    // The file's bytes for the lists: 0 (E_WRITE_FILE only when the program cannot read its own
    // bytes). An entry the file cannot hold unchanged is written all the same, as far as a line
    // can carry it (a text that would break its line is written empty), and named by
    // NotKeptEntries.
    QnkResult FileBytes(QByteArray& out) const;
    // The entries, as the window shows them, that the file of the last export or FileBytes does
    // not bring back as the lists hold them; empty when it brings back them all.
    const std::vector<DialEntryRef>& NotKeptEntries() const { return m_notKept; }
    // Reads a whole file's bytes: 0 and the lists replaced, or E_READ_FILE and the lists as they
    // were.
    QnkResult ReadBytes(const QByteArray& bytes);

private:
    QnkResult Export();
    QnkResult Import();

    // The named-variant layout.
    QnkResult WriteSdGrpAb(QByteArray& out) const;
    QnkResult ImportSdGrpAb(const QByteArray& bytes, DialLists& built) const;
    // The generic layout: groups, speed dials and destinations, address book.
    QnkResult WriteOtd(QByteArray& out) const;
    QnkResult WriteSpd(QByteArray& out) const;
    QnkResult WriteDhd(QByteArray& out) const;
    QnkResult ImportOtdSpdDhd(const QByteArray& bytes, DialLists& built) const;
    // The file's entries in the layout, consolidated and dated: 0, or E_READ_FILE.
    QnkResult ReadInto(const QByteArray& bytes, DialLists& built, bool renumberFavorites) const;

    DialLists& m_lists;
    CsvLayout m_layout;
    QString m_strPath;
    mutable std::vector<DialEntryRef> m_notKept;  // found by FileBytes, which is otherwise const
};
