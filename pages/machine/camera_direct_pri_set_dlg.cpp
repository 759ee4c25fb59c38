/*
 * Runs the camera direct print page on top of its binding table. Loading first reads the stored
 * tray-1 paper size. It then fills the tray-3 list for display only and rebuilds the tray-1 size
 * list from the chosen media type and the fax country. Tray 2 is filled only when that rebuild
 * succeeds. Each tray-1 media radio rebuilds the tray-1 list, and a new tray-1 selection is kept
 * in m_tray1. At initialisation the tray 2 and 3 row geometry goes through CompactTrayRows, and
 * the page loses the height it returns.
 */
#include "pages/machine/camera_direct_pri_set_dlg.h"

#include "app/combo_items.h"
#include "app/my_combo_box.h"
#include "core/app.h"
#include "model/camera_print_texts.h"
#include "model/setting_store.h"
#include "pages/machine/camera_print_bindings.h"
#include "ui_camera_direct_pri_set_dlg.h"

using namespace qnk::camera;

namespace {

int FaxCountry()
{
    return GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"));
}

int StoredCameraInt(const char* item)
{
    return GetSettingInt(QLatin1String(kCameraPrintSection), QLatin1String(item));
}

}  // namespace

CCameraDirectPriSetDlg::CCameraDirectPriSetDlg(QWidget* parent)
    : CBoundPage(parent), m_ui(std::make_unique<Ui::CameraDirectPriSetDlg>())
{
    SetupTemplate(*m_ui);
}

CCameraDirectPriSetDlg::~CCameraDirectPriSetDlg() = default;

const qnk::BindingTable& CCameraDirectPriSetDlg::Bindings() const
{
    return CameraPrintBindings();
}

qnk::TextPolicy CCameraDirectPriSetDlg::PageTextPolicy() const
{
    // The tray-3 group is never shown, whatever the device's trays.
    qnk::TextPolicy policy;
    policy.hideUnmatched = true;
    // Beyond the policy's hideUnmatched, any row that IsCameraPrintTray3Row accepts is left out.
    policy.extra = [](const DlgTextItem& row, const qnk::BindContext&) { return !IsCameraPrintTray3Row(row.ctrlId); };
    return policy;
}

const DlgTextItem* CCameraDirectPriSetDlg::TextItems() const
{
    return g_CameraPrintTextItems;
}

void CCameraDirectPriSetDlg::InitPageControls()
{
    CompactTrayRows();
}

void CCameraDirectPriSetDlg::DeclareHandlers()
{
    // The base handlers are declared first; the ones below are added after them.
    CBoundPage::DeclareHandlers();
    // One handler per radio in the tray-1 media binding, so adding a choice there also connects it
    // here.
    for (const qnk::RadioChoice& choice : CameraTray1MediaBinding().radios)
        OnCommand(choice.ctrlId, [this] { RefreshTray1PaperSize(); });
    OnSelChange(IDC_CDP_TRAY1_SIZE, &CCameraDirectPriSetDlg::OnTray1PaperSizeChanged);
}

void CCameraDirectPriSetDlg::BeforeLoad()
{
    // Cleared and reread before the items load, so the tray-1 refill after loading starts from the
    // stored size and not from the previous selection.
    m_tray1.mediaClass.clear();
    m_tray1.paperSize = StoredCameraInt(kCameraTray1PaperSizeItem);
}

void CCameraDirectPriSetDlg::AfterLoad()
{
    // Shown but never stored: the item keeps its value whatever the list shows.
    if (auto* tray3 = GetDlgItemAs<CMyComboBox>(IDC_CDP_TRAY3_SIZE))
        FillComboAllRows(*tray3, g_CameraTray3PaperSizeChoices, StoredCameraInt(kCameraTray3PaperSizeItem));
    // Runs after the items are loaded, so the tray-1 media radios already show the stored media
    // type.
    FillPaperSizeCombo();
}

void CCameraDirectPriSetDlg::FillPaperSizeCombo()
{
    // A failed tray-1 refill also leaves the tray-2 list as it was.
    if (!RefreshTray1PaperSize())
        return;
    if (auto* tray2 = GetDlgItemAs<CMyComboBox>(IDC_CDP_TRAY2_SIZE))
        FillComboAllRows(*tray2, g_CameraTray2PaperSizeChoices, StoredCameraInt(kCameraTray2PaperSizeItem));
}

void CCameraDirectPriSetDlg::RefillPaperSizeLists()
{
    // Before initialisation there is nothing to refill yet, and the call is ignored.
    if (IsInitialised())
        FillPaperSizeCombo();
}

bool CCameraDirectPriSetDlg::RefreshTray1PaperSize()
{
    // The media type is read from the radios as the binding would store it, not from the settings.
    const int mediaType = qnk::BoundValue(CameraTray1MediaBinding(), Controls());
    return RefillTray1PaperSizes(Controls(), m_tray1, mediaType, FaxCountry());
}

void CCameraDirectPriSetDlg::OnTray1PaperSizeChanged()
{
    const int index = Controls().ComboIndex(IDC_CDP_TRAY1_SIZE);
    // -1 records that nothing is selected.
    m_tray1.paperSize = index < 0 ? -1 : Controls().ComboItemData(IDC_CDP_TRAY1_SIZE, index);
}

void CCameraDirectPriSetDlg::CompactTrayRows()
{
    const int ids[] = {IDC_CDP_TRAY2_FRAME, IDC_CDP_TRAY2_TYPE_LABEL, IDC_CDP_TRAY2_PLAIN, IDC_CDP_TRAY2_RECYCLED,
                       IDC_CDP_TRAY2_SIZE_LABEL, IDC_CDP_TRAY2_SIZE, IDC_CDP_TRAY3_FRAME, IDC_CDP_TRAY3_TYPE_LABEL,
                       IDC_CDP_TRAY3_PLAIN, IDC_CDP_TRAY3_RECYCLED, IDC_CDP_TRAY3_SIZE_LABEL, IDC_CDP_TRAY3_SIZE};
    Rects rects;
    // Only controls found on the page get a rectangle, and only those are moved afterwards.
    for (int id : ids) {
        if (const QWidget* control = GetDlgItem(id))
            rects.emplace(id, control->geometry());
    }
    const int shrink = qnk::camera::CompactTrayRows(rects);
    for (const auto& [id, rect] : rects)
        GetDlgItem(id)->setGeometry(rect);
    // The page gets shorter by the height the helper reports as saved; its width stays the same.
    resize(width(), height() - shrink);
}
