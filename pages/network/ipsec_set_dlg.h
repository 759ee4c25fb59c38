#pragma once
// The IPsec dialog: the general IPsec values and the three lists (IKE proposals, IPsec SA
// proposals, IPsec peers) of the main window's link, each value and row changed through its own
// small dialog. It works on copies: OK writes the copies back to the lists and the four values to
// their items; Cancel and the close box leave both as they were.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "model/ipsec_entries.h"
#include "pages/network/ipsec_dialog_tables.h"
#include "platform/widgets/dialog_base.h"

class QTreeWidget;

namespace Ui {
class IpsecSetDlg;
}

class CIpsecSetDlg : public qnk::DialogBase {
    Q_OBJECT

public:
    // lists: the lists the dialog edits (null: none; the lists stay empty and OK writes none).
    CIpsecSetDlg(QWidget* parent, IpsecLists* lists);
    ~CIpsecSetDlg() override;

    IpsecGeneral m_values;
    std::vector<IpsecIkeEntry> m_vecIke;
    std::vector<IpsecSaEntry> m_vecSa;
    std::vector<IpsecPeerEntry> m_vecPeer;

    QTreeWidget* IkeList() const { return m_pIkeList; }
    QTreeWidget* SaList() const { return m_pSaList; }
    QTreeWidget* PeerList() const { return m_pPeerList; }

protected:
    void DeclareHandlers() override;
    bool OnInitDialog() override;

private:
    void LoadSettings();
    void SaveSettings();
    void RefreshLists();
    void UpdateButtons();
    // The three lists with their shapes (a list may be null before set-up).
    std::array<std::pair<QTreeWidget*, const IpsecListShape*>, 3> ListsAndShapes() const;

    void OnBnClickedOk();
    void OnEditGeneral();
    void OnEditIke();
    void OnDeleteIke();
    void OnEditSa();
    void OnDeleteSa();
    void OnEditPeer();
    void OnDeletePeer();
    void OnListItemChanged();

    std::unique_ptr<Ui::IpsecSetDlg> m_ui;
    IpsecLists* m_pLists;
    QTreeWidget* m_pIkeList = nullptr;
    QTreeWidget* m_pSaList = nullptr;
    QTreeWidget* m_pPeerList = nullptr;
};

// Runs the IPsec dialog modally over these lists; IDOK or IDCANCEL. Without lists nothing opens.
int RunIpsecDialog(QWidget* parent, IpsecLists* lists);
