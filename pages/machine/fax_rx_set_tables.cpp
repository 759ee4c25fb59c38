#include "pages/machine/fax_rx_set_tables.h"

#include <algorithm>

#include "app/input_check.h"
#include "core/app.h"
#include "model/fax_rx_texts.h"
#include "model/setting_store.h"
#include "pages/binding/page_controls.h"

using namespace qnk;

int CurrentFaxCountry()
{
    return GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"));
}

RingsScale CurrentRingsScale()
{
    return RingsScaleFor(CurrentFaxCountry(), theApp.m_abySwitch[kMaxRingsSwitchByte]);
}

namespace {

QString ZeroPadded(int value, int width)
{
    return QString::asprintf("%0*d", width, value);
}

bool MemoryRxOn(const PageControls& controls)
{
    return controls.IsChecked(IDC_FRO_MEMORY_RX_ON);
}

// An empty edit stores the item's "none": -1 for the password and the on-hour, 0 for the other
// times. While memory reception is off every one of them stores its "none".
int StoredTime(const PageControls& controls, int ctrlId, int none)
{
    const QString text = controls.Text(ctrlId);
    if (!MemoryRxOn(controls) || text.isEmpty())
        return none;
    return LeadingDecimalValue(text);
}

// The fields are locked while memory reception is on, so what they show after a load must pass the
// page's checks: a value of no digits (a negative one) shows as "none" for the password and the
// on-hour (no password, no window) and as "00" for the other times, the text the entry rules put
// in place of a time they refuse.
Binding PasswordRow()
{
    return CustomItem("FAX_RX_OPE_MEMORY_RX_MODD_PASS", IDC_FRO_PASSWORD,
                      {.load = [](PageControls& c, int value) {
                           c.SetText(IDC_FRO_PASSWORD, value < 0 ? QString() : ZeroPadded(value, 4));
                       },
                       .store = [](const PageControls& c, int) { return StoredTime(c, IDC_FRO_PASSWORD, -1); }});
}

// The window shows only with memory reception on and an on-hour set; the rows after the on-hour
// see it in its edit, which loads first.
Binding OnHourRow()
{
    return CustomItem("FAX_RX_OPE_MEMORY_RX_MODD_ON_H_TIME", IDC_FRO_ON_HOUR,
                      {.load = [](PageControls& c, int value) {
                           c.SetText(IDC_FRO_ON_HOUR, MemoryRxOn(c) && value >= 0 ? ZeroPadded(value, 2) : QString());
                       },
                       .store = [](const PageControls& c, int) { return StoredTime(c, IDC_FRO_ON_HOUR, -1); }});
}

Binding LaterTimeRow(const char* item, int ctrlId)
{
    return CustomItem(item, ctrlId,
                      {.load = [ctrlId](PageControls& c, int value) {
                           const bool shown = MemoryRxOn(c) && !c.Text(IDC_FRO_ON_HOUR).isEmpty();
                           c.SetText(ctrlId, shown ? ZeroPadded(std::max(value, 0), 2) : QString());
                       },
                       .store = [ctrlId](const PageControls& c, int) { return StoredTime(c, ctrlId, 0); }});
}

Binding RingsRow()
{
    return CustomItem("FAX_RX_OPE_NUM_OF_RINGS", IDC_FRO_RINGS,
                      {.load = [](PageControls& c, int value) {
                           const RingsScale scale = CurrentRingsScale();
                           c.SetSliderRange(IDC_FRO_RINGS, scale.minimum, scale.maximum);
                           c.SetSliderPos(IDC_FRO_RINGS, RingsToPosition(scale, value));
                       },
                       .store = [](const PageControls& c, int) {
                           return PositionToRings(CurrentRingsScale(), c.SliderPos(IDC_FRO_RINGS));
                       }});
}

}  // namespace

