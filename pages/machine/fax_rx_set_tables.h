#pragma once
// The binding rows of the fax receive page and of its forwarding destination dialog, in the order
// the items are stored (their ids and text tables: model/fax_rx_texts.h).
#include "model/fax_rx_texts.h"
#include "pages/binding/page_binding.h"
#include "pages/machine/fax_rx_rules.h"

inline constexpr const char* kFaxRxSection = "FAX_RX_SET_DLG";
inline constexpr const char* kForwardLocationSection = "FORWARD_LOCATION_DLG";
inline constexpr const char* kForwardModeItem = "FAX_RX_OPE_FAX_EMAIL_MODE";
inline constexpr const char* kForwardFaxNumberItem = "FAX_RX_OPE_FAX_NUMBER";
inline constexpr const char* kForwardEmailItem = "FAX_RX_OPE_EMAIL_ADDRESS";
inline constexpr int kForwardOff = 2;

// The page: memory reception and its window (each stored as "none" while memory reception is
// off), the reception choices, trays, duplex, call transfer, footer and the two sliders.
const qnk::BindingTable& FaxRxSetBindings();
// The dialog: the kind of destination and both texts (the caller empties the other kind's text).
const qnk::BindingTable& ForwardLocationBindings();

// The fax country and the rings scale that the device's switch block gives it now.
int CurrentFaxCountry();
RingsScale CurrentRingsScale();
