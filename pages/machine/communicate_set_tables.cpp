/*
 * Defines how the communication page's controls map to stored items and which dialling and TEL/FAX
 * controls each line shows. Dialling spans two items: the tone/pulse item loads both by checking
 * one radio, reading the pulse rate straight from the store, while the pulse-rate item loads
 * nothing and stores a rate only when a rate radio is checked.
 */
#include "pages/machine/communicate_set_tables.h"

#include "app/input_check.h"
#include "core/app.h"
#include "model/setting_store.h"
#include "pages/binding/page_controls.h"

namespace {

constexpr const char* kSection = "COMMUNICATE_SET_DLG";

// Dial modes 2 and 3 offer the single Pulse radio instead of two rates.
bool HasSinglePulseChoice(int dialMode)
{
    return dialMode == 2 || dialMode == 3;
}

// Tone, or the pulse radio the device's dial mode offers: lines with one pulse choice show it as
// "Pulse", the others as the rate that "COMM_SET_PULSE" holds.
void LoadDialling(qnk::PageControls& controls, int tonePulse)
{
    const int dialMode = theApp.m_nDialMode;
    int target = IDC_CS_TONE;
    if (tonePulse != 0) {
        // Example: a stored pulse setting under dial mode 1 with a stored rate of 1 checks the 20
        // pps radio.
        if (HasSinglePulseChoice(dialMode))
            target = IDC_CS_PULSE;
        else
            target = GetSettingInt(QString::fromLatin1(kSection), QStringLiteral("COMM_SET_PULSE")) == 0
                         ? IDC_CS_PULSE_10PPS
                         : IDC_CS_PULSE_20PPS;
    }
    // The Pulse radio joins the group only where the dial mode offers it; every other radio of the
    // group is cleared before the target is checked, so one radio of the group stays checked.
    std::vector<int> group{IDC_CS_TONE, IDC_CS_PULSE_10PPS, IDC_CS_PULSE_20PPS};
    if (HasSinglePulseChoice(dialMode))
        group.push_back(IDC_CS_PULSE);
    for (int id : group) {
        if (id != target)
            controls.SetChecked(id, false);
    }
    controls.SetChecked(target, true);
}

// The pulse rate changes only when pulse dialling is chosen with one of the two rates; "Pulse"
// alone, or tone, keeps the rate the device had.
int StoredPulseRate(const qnk::PageControls& controls, int loadedRate)
{
    if (controls.IsChecked(IDC_CS_TONE))
        return loadedRate;
    if (controls.IsChecked(IDC_CS_PULSE_10PPS))
        return 0;
    if (controls.IsChecked(IDC_CS_PULSE_20PPS))
        return 1;
    return loadedRate;
}

// The prefix counts only on a PBX line; an empty one passes.
qnk::BindCheck PbxPrefixCheck()
{
    return {[](const qnk::PageControls& controls, int ctrlId) -> QnkResult {
                if (!controls.IsChecked(IDC_CS_PBX))
                    return QNK_OK;
                return IsValidInputText(controls.Text(ctrlId), INPUT_TYPE_DIGITS) ? QNK_OK : E_INVALID_RANGE_VALUE;
            },
            0};
}

}  // namespace

const qnk::BindingTable& CommunicateSetBindings()
{
    using namespace qnk;
    static const BindingTable table{kSection, {
        // The prefix goes back whichever line type is chosen.
        TextEdit("COMM_SET_PSTN_PBX", IDC_CS_PBX_PREFIX).Checked(PbxPrefixCheck()),
        CustomItem("COMM_SET_TONE_PULSE", IDC_CS_TONE,
                   {.load = LoadDialling, .store = [](const PageControls& controls, int) {
                        // Any checked pulse radio, or none at all, stores 1.
                        return controls.IsChecked(IDC_CS_TONE) ? 0 : 1;
                    }}),
        CustomItem("COMM_SET_PULSE", IDC_CS_PULSE_10PPS,
                   {.load = [](PageControls&, int) {}, .store = StoredPulseRate}),
        Radios("COMM_SET_LINE_MONITOR",
               {{IDC_CS_LINE_MONITOR_HIGH, 0}, {IDC_CS_LINE_MONITOR_LOW, 1}, {IDC_CS_LINE_MONITOR_OFF, 2}},
               {.loadFallback = IDC_CS_LINE_MONITOR_OFF, .noneChecked = 2}),
        Radios("COMM_SET_PSTN_PBX", {{IDC_CS_PSTN, 0}, {IDC_CS_PBX, 1}},
               {.loadFallback = IDC_CS_PBX, .noneChecked = 1}),
        CheckBox("COMM_SET_TEL_FAXMODE", IDC_CS_TEL_FAX_MODE),
        CheckBox("COMM_SET_ANSWER_MACHINE", IDC_CS_ANSWER_MACHINE),
        Combo("COMM_SET_RBT_SIGNAL_TIME", IDC_CS_RBT_SIGNAL_TIME, {.rows = g_CommRbtSignalTimeChoices}),
    }};
    return table;
}

std::vector<CommControlState> DialModeControlStates(int dialMode)
{
    struct Row {
        bool toneEnabled;
        bool ratesShown;
        bool ratesEnabled;
        bool pulseShown;
    };
    // clang-format off
    const Row row = dialMode == 1             ? Row{true,  true,  true,  false}
                  : HasSinglePulseChoice(dialMode) ? Row{true,  false, false, true}
                  :                             Row{false, true,  false, false};
    // clang-format on
    return {
        {IDC_CS_TONE, true, row.toneEnabled},
        {IDC_CS_PULSE_10PPS, row.ratesShown, row.ratesEnabled},
        {IDC_CS_PULSE_20PPS, row.ratesShown, row.ratesEnabled},
        {IDC_CS_PULSE, row.pulseShown, row.pulseShown},
    };
}

std::vector<CommControlState> TelFaxRowStates(int faxCountry)
{
    // The label and the three controls are shown and enabled together, all or none.
    const bool offered = faxCountry == kTelFaxModeCountry;
    std::vector<CommControlState> states;
    for (int id : {IDC_CS_TEL_FAX_MODE, IDC_CS_RBT_SIGNAL_TIME_LABEL, IDC_CS_RBT_SIGNAL_TIME, IDC_CS_ANSWER_MACHINE})
        states.push_back({id, offered, offered});
    return states;
}
