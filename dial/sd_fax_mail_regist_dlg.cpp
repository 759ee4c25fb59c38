/*
 * Registers or edits one speed dial as a fax number or an e-mail address, and sets its group
 * memberships. LoadEntry copies the stored entry from the caller's lists, or builds a fax default.
 * The kind radio buttons choose which rows are shown, and the detail dialog supplies the fax speed
 * and batch time. Each group click is tried on m_trial, a copy of the lists, where groups of the
 * other kind and full groups are refused. OK validates and fills m_entry, m_checks and m_names,
 * which ApplyTo later writes into the caller's lists.
 */
#include "dial/sd_fax_mail_regist_dlg.h"

#include <QTreeWidget>

#include "app/input_check.h"
#include "app/modal_scope.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "dial/dial_dialog_helpers.h"
#include "dial/dial_panel.h"
#include "dial/group_check_list.h"
#include "dial/sd_fax_mail_detail_dlg.h"
#include "model/device_charset.h"
#include "model/dial_dialog_texts.h"
#include "platform/win_types.h"
#include "ui_sd_fax_mail_regist_dlg.h"

namespace {

constexpr int kNameLimit = 20;
constexpr int kFaxNumberLimit = 50;
constexpr int kEmailLimit = 64;
constexpr int kDefaultFaxSpeed = 3;

}  // namespace

CSdFaxMailRegistDlg::CSdFaxMailRegistDlg(QWidget* parent, const DialLists& lists, int number)
    : DialogBase(parent), m_ui(std::make_unique<Ui::SdFaxMailRegistDlg>()), m_lists(lists), m_nNumber(number)
{
    SetupTemplate(*m_ui);
}

CSdFaxMailRegistDlg::~CSdFaxMailRegistDlg() = default;

void CSdFaxMailRegistDlg::DeclareHandlers()
{
    OnCommand(IDC_RSDFE_RADIO_FAX, &CSdFaxMailRegistDlg::OnBnClickedKind);
    OnCommand(IDC_RSDFE_RADIO_EMAIL, &CSdFaxMailRegistDlg::OnBnClickedKind);
    OnCommand(IDC_RSDFE_DETAILS, &CSdFaxMailRegistDlg::OnBnClickedDetail);
    OnCommand(IDC_RSDFE_OK, &CSdFaxMailRegistDlg::OnBnClickedOk);
    OnCommand(IDC_RSDFE_CANCEL, [this] { EndDialog(IDCANCEL); });
}

bool CSdFaxMailRegistDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    setWindowTitle(qnk::FillPlaceholder(StringByKey(QStringLiteral("STR_DLG_REGISTER_SPEED_DIAL_FAX_EMAIL")), m_nNumber));
    SetUpDialDialog(this, g_SdFaxMailRegistTextItems, "STR_RATIO_DLG_SPEED_DIAL_FAX_EMAIL");
    auto* list = GetDlgItemAs<QTreeWidget>(IDC_RSDFE_GROUPS);
    FillGroupCheckList(list);
    if (list) {
        // The check list wrapper exists only when the tree control does. Every later use either
        // tests m_groupList or is reached only through its signal.
        m_groupList = new CGroupCheckList(list);
        connect(m_groupList, &CGroupCheckList::checkChanged, this, &CSdFaxMailRegistDlg::OnGroupCheckChanged);
    }
    qnk::ApplyEditRules(*this, {{IDC_RSDFE_NAME, kNameLimit, INPUT_TYPE_LOCAL_CHARS},
                                {IDC_RSDFE_NUMBER, kFaxNumberLimit, INPUT_TYPE_DIAL_NUMBER, CHARMODE_ALLOW_PAUSE},
                                {IDC_RSDFE_ADDRESS, kEmailLimit, INPUT_TYPE_MAIL_TEXT, CHARMODE_NO_TILDE_JAPANESE}});
    // LoadEntry sets the kind radio that ShowKindRows reads. m_trial is copied only afterwards,
    // because LoadEntry reads m_lists directly.
    LoadEntry();
    ShowKindRows();
    m_trial = m_lists;
    if (m_groupList) {
        std::array<QString, kGroupDialCount> names;
        for (int group = 1; group <= kGroupDialCount; ++group)
            names[static_cast<std::size_t>(group - 1)] = GroupDisplayText(group, DialListRules(m_trial).FindGroup(group));
        m_groupList->SetRowTexts(names);
        // The flag makes OnGroupCheckChanged ignore any check signal raised by selecting the row
        // in code.
        m_bSyncingList = true;
        m_groupList->SelectRow(0);
        m_bSyncingList = false;
    }
    return true;
}

