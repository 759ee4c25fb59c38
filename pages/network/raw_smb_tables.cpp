/*
 * Defines the RAW port and SMB dialogs' text rows, combo choices and setting bindings, plus the
 * port checks that the RAW and SNMP dialogs share. Text tables end at a kDlgTextEnd row and choice
 * tables at a kComboTableEnd row. Each binding table is built once, on the first call, as a
 * function-local static.
 */
#include "pages/network/raw_smb_tables.h"

#include <algorithm>
#include <initializer_list>

#include "pages/network/network_bindings.h"

using namespace qnk;

// clang-format off
const DlgTextItem g_RawPortSetText[] = {
    {0xffff, 0, "STR_DLG_RAW_PORT"},
    {0xffff, 1680, "STR_DLG_RP_TXT_RAW_PORT_NO"},
    {0xffff, 1682, "STR_DLG_RP_TXT_RAW_PORT_NO_RANGE"},
    {0xff00, 1683, "STR_DLG_RP_TXT_RAW_PORT_BIDIRECT"},
    {0xff00, IDC_RAW_BIDIRECTION, nullptr},
    {0xffff, IDC_RAW_OK, "STR_DLG_BTN_SM_OK"},
    {0xffff, IDC_RAW_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// Disable stores 0 and enable stores 1 under IPP_RAW_PORT_BIDIRECTION.
const ComboValueItem g_RawBidirectionChoices[] = {
    {0xffff, "STR_DLG_RP_CMB_RAW_PORT_BIDIRECT_DISABLE", 0, 0},
    {0xffff, "STR_DLG_RP_CMB_RAW_PORT_BIDIRECT_ENABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const DlgTextItem g_SmbSetText[] = {
    {0xffff, 0, "STR_DLG_SMB"},
    {0, 1802, "STR_DLG_SMB_TXT_NTLM"},
    {0, IDC_SMB_NTLM, nullptr},
    {0xffff, 1800, "STR_DLG_SMB_TXT_USER_AUTH"},
    {0xffff, IDC_SMB_USER_AUTH, nullptr},
    {0xffff, IDC_SMB_OK, "STR_DLG_BTN_SM_OK"},
    {0xffff, IDC_SMB_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// The listed order is not the value order: ON stores 0 and OFF stores 1.
const ComboValueItem g_SmbUserAuthChoices[] = {
    {0xffff, "STR_DLG_SMB_CMB_USER_AUTH_ON", 0, 0},
    {0xffff, "STR_DLG_SMB_CMB_USER_AUTH_OFF", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_SmbNtlmChoices[] = {
    {0xff00, "STR_DLG_SMB_CMB_NTLM_V1", 0, 0},
    {0xff00, "STR_DLG_SMB_CMB_NTLM_V2", 1, 0},
    {0xff00, "STR_DLG_SMB_CMB_NTLM_V1_V2", 2, 0},
    {kComboTableEnd, nullptr, 0, 0},
};
// clang-format on

const BindingTable& RawPortSetBindings()
{
    // The port number lives under kRawPortSection and kRawPortItem, the same pair the SNMP dialog
    // reads to refuse a clash.
    static const BindingTable table{kRawPortSection, {
        NumberEdit(kRawPortItem, IDC_RAW_PORT_NUMBER),
        Combo("IPP_RAW_PORT_BIDIRECTION", IDC_RAW_BIDIRECTION, {.rows = g_RawBidirectionChoices}),
    }};
    return table;
}

const BindingTable& SmbSetBindings()
{
    static const BindingTable table{"SMB_SET_DLG", {
        Combo("SMB_USER_AUTHENTICATION", IDC_SMB_USER_AUTH, {.rows = g_SmbUserAuthChoices}),
        // Loaded and stored only while its row shows; otherwise the item keeps its value.
        Combo("SMB_NTLM", IDC_SMB_NTLM, {.rows = g_SmbNtlmChoices}).When([](const BindContext& context) {
            // Looks up the NTLM control's row in the SMB text table, so the binding follows the
            // same variant test as that row's visibility.
            return TextRowApplies(g_SmbSetText, IDC_SMB_NTLM, context.variantMask);
        }),
    }};
    return table;
}

bool IsServicePort(int port, bool knownModel)
{
    const auto among = [port](std::initializer_list<int> ports) {
        return std::find(ports.begin(), ports.end(), port) != ports.end();
    };
    // Example: 631 is a service port for every model, while 80 counts only when the model is not
    // known.
    return knownModel ? among({443, 631}) : among({80, 427, 515, 631, 4567});
}

bool IsReservedRawPort(int port, bool knownModel)
{
    // So 161 is still open to the RAW port on models that are not known.
    return IsServicePort(port, knownModel) || (knownModel && port == 161);
}

bool TextRowApplies(const DlgTextItem* rows, int ctrlId, std::uint32_t variantMask)
{
    // Only the first row with the control is tested. A null table, or an id not found before the
    // end row, gives false.
    for (const DlgTextItem* row = rows; row && !IsDlgTextEnd(*row); ++row) {
        if (row->ctrlId == ctrlId)
            return DlgTextRowApplies(*row, variantMask);
    }
    return false;
}
