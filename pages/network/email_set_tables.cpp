/*
 * Describes the e-mail settings page as tables: each control's text key, which controls the
 * switches enable in each variant, the edits' typing rules, the slider value labels, and the
 * binding table that stores each control under an item of kEmailSection. EmailControlRules turns
 * every enable row into a control rule that asks EnableListState for its state whenever a switch
 * changes. Every check in the binding table is wrapped by WhileApplies, so it is skipped while
 * e-mail is disabled, while its control is hidden, or while its group's switch is off.
 * SmtpTimeoutPosition and SmtpTimeoutSeconds convert between the stored seconds and the slider's
 * step positions.
 */
#include "pages/network/email_set_tables.h"

#include <algorithm>

#include "app/input_check.h"
#include "core/result_codes.h"
#include "pages/binding/page_controls.h"
#include "pages/network/network_bindings.h"

using namespace qnk;

namespace {

// The input type shared by the page's text edits in kEmailEditRows. The port rows use
// INPUT_TYPE_DIGITS instead, and the realm row uses INPUT_TYPE_PRINTABLE.
constexpr InputType kTextType = INPUT_TYPE_MAIL_TEXT;
constexpr int kNoTildeInJapanese = CHARMODE_NO_TILDE_JAPANESE;
// PortRow passes these bounds to RangeCheck, together with E_INVALID_RANGE_VALUE as the error
// code.
constexpr int kPortMin = 1;
constexpr int kPortMax = 65535;

// ---- validation -------------------------------------------------------------------------------
// Every check of the page holds only while e-mail is enabled and its control is shown; the POP
// and SMTP-authentication fields only while their group's switch is checked as well.

BindCheck WhileApplies(BindCheck inner, int groupSwitch = 0)
{
    // The inner check is moved into the lambda, so the returned BindCheck owns it, and the
    // returned BindCheck's second field is always 0. A groupSwitch of 0 means the row belongs to
    // no group, because the group test below is skipped for it.
    auto check = [inner = std::move(inner.check), groupSwitch](const PageControls& controls, int ctrlId) -> QnkResult {
        // When e-mail is disabled or the control is hidden, the check passes without reading the
        // field, so text left in a field the user cannot reach never fails.
        if (!controls.IsChecked(IDC_ES_ENABLE) || !controls.IsShown(ctrlId))
            return QNK_OK;
        // A group field passes while its group's switch is unchecked. For example, the POP3
        // account with POP before SMTP unchecked returns QNK_OK without its text being read.
        if (groupSwitch != 0 && !controls.IsChecked(groupSwitch))
            return QNK_OK;
        return inner(controls, ctrlId);
    };
    return {std::move(check), 0};
}

// The text passes its edit's input type.
BindCheck TextCheck(QnkResult code = E_INVALID_RANGE_VALUE)
{
    // The input type is looked up by control id in kEmailEditRows, and a control missing from that
    // table gets type 0. The error code defaults to E_INVALID_RANGE_VALUE; the address row passes
    // E_MACHINE_EMAIL_ADDRESS instead.
    return {[code](const PageControls& controls, int ctrlId) -> QnkResult {
                return IsValidInputText(controls.Text(ctrlId), EmailEditInputType(ctrlId)) ? QNK_OK : code;
            },
            0};
}

BindCheck NotEmptyCheck(QnkResult code)
{
    return {[code](const PageControls& controls, int ctrlId) -> QnkResult {
                // Only length zero fails; text made of spaces is not empty and passes.
                return controls.Text(ctrlId).isEmpty() ? code : QNK_OK;
            },
            0};
}

BindCheck AddressShapeCheck()
{
    // In the binding table this check runs after the address's TextCheck. An empty address passes
    // here because IsDeviceEmailAddressShape accepts empty text.
    return {[](const PageControls& controls, int ctrlId) -> QnkResult {
                return IsDeviceEmailAddressShape(controls.Text(ctrlId)) ? QNK_OK : E_MACHINE_EMAIL_ADDRESS;
            },
            0};
}

// A port: digits only, not empty, 1-65535 (a number too big for an int saturates, so it is out
// of range rather than wrapping into it).
Binding PortRow(const char* item, int ctrlId, int groupSwitch = 0)
{
    // The text check runs before the range check, and both report E_INVALID_RANGE_VALUE. Both take
    // the same group switch, so the POP3 port is skipped entirely while POP before SMTP is
    // unchecked.
    return NumberEdit(item, ctrlId)
        .Checked(WhileApplies(TextCheck(), groupSwitch))
        .Checked(WhileApplies(RangeCheck(kPortMin, kPortMax, E_INVALID_RANGE_VALUE), groupSwitch));
}

Binding TextRow(const char* item, int ctrlId, int groupSwitch = 0)
{
    // Gives a text edit a single check, its input type, gated by WhileApplies like every other
    // check on the page. Rows that need more checks chain further Checked calls onto the result.
    return TextEdit(item, ctrlId).Checked(WhileApplies(TextCheck(), groupSwitch));
}

}  // namespace

