#pragma once
// Whether a dial file keeps what it was written from: the lists read back from the file against
// the lists it was written from, entry by entry, over the fields the layout holds. The export
// refuses a file that would lose or change an entry, so that an import never does so quietly.
#include <QString>

#include "device/dial_entries.h"
#include "dial/dial_csv_fields.h"

// The key of the first written entry that readBack does not hold unchanged ("SD005", "SPD221",
// "GRP02", "DHD07" ...), or an empty text when every one survives. written is what the writer
// wrote from (the first entry of each number, groups with members, favourites whose target
// exists); readBack is the import of the file.
QString FirstEntryNotKept(const DialLists& written, const DialLists& readBack, const CsvLayout& layout);
