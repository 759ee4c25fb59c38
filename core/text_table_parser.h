#pragma once
// The UI text table's file format, parsed from bytes so that the rules (and a fuzzer) do not
// need a file: ";" comment lines, a "[" line ends the table, key "=" value per line.
#include <QByteArray>
#include <QString>
#include <vector>

struct TextTableEntry {
    QString key;
    QString value;
};

enum class TextTableParseStatus {
    Ok,               // read to the end or to a "[" line
    LineTooLong,      // a line of 779 bytes or more before its line feed
    NoFinalLineFeed,  // the last line does not end with a line feed
    NulByte,          // a line holds a 0 byte, which no text file does
};

struct TextTableParseResult {
    TextTableParseStatus status = TextTableParseStatus::Ok;
    int lineNumber = 0;  // 1-based line of the failure, 0 when Ok
};

// Longest line the table may hold before its line feed.
inline constexpr int kTextTableMaxLineBytes = 778;

// Appends the entries of the table in file order; entries before a failure stay appended.
TextTableParseResult ParseTextTable(const QByteArray& bytes, std::vector<TextTableEntry>& entries);

// A one-line English reason for a failed parse (for the program's error output).
QString TextTableParseReason(const TextTableParseResult& result);

// What a text looks like after the trip through the PC's 8-bit code page: characters the code
// page lacks come back as its replacement character.
QString ThroughAnsiCodePage(const QString& text);
