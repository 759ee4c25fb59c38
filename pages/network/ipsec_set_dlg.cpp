/*
 * Runs the IPsec dialog over working copies of the general values and of the IKE, SA and peer
 * lists. OnInitDialog builds the three report lists, LoadSettings copies the stored values in, and
 * RefreshLists and UpdateButtons redraw the rows and the Edit and Delete buttons. Each Edit or
 * Delete button opens its small dialog on the selected row and, on that dialog's OK, changes only
 * the copy; every handler then refreshes. Only OK's SaveSettings writes the copies back, so Cancel
 * discards them.
 */
#include "pages/network/ipsec_set_dlg.h"

#include <QItemSelectionModel>
#include <QTreeWidget>

#include "app/dlg_text_items.h"
#include "app/modal_scope.h"
#include "app/page_scaling.h"
#include "core/app.h"
#include "core/text_table.h"
#include "pages/network/ipsec_entry_dlgs.h"
#include "pages/network/ipsec_report_list.h"
#include "pages/network/ipsec_rules.h"
#include "platform/win_types.h"
#include "ui_ipsec_set_dlg.h"

using namespace qnk::ipsec;

namespace {

// The key of a two-way value text: row 0 for value 0, row 1 for any other.
QString TwoWayText(const ComboValueItem* rows, int value)
{
    return StringByKey(QString::fromLatin1(rows[value == 0 ? 0 : 1].key));
}

// The row's entry is edited in its dialog; on OK it replaces the old one or is appended.
template <class Dialog, class Entry, class... Extra>
void EditEntry(QWidget* parent, QTreeWidget* list, std::vector<Entry>& copy, Extra... extra)
{
    // Row r holds the entry numbered r + 1, and with no selection nothing opens; a row with no
    // entry opens on a default entry.
    const int row = list ? SelectedRow(*list) : -1;
    if (row < 0)
        return;
    const Entry* found = FindEntry(copy, row + 1);
    Dialog dialog(parent, row + 1, found ? *found : Entry{}, extra...);
    if (qnk::RunModal(dialog) == IDOK)
        PutEntry(copy, dialog.m_entry);
}

template <class Entry>
void DeleteEntry(QWidget* parent, QTreeWidget* list, std::vector<Entry>& copy)
{
    const int row = list ? SelectedRow(*list) : -1;
    if (row < 0)
        return;
    // FindEntry gives null for a row with no entry, and the confirmation accepts that; EraseEntry
    // then finds no matching number and changes nothing.
    CIpsecDelSetDlg dialog(parent, FindEntry(copy, row + 1));
    if (qnk::RunModal(dialog) == IDOK)
        EraseEntry(copy, row + 1);
}

}  // namespace

CIpsecSetDlg::CIpsecSetDlg(QWidget* parent, IpsecLists* lists)
    : DialogBase(parent), m_ui(std::make_unique<Ui::IpsecSetDlg>()), m_pLists(lists)
{
    SetupTemplate(*m_ui);
}

CIpsecSetDlg::~CIpsecSetDlg() = default;

void CIpsecSetDlg::DeclareHandlers()
{
    OnCommand(IDC_IPSEC_OK, &CIpsecSetDlg::OnBnClickedOk);
    OnCommand(IDC_IPSEC_CANCEL, [this] { EndDialog(IDCANCEL); });
    OnCommand(IDC_IPSEC_GENERAL_EDIT, &CIpsecSetDlg::OnEditGeneral);
    OnCommand(IDC_IPSEC_IKE_EDIT, &CIpsecSetDlg::OnEditIke);
    OnCommand(IDC_IPSEC_IKE_DELETE, &CIpsecSetDlg::OnDeleteIke);
    OnCommand(IDC_IPSEC_SA_EDIT, &CIpsecSetDlg::OnEditSa);
    OnCommand(IDC_IPSEC_SA_DELETE, &CIpsecSetDlg::OnDeleteSa);
    OnCommand(IDC_IPSEC_PEER_EDIT, &CIpsecSetDlg::OnEditPeer);
    OnCommand(IDC_IPSEC_PEER_DELETE, &CIpsecSetDlg::OnDeletePeer);
}

bool CIpsecSetDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, g_IpsecSetText, kEveryVariant);
    ScaleByTextTable(this, QString::fromLatin1(kIpsecSetScaleKey));
    m_pIkeList = GetDlgItemAs<QTreeWidget>(IDC_IPSEC_IKE_LIST);
    m_pSaList = GetDlgItemAs<QTreeWidget>(IDC_IPSEC_SA_LIST);
    m_pPeerList = GetDlgItemAs<QTreeWidget>(IDC_IPSEC_PEER_LIST);
    // The lists are set up only when all three controls exist; the later loops and UpdateButtons
    // skip any list that is null.
    if (m_pIkeList && m_pSaList && m_pPeerList) {
        for (const auto& [list, shape] : ListsAndShapes()) {
            SetUpReportList(*list, *shape);
            // The filter is owned by the list it watches, so it is not deleted here.
            new EmptyAreaDeselect(*list);
            // A row newly selected, by the user or the program, updates the buttons; a row losing
            // its selection does not.
            connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    [this](const QItemSelection& selected, const QItemSelection&) {
                        if (!selected.isEmpty())
                            OnListItemChanged();
                    });
        }
    }
    // The copies must be loaded before RefreshLists writes their cells, and UpdateButtons reads
    // those cells, so this order matters.
    LoadSettings();
    RefreshLists();
    UpdateButtons();
    return true;
}

void CIpsecSetDlg::LoadSettings()
{
    // Without lists only the general values are read, and the three copies stay empty.
    m_values = ReadIpsecGeneral();
    if (m_pLists) {
        m_vecIke = m_pLists->m_vecIpsecIke;
        m_vecSa = m_pLists->m_vecIpsecSa;
        m_vecPeer = m_pLists->m_vecIpsecPeer;
    }
}

