#pragma once
// The IPsec dialogs' controls, text tables, list columns and general items: the settings dialog
// with its three lists, the general values dialog, the three entry dialogs and the delete
// confirmation.
#include <QString>
#include <array>
#include <vector>

#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"

// ---- the settings dialog --------------------------------------------------------------------
inline constexpr int IDC_IPSEC_STATE = 2729;
inline constexpr int IDC_IPSEC_IKE_LIFETIME = 2720;
inline constexpr int IDC_IPSEC_DH_GROUP = 2722;
inline constexpr int IDC_IPSEC_SA_LIFETIME = 2724;
inline constexpr int IDC_IPSEC_GENERAL_EDIT = 2725;
inline constexpr int IDC_IPSEC_IKE_LIST = 2730;
inline constexpr int IDC_IPSEC_IKE_EDIT = 2731;
inline constexpr int IDC_IPSEC_IKE_DELETE = 2732;
inline constexpr int IDC_IPSEC_SA_LIST = 2734;
inline constexpr int IDC_IPSEC_SA_EDIT = 2735;
inline constexpr int IDC_IPSEC_SA_DELETE = 2736;
inline constexpr int IDC_IPSEC_PEER_LIST = 2739;
inline constexpr int IDC_IPSEC_PEER_EDIT = 2740;
inline constexpr int IDC_IPSEC_PEER_DELETE = 2741;
inline constexpr int IDC_IPSEC_OK = 2742;
inline constexpr int IDC_IPSEC_CANCEL = 2743;

extern const DlgTextItem g_IpsecSetText[];
inline constexpr const char* kIpsecSetScaleKey = "STR_RATIO_DLG_IP_SEC";
// The general values as the settings dialog shows them: IPsec on (0) or off (any other value),
// Diffie-Hellman group 1 (0) or group 2 (any other value).
extern const ComboValueItem g_IpsecStateTexts[];
extern const ComboValueItem g_IpsecDhGroupTexts[];

// The four general values of section "IPSEC_DLG", with what the settings dialog holds before it
// reads them.
struct IpsecGeneral {
    int m_nIpsec = 1;
    int m_nIkeLifetime = 28800;
    int m_nDhGroup = 1;
    int m_nSaLifetime = 3600;
};
inline constexpr const char* kIpsecSection = "IPSEC_DLG";
struct IpsecGeneralItem {
    const char* item;
    int IpsecGeneral::*member;
};
extern const std::array<IpsecGeneralItem, 4> g_IpsecGeneralItems;
IpsecGeneral ReadIpsecGeneral();
void WriteIpsecGeneral(const IpsecGeneral& values);
// The items as a binding table (for the key audit of the network catalogue).
const qnk::BindingTable& IpsecSetBindings();

// A list column: the heading's text key (shown without its ':') and the width at 96 dots per inch.
struct IpsecListColumn {
    const char* key;
    int width;
};
struct IpsecListShape {
    int ctrlId;
    int rows;
    std::vector<IpsecListColumn> columns;
};
const IpsecListShape& IpsecIkeListShape();
const IpsecListShape& IpsecSaListShape();
const IpsecListShape& IpsecPeerListShape();

// ---- the general values dialog ----------------------------------------------------------------
inline constexpr int IDC_IS_GS_IPSEC = 2745;
inline constexpr int IDC_IS_GS_DH_GROUP = 2750;
inline constexpr int IDC_IS_GS_OK = 2754;
inline constexpr int IDC_IS_GS_CLEAR = 2756;
inline constexpr int IDC_IS_GS_CANCEL = 2755;
extern const DlgTextItem g_IpsecGenSetText[];
extern const ComboValueItem g_IpsecGenStateChoices[];
extern const ComboValueItem g_IpsecGenDhGroupChoices[];
inline constexpr const char* kIpsecGenScaleKey = "STR_RATIO_DLG_IS_GENERAL_SETTINGS";

// ---- the entry dialogs ------------------------------------------------------------------------
inline constexpr int IDC_IS_IKE_NUMBER = 2758;
inline constexpr int IDC_IS_IKE_ENCRYPTION = 2760;
inline constexpr int IDC_IS_IKE_AUTHENTICATION = 2762;
inline constexpr int IDC_IS_IKE_OK = 2764;
inline constexpr int IDC_IS_IKE_CLEAR = 2763;
inline constexpr int IDC_IS_IKE_CANCEL = 2765;
extern const DlgTextItem g_IpsecIkeSetText[];
inline constexpr const char* kIpsecIkeScaleKey = "STR_RATIO_DLG_IS_IKE_SETTINGS";

inline constexpr int IDC_IS_SA_NUMBER = 2767;
inline constexpr int IDC_IS_SA_PROTOCOL = 2769;
inline constexpr int IDC_IS_SA_ESP_ENCRYPTION = 2771;
inline constexpr int IDC_IS_SA_ESP_AUTHENTICATION = 2773;
inline constexpr int IDC_IS_SA_AH_AUTHENTICATION = 2775;
inline constexpr int IDC_IS_SA_OK = 2790;
inline constexpr int IDC_IS_SA_CLEAR = 2776;
inline constexpr int IDC_IS_SA_CANCEL = 2791;
extern const DlgTextItem g_IpsecSaSetText[];
inline constexpr const char* kIpsecSaScaleKey = "STR_RATIO_DLG_IS_SA_SETTINGS";

inline constexpr int IDC_IS_PEER_NUMBER = 2778;
inline constexpr int IDC_IS_PEER_PFS = 2780;  // address 2782 and key 2784: ipsec_rules.h
inline constexpr int IDC_IS_PEER_ENCAPSULATION = 2786;
inline constexpr int IDC_IS_PEER_OK = 2788;
inline constexpr int IDC_IS_PEER_CLEAR = 2787;
inline constexpr int IDC_IS_PEER_CANCEL = 2789;
extern const DlgTextItem g_IpsecPeerSetText[];
// The peer dialog shares the scale factor of the peer delete confirmation.
inline constexpr const char* kIpsecPeerScaleKey = "STR_RATIO_DLG_IS_DELETE_IPSEC_PEER";

// ---- the delete confirmation ------------------------------------------------------------------
enum IpsecDeleteMode { kIpsecDeleteIke = 0, kIpsecDeleteSa = 1, kIpsecDeletePeer = 2 };
inline constexpr int IDC_IS_DEL_NUMBER_LABEL = 2792;
inline constexpr int IDC_IS_DEL_NUMBER = 2793;
inline constexpr int IDC_IS_DEL_LABEL_1 = 2794;
inline constexpr int IDC_IS_DEL_VALUE_1 = 2795;
inline constexpr int IDC_IS_DEL_LABEL_2 = 2796;
inline constexpr int IDC_IS_DEL_VALUE_2 = 2797;
inline constexpr int IDC_IS_DEL_LABEL_3 = 2798;
inline constexpr int IDC_IS_DEL_VALUE_3 = 2799;
inline constexpr int IDC_IS_DEL_LABEL_4 = 2800;
inline constexpr int IDC_IS_DEL_VALUE_4 = 2801;
inline constexpr int IDC_IS_DEL_OK = 2803;
inline constexpr int IDC_IS_DEL_CANCEL = 2802;
// The caption and buttons of each mode, and its scale-factor key.
const DlgTextItem* IpsecDeleteTexts(IpsecDeleteMode mode);
const char* IpsecDeleteScaleKey(IpsecDeleteMode mode);
