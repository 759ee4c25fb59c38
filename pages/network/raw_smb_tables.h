#pragma once
// The RAW port and SMB dialogs' controls, texts, choices and items, and the ports that the
// device's other services keep (the RAW port and the SNMP port may not take them).
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_RAW_PORT_NUMBER = 1681;
inline constexpr int IDC_RAW_BIDIRECTION = 1684;
inline constexpr int IDC_RAW_OK = 1685;
inline constexpr int IDC_RAW_CANCEL = 1686;

inline constexpr int IDC_SMB_USER_AUTH = 1801;
inline constexpr int IDC_SMB_NTLM = 1803;
inline constexpr int IDC_SMB_OK = 1797;
inline constexpr int IDC_SMB_CANCEL = 1798;

extern const DlgTextItem g_RawPortSetText[];
extern const ComboValueItem g_RawBidirectionChoices[];
extern const DlgTextItem g_SmbSetText[];
extern const ComboValueItem g_SmbUserAuthChoices[];
extern const ComboValueItem g_SmbNtlmChoices[];

const qnk::BindingTable& RawPortSetBindings();
const qnk::BindingTable& SmbSetBindings();

inline constexpr const char* kRawPortSection = "RAW_PORT_SET_DLG";
inline constexpr const char* kRawPortItem = "IPP_RAW_PORT_NO";
inline constexpr const char* kSnmpSection = "SNMP_SET_DLG";
inline constexpr const char* kSnmpPortItem = "SNMP_UDP_PORT";

// A port another service of the device listens on (for a known model the web and IPP ports, for
// others also the HTTP, SLP, LPD and the device's own service port).
bool IsServicePort(int port, bool knownModel);
// The RAW port may take none of them, nor SNMP's standard port on a known model.
bool IsReservedRawPort(int port, bool knownModel);

// The first row of the table with the control applies to the variant.
bool TextRowApplies(const DlgTextItem* rows, int ctrlId, std::uint32_t variantMask);
