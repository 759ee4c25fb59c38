#pragma once
// Entries made from the fields of a dial CSV line, with the checks every imported text passes,
// and the consolidation that drops what does not fit together. Both layouts read through these,
// so a file of either layout gives entries an editor could have made.
#include <QString>
#include <QStringList>
#include <vector>

#include "device/dial_entries.h"
#include "dial/dial_csv_fields.h"

// The first entry of list with number, or nullptr.
template <class Entry>
const Entry* FindEntryByNumber(const std::vector<Entry>& list, int number)
{
    for (const Entry& entry : list) {
        if (entry.m_nNumber == number)
            return &entry;
    }
    return nullptr;
}

// The first group with number that has a member, or nullptr.
const CGroupDialEntry* FindGroupWithMembers(const std::vector<CGroupDialEntry>& list, int number);
// The first favourite that holds slot, or nullptr.
const CFavoriteEntry* FindFavoriteInSlot(const std::vector<CFavoriteEntry>& list, int slot);

struct SpeedDialImport {
    QString name;
    QString type;     // "Fax", "Mail" or "E-mail"; anything else adds nothing
    QString address;  // without any "TEL" prefix
    QString speed;
    bool hasBatch = false;
    QString batchHour;
    QString batchMinute;
};
// Appends the entry to list when its type and address are valid; false when nothing was added.
bool AddImportedSpeedDial(int number, const SpeedDialImport& fields, std::vector<CSpeedDialEntry>& list);

struct ServerDestImport {
    QString name;
    QString protocol;  // "FTP" or "SMB"; anything else adds nothing
    QString address;
    QString directory;
    int proxy = 0;
    int port = 0;
    int passive = 0;
    int notify = 0;
    QString notifyAddress[kServerDestNotifyCount];
    int account = 0;
    QString user;
    QString password;
    int color = 0, resolution = 0, mode = 0, format = 0, coding = 0, scanArea = 0;
};
bool AddImportedServerDest(int number, const ServerDestImport& fields, const CsvLayout& layout,
                           std::vector<CServerDestEntry>& list);

// kind 0 fax, 1 e-mail, or kGroupKindFromMembers: the kind of the first member that is a
// registered speed dial (settled by ConsolidateImport). Members outside 1-220 and repeats are
// dropped; at most 50 are kept, ascending.
inline constexpr int kGroupKindFromMembers = -1;
void AddImportedGroupDial(int number, const QString& name, int kind, const std::vector<int>& members,
                          std::vector<CGroupDialEntry>& list);

// Every speed dial, destination and group of one import takes the day it was imported on, read
// once for the whole file.
void DateImportedEntries(DialLists& built, std::uint16_t today);

// The lists as the import leaves them: each group keeps the members that are speed dials of its
// kind and goes when none is left; each favourite is kept while its target exists (renumbered
// 1, 2, 3 ... in its order when renumberFavorites is set); every list sorted by number.
void ConsolidateImport(DialLists& built, bool renumberFavorites);
