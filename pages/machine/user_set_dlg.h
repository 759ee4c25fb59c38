#pragma once
// The user settings page: the fax country and the device's date and time (shown only), the time
// zone, daylight saving, the date format, the preset zoom, and the user's fax number and name.
#include <QString>
#include <memory>

#include "pages/binding/bound_page.h"
#include "pages/machine/date_time_entry.h"

namespace Ui {
class UserSetDlg;
}

class CUserSetDlg : public CBoundPage {
    Q_OBJECT

public:
    explicit CUserSetDlg(QWidget* parent = nullptr);
    ~CUserSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override;

    // The minute rule of the hour choice, and the daylight-saving slider and its label.
    void OnTimeZoneChanged();
    // A new preset zoom is written at once and told (presetZoomChanged), so that the paper-size
    // lists that depend on it are filled again.
    void OnPresetZoomChanged();

    // The text each date or time field last accepted.
    QString m_strLastHour = QStringLiteral("00");
    QString m_strLastMinute = QStringLiteral("00");
    QString m_strLastYear = QStringLiteral("00");
    QString m_strLastMonth = QStringLiteral("00");
    QString m_strLastDay = QStringLiteral("00");
    int m_nLastZoom = -1;

Q_SIGNALS:
    // The user chose another preset zoom (already written to the setting tables).
    void presetZoomChanged();

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_USER_SETTING"); }
    bool OnInitDialog() override;
    void InitPageControls() override;
    void DeclareHandlers() override;
    void BeforeLoad() override;
    void AfterLoad() override;
    QnkResult ValidateMore() override;
    void OnBoundControlChanged(int ctrlId) override;

private:
    struct DateTimeField {
        int ctrlId;
        qnk::datetime::Field field;
        QString CUserSetDlg::*lastText;
        bool padded = false;  // set while the page pads the field's text itself
    };
    DateTimeField& FieldOf(qnk::datetime::Field field);
    void OnDateTimeChanged(qnk::datetime::Field field);
    void OnDateTimeKillFocus(qnk::datetime::Field field);

    std::unique_ptr<Ui::UserSetDlg> m_ui;
    DateTimeField m_fields[5];
};
