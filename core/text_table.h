#pragma once
// The UI text table: every caption, label, message and scale factor, looked up by key.
#include <QString>
#include <cstdint>

class QWidget;

// Loads "<shortName>QNRSTR.tbl" (mask bit 0x800) or "<shortName>QNKSTR.tbl" from the system
// directory. 0 on success, -1 when the file is missing or malformed (after its message box).
int LoadStringTable(const QString& shortName, std::uint32_t variantMask);
// The table's file name for a model's short name and a variant mask.
QString StringTableFileName(const QString& shortName, std::uint32_t variantMask);
// TRUE and the value of the first entry with exactly this key; FALSE (after the
// "Can not get StringTable." box) when there is none, out then keeping what it held.
bool GetStringByKey(const QString& key, QString& out);
// Convenience for callers that want the text or empty.
QString StringByKey(const QString& key);
// Sets the text of control ctrlId of window (or of the window itself for id 0) from a key.
int SetTextByKey(QWidget* window, const QString& key, int ctrlId);

// Tests: empty the table, or load one from a path directly.
void ClearStringTableForTest();
int LoadStringTableFromFileForTest(const QString& path);