void CIpsecSetDlg::SaveSettings()
{
    WriteIpsecGeneral(m_values);
    if (m_pLists) {
        m_pLists->m_vecIpsecIke = m_vecIke;
        m_pLists->m_vecIpsecSa = m_vecSa;
        m_pLists->m_vecIpsecPeer = m_vecPeer;
    }
}

void CIpsecSetDlg::RefreshLists()
{
    SetDlgItemText(IDC_IPSEC_STATE, TwoWayText(g_IpsecStateTexts, m_values.m_nIpsec));
    SetDlgItemText(IDC_IPSEC_IKE_LIFETIME, QString::number(m_values.m_nIkeLifetime));
    SetDlgItemText(IDC_IPSEC_DH_GROUP, TwoWayText(g_IpsecDhGroupTexts, m_values.m_nDhGroup));
    SetDlgItemText(IDC_IPSEC_SA_LIFETIME, QString::number(m_values.m_nSaLifetime));
    if (m_pIkeList) {
        // Every row is rewritten, not only the rows with entries, so the row of a deleted entry is
        // emptied.
        for (int r = 0; r < kIkeRows; ++r)
            SetRowCells(*m_pIkeList, r, IkeRowCells(m_vecIke, r));
    }
    if (m_pSaList) {
        for (int r = 0; r < kSaRows; ++r)
            SetRowCells(*m_pSaList, r, SaRowCells(m_vecSa, r));
    }
    if (m_pPeerList) {
        for (int r = 0; r < kPeerRows; ++r)
            SetRowCells(*m_pPeerList, r, PeerRowCells(m_vecPeer, r));
    }
    // A text wider than its column's given width widens the column rather than being cut.
    for (const auto& [list, shape] : ListsAndShapes()) {
        if (list)
            FitColumnsToTexts(*list, *shape);
    }
}

std::array<std::pair<QTreeWidget*, const IpsecListShape*>, 3> CIpsecSetDlg::ListsAndShapes() const
{
    return {{{m_pIkeList, &IpsecIkeListShape()}, {m_pSaList, &IpsecSaListShape()}, {m_pPeerList, &IpsecPeerListShape()}}};
}

void CIpsecSetDlg::UpdateButtons()
{
    const struct {
        QTreeWidget* list;
        int editId;
        int deleteId;
    } rows[] = {{m_pIkeList, IDC_IPSEC_IKE_EDIT, IDC_IPSEC_IKE_DELETE},
                {m_pSaList, IDC_IPSEC_SA_EDIT, IDC_IPSEC_SA_DELETE},
                {m_pPeerList, IDC_IPSEC_PEER_EDIT, IDC_IPSEC_PEER_DELETE}};
    for (const auto& row : rows) {
        const int selected = row.list ? SelectedRow(*row.list) : -1;
        const QTreeWidgetItem* item = selected >= 0 ? row.list->topLevelItem(selected) : nullptr;
        EnableItem(row.editId, item != nullptr);
        // Delete needs an entry in the row, seen as a non-empty second column, because the cell
        // functions leave every cell of a row without an entry empty; with IKE entries 1 and 3 and
        // row 2 selected, Edit is enabled but Delete is not.
        EnableItem(row.deleteId, item && !item->text(1).isEmpty());
    }
}

void CIpsecSetDlg::OnBnClickedOk()
{
    SaveSettings();
    EndDialog(IDOK);
}

void CIpsecSetDlg::OnEditGeneral()
{
    CIpsecGenSetDlg dialog(this, m_values);
    // The general values change only on OK, but the lists and buttons are redrawn either way.
    if (qnk::RunModal(dialog) == IDOK)
        m_values = dialog.m_values;
    RefreshLists();
    UpdateButtons();
}

void CIpsecSetDlg::OnEditIke()
{
    EditEntry<CIpsecIKESetDlg>(this, m_pIkeList, m_vecIke);
    RefreshLists();
    UpdateButtons();
}

void CIpsecSetDlg::OnDeleteIke()
{
    DeleteEntry(this, m_pIkeList, m_vecIke);
    RefreshLists();
    UpdateButtons();
}

void CIpsecSetDlg::OnEditSa()
{
    const int row = m_pSaList ? SelectedRow(*m_pSaList) : -1;
    // ESP and AH is offered only if no other SA entry uses it; with no selection the number is 0,
    // and EditEntry returns before the number is used.
    EditEntry<CIpsecSASetDlg>(this, m_pSaList, m_vecSa, EspAhAllowed(m_vecSa, row + 1));
    RefreshLists();
    UpdateButtons();
}

void CIpsecSetDlg::OnDeleteSa()
{
    DeleteEntry(this, m_pSaList, m_vecSa);
    RefreshLists();
    UpdateButtons();
}

void CIpsecSetDlg::OnEditPeer()
{
    EditEntry<CIpsecPeerSetDlg>(this, m_pPeerList, m_vecPeer);
    RefreshLists();
    UpdateButtons();
}

void CIpsecSetDlg::OnDeletePeer()
{
    DeleteEntry(this, m_pPeerList, m_vecPeer);
    RefreshLists();
    UpdateButtons();
}

void CIpsecSetDlg::OnListItemChanged()
{
    UpdateButtons();
}

int RunIpsecDialog(QWidget* parent, IpsecLists* lists)
{
    // Without lists no dialog is built, and the call reports IDCANCEL.
    if (!lists)
        return IDCANCEL;
    CIpsecSetDlg dialog(parent, lists);
    return qnk::RunModal(dialog);
}
