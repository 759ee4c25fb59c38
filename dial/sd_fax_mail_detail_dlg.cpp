/*
 * Edits the transmission speed and the batch hour and minute of one fax speed dial. The
 * constructor takes the values in, OnInitDialog shows them in three radio buttons and two
 * two-digit edits, and OK writes the accepted values back to the members the getters return. The
 * change handlers refuse a keystroke that would give an hour above 23 or a minute above 59 by
 * putting back the last accepted text. Leaving an edit pads a single digit with a leading zero.
 * m_bPadding stops the hour edit from moving focus to the minute edit when the text is set by code
 * rather than typed.
 */
#include "dial/sd_fax_mail_detail_dlg.h"

#include "app/input_check.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "dial/dial_dialog_helpers.h"
#include "dial/zero_filled.h"
#include "model/dial_dialog_texts.h"
#include "platform/win_types.h"
#include "ui_sd_fax_mail_detail_dlg.h"

namespace {

// Speed codes as the constructor takes them; -1 and any other value load as 33.6k.
constexpr int kSpeed96 = 1;
constexpr int kSpeed144 = 2;
constexpr int kSpeed336 = 3;

// Callers pass only text that IsValidInputText has accepted as digits, so each character maps to
// 0-9.
int DigitAt(const QString& text, qsizetype index) { return text.at(index).unicode() - u'0'; }

// A two-digit hour above 23, as it is typed.
bool IsHourTooLarge(const QString& text)
{
    // A single digit is never refused here: "7" stays, and leaving the edit pads it to "07".
    if (text.size() < 2)
        return false;
    const int first = DigitAt(text, 0);
    // "3…" is refused on its first digit, "24" because the first digit is 2 and the last is 4
    // above 3, and "19" passes.
    return first > 2 || (first == 2 && DigitAt(text, text.size() - 1) > 3);
}

// Only the first digit can push a minute past 59: "6…" is refused, and "59" passes.
bool IsMinuteTooLarge(const QString& text) { return text.size() >= 2 && DigitAt(text, 0) > 5; }

}  // namespace

CSdFaxMailDetailDlg::CSdFaxMailDetailDlg(QWidget* parent, int speed, int batchHour, int batchMinute)
    : DialogBase(parent), m_ui(std::make_unique<Ui::SdFaxMailDetailDlg>()), m_nSpeed(speed), m_nBatchHour(batchHour),
      m_nBatchMinute(batchMinute)
{
    SetupTemplate(*m_ui);
}

CSdFaxMailDetailDlg::~CSdFaxMailDetailDlg() = default;

void CSdFaxMailDetailDlg::DeclareHandlers()
{
    OnChange(IDC_DETAIL_HOUR, &CSdFaxMailDetailDlg::OnEnUpdateHour);
    OnChange(IDC_DETAIL_MINUTE, &CSdFaxMailDetailDlg::OnEnUpdateMinute);
    OnKillFocus(IDC_DETAIL_HOUR, &CSdFaxMailDetailDlg::OnEnKillfocusHour);
    OnKillFocus(IDC_DETAIL_MINUTE, &CSdFaxMailDetailDlg::OnEnKillfocusMinute);
    OnCommand(IDC_DETAIL_OK, &CSdFaxMailDetailDlg::OnBnClickedOk);
    OnCommand(IDC_DETAIL_CANCEL, [this] { EndDialog(IDCANCEL); });
}

bool CSdFaxMailDetailDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    SetUpDialDialog(this, g_SdFaxMailDetailTextItems, "STR_RATIO_DLG_SPEED_DIAL_FAX_EMAIL");
    for (int id : {IDC_DETAIL_HOUR, IDC_DETAIL_MINUTE})
        qnk::ApplyEditRule(*this, {id, 2, INPUT_TYPE_DIGITS});
    SetEnterPostsOk(IDC_DETAIL_OK, IDC_DETAIL_CANCEL);
    LoadSettings();
    return true;
}

void CSdFaxMailDetailDlg::LoadSettings()
{
    const int speed = m_nSpeed == -1 ? kSpeed336 : m_nSpeed;
    const int radio = speed == kSpeed96 ? IDC_DETAIL_SPEED_9_6K
                      : speed == kSpeed144 ? IDC_DETAIL_SPEED_14_4K
                                           : IDC_DETAIL_SPEED_33_6K;
    CheckRadioButton(IDC_DETAIL_SPEED_9_6K, IDC_DETAIL_SPEED_33_6K, radio);
    // Loading is no typing: a full hour does not move the focus on.
    m_bPadding = true;
    // A stored value outside 0-23 or 0-59 shows as an empty edit, which OK reads back as -1 (no
    // batch time).
    SetDlgItemText(IDC_DETAIL_HOUR, m_nBatchHour >= 0 && m_nBatchHour <= 23 ? TwoDigits(m_nBatchHour) : QString());
    SetDlgItemText(IDC_DETAIL_MINUTE, m_nBatchMinute >= 0 && m_nBatchMinute <= 59 ? TwoDigits(m_nBatchMinute) : QString());
    m_bPadding = false;
}

