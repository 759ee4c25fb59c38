#pragma once
// The small dialogs the IPsec dialog opens: the general values, one entry of the IKE, SA or peer
// list, and the delete confirmation. Each takes its values in members before it runs and hands
// them back in the same members on OK; none touches the setting store or the lists itself.
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "model/ipsec_entries.h"
#include "model/dialog_rows.h"
#include "pages/network/ipsec_dialog_tables.h"
#include "pages/network/ipsec_rules.h"
#include "platform/widgets/dialog_base.h"

class CMyComboBox;

namespace Ui {
class IpsecGenSetDlg;
class IpsecIKESetDlg;
class IpsecSASetDlg;
class IpsecPeerSetDlg;
class IpsecDelSetDlg;
}  // namespace Ui

// Fills a combo box with a field's value texts (item data = value), the first `count` of them
// (all when count is -1).
void FillIpsecValueCombo(CMyComboBox* combo, qnk::ipsec::ValueField field, int count = -1);
// The selected item's data, -1 when nothing is selected.
int SelectedIpsecValue(const CMyComboBox* combo);

class CIpsecGenSetDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    CIpsecGenSetDlg(QWidget* parent, const IpsecGeneral& values);
    ~CIpsecGenSetDlg() override;

    IpsecGeneral m_values;  // in, and out on OK

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void ShowValues(const IpsecGeneral& values);
    void OnBnClickedOk();
    void OnBnClickedClear();

    std::unique_ptr<Ui::IpsecGenSetDlg> m_ui;
};

// What the three entry dialogs share: the row number shown, the entry held (replaced on OK only;
// Clear and every choice change only what the controls show), OK, Clear and Cancel.
template <class Entry>
class CIpsecRowDialog : public qnk::DialogBase {
public:
    int m_nRowNumber = 0;
    Entry m_entry{};  // in (number 0: a new entry), and out on OK

protected:
    struct RowSetup {
        const DlgTextItem* texts;
        const char* scaleKey;
        int numberId;
        int okId;
        int clearId;
        int cancelId;
    };
    CIpsecRowDialog(QWidget* parent, int rowNumber, const Entry& entry);

    virtual RowSetup Setup() const = 0;
    virtual void SetUpControls() = 0;                // fills the combos, sets the edits' rules
    virtual void ShowValues(const Entry& shown) = 0;  // everything but the number
    virtual Entry TakeValues() const = 0;             // the number is set by the caller
    virtual bool Refused() { return false; }          // true: the message was shown, stays open
    virtual void OnCleared() {}

    // Shows the code's message (owner: the dialog), focuses the edit and selects its text.
    bool RefuseAt(QnkResult code, int ctrlId);

    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void OnBnClickedOk();
    void OnBnClickedClear();
};

class CIpsecIKESetDlg : public CIpsecRowDialog<IpsecIkeEntry> {
    Q_OBJECT

public:
    CIpsecIKESetDlg(QWidget* parent, int rowNumber, const IpsecIkeEntry& entry);
    ~CIpsecIKESetDlg() override;

protected:
    RowSetup Setup() const override;
    void SetUpControls() override;
    void ShowValues(const IpsecIkeEntry& shown) override;
    IpsecIkeEntry TakeValues() const override;

private:
    std::unique_ptr<Ui::IpsecIKESetDlg> m_ui;
};

class CIpsecSASetDlg : public CIpsecRowDialog<IpsecSaEntry> {
    Q_OBJECT

public:
    CIpsecSASetDlg(QWidget* parent, int rowNumber, const IpsecSaEntry& entry, bool espAhAllowed = true);
    ~CIpsecSASetDlg() override;

    int m_bEspAhAllowed = 1;

protected:
    RowSetup Setup() const override;
    void DeclareHandlers() override;
    void SetUpControls() override;
    void ShowValues(const IpsecSaEntry& shown) override;
    IpsecSaEntry TakeValues() const override;
    void OnCleared() override;

private:
    // A choice of one of the three combos the ESP rule guards (index into m_anLastAccepted).
    void OnGuardedChoice(int index, int ctrlId);

    std::unique_ptr<Ui::IpsecSASetDlg> m_ui;
    std::array<int, 3> m_anLastAccepted{-1, -1, -1};  // protocol, ESP encryption, ESP authentication
};

class CIpsecPeerSetDlg : public CIpsecRowDialog<IpsecPeerEntry> {
    Q_OBJECT

public:
    CIpsecPeerSetDlg(QWidget* parent, int rowNumber, const IpsecPeerEntry& entry);
    ~CIpsecPeerSetDlg() override;

protected:
    RowSetup Setup() const override;
    void SetUpControls() override;
    void ShowValues(const IpsecPeerEntry& shown) override;
    IpsecPeerEntry TakeValues() const override;
    bool Refused() override;

private:
    std::unique_ptr<Ui::IpsecPeerSetDlg> m_ui;
};

class CIpsecDelSetDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    // entry null: no entry has the row's number (the values stay as the template has them).
    CIpsecDelSetDlg(QWidget* parent, const IpsecIkeEntry* entry);
    CIpsecDelSetDlg(QWidget* parent, const IpsecSaEntry* entry);
    CIpsecDelSetDlg(QWidget* parent, const IpsecPeerEntry* entry);
    ~CIpsecDelSetDlg() override;

    IpsecDeleteMode Mode() const { return m_mode; }

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    CIpsecDelSetDlg(QWidget* parent, IpsecDeleteMode mode, bool hasEntry, int number,
                    std::vector<qnk::ipsec::DeleteRow> rows);
    void ShowEntryValues();
    void ShowEntryLabels();
    void WidenValuesToFit();

    std::unique_ptr<Ui::IpsecDelSetDlg> m_ui;
    IpsecDeleteMode m_mode;
    bool m_bHasEntry;
    int m_nNumber;
    std::vector<qnk::ipsec::DeleteRow> m_rows;
};
