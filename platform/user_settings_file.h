#pragma once
// The per-user settings file that stands in for a key under the current user's registry hive:
// "Software\Org\App[\Sub...]" is the INI file <config>/Org/App.ini (where QSettings keeps
// QSettings(IniFormat, UserScope, "Org", "App")), the deeper names a group inside it.
// Every open checks the file first, so a damaged file is refused instead of being read as
// something else or overwritten.
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QSettings;

namespace qnk {

struct SettingsLocation {
    QString organization;
    QString application;  // may be empty: the file is then <config>/Org.ini
    QString group;        // "" or "Sub/Deeper"
};

// The location of a Windows-style key path; nullopt for an empty path, an empty, "." or ".."
// name, or a path that names nothing below "Software".
std::optional<SettingsLocation> SettingsLocationFromKeyPath(const QString& keyPath);

// The INI file of a location under the user's configuration directory (XDG_CONFIG_HOME).
QString SettingsFilePath(const SettingsLocation& location);

enum class SettingsFileResult {
    Ok,
    InvalidKeyPath,
    NotAFile,      // something other than a regular file is in the way
    Unreadable,
    Corrupt,       // not an INI file this program can read and rewrite without loss
    CannotCreate,  // the file or its directory could not be made
    WriteFailed,
};

const char* SettingsFileResultName(SettingsFileResult result);

// The file's bytes, at most one more than any settings file may hold: the one place the file is
// read. Unreadable when it cannot be opened or read.
SettingsFileResult ReadSettingsFileBytes(const QString& path, QByteArray& out);

// Opens (creating when missing, mode 0600) the settings file of a key path and returns a fresh
// QSettings positioned in the key's group. forWriting also requires the file to be writable.
// A name the file writer would not write (a link it does not follow, a folder) is NotAFile.
// On failure out is reset and nothing is written. The content is checked by LooksLikeIniFile;
// its scratch copies, and those of WriteSettingsValue, are made in the session's runtime folder
// when it is private (PrivateRuntimeFolder), else beside the file.
SettingsFileResult OpenSettingsFile(const QString& keyPath, std::unique_ptr<QSettings>& out,
                                    bool forWriting = false);

// Sets one value and writes the file through at once, through the program's file writer (mode
// 0600). When the result would not pass LooksLikeIniFile, or would not read back as the value
// written, the file is left as it was and the write fails. A file as Qt writes it (every file the
// program wrote) gets its new text made and checked in memory and is written once; any other
// file, or a value of a kind whose text only Qt knows, is written by Qt on a copy first.
SettingsFileResult WriteSettingsValue(QSettings& settings, const QString& name, const QVariant& value);

// True when the bytes are a settings file that Qt reads as they stand and writes back to a file
// that passes again with the same values: at most 1 MiB of UTF-8, lines ending in LF or CR LF,
// no other control character than tab, every line blank, a ';' comment, a [section] or
// name=value, no line that Qt would join to the next or cut at a ';', no value Qt would drop (a
// duplicate, an empty name) or could not write back the same, no name Qt would look up as
// another (a slash at either end of a name or a section, two together).
// Qt's own reading is tried in a scratch folder made inside scratchFolder (the system's
// temporary folder when empty); when none can be made the bytes are refused.
bool LooksLikeIniFile(const QByteArray& content, const QString& scratchFolder = QString());

}  // namespace qnk
