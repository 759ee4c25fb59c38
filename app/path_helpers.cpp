/*
 * Builds a folder path one level at a time and cuts a file name out of a path; the first accepts
 * both separators, the second only '/'.
 */
#include "app/path_helpers.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool IsSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

}  // namespace

bool CreateDirectoryPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    int start = 0;
    QString prefix;
    // A drive part such as "C:" is kept as it is and never created.
    if (path.size() >= 2 && path[1] == u':') {
        prefix = path.left(2);
        start = 2;
    }
    // Leading separators: an absolute path starts at the root.
    while (start < path.size() && IsSeparator(path[start])) {
        prefix += u'/';
        ++start;
    }
    QString current = prefix;
    QDir dir;
    bool ok = true;
    int i = start;
    while (i < path.size()) {
        int end = i;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        const QString part = path.mid(i, end - i);
        if (!part.isEmpty()) {
            // For "C:\data\x": the prefix becomes "C:/", then current becomes "C:/data", then
            // "C:/data/x".
            if (!current.isEmpty() && !IsSeparator(current.back()))
                current += u'/';
            current += part;
            if (!QFileInfo(current).isDir())
                ok = dir.mkdir(current) || QFileInfo(current).isDir();
            if (!ok)
                return false;
        }
        i = end + 1;
    }
    return QFileInfo(current.isEmpty() ? path : current).isDir();
}

QString GetFileNamePart(const QString& path)
{
    // With no '/', lastIndexOf gives -1 and the whole path is kept: "a/b.txt" gives "b.txt", while
    // "b.txt" stays as it is.
    constexpr int kMaxNameChars = 259;
    // Only '/' separates folders here: a backslash or a drive letter's colon is part of a name.
    return path.mid(path.lastIndexOf(u'/') + 1).left(kMaxNameChars);
}
