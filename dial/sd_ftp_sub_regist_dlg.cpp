/*
 * Registers or edits one scan-to-server speed dial, sent by FTP or SMB. LoadEntry takes the entry
 * of that number from m_lists, or builds DefaultEntry from the stored scan and copy settings, and
 * fills the controls. UpdateControls runs again after each protocol, notify, account or colour
 * change. It shows the rows for the protocol, enables the notify addresses, and swaps anonymous
 * credentials with the kept named ones. It then has UpdateScanOptions refill format and resolution
 * for the colour. OK runs ValidateEntry, SaveEntry and then stamps the date. In named variants, an
 * FTP address goes in a separate network address control.
 */
#include "dial/sd_ftp_sub_regist_dlg.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <vector>

#include "app/combo_items.h"
#include "app/dlg_text_items.h"
#include "app/edit_rule.h"
#include "app/input_check.h"
#include "app/my_combo_box.h"
#include "app/my_edit.h"
#include "app/net_address_ctrl.h"
#include "app/page_scaling.h"
#include "app/refused_input.h"
#include "core/app.h"
#include "core/text_format.h"
#include "core/text_table.h"
#include "dial/server_dest_account.h"
#include "model/device_charset.h"
#include "model/dial_dest_print_texts.h"
#include "model/setting_store.h"
#include "platform/win_types.h"
#include "ui_sd_ftp_sub_regist_dlg.h"

namespace {

constexpr std::uint32_t kNo600DpiBits = 0xC00;
constexpr std::uint32_t kResolution600Bits = 0x300;
constexpr std::uint32_t kEmailCheckedVariantBit = 0x1;

constexpr InputType kTextType = INPUT_TYPE_MAIL_TEXT;
constexpr int kTextMode = CHARMODE_NO_TILDE_JAPANESE;
constexpr int kDirectoryLimit = 128;
// Named variants allow an FTP directory one character shorter. Texts of kDirectoryLimit characters
// or more are cleared or refused for FTP.
constexpr int kFtpDirectoryLimitNamed = 127;

constexpr int kDefaultPort = 21;

// Address and caption ids interleave with a stride of 2, so index 1 gives
// IDC_RSDSTS_NOTIFY_ADDRESS_1 + 2.
int NotifyAddressId(int index)
{
    return IDC_RSDSTS_NOTIFY_ADDRESS_1 + 2 * index;
}

int NotifyCaptionId(int index)
{
    return IDC_RSDSTS_NOTIFY_CAPTION_1 + 2 * index;
}

// The text as the device will hold it: what its character table cannot carry is lost here
// rather than after the upload.
QString ThroughDeviceText(const QString& text)
{
    // Allows two bytes per character plus one. Only the length StringToDeviceText returns is read
    // back.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(text.size()) * 2 + 1);
    const std::size_t length = StringToDeviceText(text, bytes.data(), bytes.size());
    return DeviceTextToString(bytes.data(), length);
}

int SettingInt(const char* section, const char* item)
{
    return GetSettingInt(QString::fromLatin1(section), QString::fromLatin1(item));
}

// Gray-only rows are offered for any non-zero colour. Black-and-white-only rows are offered for
// colour 0 only, and only when neither of the kNo600DpiBits is set. Other rows are always offered.
bool OfferedFor(const ComboValueItem& row, int color)
{
    if (row.extra == kChoiceGrayOnly)
        return color != 0;
    if (row.extra == kChoiceBlackWhiteOnly)
        return color == 0 && (theApp.m_dwVariantMask & kNo600DpiBits) == 0;
    return true;
}

}  // namespace

CSdFtpSubRegistDlg::CSdFtpSubRegistDlg(QWidget* parent, const DialLists& lists, int number)
    : DialogBase(parent), m_ui(std::make_unique<Ui::SdFtpSubRegistDlg>()), m_lists(lists), m_nNumber(number)
{
    SetupTemplate(*m_ui);
    m_entry.m_nNumber = number;
}

CSdFtpSubRegistDlg::~CSdFtpSubRegistDlg() = default;

