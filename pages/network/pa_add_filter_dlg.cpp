/*
 * Overrides the CNetworkDialog hooks for the IP address filter dialog, supplying its text table,
 * bindings and per-variant control rules. Each address in AddressFilterItemTable spans four
 * consecutive rows, one setting item per field. AfterLoad and AfterStore copy those fields between
 * the settings and the address controls that apply to the variant. Refused requires every address
 * under a checked switch to be complete. LayOut places the two switches and the buttons through
 * LayOutAddressFilter.
 */
#include "pages/network/pa_add_filter_dlg.h"

#include "app/ip_address_ctrl.h"
#include "core/app.h"
#include "model/setting_store.h"
#include "pages/network/address_filter_tables.h"
#include "pages/network/network_bindings.h"
#include "pages/network/network_layout.h"
#include "platform/win_types.h"
#include "ui_pa_add_filter_dlg.h"

using namespace qnk::net;

namespace {

// The first field of an address holds the control id; the other three follow it.
constexpr int kFieldsPerAddress = 4;
constexpr int kFocusFirstBlank = 4;

}  // namespace

CPaAddFilterDlg::CPaAddFilterDlg(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::PaAddFilterDlg>())
{
    SetupTemplate(*m_ui);
}

CPaAddFilterDlg::~CPaAddFilterDlg() = default;

CNetworkDialog::DialogSetup CPaAddFilterDlg::Setup() const
{
    return {AddressFilterText(), "STR_RATIO_DLG_IP_ADDRESS_FILTER", IDC_FILTER_OK, IDC_FILTER_CANCEL, RowShow::ByMask};
}

const qnk::BindingTable& CPaAddFilterDlg::Bindings() const
{
    return AddressFilterBindings();
}

const std::vector<qnk::ControlRule>& CPaAddFilterDlg::ControlRules() const
{
    // The rule set is picked by the context's variant mask on every call, not once at
    // construction.
    return m_rules.For(Context().variantMask);
}

template <class Fn>
void CPaAddFilterDlg::ForEachAddress(Fn fn) const
{
    const auto& rows = AddressFilterItemTable();
    // Stops at the -1 end row or when fewer than four rows remain, so reading rows[first + 3]
    // never runs past the table. Rows without a positive id, or outside the variant, are not
    // address starts.
    for (std::size_t i = 0; i + kFieldsPerAddress <= rows.size() && rows[i].ctrlId != -1; ++i) {
        if (rows[i].ctrlId <= 0 || (rows[i].variantMask & Context().variantMask) == 0)
            continue;
        // An address whose control is not in the template is skipped without a message.
        if (auto* address = GetDlgItemAs<CMyIPAddressCtrl>(rows[i].ctrlId))
            fn(*address, i);
    }
}

void CPaAddFilterDlg::AfterLoad()
{
    const QString section = QString::fromLatin1(kAddressFilterSection);
    const auto& rows = AddressFilterItemTable();
    ForEachAddress([&](CMyIPAddressCtrl& address, std::size_t first) {
        std::array<std::uint8_t, kFieldsPerAddress> field{};
        for (int f = 0; f < kFieldsPerAddress; ++f)
            field[f] = static_cast<std::uint8_t>(GetSettingInt(section, rows[first + f].item) & 0xff);
        address.SetAddress(field[0], field[1], field[2], field[3]);
    });
}

void CPaAddFilterDlg::AfterStore()
{
    const QString section = QString::fromLatin1(kAddressFilterSection);
    const auto& rows = AddressFilterItemTable();
    ForEachAddress([&](CMyIPAddressCtrl& address, std::size_t first) {
        const AddressFields fields = ReadAddress(address);
        for (int f = 0; f < kFieldsPerAddress; ++f)
            SetSettingInt(section, rows[first + f].item, fields.value[f]);
    });
}

bool CPaAddFilterDlg::Refused()
{
    const bool permission = IsDlgButtonChecked(IDC_FILTER_PERMISSION);
    const bool refusal = IsDlgButtonChecked(IDC_FILTER_REFUSAL);
    CMyIPAddressCtrl* failing = nullptr;
    ForEachAddress([&](CMyIPAddressCtrl& address, std::size_t first) {
        // Addresses whose id is at or past the first refusal id are judged by the refusal switch,
        // all others by the permission switch.
        const bool inRefusal = AddressFilterItemTable()[first].ctrlId >= IDC_FILTER_REFUSAL_FIRST;
        // Only the first incomplete address under a checked switch is recorded, so the message is
        // shown once and the focus goes to that address.
        if (!failing && (inRefusal ? refusal : permission) && !ReadAddress(address).Complete())
            failing = &address;
    });
    if (!failing)
        return false;
    theApp.ShowCodedMessage(E_INVALID_RANGE_VALUE, this, MB_OK);
    failing->SetFieldFocus(kFocusFirstBlank);
    return true;
}

void CPaAddFilterDlg::LayOut()
{
    QWidget* permission = GetDlgItem(IDC_FILTER_PERMISSION);
    QWidget* refusal = GetDlgItem(IDC_FILTER_REFUSAL);
    QWidget* ok = GetDlgItem(IDC_FILTER_OK);
    QWidget* cancel = GetDlgItem(IDC_FILTER_CANCEL);
    // If any of the four controls is missing, the dialog keeps its template layout and size.
    if (!permission || !refusal || !ok || !cancel)
        return;
    const FilterLayout layout =
        LayOutAddressFilter(permission->geometry(), refusal->geometry(), ok->geometry(), cancel->geometry());
    permission->move(layout.permission);
    refusal->move(layout.refusal);
    ok->move(layout.ok);
    cancel->move(layout.cancel);
    resize(layout.client);
}
