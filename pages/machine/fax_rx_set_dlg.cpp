#include "pages/machine/fax_rx_set_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/modal_scope.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "mainwnd/pass_dlg.h"
#include "model/fax_rx_texts.h"
#include "model/setting_store.h"
#include "pages/binding/accepted_text.h"
#include "pages/machine/fax_rx_set_tables.h"
#include "pages/machine/forward_location_dlg.h"
#include "pages/machine/two_digit_field.h"
#include "platform/win_types.h"
#include "ui_fax_rx_set_dlg.h"

namespace {

constexpr int kMemoryRxEdits[] = {IDC_FRO_PASSWORD, IDC_FRO_ON_HOUR, IDC_FRO_ON_MINUTE, IDC_FRO_OFF_HOUR,
                                  IDC_FRO_OFF_MINUTE};
constexpr int kMemoryRxLabels[] = {IDC_FRO_PASSWORD_LABEL, IDC_FRO_ON_TIME_LABEL, IDC_FRO_ON_TIME_COLON,
                                   IDC_FRO_OFF_TIME_LABEL, IDC_FRO_OFF_TIME_COLON};
constexpr int kPasswordChars = 4;
constexpr int kTimeChars = 2;

bool IsHourEdit(int ctrlId)
{
    return ctrlId == IDC_FRO_ON_HOUR || ctrlId == IDC_FRO_OFF_HOUR;
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

}  // namespace

CFaxRxSetDlg::CFaxRxSetDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::FaxRxSetDlg>())
{
    SetupTemplate(*m_ui);
}

CFaxRxSetDlg::~CFaxRxSetDlg() = default;

const qnk::BindingTable& CFaxRxSetDlg::Bindings() const
{
    return FaxRxSetBindings();
}

qnk::TextPolicy CFaxRxSetDlg::PageTextPolicy() const
{
    qnk::TextPolicy policy;
    policy.hideUnmatched = true;
    return policy;
}

const std::vector<qnk::ControlRule>& CFaxRxSetDlg::ControlRules() const
{
    // No trigger: the memory reception radios keep handlers of their own (switching off may be
    // refused by the password first), and those apply the rules through UpdateControls.
    static const std::vector<qnk::ControlRule> rules{
        {{},
         {std::begin(kMemoryRxLabels), std::end(kMemoryRxLabels)},
         [](const qnk::PageControls& c) { return c.IsChecked(IDC_FRO_MEMORY_RX_ON); }},
    };
    return rules;
}

const DlgTextItem* CFaxRxSetDlg::TextItems() const
{
    return g_FaxRxSetText;
}

void CFaxRxSetDlg::DeclareHandlers()
{
    CBoundPage::DeclareHandlers();
    OnCommand(IDC_FRO_MEMORY_RX_ON, &CFaxRxSetDlg::OnMemoryRxOnClicked);
    OnCommand(IDC_FRO_MEMORY_RX_OFF, &CFaxRxSetDlg::OnMemoryRxOffClicked);
    for (const int id : {IDC_FRO_FORWARD_ON, IDC_FRO_FORWARD_ON_PRINT, IDC_FRO_FORWARD_OFF})
        OnCommand(id, &CFaxRxSetDlg::OnForwardClicked);
    OnCommand(IDC_FRO_CALL_TRANSFER, &CFaxRxSetDlg::UpdateControls);
    OnChange(IDC_FRO_PASSWORD, &CFaxRxSetDlg::OnPasswordUpdate);
    for (const int id : {IDC_FRO_ON_HOUR, IDC_FRO_ON_MINUTE, IDC_FRO_OFF_HOUR, IDC_FRO_OFF_MINUTE}) {
        OnChange(id, [this, id] { CheckTimeText(id); });
        OnKillFocus(id, [this, id] { PadTimeEdit(id); });
    }
    for (const int id : {IDC_FRO_RINGS, IDC_FRO_CALL_TRANSFER_NUM})
        OnScroll(id, [this](int) { UpdateControls(); });
}

void CFaxRxSetDlg::InitPageControls()
{
    for (const int id : kMemoryRxEdits) {
        if (GetDlgItemAs<CMyEdit>(id))
            qnk::ApplyEditRule(*this, {id, id == IDC_FRO_PASSWORD ? kPasswordChars : kTimeChars, INPUT_TYPE_DIGITS});
    }
    if (auto* password = GetDlgItemAs<CMyEdit>(IDC_FRO_PASSWORD)) {
        password->setEchoMode(QLineEdit::Password);
        password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    }
    m_strLastPassword = GetDlgItemText(IDC_FRO_PASSWORD);
    m_nForwardRadio = -1;
}

void CFaxRxSetDlg::BeforeLoad()
{
    // What the edits accepted before (typed, or from another device's data) must not decide what a
    // refused loaded text turns into: every load starts from the same last texts.
    m_strLastHour = QStringLiteral("00");
    m_strLastMinute = QStringLiteral("00");
    m_strLastPassword.clear();
}

