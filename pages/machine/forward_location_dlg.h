#pragma once
// Where the device forwards received faxes: a fax number or an e-mail address. The dialog loads
// the setting store's destination, and on OK, once its check passes, stores the chosen kind with
// its text and empties the other kind's text; Cancel stores nothing.
#include <QString>
#include <memory>

#include "core/result_codes.h"
#include "pages/binding/bound_dialog_host.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class ForwardLocationDlg;
}

class CForwardLocationDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    explicit CForwardLocationDlg(QWidget* parent = nullptr);
    ~CForwardLocationDlg() override;

    // The destination rows follow the chosen kind by the dialog's control rules, from the load on.
    void LoadValues();
    void UpdateFrameText();
    // The chosen kind's check: 0, or the code after its message, with the edit focused.
    QnkResult ValidateValues();
    void StoreValues();
    void OnBnClickedOk();

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    bool FaxChosen() const;

    std::unique_ptr<Ui::ForwardLocationDlg> m_ui;
    qnk::BoundDialogHost m_bound{*this, this};
    QString m_strFaxFrame;
    QString m_strEmailFrame;
    double m_dRatio = 1.0;
};
