#include "platform/qt_ini_text.h"

#include <vector>

namespace qnk {

namespace {

bool IsHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsPlainNameCharacter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

constexpr char kUpperHex[] = "0123456789ABCDEF";

// A name as Qt writes it in a section header or before '=': '/' as '\', letters, digits and
// "_-." as they are, every other character as %XX (up to U+00FF) or %UXXXX.
QByteArray EscapedName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    for (QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if (IsPlainNameCharacter(c)) {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kUpperHex[c >> 4];
            out += kUpperHex[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kUpperHex[(c >> shift) & 0xF];
        }
    }
    return out;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;  // Qt writes capitals only
}

// The name an escaped name stands for; nullopt when Qt would not have written it so.
std::optional<QString> UnescapedName(const QByteArray& escaped)
{
    QString name;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\\') {
            name += QLatin1Char('/');
            continue;
        }
        if (c != '%') {
            name += QLatin1Char(c);
            continue;
        }
        const bool wide = i + 1 < escaped.size() && escaped[i + 1] == 'U';
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype first = i + (wide ? 2 : 1);
        if (first + digits > escaped.size())
            return std::nullopt;
        char16_t unit = 0;
        for (qsizetype d = first; d < first + digits; ++d) {
            const int v = HexValue(escaped[d]);
            if (v < 0)
                return std::nullopt;
            unit = static_cast<char16_t>((unit << 4) | v);
        }
        name += QChar(unit);
        i = first + digits - 1;
    }
    if (EscapedName(name) != escaped)
        return std::nullopt;
    return name;
}

bool HasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// What Qt makes of a value before escaping it, for the kinds of value whose text reads back as
// the same value.
std::optional<QString> ValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        QString text = value.toString();
        if (HasLoneSurrogate(text))
            return std::nullopt;  // UTF-8 has no such character: it would read back as another
        if (text.contains(QChar(u'\0')))
            return QLatin1String("@String(") + text + QLatin1Char(')');
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    default:
        return std::nullopt;
    }
}

// A value's text as Qt writes it after '=': control characters, quotes and backslashes escaped
// (a hex digit after a numeric escape escaped too, so that it is not read as part of it), the
// rest as UTF-8 (bytes above 0x7E of a byte array as escapes), and quoted when it holds ';', ','
// or '=' or starts or ends with a space.
QByteArray EscapedValue(const QString& text)
{
    const bool asUtf8 = !text.startsWith(QLatin1String("@ByteArray(")) && !text.startsWith(QLatin1String("@Variant("));
    QByteArray out;
    out.reserve(text.size() + 2);
    bool needsQuotes = false;
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case u'\0': out += "\\0"; escapeHexDigit = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && !asUtf8)) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else if (!asUtf8 || c < 0x80) {
                out += static_cast<char>(c);
            } else {
                const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;  // pairs are whole: no lone ones
                out += text.mid(i, units).toUtf8();
                i += units - 1;
            }
        }
    }
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out.prepend('"');
        out.append('"');
    }
    return out;
}

QByteArray SectionHeader(const QString& section)
{
    if (section.isEmpty())
        return "[General]";
    if (section == QLatin1String("General"))
        return "[%General]";
    return '[' + EscapedName(section) + ']';
}

// Where each section and each value line of a text laid out as Qt writes it lies (byte offsets).
struct ValueLine {
    QString name;
    qsizetype start = 0;
    qsizetype end = 0;  // past the LF
};

struct Section {
    QString name;  // "" outside any section
    qsizetype start = 0;
    std::vector<ValueLine> values;
};

std::optional<QString> SectionName(const QByteArray& line)
{
    if (line.size() < 3 || !line.startsWith('[') || !line.endsWith(']'))
        return std::nullopt;
    const QByteArray inner = line.mid(1, line.size() - 2);
    if (inner == "General")
        return QString();
    if (inner == "%General")
        return QStringLiteral("General");
    const std::optional<QString> name = UnescapedName(inner);
    // Qt puts a name with a slash into the section of its first part, and reads one that spells
    // "general" in any case as the values outside every section.
    if (!name || name->contains(QLatin1Char('/')) || name->compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return name;
}

// The sections of text; nullopt when it is not exactly as Qt writes a file: no comment, no CR,
// no BOM, no empty section, names in order and spelt as Qt spells them, one blank line before
// every section but the first and none elsewhere, a LF after the last line.
std::optional<std::vector<Section>> ParseQtLayout(const QByteArray& text)
{
    std::vector<Section> sections;
    if (text.isEmpty())
        return sections;
    if (!text.endsWith('\n') || text.contains('\r'))
        return std::nullopt;
    bool afterBlank = false;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = text.indexOf('\n', start) + 1;
        const QByteArray line = text.mid(start, end - start - 1);
        if (line.isEmpty()) {
            if (afterBlank || sections.empty() || sections.back().values.empty())
                return std::nullopt;
            afterBlank = true;
        } else if (line.startsWith('[')) {
            const std::optional<QString> name = SectionName(line);
            if (!name || afterBlank != !sections.empty())
                return std::nullopt;
            if (!sections.empty() && (sections.back().values.empty() || !(sections.back().name < *name)))
                return std::nullopt;
            sections.push_back({*name, start, {}});
            afterBlank = false;
        } else {
            const qsizetype equals = line.indexOf('=');
            if (sections.empty() || afterBlank || equals <= 0)
                return std::nullopt;
            const std::optional<QString> name = UnescapedName(line.left(equals));
            Section& section = sections.back();
            if (!name || (section.name.isEmpty() && name->contains(QLatin1Char('/'))))
                return std::nullopt;
            if (!section.values.empty() && !(section.values.back().name < *name))
                return std::nullopt;
            section.values.push_back({*name, start, end});
        }
        start = end;
    }
    if (afterBlank || sections.back().values.empty())
        return std::nullopt;
    return sections;
}

// The name as QSettings keeps it: no slash at either end, never two together.
QString TidiedKey(const QString& key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

}  // namespace

std::optional<QByteArray> QtIniTextWithValue(const QByteArray& text, const QString& key, const QVariant& value)
{
    const QString tidied = TidiedKey(key);
    const std::optional<QString> valueText = ValueText(value);
    if (tidied.isEmpty() || !valueText)
        return std::nullopt;
    const std::optional<std::vector<Section>> sections = ParseQtLayout(text);
    if (!sections)
        return std::nullopt;
    const qsizetype slash = tidied.indexOf(QLatin1Char('/'));
    const QString sectionName = slash < 0 ? QString() : tidied.left(slash);
    const QString name = slash < 0 ? tidied : tidied.mid(slash + 1);
    if (sectionName.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0 && sectionName != QLatin1String("General"))
        return std::nullopt;  // Qt writes it as [%General], which reads back as "General"
    const QByteArray line = EscapedName(name) + '=' + EscapedValue(*valueText) + '\n';

    QByteArray out = text;
    for (const Section& section : *sections) {
        if (sectionName < section.name) {
            // A new section before this one; the blank line before this one now follows it.
            out.insert(section.start, SectionHeader(sectionName) + '\n' + line + '\n');
            return out;
        }
        if (section.name != sectionName)
            continue;
        for (const ValueLine& existing : section.values) {
            if (existing.name == name)
                return out.replace(existing.start, existing.end - existing.start, line);
            if (name < existing.name)
                return out.insert(existing.start, line);
        }
        return out.insert(section.values.back().end, line);
    }
    if (!out.isEmpty())
        out += '\n';
    out += SectionHeader(sectionName) + '\n' + line;
    return out;
}

}  // namespace qnk
