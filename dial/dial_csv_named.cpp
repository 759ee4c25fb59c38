// The named-variant layout of the dial CSV file: a header, SD001-SD250, GRP01-GRP20 and the
// address-book lines AB01 upwards, each line ending in LF.
#include <vector>

#include "dial/dial_csv_entries.h"
#include "dial/dial_csv_file.h"
#include "platform/number_parse.h"

namespace {

// The header line the writer puts first; the import drops every line keyed "No", wherever it
// stands, so nothing after its first comma is ever read.
constexpr QLatin1String kHeader("No,Name,Type,Address,Speed");

// Name, type and address go on every speed-dial line, but speed and batch time only for kind 0.
// The import reads fields 3 and 4 only when the type text is "Fax", so the two functions must
// agree on that type text.
QString SpeedDialLine(const CSpeedDialEntry& entry, const CsvLayout& layout)
{
    const SpeedDialFieldTexts t = FormatSpeedDialFields(entry, layout);
    QString line = t.name + QLatin1Char(',') + t.type + QLatin1Char(',') + t.address;
    if (entry.m_nKind == 0)
        line += QLatin1Char(',') + t.speed + QLatin1Char(',') + t.batch;
    return line;
}

// The field order here is the index order ParseServerDestFields reads back: name 0, protocol 1,
// notify addresses from 8, account 18, scan area 26. Moving a field here needs the same change in
// those indices.
QString ServerDestLine(const CServerDestEntry& entry, const CsvLayout& layout)
{
    const ServerDestFieldTexts t = FormatServerDestFields(entry, layout);
    QStringList fields = {t.name, t.protocol, t.address, t.directory, t.proxy, t.port, t.passive, t.notify};
    for (const QString& address : t.notifyAddress)
        fields << address;
    fields << t.account << t.user << t.password << t.color << t.resolution << t.mode << t.format << t.coding
           << t.scanArea;
    return fields.join(QLatin1Char(','));
}

// The members text follows the type, because the import reads members from field 2 onwards.
QString GroupLine(const CGroupDialEntry& entry, const CsvLayout& layout)
{
    const GroupDialFieldTexts t = FormatGroupDialFields(entry, layout);
    return t.name + QLatin1Char(',') + t.type + QLatin1Char(',') + t.members;
}

// Field numbers of a line after its key: the name is field 0.
void ParseSpeedDialFields(const QString& text, int number, std::vector<CSpeedDialEntry>& list)
{
    const QStringList f = SplitCsvLine(text);
    SpeedDialImport fields;
    fields.name = CsvField(f, 0);
    fields.type = CsvField(f, 1);
    fields.address = CsvField(f, 2);
    // Only a "Fax" line carries a speed and a batch time, and "TEL" is removed from its address. A
    // batch "08:30" gives hour "08" and minute "30". A batch text without a colon still sets
    // hasBatch but leaves hour and minute empty.
    if (fields.type == QLatin1String("Fax")) {
        fields.address.remove(QStringLiteral("TEL"));
        fields.speed = CsvField(f, 3);
        const QString batch = CsvField(f, 4);
        fields.hasBatch = !batch.isEmpty();
        const qsizetype colon = batch.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            fields.batchHour = batch.left(colon);
            fields.batchMinute = batch.mid(colon + 1);
        }
    }
    AddImportedSpeedDial(number, fields, list);
}

void ParseServerDestFields(const QString& text, int number, const CsvLayout& layout,
                           std::vector<CServerDestEntry>& list)
{
    const QStringList f = SplitCsvLine(text);
    // Numeric fields go through qnk::ParseIntLenient, while name, protocol, address, directory,
    // notify addresses, user and password stay as text.
    const auto value = [&f](qsizetype index) { return qnk::ParseIntLenient(CsvField(f, index)); };
    ServerDestImport fields;
    fields.name = CsvField(f, 0);
    fields.protocol = CsvField(f, 1);
    fields.address = CsvField(f, 2);
    fields.directory = CsvField(f, 3);
    fields.proxy = value(4);
    fields.port = value(5);
    fields.passive = value(6);
    fields.notify = value(7);
    for (int i = 0; i < kServerDestNotifyCount; ++i)
        fields.notifyAddress[i] = CsvField(f, 8 + i);
    fields.account = value(18);
    fields.user = CsvField(f, 19);
    fields.password = CsvField(f, 20);
    fields.color = value(21);
    fields.resolution = value(22);
    fields.mode = value(23);
    fields.format = value(24);
    fields.coding = value(25);
    fields.scanArea = value(26);
    AddImportedServerDest(number, fields, layout, list);
}

