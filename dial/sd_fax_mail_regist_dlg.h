#pragma once
// Registers or edits one speed dial 1-220 (a fax number or an e-mail address) and its groups. The
// dialog works on copies: group clicks are tried on a trial copy of the lists; after IDOK the
// caller stores the accepted entry and group marks with ApplyTo.
#include <memory>

#include "device/dial_entries.h"
#include "dial/dial_list_rules.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class SdFaxMailRegistDlg;
}
class CGroupCheckList;

class CSdFaxMailRegistDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    // number: the speed dial to edit (1-220); an entry of that number in lists is loaded.
    CSdFaxMailRegistDlg(QWidget* parent, const DialLists& lists, int number);
    ~CSdFaxMailRegistDlg() override;

    // What OK accepted (valid after DoModal returned IDOK).
    const CSpeedDialEntry& entry() const { return m_entry; }
    // Stores the entry (replacing the old one or sorted in), applies the group marks for its
    // number and gives every group holding it the entry's kind.
    void ApplyTo(DialLists& lists) const;

    // The groups as the clicks so far left them (tests look at them).
    const std::vector<CGroupDialEntry>& TrialGroups() const { return m_trial.m_vecGroupDial; }
    CGroupCheckList* GroupList() const { return m_groupList; }

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void LoadEntry();
    void ShowKindRows();
    int CurrentKind() const;
    void OnBnClickedKind();
    void OnBnClickedDetail();
    QnkResult CheckGroupKinds();
    void OnGroupCheckChanged(int row, bool checked);
    void UpdateGroupMembership(int group, bool add);
    // True when the entry is refused (reported, the edit focused).
    bool ValidateEntry();
    void OnBnClickedOk();

    std::unique_ptr<Ui::SdFaxMailRegistDlg> m_ui;
    const DialLists& m_lists;
    int m_nNumber;
    bool m_bFound = false;
    CSpeedDialEntry m_entry;
    CSpeedDialEntry m_loaded;
    DialLists m_trial;
    int m_nKindRadio = 0;
    int m_nDetailSpeed = 0;
    int m_nDetailHour = -1;
    int m_nDetailMinute = -1;
    bool m_bDetailSet = false;
    bool m_bSyncingList = false;
    CGroupCheckList* m_groupList = nullptr;
    GroupChecks m_checks{};
    std::array<QString, kGroupDialCount> m_names;
};
