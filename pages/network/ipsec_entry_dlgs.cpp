/*
 * Implements the IPsec general values dialog, one template shared by the IKE, SA and peer entry
 * dialogs, and the delete confirmation. Each dialog's OnInitDialog applies its text table and
 * scale factor, fills its combos, and then selects the values to show. OK validates the controls
 * before copying them into the dialog's members and ends with IDOK. Clear only redraws the
 * controls, and Cancel ends with IDCANCEL. The row template gets its control IDs and texts from
 * Setup() and calls the entry hooks SetUpControls, ShowValues, TakeValues, Refused and OnCleared.
 * The SA dialog also checks each protocol or ESP choice as it is made. The delete dialog shows up
 * to four label and value rows and resizes itself to them.
 */
#include "pages/network/ipsec_entry_dlgs.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/combo_items.h"
#include "app/dlg_text_items.h"
#include "app/edit_rule.h"
#include "app/my_combo_box.h"
#include "app/my_edit.h"
#include "app/page_scaling.h"
#include "app/refused_input.h"
#include "core/app.h"
#include "core/widgets/text_table_widgets.h"
#include "pages/network/network_bindings.h"
#include "platform/number_parse.h"
#include "platform/win_types.h"
#include "ui_ipsec_del_set_dlg.h"
#include "ui_ipsec_gen_set_dlg.h"
#include "ui_ipsec_ike_set_dlg.h"
#include "ui_ipsec_peer_set_dlg.h"
#include "ui_ipsec_sa_set_dlg.h"

using namespace qnk::ipsec;

namespace {

// Character count given to both lifetime edits in the edit rules of the general values dialog,
// where they take digits only.
constexpr int kLifetimeChars = 6;

// Reports the refusal at the named control and always returns true, so that a caller can write
// `code != QNK_OK && RefuseAt(...)` and get true exactly when the input was refused.
bool RefuseEdit(qnk::DialogBase& dialog, QnkResult code, int ctrlId)
{
    ReportRefusedInput(&dialog, dialog.GetDlgItem(ctrlId), code);
    return true;
}

}  // namespace

// Adds one item per key of the field, and each item's data is that key's index, so the value
// stored for a choice is its position in ValueKeys(field). A null combo is left alone.
void FillIpsecValueCombo(CMyComboBox* combo, ValueField field, int count)
{
    if (!combo)
        return;
    const std::vector<const char*>& keys = ValueKeys(field);
    // A negative count offers every key; otherwise the count is capped at the number of keys. For
    // example, count 2 gives values 0 and 1, and a count larger than the key list gives all keys.
    const int offered = count < 0 ? static_cast<int>(keys.size()) : std::min(count, static_cast<int>(keys.size()));
    std::vector<ComboItem> items;
    for (int value = 0; value < offered; ++value)
        items.push_back(ComboItemOfKey(QString::fromLatin1(keys[static_cast<std::size_t>(value)]), value));
    combo->FillFromItems(items);
}

// A missing combo reads as -1; otherwise the value is the item data of the current row, not its
// row index.
int SelectedIpsecValue(const CMyComboBox* combo)
{
    return combo ? combo->ItemData(combo->currentIndex()) : -1;
}

// ---- general values -----------------------------------------------------------------------------

CIpsecGenSetDlg::CIpsecGenSetDlg(QWidget* parent, const IpsecGeneral& values)
    : DialogBase(parent), m_values(values), m_ui(std::make_unique<Ui::IpsecGenSetDlg>())
{
    SetupTemplate(*m_ui);
}

CIpsecGenSetDlg::~CIpsecGenSetDlg() = default;

// Cancel ends the dialog without touching m_values, so the caller still has the values it passed
// in.
void CIpsecGenSetDlg::DeclareHandlers()
{
    OnCommand(IDC_IS_GS_OK, &CIpsecGenSetDlg::OnBnClickedOk);
    OnCommand(IDC_IS_GS_CLEAR, &CIpsecGenSetDlg::OnBnClickedClear);
    OnCommand(IDC_IS_GS_CANCEL, [this] { EndDialog(IDCANCEL); });
}

