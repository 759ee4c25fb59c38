// Imported dial entries: the checks each field passes and what a failing field leaves behind.
#include "dial/dial_csv_entries.h"

#include <algorithm>
#include <cstdint>

#include "app/input_check.h"
#include "dial/server_dest_account.h"
#include "model/setting_store.h"
#include "platform/number_parse.h"

namespace {

// Lengths count QString units. A text one unit too long is emptied or refused, never cut.
constexpr int kMaxNameLength = 20;
constexpr int kMaxFaxNumberLength = 50;
constexpr int kMaxAddressLength = 64;
constexpr int kMaxDirectoryLength = 128;
constexpr int kMaxAccountTextLength = 20;

// Every character has a device byte that reads back as the same character, so the text reaches
// the device and comes back unchanged.
bool IsDeviceText(const QString& text)
{
    // Room for one byte per character and one more. The length test then fails whenever a
    // character does not become exactly one byte.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(text.size()) + 1);
    const std::size_t length = StringToDeviceText(text, bytes.data(), bytes.size());
    return length == static_cast<std::size_t>(text.size()) && DeviceTextToString(bytes.data(), length) == text;
}

// Printable ASCII as the editor takes it for the input type; any other character only when the
// device holds it. No edit takes those others, so they come from the device's own lists, and a
// file the program wrote from them must read back whole.
bool IsImportedText(const QString& text, int inputType)
{
    QString ascii;
    QString other;
    // Splits the text by character. For example, "Abé" gives "Ab" for the editor's rule and "é"
    // for the device check.
    for (const QChar c : text)
        (c.unicode() >= 0x20 && c.unicode() <= 0x7E ? ascii : other) += c;
    return IsValidInputText(ascii, inputType) && IsDeviceText(other);
}

// An optional text: kept when it passes the check and fits, else empty.
QString CheckedOrEmpty(const QString& text, int inputType, int maxLength)
{
    // A failing optional field is emptied, not shortened, and the entry is still kept.
    if (text.size() <= maxLength && IsImportedText(text, inputType))
        return text;
    return QString();
}

// An SMB directory names a folder of the share with backslashes between its parts, as the device
// keeps it; its other characters follow the editor's rule.
QString CheckedDirectory(const QString& directory, bool smb)
{
    QString parts = directory;
    // The backslashes are removed only for the check; the directory is returned with them.
    if (smb)
        parts.remove(u'\\');
    if (directory.size() <= kMaxDirectoryLength && IsImportedText(parts, INPUT_TYPE_MAIL_TEXT))
        return directory;
    return QString();
}

// A name may hold any character the device holds.
QString CheckedName(const QString& name)
{
    // Names skip the editor's rule, so any device-held character is allowed in them, up to 20.
    if (name.size() <= kMaxNameLength && IsDeviceText(name))
        return name;
    return QString();
}

bool IsRequiredText(const QString& text, int inputType, int maxLength)
{
    // An empty or failing required text makes the caller refuse the whole entry.
    return !text.isEmpty() && text.size() <= maxLength && IsImportedText(text, inputType);
}

int SpeedValue(const QString& text)
{
    // Any other speed text, including an empty one, gives 0.
    if (text == QLatin1String("33.6K"))
        return 3;
    if (text == QLatin1String("14.4K"))
        return 2;
    if (text == QLatin1String("9.6K"))
        return 1;
    return 0;
}

// A batch-time part: at most two digits and within 0..maximum (empty counts 0).
bool BatchTimeValue(const QString& text, int maximum, int& value)
{
    // For example, "7" gives 7, "123" fails on length, and a minute of "60" fails on range.
    if (text.size() > 2 || !IsValidInputText(text, INPUT_TYPE_DIGITS))
        return false;
    value = qnk::ParseIntLenient(text);
    return value >= 0 && value <= maximum;
}

// Takes value when it lies in 0..maximum; otherwise the default stays.
void TakeInRange(int value, int maximum, int& field)
{
    // For example, a colour of 3 against a maximum of 1 leaves the field as it was.
    if (value >= 0 && value <= maximum)
        field = value;
}

bool HasSpeedDial(const DialLists& lists, int number, int kind)
{
    // A negative kind matches a speed dial of any kind.
    return std::any_of(lists.m_vecSpeedDial.begin(), lists.m_vecSpeedDial.end(), [&](const CSpeedDialEntry& e) {
        return e.m_nNumber == number && (kind < 0 || e.m_nKind == kind);
    });
}

int KindOfFirstRegisteredMember(const DialLists& lists, const CGroupDialEntry& group)
{
    // Members are tried in order, and only speed dials count. The first member that has one gives
    // the kind; if no member has one, the kind is 0.
    for (int i = 0; i < group.MemberCount(); ++i) {
        for (const CSpeedDialEntry& e : lists.m_vecSpeedDial) {
            if (e.m_nNumber == group.m_anMembers[i])
                return e.m_nKind;
        }
    }
    return 0;
}

}  // namespace

