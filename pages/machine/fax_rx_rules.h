#pragma once
// The rules of the fax receive page and its forwarding destination that need no widget: the
// refusals of the reception-window edits, the checks made before anything is stored, and the
// scale of the rings slider.
#include <QString>
#include <cstdint>

#include "core/result_codes.h"

// ---- reception window entry -------------------------------------------------------------------
enum class TimeField { Hour, Minute };
// A text of two or more characters whose digits cannot start an hour (00-23) or a minute (00-59):
// hours refuse a first digit above 2 and "2" with a last digit above 3, minutes a first digit
// above 5. Shorter texts are never refused (the second digit is still to come).
bool RefusesTimeText(TimeField field, const QString& text);

// ---- memory reception checks ------------------------------------------------------------------
struct MemoryRxTexts {
    QString password;
    QString onHour;
    QString onMinute;
    QString offHour;
    QString offMinute;
};
// The first failing check while memory reception is on, with the control that fails (password
// 1304, then the times in the order 1306, 1308, 1310, 1312), or QNK_OK and failCtrl -1:
// the password and each time must be digits; a password has none or four digits or more; the four
// times are all empty or all filled (the first empty one fails otherwise).
QnkResult CheckMemoryRxTexts(const MemoryRxTexts& texts, int& failCtrl);

// ---- forwarding destination -------------------------------------------------------------------
// A fax number: digits and dialling characters, not empty, not starting with a pause "P".
// An e-mail address: e-mail characters with an "@" that is neither first nor last.
QnkResult CheckForwardDestination(bool fax, const QString& text);

// ---- rings slider -----------------------------------------------------------------------------
inline constexpr int kFaxCountryJapan = 19;
inline constexpr std::size_t kMaxRingsSwitchByte = 60;
struct RingsScale {
    int minimum;
    int maximum;
    int offset;  // position = rings + offset
    int largest() const { return maximum; }
};
// The slider's range for the fax country and the switch byte that holds the largest number of
// rings (low four bits): 0..R counting rings as they are in Japan, 1..R+1 elsewhere.
RingsScale RingsScaleFor(int faxCountry, std::uint8_t switchByte);
// Stored rings -> slider position (clamped into the range) and back.
int RingsToPosition(const RingsScale& scale, int rings);
int PositionToRings(const RingsScale& scale, int position);
