/*
 * Maps a backslash-separated key path such as Software\Org\App\Group onto an INI file in the
 * user's generic config folder and opens it through QSettings. OpenSettingsFile parses the path
 * with SettingsLocationFromKeyPath and builds the file name with SettingsFilePath. It creates a
 * missing file for the owner alone, then reads the bytes through ReadRegularFile and checks them
 * with LooksLikeIniFile before QSettings parses them. The QSettings it returns is already inside
 * the key path's group. WriteSettingsValue then writes relative to that group and sets owner-only
 * permissions again after each sync.
 */
#include "platform/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include "platform/regular_file_read.h"

namespace qnk {

namespace {

// Far above anything this program writes; a bigger file is not one of ours.
constexpr qint64 kMaxSettingsFileSize = 1 << 20;

// Read and write for the owner alone; used both when the file is first created and after every
// write.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Turns each slash into an underscore, so one key name stays one file-name or group level; e.g.
// "a/b" becomes "a_b".
QString SafeName(const QString& name)
{
    QString out = name;
    out.replace(QLatin1Char('/'), QLatin1Char('_'));  // a key name is one level, never a path
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Strips blanks from both ends and carriage returns at the end, so CRLF lines compare like LF
// lines; e.g. "  k=v\r" gives "k=v".
QByteArray Trimmed(const QByteArray& line)
{
    qsizetype b = 0;
    qsizetype e = line.size();
    while (b < e && IsBlank(line[b]))
        ++b;
    while (e > b && (IsBlank(line[e - 1]) || line[e - 1] == '\r'))
        --e;
    return line.mid(b, e - b);
}

// Counts the backslashes at the end, and only an odd count means the last one continues the line:
// one continues, two are an escaped backslash and do not, three continue again.
bool EndsWithContinuation(const QByteArray& line)
{
    qsizetype n = 0;
    for (qsizetype i = line.size() - 1; i >= 0 && line[i] == '\\'; --i)
        ++n;
    return n % 2 == 1;
}

}  // namespace

// Rejects an empty path and any empty, "." or ".." element, so no name can climb out of the config
// folder, and drops a leading "Software" in any case. E.g. "Software\Org\App\A\B" gives
// organization Org, application App and group "A/B", while "Software" alone gives nothing.
std::optional<SettingsLocation> SettingsLocationFromKeyPath(const QString& keyPath)
{
    if (keyPath.isEmpty())
        return std::nullopt;
    QStringList names = keyPath.split(QLatin1Char('\\'));
    for (const QString& n : names) {
        if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
            return std::nullopt;
    }
    if (names.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        names.removeFirst();
    if (names.isEmpty())
        return std::nullopt;
    SettingsLocation loc;
    loc.organization = SafeName(names.takeFirst());
    if (!names.isEmpty())
        loc.application = SafeName(names.takeFirst());
    for (QString& n : names)
        n = SafeName(n);
    loc.group = names.join(QLatin1Char('/'));
    return loc;
}

// With no application the file is Org.ini directly in the config folder, else Org/App.ini in a
// folder named after the organization.
QString SettingsFilePath(const SettingsLocation& location)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (location.application.isEmpty())
        return base + QLatin1Char('/') + location.organization + QLatin1String(".ini");
    return base + QLatin1Char('/') + location.organization + QLatin1Char('/') + location.application
        + QLatin1String(".ini");
}

const char* SettingsFileResultName(SettingsFileResult result)
{
    switch (result) {
    case SettingsFileResult::Ok: return "ok";
    case SettingsFileResult::InvalidKeyPath: return "invalid key path";
    case SettingsFileResult::NotAFile: return "not a regular file";
    case SettingsFileResult::Unreadable: return "unreadable";
    case SettingsFileResult::Corrupt: return "not a readable settings file";
    case SettingsFileResult::CannotCreate: return "cannot be created";
    case SettingsFileResult::WriteFailed: return "write failed";
    }
    return "unknown";
}

// Accepts only text that decodes as UTF-8 after a leading three-byte prefix is dropped. Every line
// must be blank, a comment, a [section] header or name=value, and lines continued from the one
// before are not checked. Any control byte other than tab or CR rejects the whole file.
bool LooksLikeIniFile(const QByteArray& content)
{
    QByteArray text = content;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(text);  // the decoder works only when its result is taken
    if (utf8.hasError())
        return false;
    bool continued = false;
    for (const QByteArray& raw : text.split('\n')) {
        for (char c : raw) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 && c != '\t' && c != '\r')
                return false;
        }
        const QByteArray line = Trimmed(raw);
        // A continued line belongs to the previous value, so its form is not checked; only its own
        // ending decides whether the next line continues too.
        if (continued) {
            continued = EndsWithContinuation(line);
            continue;
        }
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return false;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // eq <= 0 rejects a line with no '=' (-1) and a line starting with it (0); the trim
        // rejects a name made only of blanks.
        if (eq <= 0 || Trimmed(line.left(eq)).isEmpty())
            return false;
        continued = EndsWithContinuation(line);
    }
    return true;
}