// Named variants get fixed scan values. Other variants map the stored settings instead. Resolution
// 0 gives 0, and 2 gives 2 only when a kResolution600Bits bit is set; all else gives 1. Quality 0
// and 1 keep their value and all else gives 2. Format and coding keep 0-2 and otherwise fall to 0.
// Scan area is 4 when the zoom setting is 0, otherwise 1.
CServerDestEntry CSdFtpSubRegistDlg::DefaultEntry(int number)
{
    CServerDestEntry entry;
    entry.m_nNumber = number;
    entry.m_nProtocol = 0;
    entry.m_bProxy = 0;
    entry.m_nPort = kDefaultPort;
    entry.m_bPassive = 0;
    entry.m_bNotify = 0;
    entry.m_nAccount = 0;
    entry.m_nColor = 0;
    const std::uint32_t mask = theApp.m_dwVariantMask;
    if (mask & VARIANT_NAMED_MASK) {
        entry.m_nResolution = 1;
        entry.m_nMode = 2;
        entry.m_nFormat = 1;
        entry.m_nCoding = 0;
    } else {
        const int resolution = SettingInt("SCAN_SET_DLG", "SCANNER_RESOLUTION");
        entry.m_nResolution = resolution == 0 ? 0 : (resolution == 2 && (mask & kResolution600Bits)) ? 2 : 1;
        const int quality = SettingInt("COPY_SET_DLG", "COPY1_QUALITY_PRIORITY");
        entry.m_nMode = quality == 0 ? 0 : quality == 1 ? 1 : 2;
        const int format = SettingInt("SCAN_SET_DLG", "SCANNER_IMAGE_FORMAT");
        entry.m_nFormat = format >= 0 && format <= 2 ? format : 0;
        const int coding = SettingInt("SCAN_SET_DLG", "SCANNER_CODING_METHOD");
        entry.m_nCoding = coding >= 0 && coding <= 2 ? coding : 0;
    }
    entry.m_nScanArea = SettingInt("USER_SET_DLG", "USER_PRESET_ZOOM_CHANGE") == 0 ? 4 : 1;
    return entry;
}

void CSdFtpSubRegistDlg::DeclareHandlers()
{
    OnCommand(IDC_RSDSTS_FTP, &CSdFtpSubRegistDlg::OnBnClickedProtocol);
    OnCommand(IDC_RSDSTS_SMB, &CSdFtpSubRegistDlg::OnBnClickedProtocol);
    // Notify and both account radios only change what is enabled or filled, so they all rerun
    // UpdateControls.
    for (int id : {IDC_RSDSTS_NOTIFY, IDC_RSDSTS_ANONYMOUS, IDC_RSDSTS_NAMED_USER})
        OnCommand(id, [this] { UpdateControls(); });
    OnSelChange(IDC_RSDSTS_COLOR, &CSdFtpSubRegistDlg::OnCbnSelchangeColor);
    // Each password edit has its own last accepted text for OnEnUpdatePassword to restore.
    OnChange(IDC_RSDSTS_PASSWORD, [this] { OnEnUpdatePassword(IDC_RSDSTS_PASSWORD, m_strPrevPassword); });
    OnChange(IDC_RSDSTS_CONFIRM, [this] { OnEnUpdatePassword(IDC_RSDSTS_CONFIRM, m_strPrevConfirm); });
    OnCommand(IDC_RSDSTS_OK, &CSdFtpSubRegistDlg::OnBnClickedOk);
    OnCommand(IDC_RSDSTS_CANCEL, [this] { EndDialog(IDCANCEL); });
}

bool CSdFtpSubRegistDlg::IsNamedVariant() const
{
    return (theApp.m_dwVariantMask & VARIANT_NAMED_MASK) != 0;
}

InputType CSdFtpSubRegistDlg::AddressInputType() const
{
    // An SMB share's address may hold any printable character in the named variants.
    return IsNamedVariant() ? INPUT_TYPE_PRINTABLE : INPUT_TYPE_FTP_ADDRESS;
}

bool CSdFtpSubRegistDlg::IsFtp() const
{
    // With neither protocol radio checked, the dialog counts as FTP.
    return !IsDlgButtonChecked(IDC_RSDSTS_SMB);
}

