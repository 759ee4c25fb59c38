#pragma once
// The fax speed and the batch transmission time of one fax speed dial. Takes the values in and,
// after IDOK, hands the accepted ones out.
#include <QString>
#include <memory>

#include "platform/widgets/dialog_base.h"

namespace Ui {
class SdFaxMailDetailDlg;
}

class CSdFaxMailDetailDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    // speed 1 9.6k, 2 14.4k, 3 33.6k (-1 counts as 3); hour 0-23 and minute 0-59, -1 for none.
    CSdFaxMailDetailDlg(QWidget* parent, int speed, int batchHour, int batchMinute);
    ~CSdFaxMailDetailDlg() override;

    int Speed() const { return m_nSpeed; }
    int BatchHour() const { return m_nBatchHour; }
    int BatchMinute() const { return m_nBatchMinute; }

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void LoadSettings();
    void OnEnUpdateHour();
    void OnEnUpdateMinute();
    void OnEnKillfocusHour();
    void OnEnKillfocusMinute();
    // Puts the remembered text back, the caret one before where the typing left it.
    void RestoreText(int id, const QString& text);
    void PadOneDigit(int id);
    // True when the batch time is refused (reported, the edit focused).
    bool ValidateBatchTime();
    void OnBnClickedOk();

    std::unique_ptr<Ui::SdFaxMailDetailDlg> m_ui;
    int m_nSpeed;
    int m_nBatchHour;
    int m_nBatchMinute;
    QString m_strPrevHour = QStringLiteral("00");
    QString m_strPrevMinute = QStringLiteral("00");
    bool m_bPadding = false;
};