void CSdFaxMailRegistDlg::LoadEntry()
{
    m_entry = CSpeedDialEntry();
    const DialListRules rules = DialListRules::ReadOnly(m_lists);
    if (const CSpeedDialEntry* stored = rules.FindSpeedDial(m_nNumber)) {
        m_entry = *stored;
        m_bFound = true;
    } else {
        m_entry.m_nKind = kSpeedDialKindFax;
        m_entry.m_nSpeed = kDefaultFaxSpeed;
        m_entry.m_nBatchHour = -1;
        m_entry.m_nBatchMinute = -1;
    }
    // m_loaded keeps the entry as it was stored. ValidateEntry compares texts with it, and OK uses
    // it to decide whether an old fax keeps its speed and batch time.
    m_loaded = m_entry;
    m_nKindRadio = m_entry.m_nKind == kSpeedDialKindEmail ? IDC_RSDFE_RADIO_EMAIL : IDC_RSDFE_RADIO_FAX;
    CheckRadioButton(IDC_RSDFE_RADIO_FAX, IDC_RSDFE_RADIO_EMAIL, m_nKindRadio);
    SetDlgItemText(IDC_RSDFE_NAME, DialFieldText(m_entry.m_szName, kDialNameSize));
    // The address comes and goes through the device table, as the name does.
    const QString address = DialFieldText(m_entry.m_szAddress, kDialAddressSize);
    // An e-mail entry carries no fax details. The detail dialog then opens with speed 0 and no
    // time, and shows 33.6k because 0 is neither 1 nor 2.
    if (m_entry.m_nKind == kSpeedDialKindEmail) {
        SetDlgItemText(IDC_RSDFE_ADDRESS, address);
        m_nDetailHour = -1;
        m_nDetailMinute = -1;
        m_nDetailSpeed = 0;
    } else {
        SetDlgItemText(IDC_RSDFE_NUMBER, address);
        m_nDetailHour = m_entry.m_nBatchHour;
        m_nDetailMinute = m_entry.m_nBatchMinute;
        m_nDetailSpeed = m_entry.m_nSpeed;
    }
    if (m_groupList)
        m_groupList->SetChecksQuietly(rules.GroupsOfNumber(m_nNumber));
}

int CSdFaxMailRegistDlg::CurrentKind() const
{
    return m_nKindRadio == IDC_RSDFE_RADIO_EMAIL ? kSpeedDialKindEmail : kSpeedDialKindFax;
}

void CSdFaxMailRegistDlg::ShowKindRows()
{
    SetDlgItemText(IDC_RSDFE_KIND_FRAME, StringByKey(CurrentKind() == kSpeedDialKindEmail
                                                         ? QStringLiteral("STR_DLG_RSDFE_TXT_E_MAIL")
                                                         : QStringLiteral("STR_DLG_RSDFE_TXT_FAX")));
    // g_SdFaxMailRegistKindMasks runs in step with the text items, index for index. A row is shown
    // only when it applies to the variant and its mask has the current kind's bit. Hidden rows are
    // also disabled.
    const int kindBit = CurrentKind() == kSpeedDialKindEmail ? kFaxMailKindEmail : kFaxMailKindFax;
    for (std::size_t i = 0; !IsDlgTextEnd(g_SdFaxMailRegistTextItems[i]); ++i) {
        const DlgTextItem& row = g_SdFaxMailRegistTextItems[i];
        const bool shown = DlgTextRowApplies(row, theApp.m_dwVariantMask) && (g_SdFaxMailRegistKindMasks[i] & kindBit) != 0;
        ShowItem(row.ctrlId, shown);
        EnableItem(row.ctrlId, shown);
    }
}