int CSdFtpSubRegistDlg::AddressControlId() const
{
    // Only an FTP entry in a named variant uses the network address control. Every other case uses
    // the plain edit.
    return IsNamedVariant() && IsFtp() ? IDC_RSDSTS_FTP_ADDRESS : IDC_RSDSTS_ADDRESS;
}

bool CSdFtpSubRegistDlg::OnInitDialog()
{
    DialogBase::OnInitDialog();
    // Seeds the last accepted passwords before any change notification can compare against them.
    m_strPrevPassword = GetDlgItemText(IDC_RSDSTS_PASSWORD);
    m_strPrevConfirm = GetDlgItemText(IDC_RSDSTS_CONFIRM);

    // The caption comes from the text table, so its number goes in without a printf format.
    setWindowTitle(
        qnk::FillPlaceholder(StringByKey(QStringLiteral("STR_DLG_REGISTER_SPEED_DIAL_SCAN_TO_SERVER")), m_nNumber));
    // The caption is read before the text items replace it, so the width can change by the
    // difference. For example, 100 px of old text and 130 px of new text widen the box by 30 px.
    auto* notify = GetDlgItemAs<QAbstractButton>(IDC_RSDSTS_NOTIFY);
    const QString oldNotifyText = notify ? notify->text() : QString();
    ApplyDlgTextItems(this, g_SdFtpSubRegistTextItems, theApp.m_dwVariantMask);
    if (notify && !notify->text().isEmpty() && notify->text() != oldNotifyText) {
        // The check box grows or shrinks with its caption, so a longer translation is not cut.
        const QFontMetrics metrics(notify->font());
        notify->resize(notify->width() + metrics.horizontalAdvance(notify->text()) -
                           metrics.horizontalAdvance(oldNotifyText),
                       notify->height());
    }
    ScaleByTextTable(this, QStringLiteral("STR_RATIO_DLG_SPEED_DIAL_SCAN_TO_SERVER"));
    // Edit rules come before LoadEntry fills the edits. The frame titles are read before
    // UpdateControls uses them.
    SetUpControls();
    m_strFtpTitle = StringByKey(QStringLiteral("STR_DLG_RSDSTS_TXT_FTP"));
    m_strSmbTitle = StringByKey(QStringLiteral("STR_DLG_RSDSTS_TXT_SMB"));
    LoadEntry();
    UpdateControls();
    return true;
}

void CSdFtpSubRegistDlg::SetUpControls()
{
    const auto edit = [this](int id, int limit, InputType type, int mode) { qnk::ApplyEditRule(*this, {id, limit, type, mode}); };
    // The name may take one character less than the field size.
    edit(IDC_RSDSTS_NAME, kDialNameSize - 1, INPUT_TYPE_LOCAL_CHARS, 0);
    LimitText(IDC_RSDSTS_FTP_ADDRESS, 64);
    if (auto* ftp = GetDlgItemAs<CMyNetAddressCtrl>(IDC_RSDSTS_FTP_ADDRESS)) {
        ftp->m_nAllowedForms = ADDRESS_FORM_IPV4 | ADDRESS_FORM_IPV6 | ADDRESS_FORM_HOST_NAME;
        ftp->m_dwClassMask = 0xE000B000;
        ftp->m_pTabTarget = this;
    }
    edit(IDC_RSDSTS_ADDRESS, 64, AddressInputType(), 0);
    edit(IDC_RSDSTS_DIRECTORY, kDirectoryLimit, kTextType, kTextMode);
    edit(IDC_RSDSTS_PORT, 5, INPUT_TYPE_DIGITS, 0);
    for (int i = 0; i < kServerDestNotifyCount; ++i)
        edit(NotifyAddressId(i), 64, kTextType, kTextMode);
    for (int id : {IDC_RSDSTS_USER, IDC_RSDSTS_PASSWORD, IDC_RSDSTS_CONFIRM})
        edit(id, 20, kTextType, kTextMode);
    for (int id : {IDC_RSDSTS_PASSWORD, IDC_RSDSTS_CONFIRM}) {
        if (auto* password = GetDlgItemAs<CMyEdit>(id)) {
            password->setEchoMode(QLineEdit::Password);
            password->m_bNoCopy = 1;
        }
    }
}

