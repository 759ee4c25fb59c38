#pragma once
// Conversion of libcups destinations to the printer list; separate so that it can be tested
// with destinations built in memory, without a scheduler.
#include "platform/printers.h"

#include <cups/cups.h>

namespace qnk {

// One entry per queue: instances ("queue/instance") share their queue's driver and port and are
// left out; a missing option gives an empty string.
std::vector<LocalPrinter> LocalPrintersFromCupsDests(int numDests, const cups_dest_t* dests);

}  // namespace qnk