void CFaxRxSetDlg::AfterLoad()
{
    m_bMemoryRxWasOn = IsDlgButtonChecked(IDC_FRO_MEMORY_RX_ON) ? 1 : 0;
    m_nForwardRadio = GetCheckedRadioButton(IDC_FRO_FORWARD_ON, IDC_FRO_FORWARD_OFF);
    const QString section = QString::fromLatin1(kForwardLocationSection);
    if (GetSettingInt(QString::fromLatin1(kFaxRxSection), QStringLiteral("FAX_RX_OPE_FORWARD")) == kForwardOff) {
        SetSettingString(section, QString::fromLatin1(kForwardEmailItem), QString());
        SetSettingString(section, QString::fromLatin1(kForwardFaxNumberItem), QString());
    }
    UpdateControls();
    ClearMemoryRxFields();
    UpdateTrayRows();
}

void CFaxRxSetDlg::UpdateControls()
{
    const bool japan = CurrentFaxCountry() == kFaxCountryJapan;
    const bool transfer = japan && IsDlgButtonChecked(IDC_FRO_CALL_TRANSFER);
    ShowItem(IDC_FRO_CALL_TRANSFER, japan);
    EnableItem(IDC_FRO_CALL_TRANSFER, japan);
    for (const int id : {IDC_FRO_CALL_TRANSFER_NUM, IDC_FRO_CALL_TRANSFER_VALUE}) {
        ShowItem(id, japan);
        EnableItem(id, transfer);
    }

    // The call-transfer row comes and goes with the fax country: the rows below it follow.
    CloseHiddenRows();

    UpdateControlRules();
    // The edits stay locked while memory reception was on at the load: a page state, not a rule.
    const bool on = IsDlgButtonChecked(IDC_FRO_MEMORY_RX_ON);
    for (const int id : kMemoryRxEdits)
        EnableItem(id, on && m_bMemoryRxWasOn == 0);

    // The rings label's text comes from the text table: it fills its one number through the safe
    // formatter, never as a format of its own.
    const RingsScale scale = CurrentRingsScale();
    const QString ringsKey =
        japan ? QStringLiteral("STR_FRO_TXT_NO_OF_RINGS_JAPAN_RINGS") : QStringLiteral("STR_FRO_TXT_NO_OF_RINGS_RINGS");
    SetDlgItemText(IDC_FRO_RINGS_VALUE, QString::number(Controls().SliderPos(IDC_FRO_RINGS)) +
                                            qnk::FillPlaceholder(StringByKey(ringsKey), scale.largest()));
    SetDlgItemText(IDC_FRO_CALL_TRANSFER_VALUE, QString::number(Controls().SliderPos(IDC_FRO_CALL_TRANSFER_NUM)));
}

void CFaxRxSetDlg::ClearMemoryRxFields()
{
    if (!IsDlgButtonChecked(IDC_FRO_MEMORY_RX_OFF))
        return;
    for (const int id : kMemoryRxEdits)
        SetDlgItemText(id, QString());
}

void CFaxRxSetDlg::UpdateTrayRows()
{
    struct TrayRow {
        int present;
        int ids[3];
    };
    const TrayRow rows[] = {
        {theApp.m_bHasTray2, {IDC_FRO_TRAY2_FRAME, IDC_FRO_TRAY2_ENABLE, IDC_FRO_TRAY2_DISABLE}},
        {theApp.m_bHasTray3, {IDC_FRO_TRAY3_FRAME, IDC_FRO_TRAY3_ENABLE, IDC_FRO_TRAY3_DISABLE}},
    };
    for (const TrayRow& row : rows) {
        for (const int id : row.ids) {
            ShowItem(id, row.present != 0);
            EnableItem(id, row.present != 0);
        }
    }
    CloseHiddenRows();
}

bool CFaxRxSetDlg::PageIsActive() const
{
    return isVisible() && isEnabled();
}

bool CFaxRxSetDlg::ConfirmMemoryRxPassword()
{
    const QString password = GetDlgItemText(IDC_FRO_PASSWORD);
    if (password.isEmpty())
        return true;
    CPassDlg dlg(this);
    dlg.m_strExpected = password;
    if (qnk::RunModal(dlg) == IDOK)
        return true;
    CheckRadioButton(IDC_FRO_MEMORY_RX_ON, IDC_FRO_MEMORY_RX_OFF, IDC_FRO_MEMORY_RX_ON);
    if (QWidget* on = GetDlgItem(IDC_FRO_MEMORY_RX_ON))
        on->setFocus(Qt::OtherFocusReason);
    return false;
}

void CFaxRxSetDlg::OnMemoryRxOnClicked()
{
    UpdateControls();
    ClearMemoryRxFields();
}

