/*
 * Lists the entries a favourite slot can take and, on OK, records the choice for the slot given at
 * construction. OnInitDialog sets up the texts and the two-column list, starts on the speed-dial
 * view and fills it; either radio button refills the list through FillList. Entries for which
 * IsNamedByFavorite holds are left out. OnBnClickedOk turns the selected row back into m_favorite,
 * and only when the slot is positive.
 */
#include "dial/ab_del_dlg.h"

#include <QTreeWidget>

#include "app/input_check.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "core/text_table.h"
#include "dial/dial_dialog_helpers.h"
#include "dial/dial_list_rules.h"
#include "dial/dial_panel.h"
#include "model/dial_dialog_texts.h"
#include "platform/win_types.h"
#include "ui_ab_del_dlg.h"
#include "platform/widgets/list_refill.h"

// m_lists is held by reference, so the lists passed in must outlive the dialog.
CAbDelDlg::CAbDelDlg(QWidget* parent, const DialLists& lists, int slot)
    : DialogBase(parent), m_ui(std::make_unique<Ui::AbDelDlg>()), m_lists(lists), m_nSlot(slot)
{
    SetupTemplate(*m_ui);
}

CAbDelDlg::~CAbDelDlg() = default;

void CAbDelDlg::DeclareHandlers()
{
    OnCommand(IDC_RAB_RADIO_SPEED_DIAL, &CAbDelDlg::FillList);
    OnCommand(IDC_RAB_RADIO_GROUP_DIAL, &CAbDelDlg::FillList);
    SetOkButton(IDC_RAB_OK);
    OnCommand(IDC_RAB_OK, &CAbDelDlg::OnBnClickedOk);
    OnCommand(IDC_RAB_CANCEL, [this] { EndDialog(IDCANCEL); });
}

bool CAbDelDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    SetUpDialDialog(this, g_AbDelTextItems, "STR_RATIO_DLG_ADDRESS_BOOK");
    // Starting on the speed-dial button makes the first FillList show speed dials and
    // destinations.
    CheckRadioButton(IDC_RAB_RADIO_SPEED_DIAL, IDC_RAB_RADIO_GROUP_DIAL, IDC_RAB_RADIO_SPEED_DIAL);
    if (auto* list = GetDlgItemAs<QTreeWidget>(IDC_RAB_LIST)) {
        list->setColumnCount(2);
        list->setHeaderLabels({StringByKey(QStringLiteral("STR_DLG_RAB_LST_NO")),
                               StringByKey(QStringLiteral("STR_DLG_RAB_LST_NAME"))});
        list->setColumnWidth(0, ScaleByDpi(50));
        list->setColumnWidth(1, ScaleByDpi(100));
    }
    // The list is filled only after its columns exist, because each row sets text in both of them.
    FillList();
    return true;
}

void CAbDelDlg::FillList()
{
    auto* list = GetDlgItemAs<QTreeWidget>(IDC_RAB_LIST);
    if (!list)
        return;
    qnk::ClearListForRefill(list);
    auto addRow = [list](const QString& number, const QString& name) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, number);
        item->setText(1, name);
    };
    // The speed-dial view holds both speed dials and server destinations, each shown with three
    // digits and checked against the speed-dial favourite kind.
    if (IsDlgButtonChecked(IDC_RAB_RADIO_SPEED_DIAL)) {
        for (const CSpeedDialEntry& entry : m_lists.m_vecSpeedDial) {
            if (!IsNamedByFavorite(m_lists, kFavoriteKindSpeedDial, entry.m_nNumber))
                addRow(ThreeDigits(entry.m_nNumber), DialFieldText(entry.m_szName, kDialNameSize));
        }
        for (const CServerDestEntry& entry : m_lists.m_vecServerDest) {
            if (!IsNamedByFavorite(m_lists, kFavoriteKindSpeedDial, entry.m_nNumber))
                addRow(ThreeDigits(entry.m_nNumber), DialFieldText(entry.m_szName, kDialNameSize));
        }
    } else {
        for (const CGroupDialEntry& group : m_lists.m_vecGroupDial) {
            // A group with no members is never offered.
            if (group.MemberCount() > 0 && !IsNamedByFavorite(m_lists, kFavoriteKindGroup, group.m_nNumber))
                addRow(TwoDigits(group.m_nNumber), GroupDisplayText(group.m_nNumber, &group));
        }
    }
    // Selecting the first row lets OK work without a click. An empty list leaves nothing selected,
    // and OK then reports E_LIST_NOT_SELECTED.
    if (QTreeWidgetItem* first = list->topLevelItem(0)) {
        list->setCurrentItem(first);
        first->setSelected(true);
    }
}

void CAbDelDlg::OnBnClickedOk()
{
    auto* list = GetDlgItemAs<QTreeWidget>(IDC_RAB_LIST);
    const QList<QTreeWidgetItem*> selected = list ? list->selectedItems() : QList<QTreeWidgetItem*>();
    if (selected.isEmpty()) {
        theApp.ShowCodedMessage(E_LIST_NOT_SELECTED, this, MB_OK);
        return;
    }
    // With a slot of zero or below, the dialog still ends with IDOK, but m_favorite keeps its
    // default.
    if (m_nSlot > 0) {
        m_favorite.m_nSlot = m_nSlot;
        m_favorite.m_nKind = IsDlgButtonChecked(IDC_RAB_RADIO_SPEED_DIAL) ? kFavoriteKindSpeedDial : kFavoriteKindGroup;
        // The number is read back from the padded text of the first column rather than kept per
        // row.
        m_favorite.m_nNumber = LeadingDecimalValue(selected.front()->text(0));
    }
    EndDialog(IDOK);
}