void CSdFaxMailRegistDlg::OnBnClickedKind()
{
    m_nKindRadio = GetCheckedRadioButton(IDC_RSDFE_RADIO_FAX, IDC_RSDFE_RADIO_EMAIL);
    ShowKindRows();
    CheckGroupKinds();  // switching clears the other kind's groups without a message
}

void CSdFaxMailRegistDlg::OnBnClickedDetail()
{
    CSdFaxMailDetailDlg detail(this, m_nDetailSpeed, m_nDetailHour, m_nDetailMinute);
    // A cancelled detail dialog changes nothing. m_bDetailSet is set only after IDOK, so OK
    // otherwise keeps or defaults the details.
    if (qnk::RunModal(detail) != IDOK)
        return;
    m_nDetailSpeed = detail.Speed();
    m_nDetailHour = detail.BatchHour();
    m_nDetailMinute = detail.BatchMinute();
    m_bDetailSet = true;
}

// Checked rows whose group already has members of the other kind are unchecked. Empty groups
// accept either kind. The code returned is the last conflict found, named for the current kind;
// QNK_OK means no conflict.
QnkResult CSdFaxMailRegistDlg::CheckGroupKinds()
{
    QnkResult result = QNK_OK;
    if (!m_groupList)
        return result;
    const int kind = CurrentKind();
    for (int row = 0; row < kGroupDialCount; ++row) {
        if (!m_groupList->IsChecked(row))
            continue;
        const CGroupDialEntry* group = DialListRules(m_trial).FindGroup(row + 1);
        if (!group || group->MemberCount() == 0 || group->m_nKind == kind)
            continue;
        // Reported like a click: the trial copy drops the number from that group.
        m_groupList->SetChecked(row, false);
        result = kind == kSpeedDialKindFax ? E_GROUP_FAX_REGIST : E_GROUP_EMAIL_REGIST;
    }
    return result;
}

void CSdFaxMailRegistDlg::OnGroupCheckChanged(int row, bool checked)
{
    // Ignores checks and selections made by this dialog's own code (see m_bSyncingList).
    if (m_bSyncingList)
        return;
    if (checked) {
        // A new check first clears any conflicting rows, then tests the group's capacity. The
        // trial copy gains the number only when both tests pass.
        const QnkResult conflict = CheckGroupKinds();
        if (conflict != QNK_OK) {
            theApp.ShowCodedMessage(conflict, this, MB_OK);
        } else if (IsGroupFull(m_trial.m_vecGroupDial, row + 1)) {
            // Which message is shown depends on HasGroupRoom over all groups in the trial copy; in
            // both cases the row is unchecked again.
            theApp.ShowCodedMessage(HasGroupRoom(m_trial.m_vecGroupDial) ? E_GROUP_OVER_50 : E_GROUP_NOT_ADD, this, MB_OK);
            m_groupList->SetChecked(row, false);
        } else {
            UpdateGroupMembership(row + 1, true);
        }
    } else {
        UpdateGroupMembership(row + 1, false);
    }
    // The clicked row is selected again under the flag, so the selection raises no second
    // handling.
    m_bSyncingList = true;
    m_groupList->SelectRow(row);
    m_bSyncingList = false;
}

void CSdFaxMailRegistDlg::UpdateGroupMembership(int group, bool add)
{
    // Without a check list the group keeps an empty name.
    const QString name = m_groupList ? m_groupList->Names()[static_cast<std::size_t>(group - 1)] : QString();
    DialListRules(m_trial).SetMembership(group, m_nNumber, add, CurrentKind(), name, GetPackedDate());
}

