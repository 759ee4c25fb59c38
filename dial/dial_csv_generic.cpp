// The generic layout of the dial CSV file: OTD01-OTD20, SPD001-SPD250 and DHD01-DHD20, every
// line ending in "," and CR LF. A text holding "," is enclosed in U+0007; a named user's
// password is written as raw bytes raised by kGenericPasswordOffset. The reader is the writer's
// inverse; the layout does not hold an FTP destination's passive mode, an anonymous account's
// user and password, nor any date.
#include <QList>
#include <vector>

#include "dial/dial_csv_entries.h"
#include "dial/dial_csv_file.h"
#include "platform/cp1252.h"
#include "platform/number_parse.h"

namespace {

constexpr char kQuoteByte = 0x07;
constexpr QLatin1String kNoEntry("NA");

// The bytes a raised password byte must not be: they would end its field or its line.
bool IsSeparatorByte(unsigned char byte)
{
    return byte == 0 || byte == kQuoteByte || byte == '\n' || byte == '\r' || byte == ',';
}

// The password's bytes, or none when one of its characters has no byte in the code page or
// would be raised to a separator: the field is then empty, and the rest of the line readable.
QByteArray EncodePassword(const QString& password)
{
    QByteArray bytes;
    for (const char32_t character : password.toUcs4()) {
        unsigned char byte = 0;
        if (!qnk::UnicodeToWindows1252(character, byte))
            return QByteArray();
        const auto raised = static_cast<unsigned char>(byte + kGenericPasswordOffset);
        if (IsSeparatorByte(raised))
            return QByteArray();
        bytes += static_cast<char>(raised);
    }
    return bytes;
}

QString DecodePassword(QByteArrayView bytes)
{
    QString password;
    for (const char byte : bytes)
        password += QChar(qnk::Windows1252ToUnicode(static_cast<unsigned char>(byte - kGenericPasswordOffset)));
    return password;
}

// One line's text ending in "," and CR LF.
bool AppendLine(QByteArray& out, const QString& line)
{
    if (!AppendCsvText(out, line))
        return false;
    out += ",\r\n";
    return true;
}

// The fields of a line after its key: a field that begins with U+0007 runs to the next one,
// commas included. A line ending in "," gives no empty last field.
QList<QByteArray> SplitGenericFields(QByteArrayView text)
{
    QList<QByteArray> fields;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        QByteArray field;
        if (text[i] == kQuoteByte) {
            ++i;
            while (i < n && text[i] != kQuoteByte)
                field += text[i++];
            if (i < n)
                ++i;  // the closing quote
        }
        while (i < n && text[i] != ',')
            field += text[i++];
        fields.push_back(field);
        if (i < n)
            ++i;
    }
    return fields;
}

QString TextField(const QList<QByteArray>& fields, qsizetype index)
{
    return index < fields.size() ? Utf8ToString(fields.at(index)) : QString();
}

int ValueField(const QList<QByteArray>& fields, qsizetype index)
{
    return qnk::ParseIntLenient(TextField(fields, index));
}

int OnOffField(const QList<QByteArray>& fields, qsizetype index)
{
    return index < fields.size() && fields.at(index) == "on" ? 1 : 0;
}

