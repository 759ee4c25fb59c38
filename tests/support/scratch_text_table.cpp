/*
 * Writes the given bytes to a file in a scratch folder and loads that file as the program's text
 * table through the test seam; an invalid folder or a failed write gives -1.
 */
#include "scratch_text_table.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "core/text_table.h"

namespace qnk::test {

int LoadScratchTextTable(const QTemporaryDir& dir, const QByteArray& contents, const QString& fileName)
{
    if (!dir.isValid())
        return -1;
    const QString path = dir.filePath(fileName);
    QFile file(path);
    // Truncate clears any earlier file of the same name, and a short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        return -1;
    file.close();
    return LoadStringTableFromFileForTest(path);
}

int LoadScratchTextTable(const QTemporaryDir& dir, const QByteArray& contents)
{
    return LoadScratchTextTable(dir, contents, QStringLiteral("scratch.tbl"));
}

}  // namespace qnk::test
