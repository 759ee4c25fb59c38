#pragma once
// Whether a dial file keeps what it was written from: the lists read back from the file against
// the lists it was written from, entry by entry, over the fields the layout holds. The export
// writes the file whatever it finds and names the entries that an import would lose or change,
// so that one such entry never keeps the others out of a file.
#include <QString>
#include <vector>

#include "device/dial_entries.h"
#include "dial/dial_csv_fields.h"

// An entry as the window shows it: an address-book slot (1-20), a speed dial or scan-to-server
// destination (1-250) or a group (1-20). The file's own keys are no use to the user: the named
// layout counts its address-book lines without gaps, and the two layouts key the same entry
// differently.
struct DialEntryRef {
    enum class List { SpeedDial, Group, AddressBook };
    List list;
    int number;
    bool operator==(const DialEntryRef&) const = default;
};

// The entries the window shows that the file does not bring back as they are, speed dials
// first, then groups, then slots, each in number order; empty when every one survives. shown
// is what the writer wrote from; readBack is the import of the file, its favourites consolidated
// but not renumbered (a named-layout favourite then holds the number of its address-book line).
//
// A slot whose target the file does not hold is named: the named layout writes no line for it
// and the generic one an empty slot. A slot that only moves up to close such a gap on import is
// not: it keeps its place in the order, as the window's own deletes move slots up.
//
// A difference that the import makes by a rule the editors apply as well is no loss: an SMB
// address or directory upper-cased by the named variants' import, which their editor stores
// upper-cased too, and a group's members sorted, as every membership change stores them.
std::vector<DialEntryRef> EntriesNotKept(const DialLists& shown, const DialLists& readBack, const CsvLayout& layout);

// The entry by the words and the number the window shows: "Speed Dial 005", "Group Dial 02",
// "Address Book 08".
QString DialEntryWindowName(const DialEntryRef& entry);
// The entries' window names joined for the export's notice.
QString DialEntryWindowNames(const std::vector<DialEntryRef>& entries);
