#pragma once
// Renames one group dial. The dialog edits a copy: after IDOK, Name() is the accepted name and
// NameChanged() tells whether it differs from the text it opened with; storing it is the caller's.
#include <QString>
#include <memory>

#include "platform/widgets/dialog_base.h"

namespace Ui {
class GroupNameEditDlg;
}

class CGroupNameEditDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    CGroupNameEditDlg(QWidget* parent, int group, const QString& name);
    ~CGroupNameEditDlg() override;

    int Group() const { return m_nGroup; }
    const QString& Name() const { return m_strAccepted; }
    bool NameChanged() const { return m_strAccepted != m_strName; }

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    // True when the name is refused (reported, the edit focused).
    bool ValidateName();
    void OnBnClickedOk();

    std::unique_ptr<Ui::GroupNameEditDlg> m_ui;
    int m_nGroup;
    QString m_strName;
    QString m_strAccepted;
};
