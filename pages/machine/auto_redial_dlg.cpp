/*
 * Adds to the auto redial bindings the redial limits, which depend on the fax country and the
 * device's switch byte. BeforeLoad works out the limits and puts the repaired switch byte back
 * into the application's switch block. AfterLoad writes those limits into the two range labels.
 * ValidateMore holds both edits to them.
 */
#include "pages/machine/auto_redial_dlg.h"

#include "app/edit_rule.h"
#include "core/app.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "model/setting_store.h"
#include "pages/machine/auto_redial_tables.h"
#include "ui_auto_redial_dlg.h"

namespace {

constexpr int kRangeTextChars = 63;

// The keyed text with its placeholder filled by the limit, cut to 63 characters.
QString RangeText(const char* key, int limit)
{
    return qnk::FillPlaceholder(StringByKey(QString::fromLatin1(key)), limit).left(kRangeTextChars);
}

}  // namespace

CAutoRedialDlg::CAutoRedialDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::AutoRedialDlg>())
{
    SetupTemplate(*m_ui);
}

CAutoRedialDlg::~CAutoRedialDlg() = default;

const qnk::BindingTable& CAutoRedialDlg::Bindings() const
{
    return AutoRedialBindings();
}

qnk::TextPolicy CAutoRedialDlg::PageTextPolicy() const
{
    return qnk::TextPolicy{.hideUnmatched = true};
}

const DlgTextItem* CAutoRedialDlg::TextItems() const
{
    return g_AutoRedialTextItems;
}

void CAutoRedialDlg::InitPageControls()
{
    // Resets to the same values as the member defaults, so the limits are the common ones until a
    // load replaces them.
    m_nMaxRedialTimes = 10;
    m_nMinRedialInterval = 2;
    for (int id : {IDC_ARS_REDIAL_TIMES, IDC_ARS_INTERVAL})
        qnk::ApplyEditRule(*this, {id, kRedialEditChars, INPUT_TYPE_DIGITS});
}

void CAutoRedialDlg::BeforeLoad()
{
    const int country = GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"));
    // The fax country comes from the user settings, not from this page's section.
    const RedialLimits limits = RedialLimitsFor(country, theApp.m_abySwitch[kRedialSwitchByte]);
    m_nMaxRedialTimes = limits.maxRedialTimes;
    m_nMinRedialInterval = limits.minRedialInterval;
    // The repaired byte is written back before the items are loaded, so any later write of the
    // switch block carries valid fields.
    theApp.m_abySwitch[kRedialSwitchByte] = limits.switchByte;
}

void CAutoRedialDlg::AfterLoad()
{
    UpdateRangeTexts();
}

void CAutoRedialDlg::UpdateRangeTexts()
{
    Controls().SetText(IDC_ARS_REDIAL_TIMES_RANGE, RangeText("STR_ARS_TXT_REDIAL_TIMES_TIME_1_10", m_nMaxRedialTimes));
    Controls().SetText(IDC_ARS_INTERVAL_RANGE, RangeText("STR_ARS_TXT_INTERVAL_MINUTES_1_99", m_nMinRedialInterval));
}

QnkResult CAutoRedialDlg::ValidateMore()
{
    struct Field {
        int ctrlId;
        int minimum;
        int maximum;
    };
    const Field fields[] = {
        {IDC_ARS_REDIAL_TIMES, 1, m_nMaxRedialTimes},
        {IDC_ARS_INTERVAL, m_nMinRedialInterval, kLongestRedialInterval},
    };
    // Fields are checked in order, so when both are bad the redial count's control is the one
    // reported. For example, with an interval limit of 5, typing 3 minutes sets m_nFailCtrlId to
    // IDC_ARS_INTERVAL and returns E_INVALID_RANGE_VALUE.
    for (const Field& f : fields) {
        // The digit test catches text that the range check alone might still read as a number.
        const bool digits = IsValidInputText(Controls().Text(f.ctrlId), INPUT_TYPE_DIGITS);
        const QnkResult range = qnk::RangeCheck(f.minimum, f.maximum, E_INVALID_RANGE_VALUE).check(Controls(), f.ctrlId);
        if (!digits || range != QNK_OK) {
            m_nFailCtrlId = f.ctrlId;
            return E_INVALID_RANGE_VALUE;
        }
    }
    return QNK_OK;
}