// The combos must be filled before ShowValues runs, because ShowValues selects rows by item data,
// and it finds nothing in an empty combo.
bool CIpsecGenSetDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, g_IpsecGenSetText, kEveryVariant);
    ScaleByTextTable(this, QString::fromLatin1(kIpsecGenScaleKey));
    qnk::ApplyEditRules(*this, {{IDC_IS_GS_IKE_LIFETIME, kLifetimeChars, INPUT_TYPE_DIGITS},
                                {IDC_IS_GS_SA_LIFETIME, kLifetimeChars, INPUT_TYPE_DIGITS}});
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_GS_IPSEC))
        FillComboAllRows(*combo, g_IpsecGenStateChoices, m_values.m_nIpsec);
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_GS_DH_GROUP))
        FillComboAllRows(*combo, g_IpsecGenDhGroupChoices, m_values.m_nDhGroup);
    ShowValues(m_values);
    return true;
}

// Used by both OnInitDialog and Clear. The combos are matched by item data, so the stored value
// picks the row whatever its position. The lifetimes are written as plain decimal text.
void CIpsecGenSetDlg::ShowValues(const IpsecGeneral& values)
{
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_GS_IPSEC))
        combo->SelectByItemData(values.m_nIpsec);
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_GS_DH_GROUP))
        combo->SelectByItemData(values.m_nDhGroup);
    SetDlgItemText(IDC_IS_GS_IKE_LIFETIME, QString::number(values.m_nIkeLifetime));
    SetDlgItemText(IDC_IS_GS_SA_LIFETIME, QString::number(values.m_nSaLifetime));
}

// Both lifetime texts are validated before anything is stored. On failure the refusal is shown at
// the control that ValidateLifetimes names, the dialog stays open, and m_values is unchanged. Only
// after both pass are all four members overwritten together.
void CIpsecGenSetDlg::OnBnClickedOk()
{
    const QString ike = GetDlgItemText(IDC_IS_GS_IKE_LIFETIME);
    const QString sa = GetDlgItemText(IDC_IS_GS_SA_LIFETIME);
    int failCtrl = 0;
    const QnkResult code = ValidateLifetimes(ike, sa, failCtrl);
    if (code != QNK_OK) {
        RefuseEdit(*this, code, failCtrl);
        return;
    }
    m_values.m_nIpsec = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_GS_IPSEC));
    m_values.m_nDhGroup = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_GS_DH_GROUP));
    m_values.m_nIkeLifetime = qnk::ParseIntLenient(QStringView(ike));
    m_values.m_nSaLifetime = qnk::ParseIntLenient(QStringView(sa));
    EndDialog(IDOK);
}

void CIpsecGenSetDlg::OnBnClickedClear()
{
    // IPsec off, group 2 and the lifetimes a fresh program holds; the members change only on OK.
    ShowValues(IpsecGeneral{});
}

// ---- the entry dialogs' shared part -------------------------------------------------------------

template <class Entry>
CIpsecRowDialog<Entry>::CIpsecRowDialog(QWidget* parent, int rowNumber, const Entry& entry)
    : DialogBase(parent), m_nRowNumber(rowNumber), m_entry(entry)
{
}

// Gives the entry dialogs the same refusal report as the general dialog; its true result lets a
// Refused hook return it directly.
template <class Entry>
bool CIpsecRowDialog<Entry>::RefuseAt(QnkResult code, int ctrlId)
{
    return RefuseEdit(*this, code, ctrlId);
}