// clang-format off
const DlgTextItem g_EmailSetText[] = {
    {0xffff, IDC_ES_FRAME, nullptr},
    {0xffff, IDC_ES_ENABLE, "STR_AM_ES_RAD_ENABLE"},
    {0xffff, IDC_ES_DISABLE, "STR_AM_ES_RAD_DISABLE"},
    {0xffff, IDC_ES_SCAN_SENDING, "STR_AM_ES_CHK_SCAN_SENDING"},
    {0xffff, 1364, "STR_AM_ES_TXT_SENDER_NAME"},
    {0xffff, IDC_ES_SENDER_NAME, nullptr},
    {0xffff, 1366, "STR_AM_ES_TXT_E_MAIL_ADDRESS"},
    {0xffff, IDC_ES_EMAIL_ADDRESS, nullptr},
    {0xffff, 1368, "STR_AM_ES_TXT_DEFAULT_SUBJECT"},
    {0xffff, IDC_ES_SUBJECT, nullptr},
    {0xffff, 1370, "STR_AM_ES_TXT_SMTP_SERVER"},
    {0xff, IDC_ES_SMTP_SERVER, nullptr},
    {0xff00, IDC_ES_SMTP_SERVER_ADDRESS, nullptr},
    {0xffff, 1373, "STR_AM_ES_TXT_SMTP_PORT_NO"},
    {0xffff, IDC_ES_SMTP_PORT, nullptr},
    {0xffff, 1375, "STR_AM_ES_TXT_SMTP_PORT_NO_RANGE"},
    {0xffff, 1376, "STR_AM_ES_TXT_SMTP_TIMEOUT"},
    {0xffff, IDC_ES_SMTP_TIMEOUT, nullptr},
    {0xffff, IDC_ES_SMTP_TIMEOUT_VALUE, "STR_AM_ES_TXT_SMTP_TIMEOUT_SEC"},
    {0xffff, IDC_ES_TEXT_INSERT, "STR_AM_ES_CHK_TXT_INSERT"},
    {0xffff, IDC_ES_POP_FRAME, nullptr},
    {0xffff, IDC_ES_POP_BEFORE_SMTP, "STR_AM_ES_CHK_POP_BEFORE_SMTP_FRAM"},
    {0xffff, 1382, "STR_AM_ES_TXT_POP3_SERVER"},
    {0xff, IDC_ES_POP3_SERVER, nullptr},
    {0xff00, IDC_ES_POP3_SERVER_ADDRESS, nullptr},
    {0xffff, 1385, "STR_AM_ES_TXT_POP_BEFORE_SMTP_TIME"},
    {0xffff, IDC_ES_POP_WAIT, nullptr},
    {0xffff, IDC_ES_POP_WAIT_VALUE, "STR_AM_ES_TXT_POP_BEFORE_SMTP_TIME_SEC"},
    {0xffff, 1388, "STR_AM_ES_TXT_POP3_ACCOUNT"},
    {0xffff, IDC_ES_POP3_ACCOUNT, nullptr},
    {0xffff, 1390, "STR_AM_ES_TXT_POP3_PASSWORD"},
    {0xffff, IDC_ES_POP3_PASSWORD, nullptr},
    {0xffff, 1392, "STR_AM_ES_TXT_POP3_PORT_NO"},
    {0xffff, IDC_ES_POP3_PORT, nullptr},
    {0xffff, 1394, "STR_AM_ES_TXT_POP3_PORT_NO_RANGE"},
    {0xffff, 1395, "STR_AM_ES_TXT_POP3_TIMEOUT"},
    {0xffff, IDC_ES_POP3_TIMEOUT, nullptr},
    {0xffff, IDC_ES_POP3_TIMEOUT_VALUE, "STR_AM_ES_TXT_POP3_TIMEOUT_SEC"},
    {0xffff, IDC_ES_AUTH_FRAME, nullptr},
    {0xffff, IDC_ES_SMTP_AUTH, "STR_AM_ES_CHK_SMTP_AUTHENTICATION"},
    {0xffff, 1401, "STR_AM_ES_TXT_SMTP_USER_NAME"},
    {0xffff, IDC_ES_SMTP_USER, nullptr},
    {0xffff, 1402, "STR_AM_ES_TXT_SMTP_PASSWORD"},
    {0xffff, IDC_ES_SMTP_PASSWORD, nullptr},
    {0, 1404, "STR_AM_ES_TXT_SMTP_REALM"},
    {0, IDC_ES_REALM, nullptr},
    {0, kDlgTextEnd, nullptr},
};

