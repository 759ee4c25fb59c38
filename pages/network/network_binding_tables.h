#pragma once
// The tables of every network page and dialog, for the tests that check their setting and text
// keys.
#include <vector>

#include "pages/binding/page_binding.h"

std::vector<qnk::PageTables> NetworkBindingTables();
