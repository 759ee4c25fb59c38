#pragma once
// The settings file (.DAT) on disk: a 36-byte header naming the file kind and the model, then the
// record stream of every device setting and dial registration. Reading and writing here know no
// window; the main window's .DAT commands run them.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "core/result_codes.h"
#include "device/record_stream.h"

// The first 15 bytes of every settings file (no terminator in the file).
inline constexpr char kDatFileText[] = "QNK|KORVELINAIO";
inline constexpr std::size_t kDatFileTextSize = sizeof(kDatFileText) - 1;
inline constexpr std::size_t kDatModelCodeOffset = 16;
inline constexpr std::size_t kDatHeaderSize = 36;
// A real settings file is well under 100 KB; anything far larger is not one, and reading it whole
// would only cost memory.
inline constexpr qint64 kMaxDatFileSize = 4 * 1024 * 1024;

// The header of a file for this model: the text, a 0, the model code as 32 bits little-endian
// and 16 zero bytes.
QByteArray DatFileHeader(std::uint16_t modelCode);

// Reads the file and checks its header: E_SERVICEMAN_OPEN_FILE (cannot be opened, or not a
// regular file: a FIFO, folder or device is refused without waiting on it),
// E_INVALID_FORMAT_OPEN_FILE (shorter than the header, over kMaxDatFileSize, another file text or
// another model code) or E_READ_FILE. On success stream holds the bytes after the header.
QnkResult ReadDatFile(const QString& path, std::uint16_t modelCode, QByteArray* stream);

// Reads the file into the setting tables and lists, all or nothing: on any failure nothing in the
// program has changed. A stream the record parser refuses (one that ends inside a record among
// them) is E_INVALID_FORMAT_OPEN_FILE. On success the lists hold exactly the file's entries.
QnkResult LoadDatFile(const QString& path, std::uint16_t modelCode, DialLists& lists);

// Writes header and stream through a temporary file that replaces the old one only when whole:
// E_WRITE_FILE on any failure, with an existing file left as it was. The file holds the
// scan-to-server passwords in clear, so it is its owner's alone (0600), whatever the umask and
// whatever mode a file it replaces had.
QnkResult WriteDatFileBytes(const QString& path, std::uint16_t modelCode, const std::vector<std::uint8_t>& stream);

// Builds the settings stream of the tables and lists and writes it at path, as given: the path is
// the one the save dialog confirmed (its default suffix already added) or the file opened, so
// adding anything would write a file nobody was asked about. E_WRITE_FILE when the stream cannot
// be built or the file not written.
QnkResult SaveDatFile(const QString& path, std::uint16_t modelCode, const DialLists& lists, const LinkTrayFlags& trays);