// Lists the controls of g_EmailSetText in the same order and with the same masks, leaving out the
// three frames and the Enable/Disable radios; that gives the 41 rows of kEmailEnableCount. The
// POP-before-SMTP and SMTP-authentication switches are in no group, so they follow only the Enable
// radio. The two realm rows have mask 0, which shares no bit with any variant, so EnableListState
// returns none for them.
const EmailEnableRow g_EmailEnableList[kEmailEnableCount] = {
    {0xffff, IDC_ES_SCAN_SENDING, kEsNoGroup},
    {0xffff, 1364, kEsNoGroup},
    {0xffff, IDC_ES_SENDER_NAME, kEsNoGroup},
    {0xffff, 1366, kEsNoGroup},
    {0xffff, IDC_ES_EMAIL_ADDRESS, kEsNoGroup},
    {0xffff, 1368, kEsNoGroup},
    {0xffff, IDC_ES_SUBJECT, kEsNoGroup},
    {0xffff, 1370, kEsNoGroup},
    {0xff, IDC_ES_SMTP_SERVER, kEsNoGroup},
    {0xff00, IDC_ES_SMTP_SERVER_ADDRESS, kEsNoGroup},
    {0xffff, 1373, kEsNoGroup},
    {0xffff, IDC_ES_SMTP_PORT, kEsNoGroup},
    {0xffff, 1375, kEsNoGroup},
    {0xffff, 1376, kEsNoGroup},
    {0xffff, IDC_ES_SMTP_TIMEOUT, kEsNoGroup},
    {0xffff, IDC_ES_SMTP_TIMEOUT_VALUE, kEsNoGroup},
    {0xffff, IDC_ES_TEXT_INSERT, kEsNoGroup},
    {0xffff, IDC_ES_POP_BEFORE_SMTP, kEsNoGroup},
    {0xffff, 1382, kEsPopGroup},
    {0xff, IDC_ES_POP3_SERVER, kEsPopGroup},
    {0xff00, IDC_ES_POP3_SERVER_ADDRESS, kEsPopGroup},
    {0xffff, 1385, kEsPopGroup},
    {0xffff, IDC_ES_POP_WAIT, kEsPopGroup},
    {0xffff, IDC_ES_POP_WAIT_VALUE, kEsPopGroup},
    {0xffff, 1388, kEsPopGroup},
    {0xffff, IDC_ES_POP3_ACCOUNT, kEsPopGroup},
    {0xffff, 1390, kEsPopGroup},
    {0xffff, IDC_ES_POP3_PASSWORD, kEsPopGroup},
    {0xffff, 1392, kEsPopGroup},
    {0xffff, IDC_ES_POP3_PORT, kEsPopGroup},
    {0xffff, 1394, kEsPopGroup},
    {0xffff, 1395, kEsPopGroup},
    {0xffff, IDC_ES_POP3_TIMEOUT, kEsPopGroup},
    {0xffff, IDC_ES_POP3_TIMEOUT_VALUE, kEsPopGroup},
    {0xffff, IDC_ES_SMTP_AUTH, kEsNoGroup},
    {0xffff, 1401, kEsAuthGroup},
    {0xffff, IDC_ES_SMTP_USER, kEsAuthGroup},
    {0xffff, 1402, kEsAuthGroup},
    {0xffff, IDC_ES_SMTP_PASSWORD, kEsAuthGroup},
    {0, 1404, kEsAuthGroup},
    {0, IDC_ES_REALM, kEsAuthGroup},
};

