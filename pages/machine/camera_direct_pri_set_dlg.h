#pragma once
// The camera direct print page: image quality, N-up layout and each tray's media type and paper
// size for pictures a camera sends to the device ("CAMERA_DIRECT_PRINT_DLG", kept in the program,
// never uploaded). Only the variants with camera printing show its controls. The tray-1 paper
// sizes offered follow the tray-1 media type.
#include <memory>

#include "pages/binding/bound_page.h"
#include "pages/machine/preset_zoom_link.h"
#include "pages/machine/camera_print_layout.h"

namespace Ui {
class CameraDirectPriSetDlg;
}

class CCameraDirectPriSetDlg : public CBoundPage, public PresetZoomFollower {
    Q_OBJECT

public:
    explicit CCameraDirectPriSetDlg(QWidget* parent = nullptr);
    ~CCameraDirectPriSetDlg() override;

    const qnk::BindingTable& Bindings() const override;
    qnk::TextPolicy PageTextPolicy() const override;

    // Fills the tray-1 paper sizes for the media type checked (unless the list is already that of
    // the other media), then the tray-2 paper sizes with the stored choice.
    void FillPaperSizeCombo();
    // The user page's call when the sizes it offers change; nothing before the page is set up.
    void RefillPaperSizeLists() override;

    // The tray-1 size the page remembers between refills (-1: none).
    int Tray1PaperSize() const { return m_tray1.paperSize; }
    const QString& MediaClass() const { return m_tray1.mediaClass; }

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_CAMERA_DIRECT_PRINT"); }
    void InitPageControls() override;
    void DeclareHandlers() override;
    void BeforeLoad() override;
    void AfterLoad() override;

private:
    // The tray-1 paper sizes again, tray 2 left alone (a click on a tray-1 media radio).
    bool RefreshTray1PaperSize();
    void OnTray1PaperSizeChanged();
    // Moves the tray rows up over the paper-type rows no variant shows; the page shrinks with them.
    void CompactTrayRows();

    std::unique_ptr<Ui::CameraDirectPriSetDlg> m_ui;
    qnk::camera::Tray1PaperState m_tray1;
};