void CFaxRxSetDlg::OnMemoryRxOffClicked()
{
    if (IsLoading())
        return;
    if (PageIsActive() && m_bMemoryRxWasOn != 0 && !ConfirmMemoryRxPassword())
        return;
    m_bMemoryRxWasOn = 0;
    UpdateControls();
    ClearMemoryRxFields();
}

void CFaxRxSetDlg::OnMemoryRxArrowKey()
{
    if (IsLoading() || !ConfirmMemoryRxPassword())
        return;
    m_bMemoryRxWasOn = 0;
    CheckRadioButton(IDC_FRO_MEMORY_RX_ON, IDC_FRO_MEMORY_RX_OFF, IDC_FRO_MEMORY_RX_OFF);
    UpdateControls();
    ClearMemoryRxFields();
    if (QWidget* off = GetDlgItem(IDC_FRO_MEMORY_RX_OFF))
        off->setFocus(Qt::OtherFocusReason);
}

bool CFaxRxSetDlg::PreTranslateKey(QObject* target, QKeyEvent* key)
{
    // While the window is locked, the radios' own arrow navigation would switch memory reception
    // off without the password: the page takes those keys first.
    QWidget* on = GetDlgItem(IDC_FRO_MEMORY_RX_ON);
    if (key->type() == QEvent::KeyPress && IsArrowKey(key->key()) && on && target == on && on->hasFocus() &&
        PageIsActive() && m_bMemoryRxWasOn != 0) {
        OnMemoryRxArrowKey();
        return true;
    }
    return CBoundPage::PreTranslateKey(target, key);
}

void CFaxRxSetDlg::OnForwardClicked()
{
    if (IsLoading())
        return;
    // The radio the user chose is the checked one, by mouse or by keyboard alike; where the
    // focus is does not tell it.
    for (const int id : {IDC_FRO_FORWARD_ON, IDC_FRO_FORWARD_ON_PRINT}) {
        if (!IsDlgButtonChecked(id))
            continue;
        if (m_nForwardRadio == id)
            return;
        CForwardLocationDlg dlg(this);
        if (qnk::RunModal(dlg) == IDOK) {
            m_nForwardRadio = id;
            return;
        }
        CheckRadioButton(IDC_FRO_FORWARD_ON, IDC_FRO_FORWARD_OFF, m_nForwardRadio);
        if (QWidget* previous = GetDlgItem(m_nForwardRadio))
            previous->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_nForwardRadio = IDC_FRO_FORWARD_OFF;
}

void CFaxRxSetDlg::OnPasswordUpdate()
{
    qnk::KeepAcceptedText(*this, IDC_FRO_PASSWORD, m_strLastPassword, IsLoading());
}

void CFaxRxSetDlg::CheckTimeText(int ctrlId)
{
    auto* edit = GetDlgItemAs<QLineEdit>(ctrlId);
    if (!edit)
        return;
    const bool hour = IsHourEdit(ctrlId);
    // The two hour edits share the last accepted hour, the two minute edits the last minute.
    QString& last = hour ? m_strLastHour : m_strLastMinute;
    const TimeField field = hour ? TimeField::Hour : TimeField::Minute;
    const std::optional<QString> text =
        qnk::TakeTwoDigitChange(*edit, last, [field](const QString& typed) { return RefusesTimeText(field, typed); });
    if (!text || text->size() != kTimeChars || (hour ? m_bPadHour : m_bPadMinute))
        return;
    int next = 0;
    if (hour)
        next = ctrlId == IDC_FRO_ON_HOUR ? IDC_FRO_ON_MINUTE : IDC_FRO_OFF_MINUTE;
    else if (ctrlId == IDC_FRO_ON_MINUTE)
        next = IDC_FRO_OFF_HOUR;
    if (next == 0)
        return;
    // A loaded time keeps the refusals above but never moves the focus: the page may not even be
    // shown, and the user has typed nothing.
    if (!IsLoading())
        FocusDialogControl(GetDlgItem(next));
    last = QStringLiteral("00");
}

void CFaxRxSetDlg::PadTimeEdit(int ctrlId)
{
    if (auto* edit = GetDlgItemAs<QLineEdit>(ctrlId))
        qnk::PadTwoDigitField(*edit, IsHourEdit(ctrlId) ? m_bPadHour : m_bPadMinute);
}

QnkResult CFaxRxSetDlg::ValidateMore()
{
    m_nFailCtrlId = -1;
    if (!IsDlgButtonChecked(IDC_FRO_MEMORY_RX_ON))
        return QNK_OK;
    const MemoryRxTexts texts{GetDlgItemText(IDC_FRO_PASSWORD), GetDlgItemText(IDC_FRO_ON_HOUR),
                              GetDlgItemText(IDC_FRO_ON_MINUTE), GetDlgItemText(IDC_FRO_OFF_HOUR),
                              GetDlgItemText(IDC_FRO_OFF_MINUTE)};
    return CheckMemoryRxTexts(texts, m_nFailCtrlId);
}
