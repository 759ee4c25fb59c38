/*
 * Holds the widget-free checks of the fax receive page. Time-text refusals go to the shared date
 * and time entry rules, and the memory reception and forwarding checks return the code of their
 * first failing test. The rings functions convert between stored rings and slider positions, and
 * both need a scale made by RingsScaleFor.
 */
#include "pages/machine/fax_rx_rules.h"

#include <algorithm>

#include "app/input_check.h"
#include "model/fax_rx_texts.h"
#include "pages/machine/date_time_entry.h"

namespace {

// The shortest password accepted once any digit has been typed.
constexpr int kPasswordDigits = 4;

}  // namespace

bool RefusesTimeText(TimeField field, const QString& text)
{
    // Every field other than Hour maps to Minutes; the day context is left at its default.
    return qnk::datetime::Refuses(field == TimeField::Hour ? qnk::datetime::Field::Hour : qnk::datetime::Field::Minutes,
                                  text);
}

QnkResult CheckMemoryRxTexts(const MemoryRxTexts& texts, int& failCtrl)
{
    // Reset first, so a pass leaves -1 and each failure overwrites it with its control.
    failCtrl = -1;
    const auto fail = [&failCtrl](QnkResult code, int ctrl) {
        failCtrl = ctrl;
        return code;
    };
    if (!IsValidInputText(texts.password, INPUT_TYPE_DIGITS))
        return fail(E_INVALID_RANGE_VALUE, IDC_FRO_PASSWORD);
    // An empty password passes; "12" fails here and "1234" passes.
    if (!texts.password.isEmpty() && texts.password.size() < kPasswordDigits)
        return fail(E_MEMORY_RX_PASSWORD, IDC_FRO_PASSWORD);
    const std::pair<const QString*, int> times[] = {
        {&texts.onHour, IDC_FRO_ON_HOUR},
        {&texts.onMinute, IDC_FRO_ON_MINUTE},
        {&texts.offHour, IDC_FRO_OFF_HOUR},
        {&texts.offMinute, IDC_FRO_OFF_MINUTE},
    };
    for (const auto& [text, ctrl] : times) {
        if (!IsValidInputText(*text, INPUT_TYPE_DIGITS))
            return fail(E_INVALID_RANGE_VALUE, ctrl);
    }
    const bool anyFilled = std::any_of(std::begin(times), std::end(times),
                                       [](const auto& time) { return !time.first->isEmpty(); });
    // For example, with only onHour "08" filled, the first empty entry, onMinute, fails with
    // E_MEMORY_RX_TIME.
    if (anyFilled) {
        for (const auto& [text, ctrl] : times) {
            if (text->isEmpty())
                return fail(E_MEMORY_RX_TIME, ctrl);
        }
    }
    return QNK_OK;
}

QnkResult CheckForwardDestination(bool fax, const QString& text)
{
    if (fax) {
        if (!IsValidInputText(text, INPUT_TYPE_DIAL_NUMBER))
            return E_INVALID_RANGE_VALUE;
        if (text.isEmpty() || text.startsWith(QLatin1Char('P')))
            return E_FORWARD_PHONE_INVALID;
        return QNK_OK;
    }
    if (!IsValidInputText(text, INPUT_TYPE_MAIL_TEXT))
        return E_INVALID_RANGE_VALUE;
    if (!HasInnerAtSign(text))
        return E_MACHINE_EMAIL_ADDRESS;
    return QNK_OK;
}

RingsScale RingsScaleFor(int faxCountry, std::uint8_t switchByte)
{
    // A switch byte of 0x25 gives 5, so Japan gets {0,5,0} and every other country {1,6,1}.
    const int largest = switchByte & 0x0F;
    if (faxCountry == kFaxCountryJapan)
        return {0, largest, 0};
    return {1, largest + 1, 1};
}

int RingsToPosition(const RingsScale& scale, int rings)
{
    // Widened first: a stored value near the int limits must not overflow with the offset.
    const long long position = static_cast<long long>(rings) + scale.offset;
    // With {1,6,1}, 3 rings give position 4, and 9 rings give 10, which is clamped to 6.
    return static_cast<int>(std::clamp<long long>(position, scale.minimum, scale.maximum));
}

int PositionToRings(const RingsScale& scale, int position)
{
    // The clamp comes before the offset is taken off, so position 0 on {1,6,1} gives 0 rings, not
    // -1.
    return std::clamp(position, scale.minimum, scale.maximum) - scale.offset;
}
