#pragma once
// The machine settings page: the device's names, panel reset, energy save, pre-heat, LCD contrast,
// key speed, language, initial mode, lamp, buzzer, warnings, automatic continue and calibration.
// The rows a variant does not have are hidden and the rows below move up. A language picked by the
// user is written to the setting tables at once, since every page's character checks read it.
#include <memory>

#include "mainwnd/tree_page_roles.h"
#include "pages/binding/bound_page.h"

namespace Ui {
class MachineSetDlg;
}

class CMachineSetDlg : public CBoundPage, public StoredByStoreAllListener {
    Q_OBJECT

public:
    explicit CMachineSetDlg(QWidget* parent = nullptr);
    ~CMachineSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    const std::vector<qnk::ControlRule>& ControlRules() const override;

    // Enabling and the value labels, by the check boxes and sliders as they stand.
    void UpdateControls() { UpdateControlRules(); }
    // The energy-save time as last loaded (or as StoreAllPages last stored it).
    int EnergySaveTime() const { return m_nEnergySaveTime; }
    void OnStoredByStoreAll() override;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_MACHINE_SETTING"); }
    void InitPageControls() override;
    void DeclareHandlers() override;
    void AfterLoad() override;
    void AfterStore() override;

private:
    void CollapseRows();
    void OnLanguageChanged();

    std::unique_ptr<Ui::MachineSetDlg> m_ui;
    int m_nEnergySaveTime = 15;
};
