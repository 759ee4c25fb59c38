#include "pages/machine/user_set_dlg.h"

#include <QLineEdit>
#include <algorithm>

#include "app/combo_items.h"
#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_combo_box.h"
#include "app/my_edit.h"
#include "app/page_helpers.h"
#include "core/app.h"
#include "model/page_types.h"
#include "model/setting_store.h"
#include "model/user_set_tables.h"
#include "pages/machine/combo_selection.h"
#include "pages/machine/row_band.h"
#include "pages/machine/paper_size_choices.h"
#include "pages/machine/time_zone_choice.h"
#include "pages/machine/two_digit_field.h"
#include "pages/machine/user_set_bindings.h"
#include "ui_user_set_dlg.h"

using qnk::datetime::Field;

namespace {

const QString kSection = QStringLiteral("USER_SET_DLG");

const qnk::EditRule kEditRules[] = {
    {IDC_US_HOUR, 2, INPUT_TYPE_DIGITS},
    {IDC_US_MINUTES, 2, INPUT_TYPE_DIGITS},
    {IDC_US_YEAR, 2, INPUT_TYPE_DIGITS},
    {IDC_US_MONTH, 2, INPUT_TYPE_DIGITS},
    {IDC_US_DAY, 2, INPUT_TYPE_DIGITS},
    {IDC_US_FAX_NUMBER, 20, INPUT_TYPE_PHONE_NUMBER},
    {IDC_US_USER_NAME, 32, INPUT_TYPE_LOCAL_CHARS},
};

// The device supplies these: the page shows them only.
const int kShownOnly[] = {IDC_US_FAX_PTT, IDC_US_HOUR, IDC_US_MINUTES, IDC_US_YEAR, IDC_US_MONTH, IDC_US_DAY};

}  // namespace

CUserSetDlg::CUserSetDlg(QWidget* parent)
    : CBoundPage(parent),
      m_ui(std::make_unique<Ui::UserSetDlg>()),
      m_fields{
          {IDC_US_HOUR, Field::Hour, &CUserSetDlg::m_strLastHour},
          {IDC_US_MINUTES, Field::Minutes, &CUserSetDlg::m_strLastMinute},
          {IDC_US_YEAR, Field::Year, &CUserSetDlg::m_strLastYear},
          {IDC_US_MONTH, Field::Month, &CUserSetDlg::m_strLastMonth},
          {IDC_US_DAY, Field::Day, &CUserSetDlg::m_strLastDay},
      }
{
    SetupTemplate(*m_ui);
}

CUserSetDlg::~CUserSetDlg() = default;

const qnk::BindingTable& CUserSetDlg::Bindings() const
{
    return UserSetBindings();
}

// The daylight-saving rows exist only where their mask matches; elsewhere they are hidden rather
// than left with the template's texts.
qnk::TextPolicy CUserSetDlg::PageTextPolicy() const
{
    qnk::TextPolicy policy;
    policy.hideUnmatched = true;
    return policy;
}

const DlgTextItem* CUserSetDlg::TextItems() const
{
    return g_UserSetTextItems;
}

// A variant without daylight-saving rows has them hidden: the rows below move up into their band.
bool CUserSetDlg::OnInitDialog()
{
    const bool result = CBoundPage::OnInitDialog();
    const QWidget* above = GetDlgItem(IDC_US_DATE_TIME_FRAME);
    const QWidget* daylight = GetDlgItem(IDC_US_DAYLIGHT_FRAME);
    if (!above || !daylight || IsShown(IDC_US_DAYLIGHT_FRAME))
        return result;
    const int band = qnk::paper::BandBelow(above->geometry(), daylight->geometry());
    std::vector<QRect> rects;
    for (const QWidget* control : TemplateControls())
        rects.push_back(control->geometry());
    rects = qnk::CloseBand(std::move(rects), daylight->geometry().bottom(), band);
    for (std::size_t i = 0; i < rects.size(); ++i)
        TemplateControls()[i]->setGeometry(rects[i]);
    SetContentExtent(QSize(SavedWindowRect().width(), SavedWindowRect().height() - band));
    return result;
}

void CUserSetDlg::InitPageControls()
{
    qnk::ApplyEditRules(*this, kEditRules);
    for (int id : kShownOnly)
        EnableItem(id, false);
    // A horizontal slider already moves left for the Down key here; its range comes with its row.
}

void CUserSetDlg::DeclareHandlers()
{
    CBoundPage::DeclareHandlers();
    for (const DateTimeField& field : m_fields) {
        const Field which = field.field;
        OnChange(field.ctrlId, [this, which] { OnDateTimeChanged(which); });
        OnKillFocus(field.ctrlId, [this, which] { OnDateTimeKillFocus(which); });
    }
    OnSelChange(IDC_US_TIME_ZONE_HOUR, &CUserSetDlg::OnTimeZoneChanged);
    OnCommand(IDC_US_DAYLIGHT_OFF, &CUserSetDlg::OnTimeZoneChanged);
    OnCommand(IDC_US_DAYLIGHT_ON, &CUserSetDlg::OnTimeZoneChanged);
    OnSelChange(IDC_US_PRESET_ZOOM, &CUserSetDlg::OnPresetZoomChanged);
}

