#pragma once
// The service-man password dialog: the main window runs it to enter service-man mode; a page that
// guards a setting with a code of its own sets m_strExpected first, and then only that code is
// accepted. DoModal gives IDOK when the password or code was accepted.
#include <QString>
#include <memory>

#include "core/result_codes.h"
#include "model/service_dialog_texts.h"
#include "platform/widgets/dialog_base.h"

class CMyEdit;

namespace Ui {
class PassDlg;
}

class CPassDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    explicit CPassDlg(QWidget* parent = nullptr);
    ~CPassDlg() override;

    // Non-zero (E_INVALID_RANGE_VALUE or E_SM_PASSWORD) on refusal, after its message and with
    // the field focused and selected.
    QnkResult CheckPassword();
    void OnBnClickedOk();
    void OnUpdatePassword();

    QString m_strExpected;  // empty: the service-man password; else the only code accepted
    double RatioForTest() const;  // the text table's scale applied (test-support library)

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::PassDlg> m_ui;
    CMyEdit* m_pEdit = nullptr;
    QString m_strLastValid;
    double m_dRatio = 1.0;
};
