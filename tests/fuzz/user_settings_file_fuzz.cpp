// The settings-file check over arbitrary bytes. Whatever it takes, Qt reads; the file Qt writes
// back when one more value is set is taken again and reads back as the same values plus the new
// one. So a file the program accepted never turns, by the program's own write, into one it
// refuses or reads differently.
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/qt_ini_text.h"
#include "platform/user_settings_file.h"

namespace {

using Values = QMap<QString, QVariant>;

bool Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

Values ReadWithQt(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    Values values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static unsigned long run = 0;
    if (!dir.isValid())
        __builtin_trap();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!qnk::LooksLikeIniFile(bytes, dir.path()))
        return 0;

    // Qt caches what it read per file name, so every reading gets a name of its own.
    const QString base = dir.filePath(QString::number(++run));
    const QString read = base + QStringLiteral("-read.ini");
    const QString rewritten = base + QStringLiteral("-rewritten.ini");
    const QString reread = base + QStringLiteral("-reread.ini");
    if (!Put(read, bytes) || !Put(rewritten, bytes))
        __builtin_trap();
    Values expected = ReadWithQt(read);
    {
        QSettings settings(rewritten, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Fuzz/Added"), QStringLiteral("x"));
        settings.sync();
        if (settings.status() != QSettings::NoError)
            __builtin_trap();
    }
    expected.insert(QStringLiteral("Fuzz/Added"), QStringLiteral("x"));
    QFile written(rewritten);
    if (!written.open(QIODevice::ReadOnly))
        __builtin_trap();
    const QByteArray writtenBytes = written.readAll();
    if (!qnk::LooksLikeIniFile(writtenBytes, dir.path()))
        __builtin_trap();
    if (!Put(reread, writtenBytes) || ReadWithQt(reread) != expected)
        __builtin_trap();
    // The program's own write of the same value, where it makes the text without Qt, gives a file
    // the check takes again and Qt reads as the same values.
    const QString made = base + QStringLiteral("-made.ini");
    if (const std::optional<QByteArray> text = qnk::QtIniTextWithValue(bytes, QStringLiteral("Fuzz/Added"), QStringLiteral("x"))) {
        if (!qnk::LooksLikeIniFile(*text, dir.path()) || !Put(made, *text) || ReadWithQt(made) != expected)
            __builtin_trap();
    }
    QFile::remove(made);
    QFile::remove(read);
    QFile::remove(rewritten);
    QFile::remove(reread);
    return 0;
}