void CSdFtpSubRegistDlg::FillChoices(int comboId, const ComboValueItem* rows, int color, int value)
{
    auto* combo = GetDlgItemAs<CMyComboBox>(comboId);
    if (!combo)
        return;
    std::vector<ComboItem> items;
    // Rows are read until the table's end marker. Only rows that OfferedFor accepts for the given
    // colour are added.
    for (const ComboValueItem* row = rows; !IsComboTableEnd(*row); ++row) {
        if (OfferedFor(*row, color))
            items.push_back(ComboItemOfKey(QString::fromLatin1(row->key), row->value));
    }
    combo->FillFromItems(items);
    combo->SelectByItemData(value);
}

int CSdFtpSubRegistDlg::ComboData(int comboId) const
{
    auto* combo = GetDlgItemAs<CMyComboBox>(comboId);
    // Returns -1 when the combo box is missing.
    return combo ? combo->ItemData(combo->currentIndex()) : -1;
}

void CSdFtpSubRegistDlg::LoadEntry()
{
    m_entry = CServerDestEntry{};
    m_bFound = false;
    // The first entry with this number is used.
    for (const CServerDestEntry& dest : m_lists.m_vecServerDest) {
        if (dest.m_nNumber == m_nNumber) {
            m_entry = dest;
            m_bFound = true;
            break;
        }
    }
    if (!m_bFound)
        m_entry = DefaultEntry(m_nNumber);
    // Protocol 1 is SMB; any other value loads as FTP.
    const bool smb = m_entry.m_nProtocol == 1;
    CheckRadioButton(IDC_RSDSTS_FTP, IDC_RSDSTS_SMB, smb ? IDC_RSDSTS_SMB : IDC_RSDSTS_FTP);
    if (IsNamedVariant())
        LimitText(IDC_RSDSTS_DIRECTORY, smb ? kDirectoryLimit : kFtpDirectoryLimitNamed);

    SetDlgItemText(IDC_RSDSTS_NAME, DialFieldText(m_entry.m_szName, kDialNameSize));
    const QString directory = ThroughDeviceText(m_entry.m_strDirectory);
    // An FTP directory of 128 or more characters shows empty, as UpdateControls and ValidateEntry
    // also refuse it.
    SetDlgItemText(IDC_RSDSTS_DIRECTORY, !smb && directory.size() >= kDirectoryLimit ? QString() : directory);
    SetDlgItemText(IsNamedVariant() && !smb ? IDC_RSDSTS_FTP_ADDRESS : IDC_RSDSTS_ADDRESS,
                   ThroughDeviceText(m_entry.m_strAddress));

    // Every choice first; the colour then narrows format and resolution.
    FillChoices(IDC_RSDSTS_COLOR, g_SdFtpColorChoices, 1, m_entry.m_nColor);
    FillChoices(IDC_RSDSTS_FORMAT, g_SdFtpFormatChoices, 1, m_entry.m_nFormat);
    // The resolution list is filtered by the stored colour. UpdateControls later refills format
    // and resolution for the colour the combo actually selects.
    FillChoices(IDC_RSDSTS_RESOLUTION, g_SdFtpResolutionChoices, m_entry.m_nColor, m_entry.m_nResolution);
    FillChoices(IDC_RSDSTS_CODING, g_SdFtpCodingChoices, 1, m_entry.m_nCoding);
    FillChoices(IDC_RSDSTS_MODE, g_SdFtpModeChoices, 1, m_entry.m_nMode);
    FillChoices(IDC_RSDSTS_SCAN_AREA, g_SdFtpScanAreaChoices, 1, m_entry.m_nScanArea);
    CheckDlgButton(IDC_RSDSTS_NOTIFY, m_entry.m_bNotify != 0);
    for (int i = 0; i < kServerDestNotifyCount; ++i)
        SetDlgItemText(NotifyAddressId(i), ThroughDeviceText(m_entry.m_astrNotify[i]));

    // Port, proxy and passive are loaded only for FTP; for SMB those controls keep what the
    // template gave them.
    if (!smb) {
        SetDlgItemText(IDC_RSDSTS_PORT, QString::number(m_entry.m_nPort));
        CheckDlgButton(IDC_RSDSTS_PROXY, m_entry.m_bProxy != 0);
        CheckDlgButton(IDC_RSDSTS_PASSIVE, m_entry.m_bPassive != 0);
    }

    // Account 1 is a named user. The kept texts are what UpdateControls puts back when the user
    // switches from anonymous to named.
    const bool named = m_entry.m_nAccount == 1;
    CheckRadioButton(IDC_RSDSTS_ANONYMOUS, IDC_RSDSTS_NAMED_USER, named ? IDC_RSDSTS_NAMED_USER : IDC_RSDSTS_ANONYMOUS);
    if (named) {
        m_strKeptUser = ThroughDeviceText(m_entry.m_strUser);
        m_strKeptPassword = ThroughDeviceText(m_entry.m_strPassword);
        m_strKeptConfirm = m_entry.m_strPassword;
        SetDlgItemText(IDC_RSDSTS_USER, m_entry.m_strUser);
        SetDlgItemText(IDC_RSDSTS_PASSWORD, m_entry.m_strPassword);
        SetDlgItemText(IDC_RSDSTS_CONFIRM, m_entry.m_strPassword);
    }
}