void ReadGroupLine(const QList<QByteArray>& f, int number, std::vector<CGroupDialEntry>& list)
{
    if (TextField(f, 0) != QLatin1String("Group"))
        return;
    std::vector<int> members;
    for (const QString& member : TextField(f, 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        members.push_back(qnk::ParseIntLenient(member));  // "005-SP" reads as 5
    AddImportedGroupDial(number, TextField(f, 1), kGroupKindFromMembers, members, list);
}

void ReadSpeedDialLine(const QList<QByteArray>& f, int number, std::vector<CSpeedDialEntry>& list)
{
    SpeedDialImport fields;
    fields.type = TextField(f, 0);
    fields.name = TextField(f, 1);
    fields.address = TextField(f, 2);
    if (fields.type == QLatin1String("Fax")) {
        fields.speed = TextField(f, 3);
        fields.batchHour = TextField(f, 4);
        fields.batchMinute = TextField(f, 5);
        fields.hasBatch = !fields.batchHour.isEmpty() || !fields.batchMinute.isEmpty();
    }
    AddImportedSpeedDial(number, fields, list);
}

void ReadServerDestLine(const QList<QByteArray>& f, int number, const CsvLayout& layout,
                        std::vector<CServerDestEntry>& list)
{
    ServerDestImport fields;
    fields.protocol = TextField(f, 0);
    fields.name = TextField(f, 1);
    fields.address = TextField(f, 2);
    fields.directory = TextField(f, 3);
    // An FTP line has proxy, port and passive mode after the directory, an SMB line one field.
    qsizetype next = 4;
    if (fields.protocol == QLatin1String("FTP")) {
        fields.proxy = OnOffField(f, 4);
        fields.port = ValueField(f, 5);
        next = 7;
    } else {
        next = 5;
    }
    fields.color = ValueField(f, next++);
    fields.resolution = ValueField(f, next++);
    fields.mode = ValueField(f, next++);
    fields.format = ValueField(f, next++);
    fields.coding = ValueField(f, next++);
    fields.scanArea = ValueField(f, next++);
    fields.notify = OnOffField(f, next++);
    for (QString& address : fields.notifyAddress)
        address = TextField(f, next++);
    fields.account = ValueField(f, next++);
    fields.user = TextField(f, next++);
    if (next < f.size())
        fields.password = DecodePassword(f.at(next));
    AddImportedServerDest(number, fields, layout, list);
}

void ReadFavoriteLine(const QList<QByteArray>& f, int slot, std::vector<CFavoriteEntry>& list)
{
    const QString target = TextField(f, 0);
    CFavoriteEntry entry;
    entry.m_nSlot = slot;
    entry.m_nNumber = ValueField(f, 1);
    if (target == QLatin1String("SPEED") && entry.m_nNumber >= 1 && entry.m_nNumber <= kServerDestLastNumber)
        entry.m_nKind = 1;
    else if (target == QLatin1String("GROUP") && entry.m_nNumber >= 1 && entry.m_nNumber <= kGroupDialCount)
        entry.m_nKind = 0;
    else
        return;
    list.push_back(entry);
}

// The keys of the layout in order.
QStringList GenericKeys()
{
    QStringList keys;
    for (int n = 1; n <= kGroupDialCount; ++n)
        keys << CsvKey("OTD", n, 2);
    for (int n = 1; n <= kServerDestLastNumber; ++n)
        keys << CsvKey("SPD", n, 3);
    for (int n = 1; n <= kFavoriteSlotCount; ++n)
        keys << CsvKey("DHD", n, 2);
    return keys;
}

}  // namespace

QnkResult CDialCsvFile::WriteOtd(QByteArray& out) const
{
    for (int n = 1; n <= kGroupDialCount; ++n) {
        QString line = CsvKey("OTD", n, 2) + QLatin1Char(',');
        if (const CGroupDialEntry* entry = FindGroupWithMembers(m_lists.m_vecGroupDial, n)) {
            const GroupDialFieldTexts t = FormatGroupDialFields(*entry, m_layout);
            line += t.type + QLatin1Char(',') + t.name + QLatin1Char(',') + t.members;
        } else {
            line += kNoEntry;
        }
        if (!AppendLine(out, line))
            return E_WRITE_FILE;
    }
    return QNK_OK;
}

QnkResult CDialCsvFile::WriteSpd(QByteArray& out) const
{
    const QLatin1Char comma(',');
    for (int n = 1; n <= kSpeedDialCount; ++n) {
        QString line = CsvKey("SPD", n, 3) + comma;
        if (const CSpeedDialEntry* entry = FindEntryByNumber(m_lists.m_vecSpeedDial, n)) {
            const SpeedDialFieldTexts t = FormatSpeedDialFields(*entry, m_layout);
            line += t.type + comma + t.name + comma + t.address;
            if (entry->m_nKind == 0)
                line += comma + t.speed + comma + t.batch;
        } else {
            line += kNoEntry;
        }
        if (!AppendLine(out, line))
            return E_WRITE_FILE;
    }
    for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n) {
        const CServerDestEntry* entry = FindEntryByNumber(m_lists.m_vecServerDest, n);
        if (entry == nullptr) {
            if (!AppendLine(out, CsvKey("SPD", n, 3) + comma + kNoEntry))
                return E_WRITE_FILE;
            continue;
        }
        const ServerDestFieldTexts t = FormatServerDestFields(*entry, m_layout);
        QStringList fields = {CsvKey("SPD", n, 3), t.protocol, t.name, t.address, t.directory};
        if (entry->m_nProtocol == 0)
            fields << t.proxy << t.port << t.passive;
        else
            fields << QStringLiteral("0");
        fields << t.color << t.resolution << t.mode << t.format << t.coding << t.scanArea << t.notify;
        for (const QString& address : t.notifyAddress)
            fields << address;
        fields << t.account << t.user;
        if (!AppendCsvText(out, fields.join(comma) + comma))
            return E_WRITE_FILE;  // not for want of a text: every one is carried or left empty
        if (entry->m_nAccount == 1)
            out += EncodePassword(t.password);
        out += ",\r\n";
    }
    return QNK_OK;
}

