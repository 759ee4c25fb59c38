#pragma once
// The custom paper size of tray 1 or tray 2: width and length in millimetres, each within the
// tray's range. OK stores both at once (whether or not the paper page is stored later); a value
// the checks refuse keeps the dialog open with its message and the field selected.
#include <memory>

#include "core/result_codes.h"
#include "pages/binding/bound_dialog_host.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class CustomPaperSizeDlg;
}

class CCustomPaperSizeDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    explicit CCustomPaperSizeDlg(QWidget* parent = nullptr);
    ~CCustomPaperSizeDlg() override;

    // 1 or 2, set before the dialog runs; an odd number stands for tray 1.
    int m_nTray = -1;

    // The first failing check as a code (0 when both values pass), with its message shown and the
    // failing field focused and selected.
    QnkResult ValidateValues();
    void LoadValues();
    void StoreValues();

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void OnBnClickedOk();

    std::unique_ptr<Ui::CustomPaperSizeDlg> m_ui;
    qnk::BoundDialogHost m_bound{*this, this};
    double m_dRatio = 1.0;
};
