/*
 * Builds the address filter dialog's tables: text rows, list groups, enable rules, octet item rows
 * and bindings. AddressFilterText builds its rows once into a function-local static and returns a
 * pointer that stays valid for the program's life. AddressFilterControlRules walks those rows and
 * uses AddressFilterGroup to sort each row that applies into the permission rule or the refusal
 * rule. AddressFilterItemTable names one settings item per octet and uses AddressFilterControl to
 * put each address's control id on the first of its four rows. In both lists each range takes
 * three consecutive ids, counted from the list's first id.
 */
#include "pages/network/address_filter_tables.h"

#include "pages/network/network_bindings.h"

using namespace qnk;

namespace {

// Last id of the permission rows. 1467..1481 hold five ranges of three ids, and this id closes the
// run at 16 rows.
constexpr int kRefusalFrame = 1482;
// Last refusal id: 1484 + 3 * 5 - 1 = 1498, the end address of refusal range 5.
constexpr int kRefusalLast = 1498;

}  // namespace

const DlgTextItem* AddressFilterText()
{
    // Initialised only on the first call; every later call returns the same storage.
    static const std::vector<DlgTextItem> rows = [] {
        std::vector<DlgTextItem> built{{0xff00, 0, "STR_DLG_IP_ADDRESS_FILTER"}, {0, 1465, nullptr},
                                       {0xff00, IDC_FILTER_PERMISSION, "STR_DLG_IAF_CHK_ACCESS_PERMISSION"}};
        // Inclusive, so ids 1467 through 1482 each get a row with no text of their own.
        for (int id = IDC_FILTER_PERMISSION_FIRST; id <= kRefusalFrame; ++id)
            built.push_back({0, id, nullptr});
        built.push_back({0xff00, IDC_FILTER_REFUSAL, "STR_DLG_IAF_CHK_ACCESS_REFUSE"});
        for (int id = IDC_FILTER_REFUSAL_FIRST; id <= kRefusalLast; ++id)
            built.push_back({0, id, nullptr});
        built.push_back({0xff00, IDC_FILTER_OK, "STR_DLG_BTN_SM_OK"});
        built.push_back({0xff00, IDC_FILTER_CANCEL, "STR_DLG_BTN_SM_CANCEL"});
        // The end row that AddressFilterControlRules stops on through IsDlgTextEnd.
        built.push_back({0, kDlgTextEnd, nullptr});
        return built;
    }();
    return rows.data();
}

int AddressFilterGroup(int ctrlId)
{
    // The refusal list's frame belongs to the permission rows' group, as the table has always had it.
    if (ctrlId >= IDC_FILTER_PERMISSION_FIRST && ctrlId <= kRefusalFrame)
        return kFilterPermissionGroup;
    if (ctrlId >= IDC_FILTER_REFUSAL_FIRST && ctrlId <= kRefusalLast)
        return kFilterRefusalGroup;
    // The title, row 1465, both switches, OK and Cancel all land here.
    return kFilterNoGroup;
}

std::vector<ControlRule> AddressFilterControlRules(std::uint32_t variantMask)
{
    // Both rules carry both switch ids; each predicate reads only its own switch.
    const std::vector<int> switches{IDC_FILTER_PERMISSION, IDC_FILTER_REFUSAL};
    ControlRule permission{switches, {}, [](const PageControls& c) { return c.IsChecked(IDC_FILTER_PERMISSION); }};
    ControlRule refusal{switches, {}, [](const PageControls& c) { return c.IsChecked(IDC_FILTER_REFUSAL); }};
    // Rows that DlgTextRowApplies rejects for this mask join neither rule.
    for (const DlgTextItem* row = AddressFilterText(); !IsDlgTextEnd(*row); ++row) {
        if (!DlgTextRowApplies(*row, variantMask))
            continue;
        const int group = AddressFilterGroup(row->ctrlId);
        if (group == kFilterPermissionGroup)
            permission.ctrlIds.push_back(row->ctrlId);
        else if (group == kFilterRefusalGroup)
            refusal.ctrlIds.push_back(row->ctrlId);
    }
    // The permission rule comes first, the refusal rule second.
    return {permission, refusal};
}

int AddressFilterControl(bool refusal, int range, bool end)
{
    // Example: refusal range 2 end gives 1484 + 3 + 2 = 1489, and permission range 1 start gives
    // 1467.
    return (refusal ? IDC_FILTER_REFUSAL_FIRST : IDC_FILTER_PERMISSION_FIRST) + 3 * (range - 1) + (end ? 2 : 0);
}

const std::vector<AddressFilterItemRow>& AddressFilterItemTable()
{
    static const std::vector<AddressFilterItemRow> rows = [] {
        // The four octet suffixes, spelled exactly as they go into the item names.
        static constexpr const char* kFields[] = {"1st", "2nd", "3rd", "4st"};
        std::vector<AddressFilterItemRow> built;
        // Row order is permission before refusal, ranges 1 to 5, start before end, then octets 1
        // to 4. Row index = ((refusal * 5 + range - 1) * 2 + end) * 4 + field, so refusal range 1
        // start octet 1 is row 40.
        for (bool refusal : {false, true}) {
            for (int range = 1; range <= kFilterRanges; ++range) {
                for (bool end : {false, true}) {
                    for (int field = 0; field < 4; ++field) {
                        // Example: refusal, range 2, end, field 0 gives
                        // "ADD_FILTER_ACC_REFU_SET_2_E_1st".
                        const QString item = QStringLiteral("ADD_FILTER_ACC_%1_SET_%2_%3_%4")
                                                 .arg(QLatin1String(refusal ? "REFU" : "PERM"))
                                                 .arg(range)
                                                 .arg(QLatin1Char(end ? 'E' : 'S'))
                                                 .arg(QLatin1String(kFields[field]));
                        // Every row has mask 0. Only field 0 carries the control (1489 in the
                        // example above); the other three carry 0.
                        built.push_back({0, field == 0 ? AddressFilterControl(refusal, range, end) : 0, item});
                    }
                }
            }
        }
        // Terminator after the 80 octet rows; readers stop on control -1.
        built.push_back({0, -1, QString()});
        return built;
    }();
    return rows;
}

const BindingTable& AddressFilterBindings()
{
    // Only the two switches are bound here; the octet items are listed separately by
    // AddressFilterItemTable.
    static const BindingTable table{kAddressFilterSection, {
        InvertedCheckBox("ADDRESS_FILTER_ACCESS_PERMISSION", IDC_FILTER_PERMISSION),
        InvertedCheckBox("ADDRESS_FILTER_ACCESS_REFUSE", IDC_FILTER_REFUSAL),
    }};
    return table;
}
