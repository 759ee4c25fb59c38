/*
 * Shows the WSD print dialog through CNetworkDialog. Setup picks the texts, scale and OK/Cancel
 * ids, and shows rows by their variant mask. Bindings supplies the secure-mode check box, and
 * AfterLoad fills the read-only device name and place. LayOut then closes up the lines that hidden
 * rows leave empty.
 */
#include "pages/network/wsd_print_dlg.h"

#include "model/setting_store.h"
#include "pages/network/network_layout.h"
#include "pages/network/wsd_logout_tables.h"
#include "ui_wsd_print_dlg.h"

CWSDPrint::CWSDPrint(QWidget* parent) : CNetworkDialog(parent), m_ui(std::make_unique<Ui::WsdPrintDlg>())
{
    SetupTemplate(*m_ui);
}

CWSDPrint::~CWSDPrint() = default;

CNetworkDialog::DialogSetup CWSDPrint::Setup() const
{
    return {g_WsdPrintText, "STR_RATIO_DLG_WSD_PRINT", IDC_WSD_OK, IDC_WSD_CANCEL, RowShow::ByMask};
}

const qnk::BindingTable& CWSDPrint::Bindings() const
{
    return WsdPrintBindings();
}

void CWSDPrint::AfterLoad()
{
    const QString section = QString::fromLatin1(kWsdMachineSection);
    // These come straight from the machine settings; they are not in WsdPrintBindings, so the
    // binding table never carries them.
    SetDlgItemText(IDC_WSD_DEVICE_NAME, GetSettingString(section, QString::fromLatin1(kMachineNameItem)));
    SetDlgItemText(IDC_WSD_DEVICE_PLACE, GetSettingString(section, QString::fromLatin1(kMachinePlaceItem)));
}

void CWSDPrint::LayOut()
{
    // ids and rows are filled in step, so lines.tops[i] is the new top of ids[i]; captions (kind
    // 0) and controls the template lacks are skipped.
    std::vector<int> ids;
    std::vector<qnk::net::LineRow> rows;
    for (int i = 0; !IsDlgTextEnd(g_WsdPrintText[i]); ++i) {
        QWidget* control = GetDlgItem(g_WsdPrintText[i].ctrlId);
        if (g_WsdPrintLineKinds[i] == 0 || !control)
            continue;
        ids.push_back(g_WsdPrintText[i].ctrlId);
        rows.push_back({control->y(), g_WsdPrintLineKinds[i], IsShown(g_WsdPrintText[i].ctrlId)});
    }
    const qnk::net::LineResult lines = qnk::net::CompactLines(rows);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        QWidget* control = GetDlgItem(ids[i]);
        control->move(control->x(), lines.tops[i]);
    }
    // The dialog gives up the height that the hidden lines freed.
    resize(width(), height() - lines.shrink);
}
