#pragma once
// The IP address filter dialog: access permission and access refusal by address, each over five
// address ranges. No variant shows the ranges, so the dialog lays out the two switches and its
// buttons compactly and leaves the range items as they are.
#include <memory>

#include "pages/network/address_filter_tables.h"
#include "pages/network/network_dialog.h"

namespace Ui {
class PaAddFilterDlg;
}

class CPaAddFilterDlg : public CNetworkDialog {
    Q_OBJECT

public:
    explicit CPaAddFilterDlg(QWidget* parent = nullptr);
    ~CPaAddFilterDlg() override;

protected:
    DialogSetup Setup() const override;
    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;
    void AfterLoad() override;
    void LayOut() override;
    bool Refused() override;
    void AfterStore() override;

private:
    // Calls fn(control, first item row) for every address of the table that applies.
    template <class Fn>
    void ForEachAddress(Fn fn) const;

    std::unique_ptr<Ui::PaAddFilterDlg> m_ui;
    qnk::ControlRulesByMask m_rules{AddressFilterControlRules};
};
