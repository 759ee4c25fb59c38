#pragma once
// The communication settings page's items, and the rules that decide which of its rows the
// device's line offers: the dialling radios by the device's dial mode, the TEL/FAX rows only on
// Japanese lines.
#include <vector>

#include "model/fax_line_page_texts.h"
#include "pages/binding/page_binding.h"

// The only fax country whose lines have the TEL/FAX mode, its ring-back time and the answering
// machine.
inline constexpr int kTelFaxModeCountry = 19;
// The PBX prefix edit: how many characters can be typed.
inline constexpr int kPbxPrefixChars = 4;

// The page's items in the order the page stores them.
const qnk::BindingTable& CommunicateSetBindings();

// A control's show and enable state as a rule of the page sets it.
struct CommControlState {
    int ctrlId;
    bool shown;
    bool enabled;
    bool operator==(const CommControlState&) const = default;
};
// The four dialling radios under a dial mode: 1 offers tone and both pulse rates, 2 and 3 tone and
// one pulse choice, any other shows the rates but lets nothing be chosen.
std::vector<CommControlState> DialModeControlStates(int dialMode);
// The TEL/FAX mode, ring-back time and answering-machine rows under a fax country.
std::vector<CommControlState> TelFaxRowStates(int faxCountry);