// The choice lists the rows select from. Every load starts the date and time fields from the
// same last texts: a device value the entry rules refuse shows (and stores) "00", never what an
// earlier load of another device or file left in the field.
void CUserSetDlg::BeforeLoad()
{
    for (const DateTimeField& field : m_fields)
        this->*field.lastText = QStringLiteral("00");
    if (CMyComboBox* hour = GetDlgItemAs<CMyComboBox>(IDC_US_TIME_ZONE_HOUR))
        FillComboAllRows(*hour, g_TimeZoneHourTable, 0);
    if (CMyComboBox* minutes = GetDlgItemAs<CMyComboBox>(IDC_US_TIME_ZONE_MINUTES))
        FillComboAllRows(*minutes, g_TimeZoneMinuteTable, 0);
}

// The slider's handler belongs to the bound page (it keeps the value label).
void CUserSetDlg::OnBoundControlChanged(int ctrlId)
{
    if (ctrlId == IDC_US_DAYLIGHT_TIME)
        OnTimeZoneChanged();
}

void CUserSetDlg::AfterLoad()
{
    // The name shows what the device can hold of it, as it will be stored.
    for (const qnk::Binding& row : Bindings().rows) {
        if (row.ctrlId == IDC_US_USER_NAME)
            Controls().SetText(row.ctrlId, qnk::BoundText(row, Controls()));
    }
    if (CMyComboBox* country = GetDlgItemAs<CMyComboBox>(IDC_US_FAX_PTT))
        FillComboAllRows(*country, g_FaxPttTable, GetSettingInt(kSection, QStringLiteral("USER_FAX_PTT_SET")));
    m_nLastZoom = SelectedComboValue(Controls(), IDC_US_PRESET_ZOOM);
    OnTimeZoneChanged();
}

// The date and time fields are not checked: the user cannot change them, and a device clock the
// entry rules refuse must not keep the page from being left.
QnkResult CUserSetDlg::ValidateMore()
{
    // The name's characters depend on the device's language; a page stored while hidden (all
    // pages at once) keeps the name it loaded.
    if (isVisible() && isEnabled() && !IsValidInputText(GetDlgItemText(IDC_US_USER_NAME), INPUT_TYPE_LOCAL_CHARS)) {
        m_nFailCtrlId = IDC_US_USER_NAME;
        return E_INVALID_RANGE_VALUE;
    }
    return QNK_OK;
}

void CUserSetDlg::OnTimeZoneChanged()
{
    qnk::PageControls& controls = Controls();
    const std::optional<int> forced = qnk::timezone::ForcedHalf(SelectedComboValue(controls, IDC_US_TIME_ZONE_HOUR));
    controls.Enable(IDC_US_TIME_ZONE_MINUTES, !forced);
    if (forced)
        controls.SetComboIndex(IDC_US_TIME_ZONE_MINUTES, *forced);
    const bool daylightSaving = controls.IsChecked(IDC_US_DAYLIGHT_ON);
    controls.Enable(IDC_US_DAYLIGHT_TIME, daylightSaving);
    controls.Enable(IDC_US_DAYLIGHT_TIME_LABEL, daylightSaving);
    qnk::UpdateSliderLabels(Bindings(), controls, Context());
    if (QWidget* label = GetDlgItem(IDC_US_DAYLIGHT_TIME_LABEL))
        label->repaint();
}

void CUserSetDlg::OnPresetZoomChanged()
{
    const int zoom = SelectedComboValue(Controls(), IDC_US_PRESET_ZOOM);
    if (zoom == m_nLastZoom)
        return;
    SetSettingInt(kSection, QStringLiteral("USER_PRESET_ZOOM_CHANGE"), zoom);
    Q_EMIT presetZoomChanged();
    m_nLastZoom = zoom;
}

CUserSetDlg::DateTimeField& CUserSetDlg::FieldOf(Field field)
{
    return m_fields[static_cast<int>(field)];
}

void CUserSetDlg::OnDateTimeChanged(Field which)
{
    DateTimeField& field = FieldOf(which);
    QLineEdit* edit = GetDlgItemAs<QLineEdit>(field.ctrlId);
    if (!edit)
        return;
    const qnk::datetime::DayContext day{GetDlgItemText(IDC_US_MONTH), GetDlgItemText(IDC_US_YEAR), m_strLastMonth};
    const std::optional<QString> text = qnk::TakeTwoDigitChange(
        *edit, this->*field.lastText, [which, &day](const QString& typed) { return qnk::datetime::Refuses(which, typed, day); });
    if (!text)
        return;
    // A field that is full hands the focus on, except while the page loads or pads it itself.
    Field next{};
    if (text->size() == 2 && !field.padded && !IsLoading() && qnk::datetime::NextField(which, next)) {
        FocusWithTextSelected(GetDlgItemAs<QLineEdit>(FieldOf(next).ctrlId));
    }
}

void CUserSetDlg::OnDateTimeKillFocus(Field which)
{
    DateTimeField& field = FieldOf(which);
    if (auto* edit = GetDlgItemAs<QLineEdit>(field.ctrlId))
        qnk::PadTwoDigitField(*edit, field.padded);
}