void CSdFtpSubRegistDlg::UpdateControls()
{
    const bool ftp = IsFtp();
    const bool namedVariant = IsNamedVariant();
    // Switching to FTP in a named variant shortens the directory limit and clears a directory that
    // is now too long.
    if (ftp) {
        if (namedVariant) {
            LimitText(IDC_RSDSTS_DIRECTORY, kFtpDirectoryLimitNamed);
            if (GetDlgItemText(IDC_RSDSTS_DIRECTORY).size() >= kDirectoryLimit)
                SetDlgItemText(IDC_RSDSTS_DIRECTORY, QString());
        }
        m_strFrameTitle = m_strFtpTitle;
    } else {
        if (namedVariant)
            LimitText(IDC_RSDSTS_DIRECTORY, kDirectoryLimit);
        m_strFrameTitle = m_strSmbTitle;
    }

    // g_SdFtpSubRegistProtocolMasks runs in step with the text items. A row is shown and enabled
    // only for its protocols and variant.
    const int protocolBit = ftp ? kProtocolMaskFtp : kProtocolMaskSmb;
    for (std::size_t i = 0; !IsDlgTextEnd(g_SdFtpSubRegistTextItems[i]); ++i) {
        const DlgTextItem& row = g_SdFtpSubRegistTextItems[i];
        int protocols = g_SdFtpSubRegistProtocolMasks[i];
        if (!namedVariant) {
            // The generic variant keeps every address in the one edit, under the label of the
            // selected protocol.
            if (row.ctrlId == IDC_RSDSTS_ADDRESS)
                protocols = kProtocolMaskBoth;
            else if (row.ctrlId == IDC_RSDSTS_FTP_ADDRESS)
                protocols = 0;
        }
        const bool shown = (protocols & protocolBit) != 0 && DlgTextRowApplies(row, theApp.m_dwVariantMask);
        ShowItem(row.ctrlId, shown);
        EnableItem(row.ctrlId, shown);
    }
    SetDlgItemText(IDC_RSDSTS_SERVER_FRAME, m_strFrameTitle);

    // When this variant bit is set and e-mail is not enabled in the settings, notify is forced off
    // and disabled.
    if ((theApp.m_dwVariantMask & kEmailCheckedVariantBit) && SettingInt("EMAIL_SET_DLG", "EMAIL_ENABLE") != 1) {
        CheckDlgButton(IDC_RSDSTS_NOTIFY, false);
        EnableItem(IDC_RSDSTS_NOTIFY, false);
    } else {
        EnableItem(IDC_RSDSTS_NOTIFY, true);
    }
    const bool notify = IsDlgButtonChecked(IDC_RSDSTS_NOTIFY);
    EnableItem(IDC_RSDSTS_NOTIFY_LABEL, notify);
    for (int i = 0; i < kServerDestNotifyCount; ++i) {
        EnableItem(NotifyCaptionId(i), notify);
        EnableItem(NotifyAddressId(i), notify);
    }

    // Named credentials are kept only if they were on screen, so the anonymous placeholders are
    // never kept. The enable loop relies on the ids from IDC_RSDSTS_USER_LABEL to
    // IDC_RSDSTS_CONFIRM being consecutive.
    if (IsDlgButtonChecked(IDC_RSDSTS_ANONYMOUS)) {
        if (m_bNamedUserShown) {
            m_strKeptUser = GetDlgItemText(IDC_RSDSTS_USER);
            m_strKeptPassword = GetDlgItemText(IDC_RSDSTS_PASSWORD);
            m_strKeptConfirm = GetDlgItemText(IDC_RSDSTS_CONFIRM);
        }
        SetDlgItemText(IDC_RSDSTS_USER, QString::fromLatin1(kAnonymousUserName));
        SetDlgItemText(IDC_RSDSTS_PASSWORD, QString::fromLatin1(kAnonymousPassword));
        SetDlgItemText(IDC_RSDSTS_CONFIRM, QString::fromLatin1(kAnonymousPassword));
        m_bNamedUserShown = false;
        for (int id = IDC_RSDSTS_USER_LABEL; id <= IDC_RSDSTS_CONFIRM; ++id)
            EnableItem(id, false);
    } else {
        // The kept texts are restored only on the switch from anonymous, so typing is not
        // overwritten on later updates.
        if (!m_bNamedUserShown) {
            SetDlgItemText(IDC_RSDSTS_USER, m_strKeptUser);
            SetDlgItemText(IDC_RSDSTS_PASSWORD, m_strKeptPassword);
            SetDlgItemText(IDC_RSDSTS_CONFIRM, m_strKeptConfirm);
        }
        m_bNamedUserShown = true;
        for (int id = IDC_RSDSTS_USER_LABEL; id <= IDC_RSDSTS_CONFIRM; ++id)
            EnableItem(id, true);
    }
    // Scan options come last, after the notify and account changes above.
    UpdateScanOptions();
}

