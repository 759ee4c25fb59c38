#pragma once
// The auto redial page: how many times the device redials a busy number and the minutes between
// attempts, within the limits of the fax country and the device, and (service-man variants) the
// fax number confirmation and the dial tone detection.
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class AutoRedialDlg;
}

class CAutoRedialDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CAutoRedialDlg(QWidget* parent = nullptr);
    ~CAutoRedialDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override;

    // The two range labels, from the limits in force.
    void UpdateRangeTexts();

    // The limits of the last load (10 and 2 before the first).
    int m_nMaxRedialTimes = 10;
    int m_nMinRedialInterval = 2;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_AUTO_REDIAL_SETTING"); }
    void InitPageControls() override;
    // The limits of the data being loaded; the switch byte is repaired here, so that it goes back
    // to the device valid.
    void BeforeLoad() override;
    void AfterLoad() override;
    QnkResult ValidateMore() override;

private:
    std::unique_ptr<Ui::AutoRedialDlg> m_ui;
};
