#pragma once
// The print selection dialog: which dial lists to print (speed dials, group dials, address book)
// and for each all entries or a list of numbers. The choice lives in the setting section
// "SELECT_PRINT_ITEM_DLG": loaded when the dialog opens, stored only by an OK that passed every
// check, and read by the list printer.
#include <memory>

#include "model/dial_dest_print_texts.h"
#include "platform/widgets/dialog_base.h"

namespace Ui {
class SelectPriItemDlg;
}


// One printable list: its controls, its setting items and its highest number.
struct PrintListChoice {
    int checkId;  // the print check box; the two radios, the edit and the range text follow it
    const char* printItem;
    const char* modeItem;
    const char* numbersItem;
    int highest;
};

// The three lists in check order: speed dials, group dials, address book.
const PrintListChoice* PrintListChoices(int& count);

class CSelectPriItemDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    explicit CSelectPriItemDlg(QWidget* parent);
    ~CSelectPriItemDlg() override;

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void LoadSettings();
    void UpdateControls();
    bool ValidateSettings();  // true: refused
    void SaveSettings();
    void OnBnClickedOk();

    std::unique_ptr<Ui::SelectPriItemDlg> m_ui;
};