// The IDs come from the Setup() hook, so one template serves all three entry dialogs. The SA
// dialog calls this first and then adds its own selection handlers.
template <class Entry>
void CIpsecRowDialog<Entry>::DeclareHandlers()
{
    const RowSetup setup = Setup();
    this->OnCommand(setup.okId, [this] { OnBnClickedOk(); });
    this->OnCommand(setup.clearId, [this] { OnBnClickedClear(); });
    this->OnCommand(setup.cancelId, [this] { this->EndDialog(IDCANCEL); });
}

// SetUpControls fills the combos before ShowValues selects in them. The number shown is always
// m_nRowNumber, not the entry's own number.
template <class Entry>
bool CIpsecRowDialog<Entry>::OnInitDialog()
{
    DialogBase::OnInitDialog();
    const RowSetup setup = Setup();
    ApplyDlgTextItems(this, setup.texts, kEveryVariant);
    ScaleByTextTable(this, QString::fromLatin1(setup.scaleKey));
    SetUpControls();
    // For example, an entry passed with number 0 is replaced by Entry{}, so every combo shows
    // value 0.
    if (m_entry.number < 1)
        m_entry = Entry{};  // a new entry: every choice at its first value, empty texts
    this->SetDlgItemText(setup.numberId, QString::number(m_nRowNumber));
    ShowValues(m_entry);
    return true;
}

// The Refused hook can keep the dialog open. TakeValues builds a fresh entry that does not carry a
// number, so the row number is stamped here. m_entry changes only on this path.
template <class Entry>
void CIpsecRowDialog<Entry>::OnBnClickedOk()
{
    if (Refused())
        return;
    Entry taken = TakeValues();
    taken.number = m_nRowNumber;
    m_entry = taken;
    this->EndDialog(IDOK);
}

// Only the controls are reset; m_entry stays as it was until OK reads the controls again.
// OnCleared then lets a derived dialog drop state tied to the earlier values.
template <class Entry>
void CIpsecRowDialog<Entry>::OnBnClickedClear()
{
    Entry cleared{};
    cleared.number = m_entry.number;
    ShowValues(cleared);
    OnCleared();
}

// The template's members are defined only in this file, so these three explicit instantiations are
// the only ones other files can link against.
template class CIpsecRowDialog<IpsecIkeEntry>;
template class CIpsecRowDialog<IpsecSaEntry>;
template class CIpsecRowDialog<IpsecPeerEntry>;

// ---- IKE proposal -------------------------------------------------------------------------------

CIpsecIKESetDlg::CIpsecIKESetDlg(QWidget* parent, int rowNumber, const IpsecIkeEntry& entry)
    : CIpsecRowDialog(parent, rowNumber, entry), m_ui(std::make_unique<Ui::IpsecIKESetDlg>())
{
    SetupTemplate(*m_ui);
}

CIpsecIKESetDlg::~CIpsecIKESetDlg() = default;

// The fields are in the order the template reads them: text table, scale key, then the number, OK,
// Clear and Cancel IDs.
CIpsecIKESetDlg::RowSetup CIpsecIKESetDlg::Setup() const
{
    return {g_IpsecIkeSetText, kIpsecIkeScaleKey, IDC_IS_IKE_NUMBER, IDC_IS_IKE_OK, IDC_IS_IKE_CLEAR, IDC_IS_IKE_CANCEL};
}

void CIpsecIKESetDlg::SetUpControls()
{
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_IKE_ENCRYPTION), ValueField::IkeEncryption);
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_IKE_AUTHENTICATION), ValueField::IkeAuthentication);
}

void CIpsecIKESetDlg::ShowValues(const IpsecIkeEntry& shown)
{
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_IKE_ENCRYPTION))
        combo->SelectByItemData(shown.encryption);
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_IKE_AUTHENTICATION))
        combo->SelectByItemData(shown.authentication);
}

// Leaves number at its default; CIpsecRowDialog::OnBnClickedOk sets it.
IpsecIkeEntry CIpsecIKESetDlg::TakeValues() const
{
    IpsecIkeEntry taken;
    taken.encryption = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_IKE_ENCRYPTION));
    taken.authentication = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_IKE_AUTHENTICATION));
    return taken;
}