void CSdFtpSubRegistDlg::UpdateScanOptions()
{
    const int color = ComboData(IDC_RSDSTS_COLOR);
    int format = ComboData(IDC_RSDSTS_FORMAT);
    int resolution = ComboData(IDC_RSDSTS_RESOLUTION);
    // A non-zero colour lowers resolution 2 to 1, and disables coding with value 0 selected.
    // Colour 0 lowers format 2 to 1 instead.
    if (color != 0) {
        if (resolution == 2)
            resolution = 1;
        EnableItem(IDC_RSDSTS_CODING, false);
        if (auto* coding = GetDlgItemAs<CMyComboBox>(IDC_RSDSTS_CODING))
            coding->SelectByItemData(0);
    } else {
        if (format == 2)
            format = 1;
        EnableItem(IDC_RSDSTS_CODING, true);
    }
    // A real colour change resets both lists. For example, colour 0 to 1 with format 0 and
    // resolution 2 gives format 1 and resolution 1.
    if (m_bColorChanged) {
        resolution = 1;
        format = 1;
        m_bColorChanged = false;
    }
    FillChoices(IDC_RSDSTS_FORMAT, g_SdFtpFormatChoices, color, format);
    FillChoices(IDC_RSDSTS_RESOLUTION, g_SdFtpResolutionChoices, color, resolution);
    EnableItem(IDC_RSDSTS_FTP_ADDRESS, true);
    // The colour is remembered so the next selection change can tell whether the colour really
    // changed.
    m_nLastColor = color;
}

void CSdFtpSubRegistDlg::OnCbnSelchangeColor()
{
    // Reselecting the same colour leaves format and resolution as they are.
    m_bColorChanged = ComboData(IDC_RSDSTS_COLOR) != m_nLastColor;
    UpdateControls();
}

void CSdFtpSubRegistDlg::OnBnClickedProtocol()
{
    // In named variants, a protocol switch clears both address controls, because FTP and SMB
    // addresses use different controls.
    if (IsNamedVariant()) {
        SetDlgItemText(IDC_RSDSTS_FTP_ADDRESS, QString());
        SetDlgItemText(IDC_RSDSTS_ADDRESS, QString());
    }
    UpdateControls();
}