// A group with no members counts as absent.
const CGroupDialEntry* FindGroupWithMembers(const std::vector<CGroupDialEntry>& list, int number)
{
    for (const CGroupDialEntry& entry : list) {
        if (entry.m_nNumber == number && entry.MemberCount() > 0)
            return &entry;
    }
    return nullptr;
}

const CFavoriteEntry* FindFavoriteInSlot(const std::vector<CFavoriteEntry>& list, int slot)
{
    for (const CFavoriteEntry& entry : list) {
        if (entry.m_nSlot == slot)
            return &entry;
    }
    return nullptr;
}

// Returns false, and adds nothing, for an unknown type or a failing address. A failing name only
// blanks the name.
bool AddImportedSpeedDial(int number, const SpeedDialImport& fields, std::vector<CSpeedDialEntry>& list)
{
    CSpeedDialEntry entry;
    entry.m_nNumber = number;
    if (fields.type == QLatin1String("Fax")) {
        if (!IsRequiredText(fields.address, INPUT_TYPE_DIAL_NUMBER, kMaxFaxNumberLength))
            return false;
        entry.m_nKind = 0;
        entry.m_nSpeed = SpeedValue(fields.speed);
        int hour = 0;
        int minute = 0;
        // Both batch parts must pass, or neither is taken and the entry keeps its default batch
        // time.
        if (fields.hasBatch && BatchTimeValue(fields.batchHour, 23, hour) &&
            BatchTimeValue(fields.batchMinute, 59, minute)) {
            entry.m_nBatchHour = hour;
            entry.m_nBatchMinute = minute;
        }
    } else if (fields.type == QLatin1String("Mail") || fields.type == QLatin1String("E-mail")) {
        // Both words: which one a file holds depends on the variant that wrote it.
        if (!IsRequiredText(fields.address, INPUT_TYPE_MAIL_TEXT, kMaxAddressLength))
            return false;
        entry.m_nKind = 1;
    } else {
        return false;
    }
    SetDialFieldText(entry.m_szName, kDialNameSize, CheckedName(fields.name));
    SetDialFieldText(entry.m_szAddress, kDialAddressSize, fields.address);
    list.push_back(entry);
    return true;
}

// The defaults below stand wherever a field is absent or out of range. An unknown protocol or a
// failing address refuses the entry.
bool AddImportedServerDest(int number, const ServerDestImport& fields, const CsvLayout& layout,
                           std::vector<CServerDestEntry>& list)
{
    CServerDestEntry entry;
    entry.m_nNumber = number;
    if (fields.protocol == QLatin1String("FTP"))
        entry.m_nProtocol = 0;
    else if (fields.protocol == QLatin1String("SMB"))
        entry.m_nProtocol = 1;
    else
        return false;
    const bool smb = entry.m_nProtocol == 1;
    entry.m_nPort = 21;
    entry.m_nColor = 0;
    entry.m_nResolution = 1;
    entry.m_nMode = 2;
    entry.m_nFormat = 1;
    entry.m_nCoding = 0;
    entry.m_nScanArea = 4;

    // The named variants' editor keeps SMB addresses and directories in capitals.
    const bool upper = smb && layout.named;
    // Capitals are applied before the check, so the check sees the form that is stored.
    const QString address = upper ? UpperAsciiLetters(fields.address) : fields.address;
    if (!IsRequiredText(address, smb ? INPUT_TYPE_PRINTABLE : INPUT_TYPE_FTP_ADDRESS, kMaxAddressLength))
        return false;
    entry.m_strAddress = address;
    entry.m_strDirectory = CheckedDirectory(upper ? UpperAsciiLetters(fields.directory) : fields.directory, smb);
    // Proxy, port and passive come only from FTP rows; an SMB entry keeps port 21.
    if (!smb) {
        entry.m_bProxy = fields.proxy != 0 ? 1 : 0;
        // A port outside 1..65535 leaves 21.
        if (fields.port >= 1 && fields.port <= 65535)
            entry.m_nPort = fields.port;
        entry.m_bPassive = fields.passive != 0 ? 1 : 0;
    }
    entry.m_bNotify = fields.notify != 0 ? 1 : 0;
    for (int i = 0; i < kServerDestNotifyCount; ++i)
        entry.m_astrNotify[i] = CheckedOrEmpty(fields.notifyAddress[i], INPUT_TYPE_MAIL_TEXT, kMaxAddressLength);
    // Only an account value of 1 takes a user and password, and each is emptied on its own if it
    // fails. Any other value gives the anonymous account.
    if (fields.account == 1) {
        entry.m_nAccount = 1;
        entry.m_strUser = CheckedOrEmpty(fields.user, INPUT_TYPE_MAIL_TEXT, kMaxAccountTextLength);
        entry.m_strPassword = CheckedOrEmpty(fields.password, INPUT_TYPE_MAIL_TEXT, kMaxAccountTextLength);
    } else {
        entry.m_nAccount = 0;
        ApplyAnonymousAccount(entry);
    }
    TakeInRange(fields.color, 1, entry.m_nColor);
    // In a layout with standardResolution, a resolution of 2 is lowered to 1; otherwise any value
    // in 0..2 is taken.
    if (fields.resolution == 2 && layout.standardResolution)
        entry.m_nResolution = 1;
    else
        TakeInRange(fields.resolution, 2, entry.m_nResolution);
    TakeInRange(fields.mode, 2, entry.m_nMode);
    TakeInRange(fields.format, 2, entry.m_nFormat);
    TakeInRange(fields.coding, 2, entry.m_nCoding);
    TakeInRange(fields.scanArea, 5, entry.m_nScanArea);
    SetDialFieldText(entry.m_szName, kDialNameSize, CheckedName(fields.name));
    list.push_back(entry);
    return true;
}

