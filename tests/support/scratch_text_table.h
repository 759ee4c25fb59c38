#pragma once
// A text table made up for one test: written into a scratch folder and loaded as the program's
// table, so a test sees only the texts it names.
class QByteArray;
class QString;
class QTemporaryDir;

namespace qnk::test {

// Writes contents as fileName in dir and loads it: the loader's result (0 when loaded), or -1
// when the folder or the file could not be made.
int LoadScratchTextTable(const QTemporaryDir& dir, const QByteArray& contents, const QString& fileName);
int LoadScratchTextTable(const QTemporaryDir& dir, const QByteArray& contents);

}  // namespace qnk::test