QnkResult CDialCsvFile::WriteDhd(QByteArray& out) const
{
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot) {
        QString line = CsvKey("DHD", slot, 2) + QLatin1Char(',');
        const CFavoriteEntry* favorite = FindFavoriteInSlot(m_lists.m_vecFavorite, slot);
        const int number = favorite ? favorite->m_nNumber : 0;
        if (favorite && favorite->m_nKind != 0 &&
            (FindEntryByNumber(m_lists.m_vecSpeedDial, number) || FindEntryByNumber(m_lists.m_vecServerDest, number)))
            line += QStringLiteral("SPEED,") + QString::number(number);
        else if (favorite && favorite->m_nKind == 0 && FindGroupWithMembers(m_lists.m_vecGroupDial, number))
            line += QStringLiteral("GROUP,") + QString::number(number);
        else
            line += kNoEntry;
        if (!AppendLine(out, line))
            return E_WRITE_FILE;
    }
    return QNK_OK;
}

QnkResult CDialCsvFile::ImportOtdSpdDhd(const QByteArray& bytes, DialLists& built) const
{
    const QList<QByteArray> lines = SplitCsvFileLines(bytes);
    static const QStringList keys = GenericKeys();
    if (lines.size() < keys.size())
        return E_READ_FILE;  // ends before DHD20
    // Every key in order first; lines after DHD20 are not part of the file.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const qsizetype comma = lines.at(i).indexOf(',');
        if (comma < 0 || Utf8ToString(QByteArrayView(lines.at(i)).first(comma)) != keys.at(i))
            return E_READ_FILE;
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QList<QByteArray> fields = SplitGenericFields(QByteArrayView(line).sliced(line.indexOf(',') + 1));
        if (i < kGroupDialCount) {
            ReadGroupLine(fields, static_cast<int>(i) + 1, built.m_vecGroupDial);
            continue;
        }
        const int number = static_cast<int>(i) - kGroupDialCount + 1;
        if (number <= kSpeedDialCount)
            ReadSpeedDialLine(fields, number, built.m_vecSpeedDial);
        else if (number <= kServerDestLastNumber)
            ReadServerDestLine(fields, number, m_layout, built.m_vecServerDest);
        else
            ReadFavoriteLine(fields, number - kServerDestLastNumber, built.m_vecFavorite);
    }
    return QNK_OK;
}
