#include "pages/machine/machine_set_dlg.h"

#include "app/edit_rule.h"
#include "core/app.h"
#include "model/setting_store.h"
#include "pages/machine/machine_row_collapse.h"
#include "pages/machine/machine_set_tables.h"
#include "ui_machine_set_dlg.h"

namespace {

constexpr int kNameEditLimit = 127;

const qnk::EditRule kNameEdits[] = {
    {IDC_MS_ADMIN_NAME, kNameEditLimit, INPUT_TYPE_ADMIN_NAME},
    {IDC_MS_DEVICE_NAME, kNameEditLimit, INPUT_TYPE_MAIL_TEXT, CHARMODE_NO_TILDE_JAPANESE},
    {IDC_MS_DEVICE_PLACE, kNameEditLimit, INPUT_TYPE_MAIL_TEXT, CHARMODE_NO_TILDE_JAPANESE},
};

int StoredEnergySaveTime()
{
    return GetSettingInt(QString::fromLatin1(kMachineSection), QString::fromLatin1(kEnergySaveTimeItem));
}

bool StandsBesideOthers(int ctrlId)
{
    return ctrlId == IDC_MS_TONER_NEAR_EMPTY_FRAME || ctrlId == IDC_MS_TONER_NEAR_EMPTY_COMBO;
}

}  // namespace

CMachineSetDlg::CMachineSetDlg(QWidget* parent)
    : CBoundPage(parent), m_ui(std::make_unique<Ui::MachineSetDlg>())
{
    SetupTemplate(*m_ui);
}

CMachineSetDlg::~CMachineSetDlg() = default;

const qnk::BindingTable& CMachineSetDlg::Bindings() const
{
    return MachineSetBindings();
}

const std::vector<qnk::ControlRule>& CMachineSetDlg::ControlRules() const
{
    return MachineSetControlRules();
}

const DlgTextItem* CMachineSetDlg::TextItems() const
{
    return g_MachineSetText;
}

// The sliders' keys already run the Win32 "down is left" way: Up and Right raise the position.
void CMachineSetDlg::InitPageControls()
{
    CollapseRows();
    qnk::ApplyEditRules(*this, kNameEdits);
}

void CMachineSetDlg::CollapseRows()
{
    std::vector<qnk::machine::CollapseRow> rows;
    std::vector<QWidget*> controls;
    for (const DlgTextItem* row = g_MachineSetText; !IsDlgTextEnd(*row); ++row) {
        QWidget* control = GetDlgItem(row->ctrlId);
        if (!control)
            continue;
        rows.push_back({row->ctrlId, control->geometry(), DlgTextRowApplies(*row, theApp.m_dwVariantMask),
                        StandsBesideOthers(row->ctrlId)});
        controls.push_back(control);
    }
    const qnk::machine::CollapseResult collapsed = qnk::machine::CollapseRows(rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].shown && collapsed.rects[i] != rows[i].rect)
            controls[i]->move(collapsed.rects[i].topLeft());
        ShowItem(rows[i].ctrlId, rows[i].shown);
        EnableItem(rows[i].ctrlId, rows[i].shown);
    }
    resize(width(), height() - collapsed.shift);
}

void CMachineSetDlg::DeclareHandlers()
{
    CBoundPage::DeclareHandlers();
    OnSelChange(IDC_MS_LANGUAGE, &CMachineSetDlg::OnLanguageChanged);
}

// The character checks of every page read the language from the setting tables, so a new one
// applies everywhere at once.
void CMachineSetDlg::OnLanguageChanged()
{
    if (IsLoading())
        return;
    const int index = Controls().ComboIndex(IDC_MS_LANGUAGE);
    const int language = index < 0 ? -1 : Controls().ComboItemData(IDC_MS_LANGUAGE, index);
    SetSettingInt(QString::fromLatin1(kMachineSection), QString::fromLatin1(kMachineLanguageItem), language);
}

void CMachineSetDlg::AfterLoad()
{
    m_nEnergySaveTime = StoredEnergySaveTime();
}

// With energy save off, a moved slider is not the device's time: the time last loaded goes back.
// A device without the switch (the box hidden) always takes the slider's time.
void CMachineSetDlg::AfterStore()
{
    if (theApp.m_nEnergySaveFlag == 1 || Controls().IsChecked(IDC_MS_ENERGY_SAVE))
        return;
    SetSettingInt(QString::fromLatin1(kMachineSection), QString::fromLatin1(kEnergySaveTimeItem), m_nEnergySaveTime);
}

void CMachineSetDlg::OnStoredByStoreAll()
{
    m_nEnergySaveTime = StoredEnergySaveTime();
}