SettingsFileResult OpenSettingsFile(const QString& keyPath, std::unique_ptr<QSettings>& out,
                                    bool forWriting)
{
    // out is cleared first, so it holds a QSettings only when the result is Ok.
    out.reset();
    const std::optional<SettingsLocation> loc = SettingsLocationFromKeyPath(keyPath);
    if (!loc)
        return SettingsFileResult::InvalidKeyPath;
    const QString path = SettingsFilePath(*loc);
    const QFileInfo info(path);

    // QFileInfo::exists follows links, so a link to nothing looks absent and would otherwise be
    // treated as a file still to be created.
    if (info.isSymLink() && !info.exists())
        return SettingsFileResult::NotAFile;  // creating it would write wherever the link points
    if (info.exists() && !info.isFile())
        return SettingsFileResult::NotAFile;
    if (!info.exists()) {
        if (!QDir().mkpath(info.absolutePath()))
            return SettingsFileResult::CannotCreate;
        QFile create(path);
        // NewOnly fails if the file appeared since the check above; that is not an error as long
        // as the file now exists.
        if (!create.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) && !QFileInfo::exists(path))
            return SettingsFileResult::CannotCreate;
    }

    // Checked before reading, so a caller that means to write learns of a read-only file before
    // anything is parsed.
    if (forWriting && !QFileInfo(path).isWritable())
        return SettingsFileResult::WriteFailed;
    // Reading the bytes here first refuses FIFOs, devices and oversized files before QSettings
    // opens the same path itself.
    const FileReadResult file = ReadRegularFile(path, kMaxSettingsFileSize);
    switch (file.status) {
    case FileReadStatus::Ok: break;
    case FileReadStatus::NotAFile: return SettingsFileResult::NotAFile;
    case FileReadStatus::CannotOpen:
    case FileReadStatus::ReadError: return SettingsFileResult::Unreadable;
    case FileReadStatus::TooLarge: return SettingsFileResult::Corrupt;
    }
    if (!LooksLikeIniFile(file.bytes))
        return SettingsFileResult::Corrupt;

    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    switch (settings->status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError: return SettingsFileResult::Unreadable;
    case QSettings::FormatError: return SettingsFileResult::Corrupt;
    }
    // Entering the group lets callers use names relative to it; e.g. group "A/B" and name "x"
    // address key A/B/x in the file.
    if (!loc->group.isEmpty())
        settings->beginGroup(loc->group);
    out = std::move(settings);
    return SettingsFileResult::Ok;
}

SettingsFileResult WriteSettingsValue(QSettings& settings, const QString& name, const QVariant& value)
{
    if (name.isEmpty())
        return SettingsFileResult::WriteFailed;
    settings.setValue(name, value);
    // sync pushes the value to disk at once, so status() reflects this write.
    settings.sync();
    const bool written = settings.status() == QSettings::NoError;
    // QSettings replaces the file on every write; keep it private to the user whatever the umask.
    if (QFileInfo::exists(settings.fileName()))
        QFile::setPermissions(settings.fileName(), kOwnerOnly);
    return written ? SettingsFileResult::Ok : SettingsFileResult::WriteFailed;
}

}  // namespace qnk