void CSdFtpSubRegistDlg::OnEnUpdatePassword(int editId, QString& previous)
{
    const QString text = GetDlgItemText(editId);
    // A valid text becomes the new last accepted one. An invalid one is replaced, and that
    // replacement arrives here again as valid text.
    if (IsValidInputText(text, kTextType)) {
        previous = text;
        return;
    }
    // Put back the last accepted text (its change notification then takes the branch above).
    SetDlgItemText(editId, previous);
}

// Always true, so validation can return the result directly as "refused".
bool CSdFtpSubRegistDlg::Refuse(QnkResult code, int controlId)
{
    ReportRefusedInput(this, GetDlgItem(controlId), code);
    return true;
}

bool CSdFtpSubRegistDlg::ValidateEntry()
{
    // Fields are checked top to bottom, and the first failure is reported with its control
    // focused.
    const auto valid = [this](int id, int type) { return IsValidInputText(GetDlgItemText(id), type); };
    // The keys of some languages enter letters the device text has no byte for: cut there.
    if (!valid(IDC_RSDSTS_NAME, INPUT_TYPE_LOCAL_CHARS) || !DeviceCharsetHolds(GetDlgItemText(IDC_RSDSTS_NAME)))
        return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_NAME);
    const bool ftp = IsFtp();
    if (IsNamedVariant()) {
        if (!ftp) {
            const QString address = GetDlgItemText(IDC_RSDSTS_ADDRESS);
            if (!valid(IDC_RSDSTS_ADDRESS, AddressInputType()))
                return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_ADDRESS);
            if (address.isEmpty())
                return Refuse(E_SMB_ADDRESS, IDC_RSDSTS_ADDRESS);
            // An SMB address may not start with '*'.
            if (address.startsWith(u'*'))
                return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_ADDRESS);
        } else {
            auto* control = GetDlgItemAs<CMyNetAddressCtrl>(IDC_RSDSTS_FTP_ADDRESS);
            const QString address = GetDlgItemText(IDC_RSDSTS_FTP_ADDRESS);
            // A non-zero result from ValidateServerAddress counts as refused, and so does a
            // missing control.
            if (!control || ValidateServerAddress(nullptr, *control, address))
                return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_FTP_ADDRESS);
            if (address.isEmpty())
                return Refuse(E_FTP_SERVER_ADDRESS, IDC_RSDSTS_FTP_ADDRESS);
        }
    } else {
        if (!valid(IDC_RSDSTS_ADDRESS, AddressInputType()))
            return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_ADDRESS);
        if (GetDlgItemText(IDC_RSDSTS_ADDRESS).isEmpty())
            return Refuse(ftp ? E_FTP_SERVER_ADDRESS : E_SMB_ADDRESS, IDC_RSDSTS_ADDRESS);
    }
    const QString directory = GetDlgItemText(IDC_RSDSTS_DIRECTORY);
    // SMB needs a directory. An FTP directory may be empty but must be shorter than 128
    // characters.
    if (!valid(IDC_RSDSTS_DIRECTORY, kTextType) || (!ftp && directory.isEmpty()) ||
        (ftp && directory.size() >= kDirectoryLimit))
        return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_DIRECTORY);
    if (ftp) {
        if (!valid(IDC_RSDSTS_PORT, INPUT_TYPE_DIGITS))
            return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_PORT);
        // The port must be digits within 1-65535. A true result from CheckEditRange counts as
        // refused.
        if (CheckEditRange(GetDlgItemAs<QLineEdit>(IDC_RSDSTS_PORT), 1, 65535, E_INVALID_RANGE_VALUE_THIS_LANG))
            return true;
    }
    // Each notify address must be valid text, and a non-empty one needs an inner '@'. At least one
    // address must be filled in.
    if (IsDlgButtonChecked(IDC_RSDSTS_NOTIFY)) {
        bool allEmpty = true;
        for (int i = 0; i < kServerDestNotifyCount; ++i) {
            const int id = NotifyAddressId(i);
            const QString address = GetDlgItemText(id);
            if (!valid(id, kTextType))
                return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, id);
            if (!address.isEmpty() && !HasInnerAtSign(address))
                return Refuse(E_EMAIL_ADDRESS, id);
            allEmpty = allEmpty && address.isEmpty();
        }
        if (allEmpty)
            return Refuse(E_EMAIL_ADDRESS_LEAST_ONE, NotifyAddressId(0));
    }
    // A named user needs a non-empty user name, and the confirmation must equal the password.
    if (IsDlgButtonChecked(IDC_RSDSTS_NAMED_USER)) {
        if (!valid(IDC_RSDSTS_USER, kTextType))
            return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_USER);
        if (GetDlgItemText(IDC_RSDSTS_USER).isEmpty())
            return Refuse(E_SMB_USERNAME_INVALID, IDC_RSDSTS_USER);
        if (!valid(IDC_RSDSTS_PASSWORD, kTextType))
            return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_PASSWORD);
        if (!valid(IDC_RSDSTS_CONFIRM, kTextType))
            return Refuse(E_INVALID_RANGE_VALUE_THIS_LANG, IDC_RSDSTS_CONFIRM);
        if (GetDlgItemText(IDC_RSDSTS_CONFIRM) != GetDlgItemText(IDC_RSDSTS_PASSWORD))
            return Refuse(E_SD_RETYPE_PASSWORD, IDC_RSDSTS_CONFIRM);
    }
    return false;
}

