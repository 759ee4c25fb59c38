#include "platform/user_settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <mutex>

#include "platform/file_writer.h"
#include "platform/private_folder.h"
#include "platform/qt_ini_text.h"
#include "platform/regular_file_read.h"

namespace qnk {

namespace {

// Far above anything this program writes; a bigger file is not one of ours.
constexpr qint64 kMaxSettingsFileSize = 1 << 20;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString SafeName(const QString& name)
{
    QString out = name;
    out.replace(QLatin1Char('/'), QLatin1Char('_'));  // a key name is one level, never a path
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// What QSettings reads on one line depends on more than the line's first character: a backslash
// takes the next character along (a final one joins the next line), quotes hide '=' and ';' and
// also join lines, and a ';' after the start cuts the line. Only lines that Qt reads exactly as
// they stand are taken: no joined lines, no comment after a value.
struct IniLine {
    bool ok = false;
    qsizetype equals = -1;  // the '=' Qt splits the line at
};

IniLine ScanIniLine(const QByteArray& line)
{
    IniLine out;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            if (i + 1 == line.size())
                return out;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '=' && !quoted && out.equals < 0) {
            out.equals = i;
        } else if (c == ';' && !quoted) {
            return out;
        }
    }
    out.ok = !quoted;
    return out;
}

// The number of values the text holds when every line is one Qt reads as it stands; nullopt for
// anything else. Lines end with LF or CR LF: a CR anywhere else ends a line for Qt but not for
// an editor, so the two would see different files.
std::optional<qsizetype> CountIniValues(const QByteArray& content)
{
    if (content.size() > kMaxSettingsFileSize)
        return std::nullopt;
    QByteArray text = content;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(text);  // the decoder works only when its result is taken
    if (utf8.hasError())
        return std::nullopt;
    qsizetype values = 0;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 && c != '\t')
                return std::nullopt;
        }
        qsizetype start = 0;
        while (start < line.size() && IsBlank(line[start]))
            ++start;
        line.remove(0, start);
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        const IniLine scanned = ScanIniLine(line);
        if (!scanned.ok)
            return std::nullopt;
        if (line.startsWith('[')) {
            // Qt ignores what follows the bracket; a file with something there is not one it wrote.
            const qsizetype close = line.indexOf(']');
            if (close < 0)
                return std::nullopt;
            for (qsizetype i = close + 1; i < line.size(); ++i) {
                if (!IsBlank(line[i]))
                    return std::nullopt;
            }
            continue;
        }
        if (scanned.equals <= 0 || line.left(scanned.equals).trimmed().isEmpty())
            return std::nullopt;
        ++values;
    }
    return values;
}

// The scratch copies, in a private folder, are written plainly; the settings file itself only by
// the program's writer.
bool WriteScratchFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, kOwnerOnly))
        return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

using SettingsValues = QMap<QString, QVariant>;

// The name Qt looks a key up by: its own tidying of the slashes (none at either end, never two
// together), as it does for every name it is given.
QString LookupName(QSettings& settings, const QString& key)
{
    settings.beginGroup(key);
    QString name = settings.group();
    settings.endGroup();
    return name;
}

// Every value Qt reads from path; false when Qt reports the file, or lists a name it would look
// up as another (Qt keeps the names of a file as they are spelt there, so "/A" in a section
// holds a value no look-up reaches, or one that shares its name with "A"). A fresh path each
// time: Qt caches what it read per file name.
bool ReadValuesWithQt(const QString& path, SettingsValues& out)
{
    out.clear();
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    for (const QString& key : settings.allKeys()) {
        if (LookupName(settings, key) != key)
            return false;
        out.insert(key, settings.value(key));
    }
    return true;
}

// Where the copies of a settings file in folder are tried: the session's runtime folder first,
// which is private and kept in memory (Qt syncs every file it writes to disk, and the copies
// need not last), then the file's own folder.
QStringList ScratchFoldersFor(const QString& folder)
{
    return {PrivateRuntimeFolder(), folder};
}