// ---- SA proposal --------------------------------------------------------------------------------

namespace {

// The combos whose changes are checked against BreaksEspRule. A combo's position here is also its
// slot in m_anLastAccepted. AH authentication is not in the list, so its changes are never
// checked.
constexpr std::array<int, 3> kGuardedCombos{IDC_IS_SA_PROTOCOL, IDC_IS_SA_ESP_ENCRYPTION, IDC_IS_SA_ESP_AUTHENTICATION};

}  // namespace

CIpsecSASetDlg::CIpsecSASetDlg(QWidget* parent, int rowNumber, const IpsecSaEntry& entry, bool espAhAllowed)
    : CIpsecRowDialog(parent, rowNumber, entry), m_bEspAhAllowed(espAhAllowed ? 1 : 0),
      m_ui(std::make_unique<Ui::IpsecSASetDlg>())
{
    SetupTemplate(*m_ui);
}

CIpsecSASetDlg::~CIpsecSASetDlg() = default;

CIpsecSASetDlg::RowSetup CIpsecSASetDlg::Setup() const
{
    return {g_IpsecSaSetText, kIpsecSaScaleKey, IDC_IS_SA_NUMBER, IDC_IS_SA_OK, IDC_IS_SA_CLEAR, IDC_IS_SA_CANCEL};
}

// Each lambda captures the combo's slot and ID, so one handler serves all three guarded combos.
void CIpsecSASetDlg::DeclareHandlers()
{
    CIpsecRowDialog::DeclareHandlers();
    for (std::size_t i = 0; i < kGuardedCombos.size(); ++i) {
        const int id = kGuardedCombos[i];
        OnSelChange(id, [this, i, id] { OnGuardedChoice(static_cast<int>(i), id); });
    }
}

void CIpsecSASetDlg::SetUpControls()
{
    // When the flag is 0, only the first two protocol values (0 and 1) are offered; otherwise
    // every protocol key is offered.
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_PROTOCOL), ValueField::SaProtocol, m_bEspAhAllowed ? -1 : 2);
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_ESP_ENCRYPTION), ValueField::SaEspEncryption);
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_ESP_AUTHENTICATION), ValueField::SaEspAuthentication);
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_AH_AUTHENTICATION), ValueField::SaAhAuthentication);
}

// Each combo is selected by item data, and a combo that is missing is skipped.
void CIpsecSASetDlg::ShowValues(const IpsecSaEntry& shown)
{
    const std::array<std::pair<int, int>, 4> values{{{IDC_IS_SA_PROTOCOL, shown.protocol},
                                                     {IDC_IS_SA_ESP_ENCRYPTION, shown.espEncryption},
                                                     {IDC_IS_SA_ESP_AUTHENTICATION, shown.espAuthentication},
                                                     {IDC_IS_SA_AH_AUTHENTICATION, shown.ahAuthentication}}};
    for (const auto& [id, value] : values) {
        if (auto* combo = GetDlgItemAs<CMyComboBox>(id))
            combo->SelectByItemData(value);
    }
}

IpsecSaEntry CIpsecSASetDlg::TakeValues() const
{
    IpsecSaEntry taken;
    taken.protocol = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_PROTOCOL));
    taken.espEncryption = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_ESP_ENCRYPTION));
    taken.espAuthentication = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_ESP_AUTHENTICATION));
    taken.ahAuthentication = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_SA_AH_AUTHENTICATION));
    return taken;
}

void CIpsecSASetDlg::OnCleared()
{
    // The values accepted before Clear no longer stand: a later choice is compared with what the
    // cleared dialog shows, so that choosing again a value accepted earlier is checked too.
    m_anLastAccepted = {-1, -1, -1};
}