namespace {
// Only the edits are listed. The port limit of 5 characters fits 65535. The last field marks the
// two password rows. EmailEditInputType scans this table, so TextCheck on a port accepts digits
// only.
const EditRule kEmailEditRows[] = {
    {IDC_ES_SENDER_NAME, 20, kTextType, kNoTildeInJapanese, false},
    {IDC_ES_EMAIL_ADDRESS, 64, kTextType, kNoTildeInJapanese, false},
    {IDC_ES_SUBJECT, 20, kTextType, kNoTildeInJapanese, false},
    {IDC_ES_SMTP_SERVER, 64, kTextType, kNoTildeInJapanese, false},
    {IDC_ES_SMTP_PORT, 5, INPUT_TYPE_DIGITS, 0, false},
    {IDC_ES_POP3_SERVER, 64, kTextType, kNoTildeInJapanese, false},
    {IDC_ES_POP3_ACCOUNT, 63, kTextType, kNoTildeInJapanese, false},
    {IDC_ES_POP3_PASSWORD, 15, kTextType, kNoTildeInJapanese, true},
    {IDC_ES_POP3_PORT, 5, INPUT_TYPE_DIGITS, 0, false},
    {IDC_ES_SMTP_USER, 63, kTextType, kNoTildeInJapanese, false},
    {IDC_ES_SMTP_PASSWORD, 15, kTextType, kNoTildeInJapanese, true},
    {IDC_ES_REALM, 127, INPUT_TYPE_PRINTABLE, 0, false},
};
}  // namespace
// The array stays in the anonymous namespace, and the span lets the header expose it together with
// its size.
const std::span<const EditRule> g_EmailEditRows{kEmailEditRows};

// The SMTP time-out label multiplies the slider position by kSmtpTimeoutStep, so position 4 shows
// 120. The other two sliders already hold seconds, so their step is 1.
const EmailSliderLabel g_EmailSliderLabels[3] = {
    {IDC_ES_SMTP_TIMEOUT, IDC_ES_SMTP_TIMEOUT_VALUE, kSmtpTimeoutStep, "STR_AM_ES_TXT_SMTP_TIMEOUT_SEC"},
    {IDC_ES_POP_WAIT, IDC_ES_POP_WAIT_VALUE, 1, "STR_AM_ES_TXT_POP_BEFORE_SMTP_TIME_SEC"},
    {IDC_ES_POP3_TIMEOUT, IDC_ES_POP3_TIMEOUT_VALUE, 1, "STR_AM_ES_TXT_POP3_TIMEOUT_SEC"},
};
// clang-format on

