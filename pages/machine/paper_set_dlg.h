#pragma once
// The paper settings page: the media type and paper size of trays 1 and 2 and the media type of
// tray 3. The sizes a tray offers follow its media (envelope, postcard or other), the variant and
// the fax country; choosing Custom opens the custom paper size dialog. Tray 3's rows show only on
// a variant and device that have tray 3, and the page's height follows them.
#include <memory>

#include "pages/binding/bound_page.h"
#include "pages/machine/preset_zoom_link.h"

namespace Ui {
class PaperSetDlg;
}
class CMyComboBox;
struct ComboValueItem;

class CPaperSetDlg : public CBoundPage, public PresetZoomFollower {
    Q_OBJECT

public:
    explicit CPaperSetDlg(QWidget* parent = nullptr);
    ~CPaperSetDlg() override;

    const qnk::BindingTable& Bindings() const override;

    // Shows the rows of the variant (tray 3's only when the device has it) and, when tray 3's rows
    // appear or go, grows or shrinks the page by their band. Only in service-man mode.
    void UpdateTray3Layout();
    // The size lists again for the tray's media class, the current size selected when offered.
    void FillTray1SizeCombo();
    void FillTray2SizeCombo();

    void Relayout() override { UpdateTray3Layout(); }
    void RefillPaperSizeLists() override;

    int m_nTray1Size = 0;
    int m_nTray2Size = 0;
    int m_nTray1MediaClass = -1;
    int m_nTray2MediaClass = -1;

protected:
    const DlgTextItem* TextItems() const override;
    QString ScaleFactorKey() const override { return QStringLiteral("STR_RATIO_TREE_PAPER_SOURCE_SETUP"); }
    bool OnInitDialog() override;
    void DeclareHandlers() override;
    void BeforeLoad() override;
    void AfterLoad() override;

private:
    int Tray1MediaClass() const;
    int Tray2MediaClass() const;
    void FillSizeCombo(int comboId, const ComboValueItem* table, int mediaClass, int& size);
    void OnTray1MediaClicked();
    void OnTray2MediaClicked();
    void OnTraySizeChanged(int tray);

    std::unique_ptr<Ui::PaperSetDlg> m_ui;
};