const BindingTable& FaxRxSetBindings()
{
    static const BindingTable table{kFaxRxSection, [] {
        std::vector<Binding> rows;
        rows.push_back(Radios("FAX_RX_OPE_MEMORY_RX_MODE", {{IDC_FRO_MEMORY_RX_ON, 1}, {IDC_FRO_MEMORY_RX_OFF, 0}},
                              {.loadFallback = IDC_FRO_MEMORY_RX_OFF, .noneChecked = 0}));
        rows.push_back(PasswordRow());
        rows.push_back(OnHourRow());
        rows.push_back(LaterTimeRow("FAX_RX_OPE_MEMORY_RX_MODD_ON_M_TIME", IDC_FRO_ON_MINUTE));
        rows.push_back(LaterTimeRow("FAX_RX_OPE_MEMORY_RX_MODD_OFF_H_TIME", IDC_FRO_OFF_HOUR));
        rows.push_back(LaterTimeRow("FAX_RX_OPE_MEMORY_RX_MODD_OFF_M_TIME", IDC_FRO_OFF_MINUTE));
        rows.push_back(Radios("FAX_RX_OPE_REDUCTION_RX",
                              {{IDC_FRO_REDUCTION_OFF, 1}, {IDC_FRO_REDUCTION_ON, 0}, {IDC_FRO_REDUCTION_CUT, 2}},
                              {.loadFallback = IDC_FRO_REDUCTION_OFF, .noneChecked = 1}));
        rows.push_back(Radios("FAX_RX_OPE_RX_PRINT", {{IDC_FRO_RX_PRINT_MEMORY, 1}, {IDC_FRO_RX_PRINT_PRINT, 0}},
                              {.loadFallback = IDC_FRO_RX_PRINT_MEMORY, .noneChecked = 1}));
        rows.push_back(Radios("FAX_RX_OPE_RX_MODE", {{IDC_FRO_RX_MODE_AUTO, 0}, {IDC_FRO_RX_MODE_MANUAL, 1}},
                              {.loadFallback = IDC_FRO_RX_MODE_AUTO, .noneChecked = 0}));
        rows.push_back(Radios("FAX_RX_OPE_FORWARD",
                              {{IDC_FRO_FORWARD_ON, 0}, {IDC_FRO_FORWARD_ON_PRINT, 1}, {IDC_FRO_FORWARD_OFF, kForwardOff}},
                              {.loadFallback = IDC_FRO_FORWARD_ON, .noneChecked = kForwardOff}));
        // A tray value other than 0 and 1 checks neither radio; tray 1 then stores 0, the others 1.
        rows.push_back(Radios("FAX_RX_OPE_SELECT_TRAY_TRAY1", {{IDC_FRO_TRAY1_ENABLE, 1}, {IDC_FRO_TRAY1_DISABLE, 0}},
                              {.loadFallback = 0, .noneChecked = 0}));
        rows.push_back(Radios("FAX_RX_OPE_SELECT_TRAY_TRAY2", {{IDC_FRO_TRAY2_ENABLE, 1}, {IDC_FRO_TRAY2_DISABLE, 0}},
                              {.loadFallback = 0, .noneChecked = 1}));
        rows.push_back(Radios("FAX_RX_OPE_SELECT_TRAY_TRAY3", {{IDC_FRO_TRAY3_ENABLE, 1}, {IDC_FRO_TRAY3_DISABLE, 0}},
                              {.loadFallback = 0, .noneChecked = 1}));
        rows.push_back(Radios("FAX_RX_OPE_DUPLEX_PRINT", {{IDC_FRO_DUPLEX_ENABLE, 1}, {IDC_FRO_DUPLEX_DISABLE, 0}},
                              {.loadFallback = IDC_FRO_DUPLEX_DISABLE, .noneChecked = 0}));
        rows.push_back(CheckBox("FAX_RX_OPE_CALL_TRANSFER", IDC_FRO_CALL_TRANSFER, {.load = CheckLoad::ExactlyOn}));
        rows.push_back(CheckBox("FAX_RX_OPE_FOOTER", IDC_FRO_FOOTER, {.load = CheckLoad::ExactlyOn}));
        rows.push_back(RingsRow());
        rows.push_back(Slider("FAX_RX_OPE_CALL_TRANSFER_NUM", IDC_FRO_CALL_TRANSFER_NUM, {.minimum = 0, .maximum = 9}));
        return rows;
    }()};
    return table;
}

const BindingTable& ForwardLocationBindings()
{
    static const BindingTable table{kForwardLocationSection, [] {
        std::vector<Binding> rows;
        rows.push_back(Radios(kForwardModeItem, {{IDC_FA_FAX, 0}, {IDC_FA_EMAIL, 1}},
                              {.loadFallback = IDC_FA_EMAIL, .noneChecked = 1}));
        rows.push_back(TextEdit(kForwardFaxNumberItem, IDC_FA_FAX_NUMBER));
        rows.push_back(TextEdit(kForwardEmailItem, IDC_FA_EMAIL_ADDRESS));
        return rows;
    }()};
    return table;
}