// The value to return to is this combo's last accepted choice. While that slot holds -1, as it
// does after Clear, the item data at the combo's m_nLastSel is used instead. Reselecting the same
// value does nothing.
void CIpsecSASetDlg::OnGuardedChoice(int index, int ctrlId)
{
    auto* combo = GetDlgItemAs<CMyComboBox>(ctrlId);
    if (!combo)
        return;
    const int chosen = SelectedIpsecValue(combo);
    int previous = m_anLastAccepted[static_cast<std::size_t>(index)];
    if (previous == -1)
        previous = combo->ItemData(combo->m_nLastSel);
    if (chosen == previous)
        return;
    // TakeValues reads all the combos, including the new choice. For example, if ESP encryption
    // moves from 0 to 2 and the resulting protocol/encryption/authentication triple breaks the
    // rule, the message is shown and the combo goes back to 0. Otherwise 2 becomes the accepted
    // value for that slot.
    const IpsecSaEntry now = TakeValues();
    if (BreaksEspRule(now.protocol, now.espEncryption, now.espAuthentication)) {
        theApp.ShowCodedMessage(E_INVALID_RANGE_VALUE, this, MB_OK);
        combo->SelectByItemData(previous);
        return;
    }
    m_anLastAccepted[static_cast<std::size_t>(index)] = chosen;
}

// ---- peer ---------------------------------------------------------------------------------------

CIpsecPeerSetDlg::CIpsecPeerSetDlg(QWidget* parent, int rowNumber, const IpsecPeerEntry& entry)
    : CIpsecRowDialog(parent, rowNumber, entry), m_ui(std::make_unique<Ui::IpsecPeerSetDlg>())
{
    SetupTemplate(*m_ui);
}

CIpsecPeerSetDlg::~CIpsecPeerSetDlg() = default;

CIpsecPeerSetDlg::RowSetup CIpsecPeerSetDlg::Setup() const
{
    return {g_IpsecPeerSetText, kIpsecPeerScaleKey, IDC_IS_PEER_NUMBER, IDC_IS_PEER_OK, IDC_IS_PEER_CLEAR, IDC_IS_PEER_CANCEL};
}

void CIpsecPeerSetDlg::SetUpControls()
{
    // The address and key edits get their lengths and input types from the peer rule constants;
    // only the address takes a character mode.
    qnk::ApplyEditRules(*this, {{IDC_IS_PEER_ADDRESS, kPeerAddressChars, kPeerAddressType, CHARMODE_NO_TILDE_JAPANESE},
                                {IDC_IS_PEER_KEY, kPeerKeyChars, kPeerKeyType, 0, true}});
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_PEER_PFS), ValueField::PeerPfs);
    FillIpsecValueCombo(GetDlgItemAs<CMyComboBox>(IDC_IS_PEER_ENCAPSULATION), ValueField::PeerEncapsulation);
}

void CIpsecPeerSetDlg::ShowValues(const IpsecPeerEntry& shown)
{
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_PEER_PFS))
        combo->SelectByItemData(shown.pfs);
    if (auto* combo = GetDlgItemAs<CMyComboBox>(IDC_IS_PEER_ENCAPSULATION))
        combo->SelectByItemData(shown.encapsulation);
    // Each fixed char array is passed with its size, so the conversion in both directions is
    // bounded by the buffer.
    SetDlgItemText(IDC_IS_PEER_ADDRESS, EntryText(shown.address, sizeof shown.address));
    SetDlgItemText(IDC_IS_PEER_KEY, EntryText(shown.preSharedKey, sizeof shown.preSharedKey));
}

IpsecPeerEntry CIpsecPeerSetDlg::TakeValues() const
{
    IpsecPeerEntry taken;
    taken.pfs = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_PEER_PFS));
    taken.encapsulation = SelectedIpsecValue(GetDlgItemAs<CMyComboBox>(IDC_IS_PEER_ENCAPSULATION));
    SetEntryText(taken.address, sizeof taken.address, GetDlgItemText(IDC_IS_PEER_ADDRESS));
    SetEntryText(taken.preSharedKey, sizeof taken.preSharedKey, GetDlgItemText(IDC_IS_PEER_KEY));
    return taken;
}

