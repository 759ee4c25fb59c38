#include "core/registry.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "platform/user_settings_file.h"

namespace {

// The longest key path the registry takes.
constexpr qsizetype kMaxKeyPathLength = 259;

// A text value as the registry hands it back: up to its first zero character.
QString UpToFirstZero(const QString& text)
{
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    return zero < 0 ? text : text.left(zero);
}

// The stored bytes read as UTF-16 into a zero-filled buffer: an odd last byte is the low half of
// a character whose high half is 0, and the text ends at the first zero character.
QString Utf16BytesToText(const QByteArray& bytes)
{
    QString text;
    text.reserve((bytes.size() + 1) / 2);
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        const char16_t unit = static_cast<char16_t>(lo | (hi << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

QByteArray TextToUtf16Bytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    bytes.append('\0');
    bytes.append('\0');
    return bytes;
}

// Any stored value as text; false for a value that has no text form.
bool ValueToText(const QVariant& value, QString& out)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        out = Utf16BytesToText(value.toByteArray());
        return true;
    case QMetaType::QString:
        out = UpToFirstZero(value.toString());
        return true;
    case QMetaType::QStringList:
        // An unquoted text with commas, edited in by hand, comes back as a list.
        out = UpToFirstZero(value.toStringList().join(QLatin1Char(',')));
        return true;
    default:
        break;
    }
    QVariant copy = value;
    if (!copy.isValid() || !copy.canConvert<QString>() || !copy.convert(QMetaType(QMetaType::QString)))
        return false;
    out = UpToFirstZero(copy.toString());
    return true;
}

}  // namespace

CMyRegistory::CMyRegistory() = default;

CMyRegistory::~CMyRegistory()
{
    Close();
}

void CMyRegistory::SetKey(RegistryRoot root, const QString& keyPath)
{
    m_root = root;
    m_keyPath = keyPath.size() > kMaxKeyPathLength ? QString() : keyPath;
}

int CMyRegistory::Open(RegistryRoot root, const QString& keyPath, RegistryAccess access)
{
    Close();
    m_lastOpenUnreadable = false;
    if (root != RegistryRoot::CurrentUser || keyPath.size() > kMaxKeyPathLength)
        return 1;
    const qnk::SettingsFileResult result =
        qnk::OpenSettingsFile(keyPath, m_openKey, access == RegistryAccess::Write);
    // A key that could not be made holds nothing; one whose file is there and refused may hold
    // anything, a password included.
    m_lastOpenUnreadable = result == qnk::SettingsFileResult::NotAFile || result == qnk::SettingsFileResult::Unreadable
        || result == qnk::SettingsFileResult::Corrupt;
    if (result != qnk::SettingsFileResult::Ok) {
        m_openKey.reset();
        return 1;
    }
    return 0;
}

void CMyRegistory::Close()
{
    m_openKey.reset();
}

int CMyRegistory::WriteString(const QString& text, const QString& valueName, RegistryValueType type)
{
    if (Open(m_root, m_keyPath, RegistryAccess::Write) != 0)
        return 1;
    const QVariant value = type == RegistryValueType::Binary ? QVariant(TextToUtf16Bytes(text)) : QVariant(text);
    const qnk::SettingsFileResult result = qnk::WriteSettingsValue(*m_openKey, valueName, value);
    Close();
    return result == qnk::SettingsFileResult::Ok ? 0 : 1;
}

int CMyRegistory::ReadString(const QString& valueName, QString& out, const QString& defaultText,
                             RegistryValueType type)
{
    (void)type;  // the value is read whatever type it was stored with
    return ReadStoredString(valueName, out, defaultText) == RegistryRead::Value ? 0 : 1;
}

RegistryRead CMyRegistory::ReadStoredString(const QString& valueName, QString& out, const QString& defaultText)
{
    out = defaultText;
    if (Open(m_root, m_keyPath, RegistryAccess::Read) != 0)
        return m_lastOpenUnreadable ? RegistryRead::Unreadable : RegistryRead::Missing;
    RegistryRead read = RegistryRead::Missing;
    if (!valueName.isEmpty() && m_openKey->contains(valueName)) {
        QString text;
        read = QueryValue(valueName, text) == 0 ? RegistryRead::Value : RegistryRead::Unreadable;
        if (read == RegistryRead::Value)
            out = text;
    }
    Close();
    return read;
}

bool CMyRegistory::KeyUnreadable()
{
    const bool opened = Open(m_root, m_keyPath, RegistryAccess::Read) == 0;
    Close();
    return !opened && m_lastOpenUnreadable;
}

int CMyRegistory::QueryValue(const QString& valueName, QString& out)
{
    if (!m_openKey || valueName.isEmpty() || !m_openKey->contains(valueName))
        return 1;
    QString text;
    if (!ValueToText(m_openKey->value(valueName), text))
        return 1;
    out = text;
    return 0;
}
