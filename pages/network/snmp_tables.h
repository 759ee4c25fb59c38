#pragma once
// The SNMP dialog's controls, texts (with each row's layout kind), choices and items.
#include "app/input_check.h"
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_SNMP_HEADING = 1750;
inline constexpr int IDC_SNMP_UDP_PORT = 1760;
inline constexpr int IDC_SNMP_PORT_RANGE = 1761;
inline constexpr int IDC_SNMP_READ_COMMUNITY = 1764;
inline constexpr int IDC_SNMP_WRITE = 1766;
inline constexpr int IDC_SNMP_WRITE_COMMUNITY = 1768;
inline constexpr int IDC_SNMP_CONTEXT_NAME = 1771;
inline constexpr int IDC_SNMP_DISCOVERY_USER = 1775;
inline constexpr int IDC_SNMP_READ_USER = 1777;
inline constexpr int IDC_SNMP_READ_AUTH_PASSWORD = 1781;
inline constexpr int IDC_SNMP_READ_PRIV_PASSWORD = 1783;
inline constexpr int IDC_SNMP_WRITE_USER = 1785;
inline constexpr int IDC_SNMP_WRITE_AUTH_PASSWORD = 1788;
inline constexpr int IDC_SNMP_WRITE_PRIV_PASSWORD = 1790;
inline constexpr int IDC_SNMP_OK = 1797;
inline constexpr int IDC_SNMP_CANCEL = 1798;

extern const DlgTextItem g_SnmpSetText[];
extern const int g_SnmpSetRowKinds[];

// The edits: control, item, text limit, input type, password look.
struct SnmpEditRow {
    int ctrlId;
    const char* item;
    int limit;
    InputType inputType;
    bool password;
};
extern const SnmpEditRow g_SnmpEditRows[];  // ended by ctrlId 0
// The combo boxes and their choice tables.
struct SnmpComboRow {
    int ctrlId;
    const char* item;
    const ComboValueItem* choices;
};
extern const SnmpComboRow g_SnmpComboRows[];  // ended by ctrlId 0

const qnk::BindingTable& SnmpSetBindings();