// Validates the raw texts of the address and key edits. When the code is QNK_OK, the && stops
// evaluation and nothing is reported; otherwise RefuseAt reports at the failing control and
// returns true, which stops OK.
bool CIpsecPeerSetDlg::Refused()
{
    int failCtrl = 0;
    const QnkResult code = ValidatePeerEntry(GetDlgItemText(IDC_IS_PEER_ADDRESS), GetDlgItemText(IDC_IS_PEER_KEY), failCtrl);
    return code != QNK_OK && RefuseAt(code, failCtrl);
}

// ---- delete confirmation ------------------------------------------------------------------------

CIpsecDelSetDlg::CIpsecDelSetDlg(QWidget* parent, IpsecDeleteMode mode, bool hasEntry, int number,
                                 std::vector<DeleteRow> rows)
    : DialogBase(parent), m_ui(std::make_unique<Ui::IpsecDelSetDlg>()), m_mode(mode), m_bHasEntry(hasEntry),
      m_nNumber(number), m_rows(std::move(rows))
{
    SetupTemplate(*m_ui);
}

// Without an entry the IKE and peer labels are still known; the SA labels depend on the protocol.
CIpsecDelSetDlg::CIpsecDelSetDlg(QWidget* parent, const IpsecIkeEntry* entry)
    : CIpsecDelSetDlg(parent, kIpsecDeleteIke, entry != nullptr, entry ? entry->number : 0,
                      IkeDeleteRows(entry ? *entry : IpsecIkeEntry{}))
{
}

CIpsecDelSetDlg::CIpsecDelSetDlg(QWidget* parent, const IpsecSaEntry* entry)
    : CIpsecDelSetDlg(parent, kIpsecDeleteSa, entry != nullptr, entry ? entry->number : 0,
                      entry ? SaDeleteRows(*entry) : std::vector<DeleteRow>{})
{
}

CIpsecDelSetDlg::CIpsecDelSetDlg(QWidget* parent, const IpsecPeerEntry* entry)
    : CIpsecDelSetDlg(parent, kIpsecDeletePeer, entry != nullptr, entry ? entry->number : 0,
                      PeerDeleteRows(entry ? *entry : IpsecPeerEntry{}))
{
}

CIpsecDelSetDlg::~CIpsecDelSetDlg() = default;

void CIpsecDelSetDlg::DeclareHandlers()
{
    OnCommand(IDC_IS_DEL_OK, [this] { EndDialog(IDOK); });
    OnCommand(IDC_IS_DEL_CANCEL, [this] { EndDialog(IDCANCEL); });
}

// The rows are hidden and the window is shrunk before WidenValuesToFit runs, and the widening has
// to come last because it measures the texts that ShowEntryValues has just set.
bool CIpsecDelSetDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    ApplyDlgTextItems(this, IpsecDeleteTexts(m_mode), kEveryVariant);
    ScaleByTextTable(this, QString::fromLatin1(IpsecDeleteScaleKey(m_mode)));
    ShowEntryValues();
    ShowEntryLabels();
    WidenValuesToFit();
    return true;
}

namespace {

// Each pair is a label ID and a value ID, and pair i shows m_rows[i].
constexpr std::array<std::pair<int, int>, 4> kDeleteRowIds{{{IDC_IS_DEL_LABEL_1, IDC_IS_DEL_VALUE_1},
                                                           {IDC_IS_DEL_LABEL_2, IDC_IS_DEL_VALUE_2},
                                                           {IDC_IS_DEL_LABEL_3, IDC_IS_DEL_VALUE_3},
                                                           {IDC_IS_DEL_LABEL_4, IDC_IS_DEL_VALUE_4}}};

}  // namespace