// Qt's own reading and rewriting of content in a scratch folder: the values Qt reads must be all
// the values the text holds (none dropped as a duplicate or an empty name), and the file Qt
// writes back must hold the same values again in lines taken by CountIniValues.
bool SurvivesRewriteByQt(const QByteArray& content, qsizetype valueCount, const QStringList& scratchFolders)
{
    const std::unique_ptr<QTemporaryDir> made = MakeScratchFolder(scratchFolders, QLatin1String(".settings-check"));
    if (!made)
        return false;
    const QTemporaryDir& scratch = *made;
    const QString first = scratch.filePath(QStringLiteral("read.ini"));
    SettingsValues before;
    if (!WriteScratchFile(first, content) || !ReadValuesWithQt(first, before) || before.size() != valueCount)
        return false;
    // One more value set, as every write of the program does: Qt then reads the file again and
    // writes every value back.
    const QString probe = QStringLiteral("SettingsCheck/Probe");
    const QString rewritten = scratch.filePath(QStringLiteral("rewrite.ini"));  // not yet read by Qt
    if (!WriteScratchFile(rewritten, content))
        return false;
    {
        QSettings rewrite(rewritten, QSettings::IniFormat);
        rewrite.setValue(probe, QStringLiteral("x"));
        rewrite.sync();
        if (rewrite.status() != QSettings::NoError)
            return false;
    }
    before.insert(probe, QStringLiteral("x"));
    QByteArray written;
    if (ReadSettingsFileBytes(rewritten, written) != SettingsFileResult::Ok)
        return false;
    const std::optional<qsizetype> writtenCount = CountIniValues(written);
    if (!writtenCount || *writtenCount != before.size())
        return false;
    const QString second = scratch.filePath(QStringLiteral("reread.ini"));
    SettingsValues after;
    return WriteScratchFile(second, written) && ReadValuesWithQt(second, after) && after == before;
}

// The file is opened again for every value read or written, mostly with the same content, and
// the trip through Qt costs a scratch folder and three files each time. What Qt makes of a
// content does not change, so the last content that passed is remembered (a failure is not: it
// may be the scratch folder's fault).
class LastPassedContent {
public:
    bool Is(const QByteArray& content)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_have && content == m_content;
    }
    void Remember(const QByteArray& content)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_content = content;
        m_have = true;
    }

private:
    std::mutex m_lock;
    QByteArray m_content;
    bool m_have = false;
};

LastPassedContent& LastPassed()
{
    static LastPassedContent last;
    return last;
}

// LooksLikeIniFile with its scratch folder tried in each of the folders in turn.
bool LooksLikeIniFileIn(const QByteArray& content, const QStringList& scratchFolders)
{
    // An empty file (as every first start makes it) holds no value, and what Qt writes into one
    // is what it was given: no trip through Qt can find otherwise.
    if (content.isEmpty() || LastPassed().Is(content))
        return true;
    const std::optional<qsizetype> values = CountIniValues(content);
    if (!values || !SurvivesRewriteByQt(content, *values, scratchFolders))
        return false;
    LastPassed().Remember(content);
    return true;
}

// The write made by Qt on a copy, for a file not laid out as Qt writes one (edited by hand) or a
// value this program does not know the text of: the file itself is written only when the result
// is a file the next start can read, holding what was written. Qt's layout is then the file's.
SettingsFileResult WriteThroughQtCopy(QSettings& settings, const QString& fullName, const QVariant& value,
                                      const QByteArray& current, const QStringList& scratchFolders)
{
    const QString path = settings.fileName();
    QByteArray result;
    {
        const std::unique_ptr<QTemporaryDir> made = MakeScratchFolder(scratchFolders, QLatin1String(".settings-write"));
        if (!made)
            return SettingsFileResult::WriteFailed;
        const QTemporaryDir& scratch = *made;
        const QString trial = scratch.filePath(QStringLiteral("trial.ini"));
        if (!WriteScratchFile(trial, current))
            return SettingsFileResult::WriteFailed;
        {
            QSettings copy(trial, QSettings::IniFormat);
            copy.setValue(fullName, value);
            copy.sync();
            if (copy.status() != QSettings::NoError)
                return SettingsFileResult::WriteFailed;
        }
        if (ReadSettingsFileBytes(trial, result) != SettingsFileResult::Ok || !LooksLikeIniFileIn(result, scratchFolders))
            return SettingsFileResult::WriteFailed;
        const QString reread = scratch.filePath(QStringLiteral("reread.ini"));
        SettingsValues values;
        if (!WriteScratchFile(reread, result) || !ReadValuesWithQt(reread, values) || values.value(fullName) != value)
            return SettingsFileResult::WriteFailed;
    }
    // What Qt wrote on the copy becomes the file, through the writer (mode 0600, links followed
    // only as the kernel's rule allows); QSettings then reads it back, as its file changed.
    if (WriteWholeFile(path, result) != FileWriteStatus::Ok)
        return SettingsFileResult::WriteFailed;
    settings.sync();
    return settings.status() == QSettings::NoError ? SettingsFileResult::Ok : SettingsFileResult::WriteFailed;
}

}  // namespace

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

bool LooksLikeIniFile(const QByteArray& content, const QString& scratchFolder)
{
    return LooksLikeIniFileIn(content, {scratchFolder.isEmpty() ? QDir::tempPath() : scratchFolder});
}