std::optional<bool> EnableListState(const EmailEnableRow& row, std::uint32_t variantMask, const EmailSwitches& on)
{
    // A row whose mask shares no bit with the variant's mask gives none. EmailControlRules then
    // leaves that control out of its rule.
    if ((row.variantMask & variantMask) == 0)
        return std::nullopt;
    // Of the twin server fields only the one the variant shows is enabled.
    if ((row.ctrlId == IDC_ES_SMTP_SERVER || row.ctrlId == IDC_ES_POP3_SERVER) && net::IsNamedVariant(variantMask))
        return false;
    // The named variants' server fields show what the device has set and are never typed in; the
    // scan-sending switch is kept for its item only.
    if (row.ctrlId == IDC_ES_SMTP_SERVER_ADDRESS || row.ctrlId == IDC_ES_POP3_SERVER_ADDRESS ||
        row.ctrlId == IDC_ES_SCAN_SENDING)
        return false;
    // Rows in no group depend on e-mail alone. A kEsPopGroup row with emailOn true and popOn false
    // gives false.
    const bool groupOn = row.group == kEsPopGroup ? on.popOn : row.group == kEsAuthGroup ? on.authOn : true;
    return on.emailOn && groupOn;
}

std::vector<ControlRule> EmailControlRules(std::uint32_t variantMask)
{
    // These four switches are the triggers of every rule built below.
    const std::vector<int> switches{IDC_ES_ENABLE, IDC_ES_DISABLE, IDC_ES_POP_BEFORE_SMTP, IDC_ES_SMTP_AUTH};
    std::vector<ControlRule> rules;
    for (const EmailEnableRow& row : g_EmailEnableList) {
        ControlRule rule{switches, {}, [row, variantMask](const PageControls& c) {
                             // emailOn is taken as "Disable not checked" rather than "Enable
                             // checked", so with neither radio checked, e-mail counts as on.
                             const EmailSwitches on{!c.IsChecked(IDC_ES_DISABLE), c.IsChecked(IDC_ES_POP_BEFORE_SMTP),
                                                    c.IsChecked(IDC_ES_SMTP_AUTH)};
                             // Rows of another variant would give false here, but their rules
                             // carry no control id, so the value reaches no control.
                             return EnableListState(row, variantMask, on).value_or(false);
                         }};
        // Another variant's row is left as the set-up left it.
        if (EnableListState(row, variantMask, {}))
            rule.ctrlIds.push_back(row.ctrlId);
        // A rule is pushed even when it has no control id, so the result always holds 41 rules,
        // one per row of g_EmailEnableList.
        rules.push_back(std::move(rule));
    }
    return rules;
}

int EmailEditInputType(int ctrlId)
{
    // Linear scan over the twelve edit rows; the first row with a matching id wins.
    for (const EditRule& row : g_EmailEditRows) {
        if (row.ctrlId == ctrlId)
            return row.inputType;
    }
    return 0;
}

int SmtpTimeoutPosition(int seconds)
{
    // Integer division floors before clamping. For example, 95 seconds gives position 3 (90
    // seconds), 0 seconds gives position 1, and 600 seconds gives position 10.
    return std::clamp(seconds / kSmtpTimeoutStep, kSmtpTimeoutMinPos, kSmtpTimeoutMaxPos);
}

int SmtpTimeoutSeconds(int position)
{
    // The position is clamped before multiplying, so position 0 yields 30 seconds and position 12
    // yields 300.
    return std::clamp(position, kSmtpTimeoutMinPos, kSmtpTimeoutMaxPos) * kSmtpTimeoutStep;
}

bool IsDeviceEmailAddressShape(const QString& text)
{
    // Empty text is accepted, so this shape check never demands an address on its own.
    if (text.isEmpty())
        return true;
    // Only the presence of "@" and the first and last characters are examined. "a@b" passes, "@b"
    // and "a@" fail, and "a@@b" passes.
    return text.contains(QLatin1Char('@')) && !text.startsWith(QLatin1Char('@')) && !text.endsWith(QLatin1Char('@'));
}

