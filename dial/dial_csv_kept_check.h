#pragma once
// Whether a dial file keeps what it was written from: the lists read back from the file against
// the lists it was written from, entry by entry, over the fields the layout holds. The export
// writes the file whatever it finds and names the entries that an import would lose or change,
// so that one such entry never keeps the others out of a file.
#include <QString>
#include <QStringList>

#include "device/dial_entries.h"
#include "dial/dial_csv_fields.h"

// The keys of the written entries that readBack does not hold unchanged ("SD005", "SPD221",
// "GRP02", "DHD07" ...), in file order; empty when every one survives. written is what the
// writer wrote from (the first entry of each number, groups with members, favourites whose
// target exists); readBack is the import of the file, its favourites consolidated but not
// renumbered (a named-layout favourite then holds the number of its address-book line).
//
// A difference that the import makes by a rule the editors apply as well is no loss: an SMB
// address or directory upper-cased by the named variants' import, which their editor stores
// upper-cased too, and a group's members sorted, as every membership change stores them.
QStringList EntriesNotKept(const DialLists& written, const DialLists& readBack, const CsvLayout& layout);
