#pragma once
// The field texts of the dial CSV file that both layouts share: how an entry's fields are
// written, how a line of the named layout is split back into fields, and the layout that a
// variant mask selects. Widget-free.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

#include "device/dial_entries.h"

// What the variant mask decides about the file.
struct CsvLayout {
    bool named = false;               // the named-variant layout (mask has a bit of 0xff00)
    bool mailWord = false;            // e-mail speed dials are typed "Mail" (else "E-mail")
    bool standardResolution = false;  // resolution 2 (fine) is not offered: read back as 1
};

CsvLayout CsvLayoutForMask(std::uint32_t variantMask);

// Named: every double quote doubled and the whole enclosed in double quotes ("" for an empty
// text). Generic: enclosed in U+0007 only when the text holds a ",". A text that
// IsWritableCsvText refuses is written as an empty one.
QString QuoteCsvField(const QString& text, const CsvLayout& layout);

struct SpeedDialFieldTexts {
    QString name;     // quoted
    QString type;     // "Fax", "Mail" or "E-mail"
    QString address;  // quoted; named fax numbers carry "TEL"
    QString speed;    // "9.6K", "14.4K", "33.6K" or empty
    QString batch;    // named "%02i:%02i", generic "%i,%i"; "," without a batch time
};
SpeedDialFieldTexts FormatSpeedDialFields(const CSpeedDialEntry& entry, const CsvLayout& layout);

struct ServerDestFieldTexts {
    QString name;  // quoted
    QString protocol;
    QString address;    // quoted
    QString directory;  // quoted
    QString proxy;      // named "0"/"1", generic "off"/"on"
    QString port;
    QString passive;
    QString notify;                                 // as proxy
    QString notifyAddress[kServerDestNotifyCount];  // quoted
    QString account;
    QString user;      // named: quoted for a named user, else ""; generic: quoted or empty
    QString password;  // named: as user; generic: the text itself (written with the offset)
    QString color, resolution, mode, format, coding, scanArea;
};
ServerDestFieldTexts FormatServerDestFields(const CServerDestEntry& entry, const CsvLayout& layout);

struct GroupDialFieldTexts {
    QString name;     // quoted
    QString type;     // named "Fax"/"Mail", generic "Group"
    QString members;  // named "1,2,7"; generic U+0007 "001-SP,002-SP" U+0007; empty without members
};
GroupDialFieldTexts FormatGroupDialFields(const CGroupDialEntry& entry, const CsvLayout& layout);

// A named-layout line after its key and first comma, split into at most kCsvMaxFields fields. A
// field that begins with a double quote runs to the quote that closes it, commas included, and
// reads a doubled quote as one; quotes anywhere else are plain characters. A line ending in ","
// gives no empty last field. A quoted field without its closing quote is not complete: it and
// everything after it are left out.
inline constexpr int kCsvMaxFields = 52;
QStringList SplitCsvLine(QStringView text);

// A file's lines, each without its LF and without a CR just before it. Bytes after the last LF
// make a last line; a file ending in LF has no empty line after it.
QList<QByteArray> SplitCsvFileLines(const QByteArray& bytes);

// UTF-8 bytes as text (a malformed sequence reads as U+FFFD; a byte-order mark is kept as U+FEFF).
QString Utf8ToString(QByteArrayView bytes);

// A text that a line of the file cannot carry: it would end the line (CR, LF, NUL), is not
// well-formed UTF-16, or (generic layout) holds the U+0007 the layout quotes with.
bool IsWritableCsvText(const QString& text, const CsvLayout& layout);
// Appends the text as UTF-8; false (nothing appended) when it cannot be written faithfully.
bool AppendCsvText(QByteArray& out, const QString& text);

// A line's key: prefix and number with width digits ("SD005", "GRP02").
QString CsvKey(const char* prefix, int number, int width);

// Field index of fields, or an empty text past the end.
QString CsvField(const QStringList& fields, qsizetype index);
