#include "pages/machine/fax_tx_set_tables.h"

namespace {

constexpr const char* kSection = "FAX_TX_SET_DLG";
constexpr int kHeaderSwitchByte = 1;
constexpr std::uint8_t kHeaderSwitchBit = 0x20;

// The density is stored 0-2 and shown -1..+1; anything else is the middle.
int DensityPosition(int value)
{
    return value >= 0 && value <= 2 ? value - 1 : 0;
}
int DensityValue(int position)
{
    return position >= -1 && position <= 1 ? position + 1 : 1;
}

}  // namespace

const qnk::BindingTable& FaxTxSetBindings()
{
    using namespace qnk;
    static const BindingTable table{kSection, {
        Slider("FAX_TX_OPERATION_DENSITY_LEVEL", IDC_FTO_DENSITY,
               {.minimum = -1, .maximum = 1, .toPosition = DensityPosition, .toValue = DensityValue}),
        Combo("FAX_TX_OPERATION_QUALITY_PRIORITY", IDC_FTO_QUALITY, {.rows = g_FaxTxQualityChoices}),
        Radios("FAX_TX_OPE_DEFAULT_TX", {{IDC_FTO_MEMORY_TX, 0}, {IDC_FTO_ADF_TX, 1}},
               {.loadFallback = IDC_FTO_ADF_TX, .noneChecked = 1}),
        // Stored back as loaded where the device has no header option (the box is hidden).
        CheckBox("FAX_TX_OPE_HEADER", IDC_FTO_HEADER, {.load = CheckLoad::ExactlyOn}),
    }};
    return table;
}

bool HasFaxHeaderOption(const std::uint8_t* switchBlock)
{
    return switchBlock && (switchBlock[kHeaderSwitchByte] & kHeaderSwitchBit) != 0;
}
