#pragma once
// Fills one address-book slot with a speed dial, a destination or a group dial that no slot names
// yet. After IDOK, favorite() is the slot's new favourite; appending it is the caller's job.
#include <memory>

#include "device/dial_entries.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class AbDelDlg;
}

class CAbDelDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    CAbDelDlg(QWidget* parent, const DialLists& lists, int slot);
    ~CAbDelDlg() override;

    const CFavoriteEntry& favorite() const { return m_favorite; }

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void FillList();
    void OnBnClickedOk();

    std::unique_ptr<Ui::AbDelDlg> m_ui;
    const DialLists& m_lists;
    int m_nSlot;
    CFavoriteEntry m_favorite;
};