// Without an entry the number and value fields keep the text the template gives them. Rows past
// the fourth are never shown.
void CIpsecDelSetDlg::ShowEntryValues()
{
    if (!m_bHasEntry)
        return;
    SetDlgItemText(IDC_IS_DEL_NUMBER, QString::number(m_nNumber));
    for (std::size_t i = 0; i < m_rows.size() && i < kDeleteRowIds.size(); ++i)
        SetDlgItemText(kDeleteRowIds[i].second, m_rows[i].value);
}

void CIpsecDelSetDlg::ShowEntryLabels()
{
    // The number label uses the same key in every mode.
    SetTextByKey(this, QStringLiteral("STR_DLG_IS_IKE_TXT_NO"), IDC_IS_DEL_NUMBER_LABEL);
    // With no rows, as in the SA case without an entry, all four rows stay as the template lays
    // them out and nothing is moved or resized.
    if (m_rows.empty())
        return;
    for (std::size_t i = 0; i < kDeleteRowIds.size(); ++i) {
        const bool used = i < m_rows.size();
        if (used)
            SetTextByKey(this, QString::fromLatin1(m_rows[i].labelKey), kDeleteRowIds[i].first);
        ShowItem(kDeleteRowIds[i].first, used);
        ShowItem(kDeleteRowIds[i].second, used);
    }
    // The buttons move up over the rows left out, and the window shrinks by as much.
    const QWidget* first = GetDlgItem(kDeleteRowIds[0].first);
    const QWidget* second = GetDlgItem(kDeleteRowIds[1].first);
    if (!first || !second)
        return;
    const int pitch = second->y() - first->y();
    // The min stops the unsigned subtraction from wrapping if there are more than four rows, so
    // there are never fewer than zero unused rows.
    const int unused = static_cast<int>(kDeleteRowIds.size() - std::min(m_rows.size(), kDeleteRowIds.size()));
    // For example, with two rows and labels 24 pixels apart, two rows are unused, so the buttons
    // move up 48 pixels and the window becomes 48 pixels shorter.
    const int shift = pitch * unused;
    for (int id : {IDC_IS_DEL_OK, IDC_IS_DEL_CANCEL}) {
        if (QWidget* button = GetDlgItem(id))
            button->move(button->x(), button->y() - shift);
    }
    resize(width(), height() - shift);
}

void CIpsecDelSetDlg::WidenValuesToFit()
{
    // A value wider than its field (a full IPv6 address, a long key's asterisks) widens the value
    // column and the window by as much; the buttons keep to the right edge.
    constexpr int kSlack = 4;
    int wider = 0;
    std::vector<QLabel*> values;
    if (auto* number = GetDlgItemAs<QLabel>(IDC_IS_DEL_NUMBER))
        values.push_back(number);
    for (const auto& [labelId, valueId] : kDeleteRowIds) {
        if (auto* value = GetDlgItemAs<QLabel>(valueId))
            values.push_back(value);
    }
    // wider ends up as the largest shortfall among the number and value labels: the text advance
    // plus the slack, minus the label's width. It starts at 0, so labels that already fit never
    // shrink anything. For example, a 130-pixel text in a 100-pixel label gives 34.
    for (const QLabel* value : values)
        wider = std::max(wider, value->fontMetrics().horizontalAdvance(value->text()) + kSlack - value->width());
    if (wider <= 0)
        return;
    // Every value label grows by the same amount, hidden ones included, so the column stays even.
    // The buttons shift right and the window widens by that same amount.
    for (QLabel* value : values)
        value->resize(value->width() + wider, value->height());
    for (int id : {IDC_IS_DEL_OK, IDC_IS_DEL_CANCEL}) {
        if (QWidget* button = GetDlgItem(id))
            button->move(button->x() + wider, button->y());
    }
    resize(width() + wider, height());
}
