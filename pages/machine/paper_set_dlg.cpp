/*
 * Keeps each tray's paper-size list matched to its media. AfterLoad reads the stored sizes and the
 * media radios, then fills both lists through FillSizeCombo, which asks ChooseSizes for the
 * offered rows and the size to show and writes that size back into the tray's size member. A media
 * click refills the list unless both the old and the new class are other. Choosing Custom runs the
 * custom paper size dialog modally. UpdateTray3Layout, run after initialisation and on Relayout,
 * shows or hides rows by variant and by whether the device has tray 3.
 */
#include "pages/machine/paper_set_dlg.h"

#include "app/combo_items.h"
#include "app/modal_scope.h"
#include "app/my_combo_box.h"
#include "core/app.h"
#include "model/paper_set_tables.h"
#include "model/setting_store.h"
#include "pages/machine/custom_paper_size_dlg.h"
#include "pages/machine/paper_set_bindings.h"
#include "pages/machine/paper_size_choices.h"
#include "platform/win_types.h"
#include "ui_paper_set_dlg.h"

namespace {

// Tray 1's twelve media radios; DeclareHandlers routes a click on any of them to
// OnTray1MediaClicked.
const int kTray1MediaRadios[] = {
    IDC_PSS_TRAY1_PLAIN, IDC_PSS_TRAY1_THICK, IDC_PSS_TRAY1_THICK2, IDC_PSS_TRAY1_LABELS,
    IDC_PSS_TRAY1_LETTERHEAD, IDC_PSS_TRAY1_TRANSPARENCY, IDC_PSS_TRAY1_GLOSSY, IDC_PSS_TRAY1_GLOSSY2,
    IDC_PSS_TRAY1_SINGLE_SIDE, IDC_PSS_TRAY1_SPECIAL, IDC_PSS_TRAY1_ENVELOPE, IDC_PSS_TRAY1_POSTCARD,
};
// Tray 2's ten media radios have no envelope or transparency radio, so Tray2MediaClass yields only
// postcard or other.
const int kTray2MediaRadios[] = {
    IDC_PSS_TRAY2_PLAIN, IDC_PSS_TRAY2_THICK, IDC_PSS_TRAY2_THICK2, IDC_PSS_TRAY2_LABELS,
    IDC_PSS_TRAY2_LETTERHEAD, IDC_PSS_TRAY2_GLOSSY, IDC_PSS_TRAY2_GLOSSY2, IDC_PSS_TRAY2_SINGLE_SIDE,
    IDC_PSS_TRAY2_SPECIAL, IDC_PSS_TRAY2_POSTCARD,
};

bool IsTray3Row(int ctrlId)
{
    // Treats tray 3's controls as the inclusive id range from its frame to its special radio; a
    // tray 3 control with an id outside that range would stay shown.
    return ctrlId >= IDC_PSS_TRAY3_FRAME && ctrlId <= IDC_PSS_TRAY3_SPECIAL;
}

int FaxCountry()
{
    // Read from the user settings section rather than this page's; it decides both whether Oficio
    // is offered and which size is the fallback.
    return GetSettingInt(QStringLiteral("USER_SET_DLG"), QStringLiteral("USER_FAX_PTT_SET"));
}

}  // namespace

CPaperSetDlg::CPaperSetDlg(QWidget* parent) : CBoundPage(parent), m_ui(std::make_unique<Ui::PaperSetDlg>())
{
    SetupTemplate(*m_ui);
}

CPaperSetDlg::~CPaperSetDlg() = default;

const qnk::BindingTable& CPaperSetDlg::Bindings() const
{
    return PaperSetBindings();
}

const DlgTextItem* CPaperSetDlg::TextItems() const
{
    return g_PaperSetTextItems;
}

bool CPaperSetDlg::OnInitDialog()
{
    const bool result = CBoundPage::OnInitDialog();
    UpdateTray3Layout();
    return result;
}

void CPaperSetDlg::DeclareHandlers()
{
    CBoundPage::DeclareHandlers();
    for (int id : kTray1MediaRadios)
        OnCommand(id, &CPaperSetDlg::OnTray1MediaClicked);
    for (int id : kTray2MediaRadios)
        OnCommand(id, &CPaperSetDlg::OnTray2MediaClicked);
    OnSelChange(IDC_PSS_TRAY1_SIZE, [this] { OnTraySizeChanged(1); });
    OnSelChange(IDC_PSS_TRAY2_SIZE, [this] { OnTraySizeChanged(2); });
}

void CPaperSetDlg::BeforeLoad()
{
    // -1 matches no media class, so a media click before AfterLoad always refills the list.
    m_nTray1MediaClass = -1;
    m_nTray2MediaClass = -1;
}

// The radios are loaded by now: the sizes kept from the store, the lists for the media loaded.
void CPaperSetDlg::AfterLoad()
{
    const QString section = QString::fromLatin1(Bindings().section);
    // Sizes come from the store, not the combos, because filling a list keeps the current size
    // only when it is offered and must see the stored one.
    m_nTray1Size = GetSettingInt(section, QStringLiteral("PAPER_TRAY1_PAPER_SIZE"));
    m_nTray2Size = GetSettingInt(section, QStringLiteral("PAPER_TRAY2_PAPER_SIZE"));
    // Each media class is taken before its fill, since FillTray1SizeCombo reads
    // m_nTray1MediaClass.
    m_nTray1MediaClass = Tray1MediaClass();
    FillTray1SizeCombo();
    m_nTray2MediaClass = Tray2MediaClass();
    FillTray2SizeCombo();
}

