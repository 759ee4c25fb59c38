#pragma once
// The scan-to-server destination editor (numbers 221-250, FTP or SMB). It edits a copy: after
// IDOK, entry() is the destination the user accepted, dated today; storing it in the lists is the
// caller's job.
#include <QString>
#include <memory>

#include "app/input_check.h"
#include "core/result_codes.h"
#include "device/dial_entries.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class SdFtpSubRegistDlg;
}

class CMyComboBox;
struct ComboValueItem;

class CSdFtpSubRegistDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    // number: the destination to edit (221-250); an existing entry of that number in lists is
    // loaded, else the variant's defaults.
    CSdFtpSubRegistDlg(QWidget* parent, const DialLists& lists, int number);
    ~CSdFtpSubRegistDlg() override;

    // The entry OK accepted (valid after DoModal returned IDOK).
    const CServerDestEntry& entry() const { return m_entry; }
    // True when the number was found in the lists (OK then replaces it, else adds it).
    bool EditsExisting() const { return m_bFound; }

    // The defaults of a new destination under the build's variant and the setting tables.
    static CServerDestEntry DefaultEntry(int number);

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void SetUpControls();
    void LoadEntry();
    void UpdateControls();
    void UpdateScanOptions();
    void SaveEntry();
    bool ValidateEntry();  // true: refused (the message shown, the control focused)
    bool Refuse(QnkResult code, int controlId);
    void OnBnClickedProtocol();
    void OnCbnSelchangeColor();
    void OnEnUpdatePassword(int editId, QString& previous);
    void OnBnClickedOk();

    bool IsNamedVariant() const;
    // The address edit's input type: what it filters by and what OK checks.
    InputType AddressInputType() const;
    bool IsFtp() const;
    // The edit that holds the address for the selected protocol.
    int AddressControlId() const;
    void FillChoices(int comboId, const ComboValueItem* rows, int color, int value);
    int ComboData(int comboId) const;

    std::unique_ptr<Ui::SdFtpSubRegistDlg> m_ui;
    const DialLists& m_lists;
    int m_nNumber = -1;
    bool m_bFound = false;
    CServerDestEntry m_entry;
    QString m_strFtpTitle;
    QString m_strSmbTitle;
    QString m_strFrameTitle;
    QString m_strKeptUser;
    QString m_strKeptPassword;
    QString m_strKeptConfirm;
    QString m_strPrevPassword;
    QString m_strPrevConfirm;
    bool m_bNamedUserShown = false;
    bool m_bColorChanged = false;
    int m_nLastColor = -1;
};