void CSdFaxMailDetailDlg::RestoreText(int id, const QString& text)
{
    auto* edit = GetDlgItemAs<CMyEdit>(id);
    if (!edit)
        return;
    // The refused keystroke added one character, so the caret goes one place back. It is kept at 0
    // or more and clipped to the restored text's length.
    const int caret = std::max(0, (edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition()) - 1);
    SetDlgItemText(id, text);
    edit->setCursorPosition(std::min<int>(caret, static_cast<int>(text.size())));
}

void CSdFaxMailDetailDlg::OnEnUpdateHour()
{
    const QString text = GetDlgItemText(IDC_DETAIL_HOUR);
    // RestoreText's SetDlgItemText raises this handler again with the remembered text, and this
    // equality check ends that second call.
    if (text == m_strPrevHour)
        return;
    if (IsValidInputText(text, INPUT_TYPE_DIGITS) && IsHourTooLarge(text))
        RestoreText(IDC_DETAIL_HOUR, m_strPrevHour);
    // The edit is read again because RestoreText may have replaced the typed text.
    m_strPrevHour = GetDlgItemText(IDC_DETAIL_HOUR);
    // A complete hour moves the focus to the minute edit. LoadSettings and the hour kill-focus
    // padding set m_bPadding, so a full hour set by code does not move the focus.
    if (m_strPrevHour.size() == 2 && !m_bPadding) {
        FocusWithTextSelected(GetDlgItem(IDC_DETAIL_MINUTE));
    }
}

void CSdFaxMailDetailDlg::OnEnUpdateMinute()
{
    const QString text = GetDlgItemText(IDC_DETAIL_MINUTE);
    if (text == m_strPrevMinute)
        return;
    if (IsValidInputText(text, INPUT_TYPE_DIGITS) && IsMinuteTooLarge(text))
        RestoreText(IDC_DETAIL_MINUTE, m_strPrevMinute);
    m_strPrevMinute = GetDlgItemText(IDC_DETAIL_MINUTE);
}

void CSdFaxMailDetailDlg::PadOneDigit(int id)
{
    const QString text = GetDlgItemText(id);
    // Empty text stays empty, so "no batch time" survives leaving the edit.
    if (text.size() == 1 && IsValidInputText(text, INPUT_TYPE_DIGITS))
        SetDlgItemText(id, QLatin1Char('0') + text);
}

void CSdFaxMailDetailDlg::OnEnKillfocusHour()
{
    m_bPadding = true;
    PadOneDigit(IDC_DETAIL_HOUR);
    m_bPadding = false;
}

void CSdFaxMailDetailDlg::OnEnKillfocusMinute() { PadOneDigit(IDC_DETAIL_MINUTE); }

bool CSdFaxMailDetailDlg::ValidateBatchTime()
{
    const QString hour = GetDlgItemText(IDC_DETAIL_HOUR);
    const QString minute = GetDlgItemText(IDC_DETAIL_MINUTE);
    struct Check {
        bool refused;
        QnkResult code;
        int id;
    };
    // The checks run in this order, and only the first refused one is reported. An hour without a
    // minute focuses the minute edit, and a minute without an hour focuses the hour edit. Both
    // empty is accepted.
    const Check checks[] = {
        {!IsValidInputText(hour, INPUT_TYPE_DIGITS), E_INVALID_RANGE_VALUE_THIS_LANG, IDC_DETAIL_HOUR},
        {!hour.isEmpty() && minute.isEmpty(), E_BATCHTIME, IDC_DETAIL_MINUTE},
        {!IsValidInputText(minute, INPUT_TYPE_DIGITS), E_INVALID_RANGE_VALUE_THIS_LANG, IDC_DETAIL_MINUTE},
        {hour.isEmpty() && !minute.isEmpty(), E_BATCHTIME, IDC_DETAIL_HOUR},
    };
    for (const Check& check : checks) {
        if (check.refused) {
            ReportRefusedInput(this, GetDlgItem(check.id), check.code);
            return true;
        }
    }
    return false;
}

void CSdFaxMailDetailDlg::OnBnClickedOk()
{
    if (ValidateBatchTime())
        return;
    const QString hour = GetDlgItemText(IDC_DETAIL_HOUR);
    const QString minute = GetDlgItemText(IDC_DETAIL_MINUTE);
    // An empty edit becomes -1, the "none" value the constructor also takes.
    m_nBatchHour = hour.isEmpty() ? -1 : LeadingDecimalValue(hour);
    m_nBatchMinute = minute.isEmpty() ? -1 : LeadingDecimalValue(minute);
    m_nSpeed = IsDlgButtonChecked(IDC_DETAIL_SPEED_9_6K)    ? kSpeed96
               : IsDlgButtonChecked(IDC_DETAIL_SPEED_14_4K) ? kSpeed144
                                                            : kSpeed336;
    EndDialog(IDOK);
}
