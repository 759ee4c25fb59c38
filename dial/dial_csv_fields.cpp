// Field texts of the dial CSV file, shared by the named and the generic layout.
#include "dial/dial_csv_fields.h"

#include <QStringDecoder>

#include "core/app.h"
#include "dial/zero_filled.h"

namespace {

// The generic layout's field quote; IsWritableCsvText refuses any generic text holding it, so a
// quoted field can only end at the quote the writer put there.
constexpr QChar kGenericQuote = QChar(0x0007);

QString SpeedText(int speed)
{
    // Speed codes 1 to 3 each have a text; any other code, 0 included, gives an empty speed field.
    switch (speed) {
    case 1:
        return QStringLiteral("9.6K");
    case 2:
        return QStringLiteral("14.4K");
    case 3:
        return QStringLiteral("33.6K");
    default:
        return QString();
    }
}

QString OnOff(int value, const CsvLayout& layout)
{
    // Any nonzero value counts as on: 5 writes "1" in the named layout and "on" in the generic
    // one.
    if (layout.named)
        return value != 0 ? QStringLiteral("1") : QStringLiteral("0");
    return value != 0 ? QStringLiteral("on") : QStringLiteral("off");
}

bool IsWellFormedUtf16(const QString& text)
{
    // A high surrogate must be followed at once by a low one, and a low one must never stand
    // alone: "a" followed by a lone U+D800 fails at its last character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

bool EndsOrBreaksLine(const QString& text)
{
    for (const QChar c : text) {
        // CR and LF would end the line early, and NUL would cut the text, so a text holding any of
        // them cannot be carried on one line.
        if (c == QChar('\n') || c == QChar('\r') || c == QChar(0))
            return true;
    }
    return false;
}

}  // namespace

CsvLayout CsvLayoutForMask(std::uint32_t variantMask)
{
    CsvLayout layout;
    layout.named = (variantMask & VARIANT_NAMED_MASK) != 0;
    // Only these three exact masks choose "Mail", so a mask with two of these bits, such as 0x600,
    // still types e-mail speed dials "E-mail".
    layout.mailWord = variantMask == 0x200 || variantMask == 0x400 || variantMask == 0x800;
    // Any bit of 0xc00 is enough here: 0x400 and 0x800 both set it, while 0x200 does not.
    layout.standardResolution = (variantMask & 0xc00) != 0;
    return layout;
}

QString QuoteCsvField(const QString& source, const CsvLayout& layout)
{
    // A text that would end its line, or its field, is written empty: the line and every line
    // after it stay readable, and the export names the entry that lost the text.
    const QString text = IsWritableCsvText(source, layout) ? source : QString();
    // Named: the text ab"c is written as "ab""c", which SplitCsvLine reads back as ab"c.
    if (layout.named) {
        QString doubled = text;
        doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + doubled + QLatin1Char('"');
    }
    // Generic: "a,b" is enclosed in U+0007, while "ab" is written bare.
    if (text.contains(QLatin1Char(',')))
        return kGenericQuote + text + kGenericQuote;
    return text;
}

SpeedDialFieldTexts FormatSpeedDialFields(const CSpeedDialEntry& entry, const CsvLayout& layout)
{
    SpeedDialFieldTexts texts;
    texts.name = QuoteCsvField(DialFieldText(entry.m_szName, kDialNameSize), layout);
    const QString address = DialFieldText(entry.m_szAddress, kDialAddressSize);
    // Any kind other than 0 is an e-mail entry, which returns here with its speed and batch left
    // empty.
    if (entry.m_nKind != 0) {
        texts.type = layout.mailWord ? QStringLiteral("Mail") : QStringLiteral("E-mail");
        texts.address = QuoteCsvField(address, layout);
        return texts;
    }
    texts.type = QStringLiteral("Fax");
    texts.address = QuoteCsvField(layout.named ? QStringLiteral("TEL") + address : address, layout);
    texts.speed = SpeedText(entry.m_nSpeed);
    // An hour of -1 means no batch time; the "," keeps the same two fields that a batch time
    // fills. A batch time of 9:05 is written "09:05" in the named layout and "9,5" in the generic
    // one.
    if (entry.m_nBatchHour == -1)
        texts.batch = QStringLiteral(",");
    else if (layout.named)
        texts.batch = TwoDigits(entry.m_nBatchHour) + QLatin1Char(':') + TwoDigits(entry.m_nBatchMinute);
    else
        texts.batch = QString::number(entry.m_nBatchHour) + QLatin1Char(',') + QString::number(entry.m_nBatchMinute);
    return texts;
}

ServerDestFieldTexts FormatServerDestFields(const CServerDestEntry& entry, const CsvLayout& layout)
{
    ServerDestFieldTexts texts;
    const bool smb = entry.m_nProtocol != 0;
    texts.name = QuoteCsvField(DialFieldText(entry.m_szName, kDialNameSize), layout);
    texts.protocol = smb ? QStringLiteral("SMB") : QStringLiteral("FTP");
    texts.address = QuoteCsvField(entry.m_strAddress, layout);
    texts.directory = QuoteCsvField(entry.m_strDirectory, layout);
    if (layout.named) {
        // The named layout gives an SMB destination fixed zeros here, so its line keeps the same
        // columns as an FTP line.
        texts.proxy = smb ? QStringLiteral("0") : OnOff(entry.m_bProxy, layout);
        texts.port = QString::number(smb ? 0 : entry.m_nPort);
        texts.passive = QString::number(smb ? 0 : entry.m_bPassive);
    } else {
        // The generic line of an SMB destination has neither proxy nor port, and no line has
        // the passive mode.
        if (!smb) {
            texts.proxy = OnOff(entry.m_bProxy, layout);
            texts.port = QString::number(entry.m_nPort);
        }
        texts.passive = QStringLiteral("0");
    }
    texts.notify = OnOff(entry.m_bNotify, layout);
    for (int i = 0; i < kServerDestNotifyCount; ++i)
        texts.notifyAddress[i] = QuoteCsvField(entry.m_astrNotify[i], layout);
    texts.account = QString::number(entry.m_nAccount);
    // The user and password are written only for account 1; in every other case the named layout
    // writes empty quoted fields and the generic layout leaves them empty.
    if (entry.m_nAccount == 1) {
        texts.user = QuoteCsvField(entry.m_strUser, layout);
        // The generic password is not quoted, because WriteSpd writes it as raised bytes.
        texts.password = layout.named ? QuoteCsvField(entry.m_strPassword, layout) : entry.m_strPassword;
    } else if (layout.named) {
        texts.user = QStringLiteral("\"\"");
        texts.password = QStringLiteral("\"\"");
    }
    texts.color = QString::number(entry.m_nColor);
    texts.resolution = QString::number(entry.m_nResolution);
    texts.mode = QString::number(entry.m_nMode);
    texts.format = QString::number(entry.m_nFormat);
    texts.coding = QString::number(entry.m_nCoding);
    texts.scanArea = QString::number(entry.m_nScanArea);
    return texts;
}

GroupDialFieldTexts FormatGroupDialFields(const CGroupDialEntry& entry, const CsvLayout& layout)
{
    GroupDialFieldTexts texts;
    texts.name = QuoteCsvField(DialFieldText(entry.m_szName, kDialNameSize), layout);
    QStringList members;
    const int count = entry.MemberCount();
    for (int i = 0; i < count; ++i) {
        // Named members are bare numbers; the generic layout writes 7 as "007-SP".
        if (layout.named)
            members << QString::number(entry.m_anMembers[i]);
        else
            members << ThreeDigits(entry.m_anMembers[i]) + QStringLiteral("-SP");
    }
    if (layout.named) {
        texts.type = entry.m_nKind == 0 ? QStringLiteral("Fax") : QStringLiteral("Mail");
        texts.members = members.join(QLatin1Char(','));
    } else {
        texts.type = QStringLiteral("Group");
        // Only the generic list is enclosed in U+0007, because its commas would otherwise split
        // the field; a group without members gets an empty field.
        if (count > 0)
            texts.members = kGenericQuote + members.join(QLatin1Char(',')) + kGenericQuote;
    }
    return texts;
}

QStringList SplitCsvLine(QStringView text)
{
    QStringList fields;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Fields past kCsvMaxFields are never read, so the rest of a longer line is dropped.
    while (i < n && fields.size() < kCsvMaxFields) {
        QString field;
        if (text[i] == QLatin1Char('"')) {
            bool closed = false;
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;  // the closing quote
                    closed = true;
                    break;
                }
                field += text[i++];
            }
            // A cut line: the field and what was meant to follow it are missing, so each fails
            // its check (a required field adds nothing, an optional one keeps its default).
            if (!closed)
                break;
        }
        // Characters between a closing quote and the next comma join the same field: "a"x,b reads
        // as ax and b.
        while (i < n && text[i] != QLatin1Char(','))
            field += text[i++];
        fields << field;
        // Consuming the last comma sets i to n and ends the loop, which is why a line ending in
        // "," gives no empty last field.
        if (i < n)
            ++i;  // the comma
    }
    return fields;
}