void CPaperSetDlg::RefillPaperSizeLists()
{
    FillTray1SizeCombo();
    FillTray2SizeCombo();
}

int CPaperSetDlg::Tray1MediaClass() const
{
    if (IsDlgButtonChecked(IDC_PSS_TRAY1_ENVELOPE))
        return MEDIA_CLASS_ENVELOPE;
    if (IsDlgButtonChecked(IDC_PSS_TRAY1_POSTCARD))
        return MEDIA_CLASS_POSTCARD;
    return MEDIA_CLASS_OTHER;
}

int CPaperSetDlg::Tray2MediaClass() const
{
    return IsDlgButtonChecked(IDC_PSS_TRAY2_POSTCARD) ? MEDIA_CLASS_POSTCARD : MEDIA_CLASS_OTHER;
}

void CPaperSetDlg::FillTray1SizeCombo()
{
    FillSizeCombo(IDC_PSS_TRAY1_SIZE, g_Tray1PaperSizeTable, m_nTray1MediaClass, m_nTray1Size);
}

void CPaperSetDlg::FillTray2SizeCombo()
{
    FillSizeCombo(IDC_PSS_TRAY2_SIZE, g_Tray2PaperSizeTable, Tray2MediaClass(), m_nTray2Size);
}

void CPaperSetDlg::FillSizeCombo(int comboId, const ComboValueItem* table, int mediaClass, int& size)
{
    CMyComboBox* combo = GetDlgItemAs<CMyComboBox>(comboId);
    if (!combo)
        return;
    const qnk::paper::SizeChoices choices =
        qnk::paper::ChooseSizes(table, mediaClass, theApp.m_dwVariantMask, FaxCountry(), size);
    std::vector<ComboItem> items;
    for (const ComboValueItem* row : choices.rows)
        items.push_back(ComboItemOfKey(QString::fromLatin1(row->key), row->value));
    combo->FillFromItems(items);
    combo->SelectByItemData(choices.selectedSize);
    // Writes the shown size back, which is -1 when the table offers nothing for this media; with
    // no combo the size stays untouched.
    size = choices.selectedSize;
}

void CPaperSetDlg::OnTray1MediaClicked()
{
    const int mediaClass = Tray1MediaClass();
    // Between two ordinary media the list, and the size chosen in it, stay as they are.
    if (mediaClass == MEDIA_CLASS_OTHER && m_nTray1MediaClass == MEDIA_CLASS_OTHER)
        return;
    m_nTray1MediaClass = mediaClass;
    FillTray1SizeCombo();
}

void CPaperSetDlg::OnTray2MediaClicked()
{
    const int mediaClass = Tray2MediaClass();
    if (mediaClass == MEDIA_CLASS_OTHER && m_nTray2MediaClass == MEDIA_CLASS_OTHER)
        return;
    m_nTray2MediaClass = mediaClass;
    FillTray2SizeCombo();
}

void CPaperSetDlg::OnTraySizeChanged(int tray)
{
    CMyComboBox* combo = GetDlgItemAs<CMyComboBox>(tray == 1 ? IDC_PSS_TRAY1_SIZE : IDC_PSS_TRAY2_SIZE);
    if (!combo)
        return;
    int& size = tray == 1 ? m_nTray1Size : m_nTray2Size;
    // Both values are sizes taken from the item data, -1 when no item is selected; before is the
    // size at the combo's last selection.
    const int chosen = combo->currentIndex() < 0 ? -1 : combo->ItemData(combo->currentIndex());
    const int before = combo->m_nLastSel < 0 ? -1 : combo->ItemData(combo->m_nLastSel);
    size = chosen;
    // A non-custom choice is only recorded, and it is selected again by value when it differs from
    // the previous size.
    if (chosen != PAPER_SIZE_CUSTOM) {
        if (chosen != before)
            combo->SelectByItemData(chosen);
        return;
    }
    CCustomPaperSizeDlg dialog(this);
    // Tells the dialog which tray's custom size it edits.
    dialog.m_nTray = tray;
    // Selecting by value makes the choice the one a later Cancel returns to: Custom once it was
    // confirmed, else what was chosen before.
    const int kept = qnk::RunModal(dialog) == IDOK ? PAPER_SIZE_CUSTOM : before;
    combo->SelectByItemData(kept);
    // Read back from the combo so that size follows whatever SelectByItemData actually selected.
    size = combo->ItemData(combo->currentIndex());
}

void CPaperSetDlg::UpdateTray3Layout()
{
    // Outside service-man mode the rows keep whatever visibility they already have.
    if ((theApp.m_dwState & STATE_SERVICE_MAN) == 0)
        return;
    const std::uint32_t mask = theApp.m_dwVariantMask;
    const bool hasTray3 = theApp.m_bHasTray3 != 0;
    for (const DlgTextItem* row = g_PaperSetTextItems; !IsDlgTextEnd(*row); ++row) {
        // For example, a tray 3 row whose mask matches the variant is still hidden and disabled
        // when m_bHasTray3 is 0.
        const bool on = DlgTextRowApplies(*row, mask) && (hasTray3 || !IsTray3Row(row->ctrlId));
        ShowItem(row->ctrlId, on);
        EnableItem(row->ctrlId, on);
    }
    // Tray 3's rows at the foot and tray 2's media rows (a variant without them keeps the frame
    // and the size) leave no empty band, and the page is as high as what shows.
    CloseHiddenRows();
}
