/*
 * Holds the tables of the IPsec dialogs: the main page's rows and combo texts, the column shapes
 * of its IKE, SA and peer lists, and the rows of the edit and delete dialogs. The general settings
 * are four integer items of kIpsecSection, described once in g_IpsecGeneralItems.
 * ReadIpsecGeneral, WriteIpsecGeneral and IpsecSetBindings all walk that one table, so an item
 * added there is read, written and bound together. IpsecDeleteTexts and IpsecDeleteScaleKey choose
 * the delete dialog's rows and scale key by IpsecDeleteMode.
 */
#include "pages/network/ipsec_dialog_tables.h"

#include "model/setting_store.h"

namespace {

// The choice tables have no mask column either; every variant's bit is set (not the end mask).
constexpr std::uint32_t kAnyVariant = 0x0000FFFFu;

}  // namespace

// The tables have no mask column: every row applies in every variant.
const DlgTextItem g_IpsecSetText[] = {
    {kEveryVariant, 0, "STR_DLG_IP_SEC"},
    {kEveryVariant, 2727, "STR_DLG_IP_TXT_GENERAL_SETTINGS"},
    {kEveryVariant, 2728, "STR_DLG_IP_TXT_IP_SEC"},
    {kEveryVariant, IDC_IPSEC_STATE, ""},
    {kEveryVariant, 2719, "STR_DLG_IP_TXT_IKE_LIFE_TIME"},
    {kEveryVariant, IDC_IPSEC_IKE_LIFETIME, ""},
    {kEveryVariant, 2721, "STR_DLG_IP_TXT_IKE_DIF_HEL_GROUP"},
    {kEveryVariant, IDC_IPSEC_DH_GROUP, ""},
    {kEveryVariant, 2723, "STR_DLG_IP_TXT_IKE_IP_SA_LIFE_TIME"},
    {kEveryVariant, IDC_IPSEC_SA_LIFETIME, ""},
    {kEveryVariant, IDC_IPSEC_GENERAL_EDIT, "STR_DLG_IP_BTN_GENERAL_SET_EDIT"},
    {kEveryVariant, 2726, "STR_DLG_IP_TXT_IKE_SETTINGS"},
    {kEveryVariant, IDC_IPSEC_IKE_LIST, ""},
    {kEveryVariant, IDC_IPSEC_IKE_EDIT, "STR_DLG_IP_BTN_IKE_SET_EDIT"},
    {kEveryVariant, IDC_IPSEC_IKE_DELETE, "STR_DLG_IP_BTN_IKE_SET_DEL"},
    {kEveryVariant, 2733, "STR_DLG_IP_TXT_IS_SA_SET"},
    {kEveryVariant, IDC_IPSEC_SA_LIST, ""},
    {kEveryVariant, IDC_IPSEC_SA_EDIT, "STR_DLG_IP_BTN_IS_SA_SET_EDIT"},
    {kEveryVariant, IDC_IPSEC_SA_DELETE, "STR_DLG_IP_BTN_IS_SA_SET_DEL"},
    {kEveryVariant, 2737, "STR_DLG_IP_TXT_IS_PEER_SET"},
    {kEveryVariant, IDC_IPSEC_PEER_LIST, ""},
    {kEveryVariant, IDC_IPSEC_PEER_EDIT, "STR_DLG_IP_BTN_IS_PEER_SET_EDIT"},
    {kEveryVariant, IDC_IPSEC_PEER_DELETE, "STR_DLG_IP_BTN_IS_PEER_SET_DEL"},
    {kEveryVariant, IDC_IPSEC_OK, "STR_DLG_BTN_SM_OK"},
    {kEveryVariant, IDC_IPSEC_CANCEL, "STR_DLG_BTN_SM_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

// Enable has 0 in the third column and Disable has 1, ended by kComboTableEnd.
const ComboValueItem g_IpsecStateTexts[] = {
    {kAnyVariant, "STR_DLG_IP_TXT_IP_SEC_ENABLE", 0, 0},
    {kAnyVariant, "STR_DLG_IP_TXT_IP_SEC_DISABLE", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_IpsecDhGroupTexts[] = {
    {kAnyVariant, "STR_DLG_IP_TXT_IKE_DIF_HEL_GROUP_1", 0, 0},
    {kAnyVariant, "STR_DLG_IP_TXT_IKE_DIF_HEL_GROUP_2", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

// Each row pairs an item name with a pointer to the IpsecGeneral field it fills, so one table
// drives both reading and writing.
const std::array<IpsecGeneralItem, 4> g_IpsecGeneralItems{{
    {"IPSEC", &IpsecGeneral::m_nIpsec},
    {"IPSEC_IKETIME", &IpsecGeneral::m_nIkeLifetime},
    {"IPSEC_IKEDIFFIE", &IpsecGeneral::m_nDhGroup},
    {"IPSEC_SATIME", &IpsecGeneral::m_nSaLifetime},
}};

IpsecGeneral ReadIpsecGeneral()
{
    IpsecGeneral values;
    // values.*row.member selects the field; for example, the "IPSEC_IKETIME" row fills
    // m_nIkeLifetime.
    for (const IpsecGeneralItem& row : g_IpsecGeneralItems)
        values.*row.member = GetSettingInt(QString::fromLatin1(kIpsecSection), QString::fromLatin1(row.item));
    return values;
}

void WriteIpsecGeneral(const IpsecGeneral& values)
{
    // Writes in table order, the same order ReadIpsecGeneral reads in.
    for (const IpsecGeneralItem& row : g_IpsecGeneralItems)
        SetSettingInt(QString::fromLatin1(kIpsecSection), QString::fromLatin1(row.item), values.*row.member);
}

const qnk::BindingTable& IpsecSetBindings()
{
    // The lambda runs once, on the first call. Each general item becomes a CustomItem under its
    // item name, in the same order the read and write helpers use.
    static const qnk::BindingTable table = [] {
        qnk::BindingTable built{kIpsecSection, {}};
        for (const IpsecGeneralItem& row : g_IpsecGeneralItems)
            built.rows.push_back(qnk::CustomItem(row.item, 0, {}));
        return built;
    }();
    return table;
}

const IpsecListShape& IpsecIkeListShape()
{
    // Each column pairs its title key with its width; the IKE list has three columns.
    static const IpsecListShape shape{IDC_IPSEC_IKE_LIST, 4, {
        {"STR_DLG_IS_IKE_TXT_NO", 30}, {"STR_DLG_IS_IKE_TXT_ENC_ALG", 150}, {"STR_DLG_IS_IKE_TXT_AUTH_ALG", 150},
    }};
    return shape;
}

const IpsecListShape& IpsecSaListShape()
{
    // Five columns, starting with the same number title as the IKE list.
    static const IpsecListShape shape{IDC_IPSEC_SA_LIST, 8, {
        {"STR_DLG_IS_IKE_TXT_NO", 30}, {"STR_DLG_IS_SA_TXT_SEC_PROT", 80}, {"STR_DLG_IS_SA_TXT_ENC_ALG_ESP", 120},
        {"STR_DLG_IS_SA_TXT_AUTH_ALG_ESP", 120}, {"STR_DLG_IS_SA_TXT_AUTH_ALG_AH", 120},
    }};
    return shape;
}

const IpsecListShape& IpsecPeerListShape()
{
    // Five columns; the first column reuses the IKE list's number title.
    static const IpsecListShape shape{IDC_IPSEC_PEER_LIST, 10, {
        {"STR_DLG_IS_IKE_TXT_NO", 30}, {"STR_DLG_IS_PEER_TXT_PER_FOR_SEC", 50}, {"STR_DLG_IS_PEER_TXT_PEERS_ADD", 100},
        {"STR_DLG_IS_PEER_TXT_PRE_SHARED_KEY", 100}, {"STR_DLG_IS_PEER_TXT_ENC_MODE", 100},
    }};
    return shape;
}

// Rows of the general-settings edit dialog; the combos use the two choice lists below.
const DlgTextItem g_IpsecGenSetText[] = {
    {kEveryVariant, 0, "STR_DLG_IS_GENERAL_SETTINGS"},
    {kEveryVariant, 2744, "STR_DLG_IS_GS_TXT_IPSEC"},
    {kEveryVariant, 2746, "STR_DLG_IS_GS_TXT_IKE_LIFE_TIME"},
    {kEveryVariant, 2748, "STR_DLG_IS_GS_TXT_IKE_LIFE_TIME_UNIT"},
    {kEveryVariant, 2749, "STR_DLG_IS_GS_TXT_IKE_DIF_HEL_GROUP"},
    {kEveryVariant, 2751, "STR_DLG_IS_GS_TXT_IS_SA_LIFE_TIME"},
    {kEveryVariant, 2753, "STR_DLG_IS_GS_TXT_IS_SA_LIFE_TIME_UNIT"},
    {kEveryVariant, IDC_IS_GS_OK, "STR_DLG_IS_GS_BTN_OK"},
    {kEveryVariant, IDC_IS_GS_CLEAR, "STR_DLG_IS_GS_BTN_CLEAR"},
    {kEveryVariant, IDC_IS_GS_CANCEL, "STR_DLG_IS_GS_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

const ComboValueItem g_IpsecGenStateChoices[] = {
    {kAnyVariant, "STR_DLG_IS_GS_CMB_IPSEC_ENA", 0, 0},
    {kAnyVariant, "STR_DLG_IS_GS_CMB_IPSEC_DIS", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const ComboValueItem g_IpsecGenDhGroupChoices[] = {
    {kAnyVariant, "STR_DLG_IS_GS_CMB_IKE_DIF_HEL_GROUP_1", 0, 0},
    {kAnyVariant, "STR_DLG_IS_GS_CMB_IKE_DIF_HEL_GROUP_2", 1, 0},
    {kComboTableEnd, nullptr, 0, 0},
};

const DlgTextItem g_IpsecIkeSetText[] = {
    {kEveryVariant, 0, "STR_DLG_IS_IKE_SETTINGS"},
    {kEveryVariant, 2757, "STR_DLG_IS_IKE_TXT_NO"},
    {kEveryVariant, 2759, "STR_DLG_IS_IKE_TXT_ENC_ALG"},
    {kEveryVariant, 2761, "STR_DLG_IS_IKE_TXT_AUTH_ALG"},
    {kEveryVariant, IDC_IS_IKE_OK, "STR_DLG_IS_IKE_BTN_OK"},
    {kEveryVariant, IDC_IS_IKE_CLEAR, "STR_DLG_IS_IKE_BTN_CLEAR"},
    {kEveryVariant, IDC_IS_IKE_CANCEL, "STR_DLG_IS_IKE_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_IpsecSaSetText[] = {
    {kEveryVariant, 0, "STR_DLG_IS_SA_SETTINGS"},
    {kEveryVariant, 2766, "STR_DLG_IS_SA_TXT_NO"},
    {kEveryVariant, 2768, "STR_DLG_IS_SA_TXT_SEC_PROT"},
    {kEveryVariant, 2770, "STR_DLG_IS_SA_TXT_ENC_ALG_ESP"},
    {kEveryVariant, 2772, "STR_DLG_IS_SA_TXT_AUTH_ALG_ESP"},
    {kEveryVariant, 2774, "STR_DLG_IS_SA_TXT_AUTH_ALG_AH"},
    {kEveryVariant, IDC_IS_SA_OK, "STR_DLG_IS_SA_BTN_OK"},
    {kEveryVariant, IDC_IS_SA_CLEAR, "STR_DLG_IS_SA_BTN_CLEAR"},
    {kEveryVariant, IDC_IS_SA_CANCEL, "STR_DLG_IS_SA_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

const DlgTextItem g_IpsecPeerSetText[] = {
    {kEveryVariant, 0, "STR_DLG_IS_PEER_SETTINGS"},
    {kEveryVariant, 2777, "STR_DLG_IS_PEER_TXT_NO"},
    {kEveryVariant, 2779, "STR_DLG_IS_PEER_TXT_PER_FOR_SEC"},
    {kEveryVariant, 2781, "STR_DLG_IS_PEER_TXT_PEERS_ADD"},
    {kEveryVariant, 2783, "STR_DLG_IS_PEER_TXT_PRE_SHARED_KEY"},
    {kEveryVariant, 2785, "STR_DLG_IS_PEER_TXT_ENC_MODE"},
    {kEveryVariant, IDC_IS_PEER_OK, "STR_DLG_IS_PEER_BTN_OK"},
    {kEveryVariant, IDC_IS_PEER_CLEAR, "STR_DLG_IS_PEER_BTN_CLEAR"},
    {kEveryVariant, IDC_IS_PEER_CANCEL, "STR_DLG_IS_PEER_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

namespace {

// The three delete dialogs share the OK and Cancel ids and button texts and differ only in their
// caption key.
const DlgTextItem g_IpsecDelIkeText[] = {
    {kEveryVariant, 0, "STR_DLG_IS_DELETE_IKE"},
    {kEveryVariant, IDC_IS_DEL_OK, "STR_DLG_IS_SA_BTN_OK"},
    {kEveryVariant, IDC_IS_DEL_CANCEL, "STR_DLG_IS_SA_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};
const DlgTextItem g_IpsecDelSaText[] = {
    {kEveryVariant, 0, "STR_DLG_IS_DELETE_IPSEC_SA"},
    {kEveryVariant, IDC_IS_DEL_OK, "STR_DLG_IS_SA_BTN_OK"},
    {kEveryVariant, IDC_IS_DEL_CANCEL, "STR_DLG_IS_SA_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};
const DlgTextItem g_IpsecDelPeerText[] = {
    {kEveryVariant, 0, "STR_DLG_IS_DELETE_IPSEC_PEER"},
    {kEveryVariant, IDC_IS_DEL_OK, "STR_DLG_IS_SA_BTN_OK"},
    {kEveryVariant, IDC_IS_DEL_CANCEL, "STR_DLG_IS_SA_BTN_CANCEL"},
    {0, kDlgTextEnd, nullptr},
};

}  // namespace

const DlgTextItem* IpsecDeleteTexts(IpsecDeleteMode mode)
{
    // Picks the row table for the mode.
    switch (mode) {
    case kIpsecDeleteIke: return g_IpsecDelIkeText;
    case kIpsecDeleteSa: return g_IpsecDelSaText;
    case kIpsecDeletePeer: return g_IpsecDelPeerText;
    }
    // Reached only for a value outside the three enumerators, which falls back to the IKE table.
    return g_IpsecDelIkeText;
}

const char* IpsecDeleteScaleKey(IpsecDeleteMode mode)
{
    // Picks the scale key for the mode, in step with IpsecDeleteTexts.
    switch (mode) {
    case kIpsecDeleteIke: return "STR_RATIO_DLG_IS_DELETE_IKE";
    case kIpsecDeleteSa: return "STR_RATIO_DLG_IS_DELETE_IPSEC_SA";
    case kIpsecDeletePeer: return "STR_RATIO_DLG_IS_DELETE_IPSEC_PEER";
    }
    // Falls back to the IKE key, just as IpsecDeleteTexts falls back to the IKE rows.
    return "STR_RATIO_DLG_IS_DELETE_IKE";
}