QList<QByteArray> SplitCsvFileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool hasLineFeed = end >= 0;
        if (!hasLineFeed)
            end = bytes.size();
        qsizetype length = end - start;
        // A CR is removed only when it comes right before an LF; "A\r\nB" gives A and B, and a CR
        // at the very end of the file stays in the last line.
        if (hasLineFeed && length > 0 && bytes.at(end - 1) == '\r')
            --length;
        lines.push_back(bytes.mid(start, length));
        // Two LFs in a row give an empty line between them: "\n\n" gives two empty lines.
        start = end + 1;
    }
    return lines;
}

QString Utf8ToString(QByteArrayView bytes)
{
    // A byte-order mark stays in the text: the file's first key then matches nothing.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

bool IsWritableCsvText(const QString& text, const CsvLayout& layout)
{
    if (EndsOrBreaksLine(text) || !IsWellFormedUtf16(text))
        return false;
    // The named layout quotes with double quotes, so U+0007 is a plain character there.
    return layout.named || !text.contains(kGenericQuote);
}

bool AppendCsvText(QByteArray& out, const QString& text)
{
    // Unlike IsWritableCsvText, this does not check for U+0007, because it writes whole lines
    // whose quotes are already in place.
    if (EndsOrBreaksLine(text) || !IsWellFormedUtf16(text))
        return false;
    out += text.toUtf8();
    return true;
}

QString CsvKey(const char* prefix, int number, int width)
{
    // With prefix "SPD", number 5 and width 3, the key is "SPD005".
    return QString::fromLatin1(prefix) + ZeroFilled(number, width);
}

QString CsvField(const QStringList& fields, qsizetype index)
{
    // A short line therefore reads each of its missing trailing fields as an empty text, and each
    // check treats that field as absent.
    return index < fields.size() ? fields.at(index) : QString();
}
