#pragma once
// The UI text table: every caption, label, message and scale factor, looked up by key.
#include <QString>
#include <cstdint>

// A real table is about 16 KB; this leaves room for any translation, and a file past it is not a
// table at all.
inline constexpr qint64 kTextTableMaxFileBytes = 4 * 1024 * 1024;

// Loads "<shortName>QNRSTR.tbl" (mask bit 0x800) or "<shortName>QNKSTR.tbl" from the system
// directory. 0 on success; -1 when the file cannot be read (missing, not a regular file, over
// kTextTableMaxFileBytes, unreadable), after the "Can not find" box, or when it is malformed,
// with no box. Either way a line on stderr says why.
int LoadStringTable(const QString& shortName, std::uint32_t variantMask);
// The table's file name for a model's short name and a variant mask.
QString StringTableFileName(const QString& shortName, std::uint32_t variantMask);
// TRUE and the value of the first entry with exactly this key; FALSE (after the
// "Can not get StringTable." box) when there is none, out then keeping what it held.
bool GetStringByKey(const QString& key, QString& out);
// Convenience for callers that want the text or empty.
QString StringByKey(const QString& key);

// Tests: empty the table, or load one from a path directly (defined in the test-support library).
void ClearStringTableForTest();
int LoadStringTableFromFileForTest(const QString& path);
