#pragma once
// The address filter dialog's controls, texts (with each row's list group), items and the table
// of its 80 octet items, built by walking lists, ranges, ends and fields.
#include <QString>
#include <cstdint>
#include <vector>

#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

inline constexpr int IDC_FILTER_PERMISSION = 1466;
inline constexpr int IDC_FILTER_PERMISSION_FIRST = 1467;  // start address of permission range 1
inline constexpr int IDC_FILTER_REFUSAL = 1483;
inline constexpr int IDC_FILTER_REFUSAL_FIRST = 1484;     // start address of refusal range 1
inline constexpr int IDC_FILTER_OK = 1499;
inline constexpr int IDC_FILTER_CANCEL = 1500;

inline constexpr int kFilterRanges = 5;
inline constexpr int kFilterNoGroup = 0;
inline constexpr int kFilterPermissionGroup = 1;
inline constexpr int kFilterRefusalGroup = 2;

inline constexpr const char* kAddressFilterSection = "ADD_FILTER_DLG";

// The text rows (ended as every text table) and each row's group (1 permission list, 2 refusal
// list, 0 other).
const DlgTextItem* AddressFilterText();
int AddressFilterGroup(int ctrlId);

// Each list's rows of the variant are enabled while the list's switch is checked (rows of another
// variant are left as the set-up left them).
std::vector<qnk::ControlRule> AddressFilterControlRules(std::uint32_t variantMask);

// One row per octet item: the address control stands on the first of the four rows of its
// address (0 on the other three); the table ends with a row of control -1.
struct AddressFilterItemRow {
    std::uint32_t variantMask;
    int ctrlId;
    QString item;
};
const std::vector<AddressFilterItemRow>& AddressFilterItemTable();
// The address control of a range's start or end.
int AddressFilterControl(bool refusal, int range, bool end);

const qnk::BindingTable& AddressFilterBindings();