void ParseGroupDialFields(const QString& text, int number, std::vector<CGroupDialEntry>& list)
{
    const QStringList f = SplitCsvLine(text);
    std::vector<int> members;
    // Members are read from field 2 up to the first empty field or the line's end, so a gap ends
    // the list: "G,Fax,5,,7" gives only member 5.
    for (qsizetype i = 2; i < f.size() && !f.at(i).isEmpty(); ++i)
        members.push_back(qnk::ParseIntLenient(f.at(i)));
    // The kind is 0 for a "Fax" type and 1 for any other type text, an empty one included.
    AddImportedGroupDial(number, CsvField(f, 0), CsvField(f, 1) == QLatin1String("Fax") ? 0 : 1, members, list);
}

void ParseFavoriteFields(const QString& text, int slot, std::vector<CFavoriteEntry>& list)
{
    // The target is the first field after the key: "SD012" gives kind 1 and number 12, "GRP03"
    // gives kind 0 and number 3. The match uses contains and tests SD first, and an out-of-range
    // number or a text naming neither adds no entry, so that slot stays empty.
    QString target = CsvField(SplitCsvLine(text), 0);
    CFavoriteEntry entry;
    entry.m_nSlot = slot;
    if (target.contains(QLatin1String("SD"))) {
        entry.m_nKind = 1;
        entry.m_nNumber = qnk::ParseIntLenient(target.remove(QStringLiteral("SD")));
        if (entry.m_nNumber < 1 || entry.m_nNumber > kServerDestLastNumber)
            return;
    } else if (target.contains(QLatin1String("GRP"))) {
        entry.m_nKind = 0;
        entry.m_nNumber = qnk::ParseIntLenient(target.remove(QStringLiteral("GRP")));
        if (entry.m_nNumber < 1 || entry.m_nNumber > kGroupDialCount)
            return;
    } else {
        return;  // names nothing
    }
    list.push_back(entry);
}

// A file line split at its first comma.
struct KeyedLine {
    QString key;
    QString rest;  // after the key's comma
};

enum class Section { SpeedDials, Groups, AddressBook };

}  // namespace

// Every SD and GRP key gets a line, an empty entry getting only its key and comma, because the
// import refuses any key out of order. Address-book lines are written only for slots whose target
// was written.
QnkResult CDialCsvFile::WriteSdGrpAb(QByteArray& out) const
{
    QStringList lines;
    lines << QString(kHeader);
    for (int n = 1; n <= kSpeedDialCount; ++n) {
        QString line = CsvKey("SD", n, 3) + QLatin1Char(',');
        if (const CSpeedDialEntry* entry = FindEntryByNumber(m_lists.m_vecSpeedDial, n))
            line += SpeedDialLine(*entry, m_layout);
        lines << line;
    }
    // The import expects SD keys without a gap from 1 to kServerDestLastNumber, so these two loops
    // must cover that run between them.
    for (int n = kServerDestFirstNumber; n <= kServerDestLastNumber; ++n) {
        QString line = CsvKey("SD", n, 3) + QLatin1Char(',');
        if (const CServerDestEntry* entry = FindEntryByNumber(m_lists.m_vecServerDest, n))
            line += ServerDestLine(*entry, m_layout);
        lines << line;
    }
    for (int n = 1; n <= kGroupDialCount; ++n) {
        QString line = CsvKey("GRP", n, 2) + QLatin1Char(',');
        // A group without members gets only its key, so it is not brought back.
        if (const CGroupDialEntry* entry = FindGroupWithMembers(m_lists.m_vecGroupDial, n))
            line += GroupLine(*entry, m_layout);
        lines << line;
    }
    // The address-book keys count the lines written, so they have no gaps.
    int count = 0;
    for (int slot = 1; slot <= kFavoriteSlotCount; ++slot) {
        const CFavoriteEntry* favorite = FindFavoriteInSlot(m_lists.m_vecFavorite, slot);
        if (favorite == nullptr)
            continue;
        // A favourite of kind 0 names a group and any other kind names a speed dial or server
        // destination. A slot whose target is absent gets no line and no count: with slot 2's
        // target absent, AB01 names slot 1's target and AB02 slot 3's.
        const int number = favorite->m_nNumber;
        if (favorite->m_nKind != 0) {
            if (FindEntryByNumber(m_lists.m_vecSpeedDial, number) || FindEntryByNumber(m_lists.m_vecServerDest, number))
                lines << CsvKey("AB", ++count, 2) + QLatin1Char(',') + CsvKey("SD", number, 3);
        } else if (FindGroupWithMembers(m_lists.m_vecGroupDial, number)) {
            lines << CsvKey("AB", ++count, 2) + QLatin1Char(',') + CsvKey("GRP", number, 2);
        }
    }
    // Every field text is one a line can carry, so no line is skipped; were one, the read-back
    // check would name its entry.
    for (const QString& line : lines) {
        // A line AppendCsvText does not take gets no LF either, so no empty line is left in its
        // place.
        if (AppendCsvText(out, line))
            out += '\n';
    }
    return QNK_OK;
}