// Built once, as a function-local static, on the first call, and the same reference is returned
// every time. The sender address gets two checks, and the two server-name rows and the realm row
// get a NotEmptyCheck beyond their TextRow check. The SMTP time-out slider stores seconds through
// the two converters above, while the POP wait slider (0-60) and the POP3 time-out slider (30-300)
// use their positions directly.
const BindingTable& EmailSetBindings()
{
    // Stored in this order; the checks run in it too. The named variants' server items are
    // blanked by the page itself (their address controls are not edits of this table).
    static const BindingTable table{kEmailSection, {
        TextRow("EMAIL_SENDER_NAME", IDC_ES_SENDER_NAME),
        TextEdit("EMAIL_ADR", IDC_ES_EMAIL_ADDRESS)
            .Checked(WhileApplies(TextCheck(E_MACHINE_EMAIL_ADDRESS)))
            .Checked(WhileApplies(AddressShapeCheck())),
        TextRow("EMAIL_SBJ", IDC_ES_SUBJECT),
        TextRow(kEmailSmtpNameItem, IDC_ES_SMTP_SERVER)
            .Checked(WhileApplies(NotEmptyCheck(E_SMTP_SERVER_ADD_INVALID)))
            .When(net::WhenGeneric()),
        PortRow("EMAIL_SMTP_PORT_NO", IDC_ES_SMTP_PORT),
        TextRow(kEmailPop3NameItem, IDC_ES_POP3_SERVER, IDC_ES_POP_BEFORE_SMTP)
            .Checked(WhileApplies(NotEmptyCheck(E_POP3_SERVER_ADD_INVALID), IDC_ES_POP_BEFORE_SMTP))
            .When(net::WhenGeneric()),
        TextRow("EMAIL_POP3_ACCOUNT", IDC_ES_POP3_ACCOUNT, IDC_ES_POP_BEFORE_SMTP),
        TextRow("EMAIL_POP3_PASS", IDC_ES_POP3_PASSWORD, IDC_ES_POP_BEFORE_SMTP),
        PortRow("EMAIL_POP3_PORT_NO", IDC_ES_POP3_PORT, IDC_ES_POP_BEFORE_SMTP),
        TextRow("EMAIL_SMTP_USER_NAME", IDC_ES_SMTP_USER, IDC_ES_SMTP_AUTH),
        TextRow("EMAIL_SMTP_PW", IDC_ES_SMTP_PASSWORD, IDC_ES_SMTP_AUTH),
        TextRow("EMAIL_SMTP_REALM", IDC_ES_REALM, IDC_ES_SMTP_AUTH)
            .Checked(WhileApplies(NotEmptyCheck(E_INVALID_RANGE_VALUE), IDC_ES_SMTP_AUTH)),
        Radios(kEmailEnableItem, {{IDC_ES_ENABLE, 1}, {IDC_ES_DISABLE, 0}}, {.preMap = NonZeroAsOne}),
        CheckBox("EMAIL_SCAN_SENDING", IDC_ES_SCAN_SENDING),
        CheckBox("EMAIL_TEXT_INSERT", IDC_ES_TEXT_INSERT),
        CheckBox("EMAIL_COMM_MODE", IDC_ES_POP_BEFORE_SMTP),
        CheckBox("EMAIL_SMTP", IDC_ES_SMTP_AUTH),
        Slider("EMAIL_SMTP_TIMEOUT", IDC_ES_SMTP_TIMEOUT,
               {.minimum = kSmtpTimeoutMinPos, .maximum = kSmtpTimeoutMaxPos,
                .toPosition = SmtpTimeoutPosition, .toValue = SmtpTimeoutSeconds}),
        Slider("EMAIL_COMM_WAIT_TIME", IDC_ES_POP_WAIT, {.minimum = 0, .maximum = 60}),
        Slider("EMAIL_POP3_TIMEOUT", IDC_ES_POP3_TIMEOUT, {.minimum = 30, .maximum = 300}),
    }};
    return table;
}
