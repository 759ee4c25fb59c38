#pragma once
// The fax transmission page's items, and the device option its header row needs.
#include <cstdint>

#include "model/fax_line_page_texts.h"
#include "pages/binding/page_binding.h"

// The page's items in the order the page stores them.
const qnk::BindingTable& FaxTxSetBindings();

// The device has the transmission header option: bit 0x20 of switch byte 1.
bool HasFaxHeaderOption(const std::uint8_t* switchBlock);
