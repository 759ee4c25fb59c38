/*
 * Runs the print selection dialog over a table of three dial lists, each owning a check box and
 * four controls at fixed offsets from its id. Opening loads every list's choice from the settings,
 * and each check box or radio click works out again which controls are enabled. OK checks the
 * number lists of the lists printed by number, and saves all three lists only if none is refused.
 */
#include "dial/select_pri_item_dlg.h"

#include <QLineEdit>
#include <iterator>

#include "app/dlg_text_items.h"
#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/page_scaling.h"
#include "app/refused_input.h"
#include "core/app.h"
#include "dial/print_number_list.h"
#include "model/dialog_rows.h"
#include "model/setting_store.h"
#include "platform/win_types.h"
#include "ui_select_pri_item_dlg.h"

namespace {

const QString kSection = QStringLiteral("SELECT_PRINT_ITEM_DLG");

// Offsets from a list's checkId: the all radio, the select radio, the numbers edit and the range
// text. For example, the speed dial's edit is IDC_SPI_PRINT_SPEED_DIAL + 3.
constexpr int kRadioAll = 1;
constexpr int kRadioSelect = 2;
constexpr int kNumbers = 3;
constexpr int kRangeText = 4;

constexpr InputType kNumberListInputType = INPUT_TYPE_NUMBER_LIST;

// The last field is the highest number a list may name when it is checked: 250 speed dials, 20
// group dials and 20 address book entries.
constexpr PrintListChoice kChoices[] = {
    {IDC_SPI_PRINT_SPEED_DIAL, "PRINT_SPEED_DIAL", "PRINT_SPEED_DIAL_LIST_MODE", "PRINT_SPEED_DIAL_SELECT_NO", 250},
    {IDC_SPI_PRINT_GROUP_DIAL, "PRINT_GROUP_DIAL", "PRINT_GROUP_DIAL_LIST_MODE", "PRINT_GROUP_DIAL_SELECT_NO", 20},
    {IDC_SPI_PRINT_ADDRESS_BOOK, "PRINT_ADDRESS_BOOK", "PRINT_ADDRESS_BOOK_LIST_MODE", "PRINT_ADDRESS_BOOK_SELECT_NO",
     20},
};

QString Item(const char* key)
{
    return QString::fromLatin1(key);
}

}  // namespace

const PrintListChoice* PrintListChoices(int& count)
{
    count = static_cast<int>(std::size(kChoices));
    return kChoices;
}

CSelectPriItemDlg::CSelectPriItemDlg(QWidget* parent)
    : DialogBase(parent), m_ui(std::make_unique<Ui::SelectPriItemDlg>())
{
    SetupTemplate(*m_ui);
}

CSelectPriItemDlg::~CSelectPriItemDlg() = default;

void CSelectPriItemDlg::DeclareHandlers()
{
    for (const PrintListChoice& choice : kChoices) {
        for (int offset : {0, kRadioAll, kRadioSelect})
            OnCommand(choice.checkId + offset, [this] { UpdateControls(); });
    }
    OnCommand(IDC_SPI_OK, &CSelectPriItemDlg::OnBnClickedOk);
    OnCommand(IDC_SPI_CANCEL, [this] { EndDialog(IDCANCEL); });
}

bool CSelectPriItemDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, g_SelectPriItemTextItems, theApp.m_dwVariantMask);
    ScaleByTextTable(this, QStringLiteral("STR_RATIO_DLG_SELECT_PRINT_ITEMS"));
    for (const PrintListChoice& choice : kChoices) {
        // The edits keep the template's text limit.
        if (CMyEdit* edit = qnk::ApplyEditRule(*this, {choice.checkId + kNumbers, 0, kNumberListInputType}))
            edit->m_bSignRule = 1;
    }
    LoadSettings();
    return true;
}

void CSelectPriItemDlg::LoadSettings()
{
    for (const PrintListChoice& choice : kChoices) {
        CheckDlgButton(choice.checkId, GetSettingInt(kSection, Item(choice.printItem)) != 0);
        // Any nonzero mode selects the numbers radio and zero selects the all radio, so exactly
        // one of the pair is checked after loading.
        const bool selected = GetSettingInt(kSection, Item(choice.modeItem)) != 0;
        CheckRadioButton(choice.checkId + kRadioAll, choice.checkId + kRadioSelect,
                         choice.checkId + (selected ? kRadioSelect : kRadioAll));
        SetDlgItemText(choice.checkId + kNumbers, GetSettingString(kSection, Item(choice.numbersItem)));
    }
    UpdateControls();
}

void CSelectPriItemDlg::UpdateControls()
{
    bool anyChecked = false;
    for (const PrintListChoice& choice : kChoices) {
        const bool printed = IsDlgButtonChecked(choice.checkId);
        // The edit and range text need both the list printed and its select radio. Unchecking the
        // list disables them whichever radio is set.
        const bool byNumber = printed && IsDlgButtonChecked(choice.checkId + kRadioSelect);
        anyChecked = anyChecked || printed;
        EnableItem(choice.checkId + kRadioAll, printed);
        EnableItem(choice.checkId + kRadioSelect, printed);
        EnableItem(choice.checkId + kNumbers, byNumber);
        EnableItem(choice.checkId + kRangeText, byNumber);
    }
    EnableItem(IDC_SPI_OK, anyChecked);
}

bool CSelectPriItemDlg::ValidateSettings()
{
    for (const PrintListChoice& choice : kChoices) {
        // Only lists printed by number are checked; the leftover number text of a list set to all
        // is ignored.
        if (!IsDlgButtonChecked(choice.checkId) || !IsDlgButtonChecked(choice.checkId + kRadioSelect))
            continue;
        auto* edit = GetDlgItemAs<QLineEdit>(choice.checkId + kNumbers);
        const QString text = edit ? edit->text() : QString();
        // A text passes only if its characters suit the number list type, it is not empty, and
        // ParseNumberList returns zero against the list's highest number.
        if (IsValidInputText(text, kNumberListInputType) && !text.isEmpty() &&
            !ParseNumberList(text, choice.highest))
            continue;
        // The first failing list is reported at its edit, and later lists are not checked.
        ReportRefusedInput(this, edit, E_INVALID_RANGE_VALUE_THIS_LANG);
        return true;
    }
    return false;
}

void CSelectPriItemDlg::SaveSettings()
{
    for (const PrintListChoice& choice : kChoices) {
        SetSettingInt(kSection, Item(choice.printItem), IsDlgButtonChecked(choice.checkId) ? 1 : 0);
        SetSettingInt(kSection, Item(choice.modeItem), IsDlgButtonChecked(choice.checkId + kRadioAll) ? 0 : 1);
        // The number text is saved even for a list set to all, so it comes back on the next open.
        SetSettingString(kSection, Item(choice.numbersItem), GetDlgItemText(choice.checkId + kNumbers));
    }
}

void CSelectPriItemDlg::OnBnClickedOk()
{
    if (ValidateSettings())
        return;
    SaveSettings();
    EndDialog(IDOK);
}