SettingsFileResult ReadSettingsFileBytes(const QString& path, QByteArray& out)
{
    out.clear();
    FileReadResult file = ReadRegularFile(path, kMaxSettingsFileSize);
    switch (file.status) {
    case FileReadStatus::Ok: out = std::move(file.bytes); return SettingsFileResult::Ok;
    case FileReadStatus::NotAFile: return SettingsFileResult::NotAFile;
    case FileReadStatus::CannotOpen:
    case FileReadStatus::ReadError: return SettingsFileResult::Unreadable;
    case FileReadStatus::TooLarge: return SettingsFileResult::Corrupt;
    }
    return SettingsFileResult::Unreadable;
}

SettingsFileResult OpenSettingsFile(const QString& keyPath, std::unique_ptr<QSettings>& out,
                                    bool forWriting)
{
    out.reset();
    const std::optional<SettingsLocation> loc = SettingsLocationFromKeyPath(keyPath);
    if (!loc)
        return SettingsFileResult::InvalidKeyPath;
    const QString path = SettingsFilePath(*loc);
    const QFileInfo info(path);
    if (!QFileInfo::exists(info.absolutePath()) && !QDir().mkpath(info.absolutePath()))
        return SettingsFileResult::CannotCreate;

    // The file read is the one the writer would write: links on the way are followed only as it
    // follows them, and a link to nothing is not followed to make a file wherever it points.
    switch (ResolveFileWriteTarget(path).status) {
    case FileWriteStatus::Ok: break;
    case FileWriteStatus::UntrustedLink:
    case FileWriteStatus::DanglingLink:
    case FileWriteStatus::NotAFile:
    case FileWriteStatus::TooManyLinks: return SettingsFileResult::NotAFile;
    case FileWriteStatus::NameNotInEncoding:
    case FileWriteStatus::CannotWrite: return SettingsFileResult::CannotCreate;
    }
    if (CreateFileIfMissing(path) != FileWriteStatus::Ok)
        return SettingsFileResult::CannotCreate;

    if (forWriting && !QFileInfo(path).isWritable())
        return SettingsFileResult::WriteFailed;
    QByteArray content;
    const SettingsFileResult read = ReadSettingsFileBytes(path, content);
    if (read != SettingsFileResult::Ok)
        return read;
    if (!LooksLikeIniFileIn(content, ScratchFoldersFor(QFileInfo(path).absolutePath())))
        return SettingsFileResult::Corrupt;

    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    switch (settings->status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError: return SettingsFileResult::Unreadable;
    case QSettings::FormatError: return SettingsFileResult::Corrupt;
    }
    if (!loc->group.isEmpty())
        settings->beginGroup(loc->group);
    out = std::move(settings);
    return SettingsFileResult::Ok;
}

SettingsFileResult WriteSettingsValue(QSettings& settings, const QString& name, const QVariant& value)
{
    if (name.isEmpty())
        return SettingsFileResult::WriteFailed;
    const QString path = settings.fileName();
    const QStringList scratchFolders = ScratchFoldersFor(QFileInfo(path).absolutePath());
    const QString fullName = settings.group().isEmpty() ? name : settings.group() + QLatin1Char('/') + name;

    QByteArray current;
    if (ReadSettingsFileBytes(path, current) != SettingsFileResult::Ok)
        return SettingsFileResult::WriteFailed;
    // A file as Qt writes it gets the text Qt would write for the change, made here and checked in
    // memory: the file is written once, never through Qt. The file checked when it was opened
    // passes unchanged; a line Qt reads as it stands, in the place Qt puts it, keeps it passing.
    const std::optional<QByteArray> made = QtIniTextWithValue(current, fullName, value);
    if (!made || !LooksLikeIniFileIn(current, scratchFolders))
        return WriteThroughQtCopy(settings, fullName, value, current, scratchFolders);
    const std::optional<qsizetype> before = CountIniValues(current);
    const std::optional<qsizetype> after = CountIniValues(*made);
    if (!before || !after || *after < *before || *after > *before + 1)
        return SettingsFileResult::WriteFailed;  // too large, or a line Qt would read otherwise
    if (WriteWholeFile(path, *made) != FileWriteStatus::Ok)
        return SettingsFileResult::WriteFailed;
    // Qt reads the file again, as it changed: what it reads is what was written, or the file it
    // replaced comes back.
    settings.sync();
    if (settings.status() != QSettings::NoError || settings.value(name) != value) {
        WriteWholeFile(path, current);
        settings.sync();
        return SettingsFileResult::WriteFailed;
    }
    LastPassed().Remember(*made);
    return SettingsFileResult::Ok;
}

}  // namespace qnk
