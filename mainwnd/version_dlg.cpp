/*
 * Runs the version box. It sets the icon, shows and enables the variant's texts, scales the box,
 * drops the notice line when it is hidden, and writes the version text chosen by model code.
 */
#include "mainwnd/version_dlg.h"

#include <QLabel>
#include <QPixmap>

#include "app/dlg_text_items.h"
#include "app/page_scaling.h"
#include "core/app.h"
#include "mainwnd/packed_images.h"
#include "platform/win_types.h"
#include "ui_version_dlg.h"

QString VersionTextForModel(std::uint16_t modelCode)
{
    // Those two model codes give "V1.00". Every other code gives "V1.05".
    return modelCode == 0x3A51 || modelCode == 0x3A73 ? QStringLiteral("V1.00") : QStringLiteral("V1.05");
}

CVersionDlg::CVersionDlg(QWidget* parent) : DialogBase(parent), m_ui(std::make_unique<Ui::VersionDlg>())
{
    SetupTemplate(*m_ui);
}

CVersionDlg::~CVersionDlg() = default;

void CVersionDlg::ApplyVariantTexts()
{
    ApplyDlgTextItems(this, g_VersionDlgTextItems, theApp.m_dwVariantMask);
    for (int id : DlgTextItemIds(g_VersionDlgTextItems)) {
        // Id 0 is the caption, which is not a control to show or hide.
        if (id == 0)
            continue;  // the caption
        bool applies = false;
        // A control is shown and enabled when any row for its id applies under the variant mask.
        // When none applies, it is hidden and disabled.
        for (const DlgTextItem* row = g_VersionDlgTextItems; !IsDlgTextEnd(*row); ++row)
            applies = applies || (row->ctrlId == id && DlgTextRowApplies(*row, theApp.m_dwVariantMask));
        ShowItem(id, applies);
        EnableItem(id, applies);
    }
}

bool CVersionDlg::OnInitDialog()
{
    // The base set-up runs first, before any control is looked up.
    DialogBase::OnInitDialog();
    if (auto* icon = GetDlgItemAs<QLabel>(IDC_VERSION_ICON))
        icon->setPixmap(qnk::ResourcePixmap(QStringLiteral(":/images/icon/app_32.png")));
    ApplyVariantTexts();
    // Scaling comes after the texts, because the scale is read through a text table.
    m_dRatio = ScaleByTextTable(this, DialogScaleKey(QStringLiteral("VERSION")));
    // Without a notice the box loses the line it would stand on.
    if (QWidget* notice = GetDlgItem(IDC_VERSION_NOTICE); notice && !IsShown(IDC_VERSION_NOTICE))
        resize(width(), height() - notice->height());
    // The version number is set last, after scaling and the notice check.
    SetDlgItemText(IDC_VERSION_NUMBER, VersionTextForModel(theApp.m_wModelCode));
    return true;
}
