#pragma once
// The e-mail page's controls, texts, the list of controls its switches enable, its edits' typing
// rules, its sliders' value labels and its items; and the page's small rules that need no widget
// (the slider mapping of the SMTP time-out, the shape of the device's e-mail address, which
// controls the switches enable).
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "app/edit_rule.h"
#include "model/dialog_rows.h"
#include "pages/binding/page_binding.h"
#include "pages/network/network_bindings.h"

inline constexpr int IDC_ES_FRAME = 1360;
inline constexpr int IDC_ES_ENABLE = 1361;
inline constexpr int IDC_ES_DISABLE = 1362;
inline constexpr int IDC_ES_SCAN_SENDING = 1363;
inline constexpr int IDC_ES_SENDER_NAME = 1365;
inline constexpr int IDC_ES_EMAIL_ADDRESS = 1367;
inline constexpr int IDC_ES_SUBJECT = 1369;
inline constexpr int IDC_ES_SMTP_SERVER = 1371;
inline constexpr int IDC_ES_SMTP_SERVER_ADDRESS = 1372;
inline constexpr int IDC_ES_SMTP_PORT = 1374;
inline constexpr int IDC_ES_SMTP_TIMEOUT = 1377;
inline constexpr int IDC_ES_SMTP_TIMEOUT_VALUE = 1378;
inline constexpr int IDC_ES_TEXT_INSERT = 1379;
inline constexpr int IDC_ES_POP_FRAME = 1380;
inline constexpr int IDC_ES_POP_BEFORE_SMTP = 1381;
inline constexpr int IDC_ES_POP3_SERVER = 1383;
inline constexpr int IDC_ES_POP3_SERVER_ADDRESS = 1384;
inline constexpr int IDC_ES_POP_WAIT = 1386;
inline constexpr int IDC_ES_POP_WAIT_VALUE = 1387;
inline constexpr int IDC_ES_POP3_ACCOUNT = 1389;
inline constexpr int IDC_ES_POP3_PASSWORD = 1391;
inline constexpr int IDC_ES_POP3_PORT = 1393;
inline constexpr int IDC_ES_POP3_TIMEOUT = 1396;
inline constexpr int IDC_ES_POP3_TIMEOUT_VALUE = 1397;
inline constexpr int IDC_ES_AUTH_FRAME = 1398;
inline constexpr int IDC_ES_SMTP_AUTH = 1399;
inline constexpr int IDC_ES_SMTP_USER = 1400;
inline constexpr int IDC_ES_SMTP_PASSWORD = 1403;
inline constexpr int IDC_ES_REALM = 1405;

inline constexpr const char* kEmailSection = "EMAIL_SET_DLG";
inline constexpr const char* kEmailEnableItem = "EMAIL_ENABLE";
inline constexpr const char* kEmailSmtpNameItem = "EMAIL_SMTP_NAME";
inline constexpr const char* kEmailPop3NameItem = "EMAIL_POP3_NAME_ADDR";

// In this order: showing, Tab walking and the shrink of the foot rows walk it.
extern const DlgTextItem g_EmailSetText[];

// The controls the Enable/Disable radios and the two group switches enable. A row whose mask
// shares no bit with the variant's is left as set-up left it.
enum EmailEnableGroup : int {
    kEsNoGroup = -1,
    kEsPopGroup = 1,   // needs POP before SMTP
    kEsAuthGroup = 2,  // needs SMTP authentication
};
struct EmailEnableRow {
    std::uint32_t variantMask;
    int ctrlId;
    int group;
};
inline constexpr std::size_t kEmailEnableCount = 41;
extern const EmailEnableRow g_EmailEnableList[kEmailEnableCount];

// The switches' state the enable list is walked with.
struct EmailSwitches {
    bool emailOn;    // Disable is not checked
    bool popOn;      // POP before SMTP is checked
    bool authOn;     // SMTP authentication is checked
};
// Whether the row's control is enabled, or none when the row does not apply to the variant. The
// address controls and the scan-sending switch are never enabled.
std::optional<bool> EnableListState(const EmailEnableRow& row, std::uint32_t variantMask, const EmailSwitches& on);
// The enable list as the page's control rules for the variant, the switches as their triggers.
std::vector<qnk::ControlRule> EmailControlRules(std::uint32_t variantMask);

// The edits: control, text limit, input type, character mode, password field.
extern const std::span<const qnk::EditRule> g_EmailEditRows;
// The two server address controls of the named variants.
inline constexpr int kServerAddressLimit = 64;
inline constexpr int kServerAddressForms = 0xb;               // IPv4, IPv6, host name
inline constexpr std::uint32_t kServerAddressCharMask = 0xe000b000;
// The input type an edit of the table checks its text with (0 for another control).
int EmailEditInputType(int ctrlId);

// The sliders' value labels: the position times secondsPerStep, then the text of suffixKey.
struct EmailSliderLabel {
    int sliderId;
    int labelId;
    int secondsPerStep;
    const char* suffixKey;
};
extern const EmailSliderLabel g_EmailSliderLabels[3];

// The SMTP time-out slider stands for 30-300 seconds in steps of 30.
inline constexpr int kSmtpTimeoutStep = 30;
inline constexpr int kSmtpTimeoutMinPos = 1;
inline constexpr int kSmtpTimeoutMaxPos = 10;
// Seconds -> position (whole steps, pulled into 1-10) and back.
int SmtpTimeoutPosition(int seconds);
int SmtpTimeoutSeconds(int position);

// The device's own e-mail address: empty, or holding an "@" that is neither its first nor its
// last character.
bool IsDeviceEmailAddressShape(const QString& text);

const qnk::BindingTable& EmailSetBindings();