void CSdFtpSubRegistDlg::SaveEntry()
{
    const bool ftp = IsFtp();
    const bool namedVariant = IsNamedVariant();
    m_entry.m_nNumber = m_nNumber;
    m_entry.m_nProtocol = ftp ? 0 : 1;
    SetDialFieldText(m_entry.m_szName, kDialNameSize, GetDlgItemText(IDC_RSDSTS_NAME));
    m_entry.m_strDirectory = GetDlgItemText(IDC_RSDSTS_DIRECTORY);
    // The address is read from whichever control AddressControlId says the protocol uses.
    m_entry.m_strAddress = GetDlgItemText(AddressControlId());
    // A named-variant SMB entry stores its directory and address with ASCII letters upper-cased.
    if (namedVariant && !ftp) {
        m_entry.m_strDirectory = UpperAsciiLetters(m_entry.m_strDirectory);
        m_entry.m_strAddress = UpperAsciiLetters(m_entry.m_strAddress);
    }
    m_entry.m_bProxy = IsDlgButtonChecked(IDC_RSDSTS_PROXY) ? 1 : 0;
    // The port is read for either protocol.
    m_entry.m_nPort = LeadingDecimalValue(GetDlgItemText(IDC_RSDSTS_PORT));
    m_entry.m_bPassive = IsDlgButtonChecked(IDC_RSDSTS_PASSIVE) ? 1 : 0;
    m_entry.m_strPasswordCopy = GetDlgItemText(IDC_RSDSTS_PASSWORD);
    m_entry.m_nColor = ComboData(IDC_RSDSTS_COLOR);
    m_entry.m_nFormat = ComboData(IDC_RSDSTS_FORMAT);
    m_entry.m_nResolution = ComboData(IDC_RSDSTS_RESOLUTION);
    m_entry.m_nCoding = ComboData(IDC_RSDSTS_CODING);
    m_entry.m_nMode = ComboData(IDC_RSDSTS_MODE);
    m_entry.m_nScanArea = ComboData(IDC_RSDSTS_SCAN_AREA);
    m_entry.m_bNotify = IsDlgButtonChecked(IDC_RSDSTS_NOTIFY) ? 1 : 0;
    for (int i = 0; i < kServerDestNotifyCount; ++i)
        m_entry.m_astrNotify[i] = GetDlgItemText(NotifyAddressId(i));
    m_entry.m_nAccount = IsDlgButtonChecked(IDC_RSDSTS_ANONYMOUS) ? 0 : 1;
    m_entry.m_strUser = GetDlgItemText(IDC_RSDSTS_USER);
    m_entry.m_strPassword = GetDlgItemText(IDC_RSDSTS_PASSWORD);
    // Runs last, after the account and credentials above are set.
    ApplyAnonymousAccount(m_entry);
}

void CSdFtpSubRegistDlg::OnBnClickedOk()
{
    if (ValidateEntry())
        return;
    SaveEntry();
    // The date is stamped only when OK is accepted.
    m_entry.m_nDate = GetPackedDate();
    EndDialog(IDOK);
}