void AddImportedGroupDial(int number, const QString& name, int kind, const std::vector<int>& members,
                          std::vector<CGroupDialEntry>& list)
{
    CGroupDialEntry entry;
    entry.m_nNumber = number;
    entry.m_nKind = kind;
    std::vector<int> kept;
    // Drops members outside 1..kSpeedDialCount and repeated members, stops at kGroupMaxMembers,
    // then sorts. For example, {5, 3, 5, 0} becomes {3, 5}.
    for (int member : members) {
        if (member < 1 || member > kSpeedDialCount)
            continue;
        if (std::find(kept.begin(), kept.end(), member) != kept.end())
            continue;
        if (static_cast<int>(kept.size()) == kGroupMaxMembers)
            break;
        kept.push_back(member);
    }
    std::sort(kept.begin(), kept.end());
    std::copy(kept.begin(), kept.end(), entry.m_anMembers);
    SetDialFieldText(entry.m_szName, kDialNameSize, CheckedName(name));
    list.push_back(entry);
}

void DateImportedEntries(DialLists& built, std::uint16_t today)
{
    // Every imported entry of all three lists gets the same date.
    for (CSpeedDialEntry& entry : built.m_vecSpeedDial)
        entry.m_wDate = today;
    for (CServerDestEntry& entry : built.m_vecServerDest)
        entry.m_nDate = today;
    for (CGroupDialEntry& entry : built.m_vecGroupDial)
        entry.m_wDate = today;
}

void ConsolidateImport(DialLists& built, bool renumberFavorites)
{
    std::vector<CGroupDialEntry> groups;
    // The group is a copy, so its kind and members can be rewritten before it is kept.
    for (CGroupDialEntry group : built.m_vecGroupDial) {
        if (group.m_nKind == kGroupKindFromMembers)
            group.m_nKind = KindOfFirstRegisteredMember(built, group);
        int kept = 0;
        const int count = group.MemberCount();
        for (int i = 0; i < count; ++i) {
            // Keeps the members that have a speed dial of the group's kind and packs them to the
            // front, then zeroes the rest. For example, {3, 5, 8} with only 5 registered gives {5,
            // 0, 0…}. A group left empty is dropped.
            if (HasSpeedDial(built, group.m_anMembers[i], group.m_nKind))
                group.m_anMembers[kept++] = group.m_anMembers[i];
        }
        std::fill(group.m_anMembers + kept, group.m_anMembers + kGroupMemberSlots, 0);
        if (kept > 0)
            groups.push_back(group);
    }
    built.m_vecGroupDial = std::move(groups);

    std::vector<CFavoriteEntry> favorites;
    for (const CFavoriteEntry& favorite : built.m_vecFavorite) {
        bool exists = false;
        // A kind-1 favourite needs a speed dial of any kind or a server destination. A kind-0
        // favourite needs a group that survived the step above. Any other kind is dropped.
        if (favorite.m_nKind == 1) {
            exists = HasSpeedDial(built, favorite.m_nNumber, -1) ||
                     std::any_of(built.m_vecServerDest.begin(), built.m_vecServerDest.end(),
                                 [&](const CServerDestEntry& e) { return e.m_nNumber == favorite.m_nNumber; });
        } else if (favorite.m_nKind == 0) {
            exists = std::any_of(built.m_vecGroupDial.begin(), built.m_vecGroupDial.end(),
                                 [&](const CGroupDialEntry& e) { return e.m_nNumber == favorite.m_nNumber; });
        }
        if (!exists)
            continue;
        CFavoriteEntry kept = favorite;
        // Renumbering gives slots 1..n in list order, so kept favourites in slots 2 and 5 become 1
        // and 2.
        if (renumberFavorites)
            kept.m_nSlot = static_cast<int>(favorites.size()) + 1;
        favorites.push_back(kept);
    }
    built.m_vecFavorite = std::move(favorites);
    SortDialLists(built);
}
