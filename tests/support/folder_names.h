#pragma once
// A folder's names as the system holds them, byte for byte: Qt's own listing leaves out the
// names it cannot read as text.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <dirent.h>

namespace qnk::test {

inline QList<QByteArray> NamesIn(const QString& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        }
        ::closedir(dir);
    }
    return names;
}

}  // namespace qnk::test