QnkResult CDialCsvFile::ImportSdGrpAb(const QByteArray& bytes, DialLists& built) const
{
    std::vector<KeyedLine> lines;
    for (const QByteArray& raw : SplitCsvFileLines(bytes)) {
        const QString line = Utf8ToString(raw);
        // One line without a comma refuses the whole file.
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            return E_READ_FILE;
        KeyedLine keyed{line.left(comma), line.mid(comma + 1)};
        if (keyed.key != QLatin1String("No"))  // the header, wherever it stands
            lines.push_back(std::move(keyed));
    }

    // Keys are matched in order: SD from 1 to kServerDestLastNumber, then GRP from 1 to
    // kGroupDialCount, then AB from 1. A file may stop at any point and still be read.
    Section section = Section::SpeedDials;
    int n = 1;
    int matched = 0;
    for (const KeyedLine& line : lines) {
        const QString expected = section == Section::SpeedDials ? CsvKey("SD", n, 3)
                                 : section == Section::Groups   ? CsvKey("GRP", n, 2)
                                                                : CsvKey("AB", n, 2);
        // A key out of order is refused, an address-book key too: stopping there would report
        // success and lose every line after it. The program's own files never have one.
        if (line.key != expected)
            return E_READ_FILE;
        // This counts lines whose key matched, so a file of just "SD001," is accepted.
        ++matched;
        // A key with nothing after its comma leaves that entry out of built.
        if (!line.rest.isEmpty()) {
            // Under the SD keys, numbers up to kSpeedDialCount are speed dials and the numbers
            // above them are server destinations.
            if (section == Section::SpeedDials && n <= kSpeedDialCount)
                ParseSpeedDialFields(line.rest, n, built.m_vecSpeedDial);
            else if (section == Section::SpeedDials)
                ParseServerDestFields(line.rest, n, m_layout, built.m_vecServerDest);
            else if (section == Section::Groups)
                ParseGroupDialFields(line.rest, n, built.m_vecGroupDial);
            else if (n <= kFavoriteSlotCount)
                ParseFavoriteFields(line.rest, n, built.m_vecFavorite);
        }
        if (section == Section::SpeedDials) {
            if (++n > kServerDestLastNumber) {
                section = Section::Groups;
                n = 1;
            }
        } else if (section == Section::Groups) {
            if (++n > kGroupDialCount) {
                section = Section::AddressBook;
                n = 1;
            }
        } else {
            // An AB key past kFavoriteSlotCount is not parsed above and fails here: with 20 slots,
            // AB21 refuses the file.
            if (n > kFavoriteSlotCount)
                return E_READ_FILE;  // more address-book lines than slots
            ++n;
        }
    }
    // A file without a single speed-dial line (empty, or only a header) is not a dial file.
    return matched > 0 ? QNK_OK : E_READ_FILE;
}
