#pragma once
// The service-man password change: the current password, the new one and the new one again. OK
// stores the new password only when every check passed and it was written; the dialog then ends
// with IDOK. Every refusal keeps it open with the field to correct focused.
#include <QString>
#include <memory>

#include "core/result_codes.h"
#include "model/service_dialog_texts.h"
#include "platform/widgets/dialog_base.h"

class CMyEdit;

namespace Ui {
class ChangePassDlg;
}

class CChangePassDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    explicit CChangePassDlg(QWidget* parent = nullptr);
    ~CChangePassDlg() override;

    // The checks in their order; the first failure's code after its message, with its field
    // focused and selected; 0 when all pass.
    QnkResult ValidatePasswords();
    void OnBnClickedOk();
    void OnEnUpdateCurrent();
    void OnEnUpdateNew();
    void OnEnUpdateRetype();

    int m_nMaxLen = 16;
    int m_nMinLen = 0;

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    CMyEdit* Edit(int id) const;

    std::unique_ptr<Ui::ChangePassDlg> m_ui;
    QString m_strLastCurrent;
    QString m_strLastNew;
    QString m_strLastRetype;
    double m_dRatio = 1.0;
};