bool CSdFaxMailRegistDlg::ValidateEntry()
{
    const QString name = GetDlgItemText(IDC_RSDFE_NAME);
    const bool fax = CurrentKind() == kSpeedDialKindFax;
    const int addressId = fax ? IDC_RSDFE_NUMBER : IDC_RSDFE_ADDRESS;
    const QString address = GetDlgItemText(addressId);
    // A text kept as it was loaded came from the device and goes back to it byte for byte; the
    // character checks are for what the user typed.
    const bool nameKept = m_bFound && name == DialFieldText(m_loaded.m_szName, kDialNameSize);
    const bool addressKept = m_bFound && m_loaded.m_nKind == CurrentKind() &&
                             address == DialFieldText(m_loaded.m_szAddress, kDialAddressSize);
    struct Check {
        bool refused;
        QnkResult code;
        int id;
    };
    // The checks run in order, and the first refused one is reported. A fax number that is empty
    // or starts with 'P' is refused with E_NUMBER. An e-mail address needs an '@' that
    // HasInnerAtSign accepts.
    const Check checks[] = {
        // The keys of some languages enter letters the device text has no byte for: cut there.
        {!nameKept && !(IsValidInputText(name, INPUT_TYPE_LOCAL_CHARS) && DeviceCharsetHolds(name)),
         E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDFE_NAME},
        {!addressKept && !IsValidInputText(address, fax ? INPUT_TYPE_DIAL_NUMBER : INPUT_TYPE_MAIL_TEXT),
         E_INVALID_RANGE_VALUE_THIS_LANG, addressId},
        {fax && (address.isEmpty() || address.startsWith(QLatin1Char('P'))), E_NUMBER, addressId},
        {!fax && (address.isEmpty() || !HasInnerAtSign(address)), E_EMAIL_ADDRESS, addressId},
    };
    for (const Check& check : checks) {
        if (check.refused) {
            ReportRefusedInput(this, GetDlgItem(check.id), check.code);
            return true;
        }
    }
    return false;
}

void CSdFaxMailRegistDlg::OnBnClickedOk()
{
    if (ValidateEntry())
        return;
    const bool fax = CurrentKind() == kSpeedDialKindFax;
    m_entry.m_nNumber = m_nNumber;
    m_entry.m_nKind = CurrentKind();
    SetDialFieldText(m_entry.m_szName, kDialNameSize, GetDlgItemText(IDC_RSDFE_NAME));
    SetDialFieldText(m_entry.m_szAddress, kDialAddressSize, GetDlgItemText(fax ? IDC_RSDFE_NUMBER : IDC_RSDFE_ADDRESS));
    // E-mail clears the fax details. Otherwise details from the dialog win. A new entry, or one
    // that was e-mail before, gets speed 3 and no batch time. A stored fax keeps the values it was
    // loaded with.
    if (!fax) {
        m_entry.m_nSpeed = 0;
        m_entry.m_nBatchHour = -1;
        m_entry.m_nBatchMinute = -1;
    } else if (m_bDetailSet) {
        m_entry.m_nSpeed = m_nDetailSpeed;
        m_entry.m_nBatchHour = m_nDetailHour;
        m_entry.m_nBatchMinute = m_nDetailMinute;
    } else if (!m_bFound || m_loaded.m_nKind != kSpeedDialKindFax) {
        m_entry.m_nSpeed = kDefaultFaxSpeed;
        m_entry.m_nBatchHour = -1;
        m_entry.m_nBatchMinute = -1;
    }
    m_entry.m_wDate = GetPackedDate();
    // The list's marks are copied now, because ApplyTo may run after the widgets are gone.
    if (m_groupList) {
        m_checks = m_groupList->Checks();
        m_names = m_groupList->Names();
    }
    EndDialog(IDOK);
}

void CSdFaxMailRegistDlg::ApplyTo(DialLists& lists) const
{
    DialListRules rules(lists);
    // The entry is stored first, then the group marks are applied for its number. Last, every
    // group holding the number gets the entry's kind.
    rules.StoreSpeedDial(m_entry);
    rules.ApplyGroupChecks(m_checks, m_nNumber, m_names, m_entry.m_wDate);
    rules.SetKindOfGroupsHolding(m_nNumber, m_entry.m_nKind);
}
