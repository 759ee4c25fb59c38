#pragma once
// The character and value checks every dialog uses: a character mask per input type, the test of
// one character and of a whole text against them, the range test of a number field, and the
// server address checks (IPv4, IPv6, IPv6 with prefix length, host name). Free functions without
// state; only the wrappers that read the device language touch the setting tables.
#include <QString>
#include <array>
#include <cstdint>

#include "core/result_codes.h"

class QLineEdit;

// ---- Character masks -----------------------------------------------------------------------
// Bits 0-28 each allow ASCII punctuation; the top three allow classes.
inline constexpr std::uint32_t CHARMASK_SPACE = 0x1;
inline constexpr std::uint32_t CHARMASK_COMMA = 0x800;
inline constexpr std::uint32_t CHARMASK_HYPHEN = 0x1000;
inline constexpr std::uint32_t CHARMASK_TILDE = 0x10000000;
inline constexpr std::uint32_t CHARMASK_LETTERS = 0x20000000;
inline constexpr std::uint32_t CHARMASK_DIGITS = 0x40000000;
inline constexpr std::uint32_t CHARMASK_HEX_DIGITS = 0x80000000;

// Mode bits of IsCharAllowedByMask.
inline constexpr int CHARMODE_NO_TILDE_JAPANESE = 1;  // refuse ~ while the device language is 11
inline constexpr int CHARMODE_ALLOW_PAUSE = 2;        // allow P (a dialling pause)

inline constexpr int DEVICE_LANGUAGE_JAPANESE = 11;
inline constexpr int kMaxInputTextUtf8Bytes = 520;

// ---- Input types ---------------------------------------------------------------------------
// What a field accepts, by number: the number is what a field's m_nInputType holds and what the
// text checks switch on. Types 1-3 repeat the digit types, 12 and 13 allow nothing, and 17-19 and
// 23 no field of the program uses; those keep their bare numbers.
enum InputType : int {
    INPUT_TYPE_NONE = 0,             // nothing is allowed
    INPUT_TYPE_DIGITS = 4,           // digits
    INPUT_TYPE_DIAL_NUMBER = 5,      // a number to dial: digits, space, # * -, and P for a pause
    INPUT_TYPE_LOCAL_CHARS = 6,      // the local characters of the device language
    INPUT_TYPE_MAIL_TEXT = 7,        // printable ASCII but " ; < > backslash (~ by the mode)
    INPUT_TYPE_LETTERS_DIGITS = 8,   // letters, digits (passwords)
    INPUT_TYPE_FTP_ADDRESS = 9,      // letters, digits, - . :
    INPUT_TYPE_HOST_NAME = 10,       // letters, digits, -
    INPUT_TYPE_PHONE_NUMBER = 11,    // the device's own number: digits, space, + -
    INPUT_TYPE_DOMAIN_NAME = 14,     // letters, digits, - .
    INPUT_TYPE_PRINTABLE = 15,       // every printable ASCII character
    INPUT_TYPE_NUMBER_LIST = 16,     // digits, , - (not ending in either)
    INPUT_TYPE_LETTERS = 20,         // letters
    INPUT_TYPE_SUBJECT_TEXT = 21,    // letters, digits, space ( ) + , - . / _
    INPUT_TYPE_SUBJECT_STATE = 22,   // as 21 without _
    INPUT_TYPE_COMMUNITY = 24,       // printable ASCII but space and backslash
    INPUT_TYPE_SERVER_NAME = 25,     // letters, digits, - . / :
    INPUT_TYPE_ADMIN_NAME = 26,      // printable ASCII but ! , ; < > backslash and "
};

// The mask of an input type 1-26; 0 (nothing allowed) for any other number.
std::uint32_t GetInputTypeCharMask(int inputType);
// Whether a punctuation bit or a class bit of mask allows ch (mode and language as above).
// Characters outside printable ASCII are never allowed.
bool IsCharAllowedByMask(char32_t ch, std::uint32_t mask, int mode, int language);
// As IsCharAllowedByMask without mode and language, but Ctrl+C, Backspace, Ctrl+V, Ctrl+X and
// Ctrl+Z (3, 8, 22, 24, 26) always pass.
bool IsCharInClassMask(char32_t ch, std::uint32_t mask);

// The device's UI language: "MACHINE_SET_DLG" / "Machine_Language" of the setting tables.
int DeviceLanguage();

// A whole text against an input type (empty is valid; type 6 takes the local characters of the
// language; the other types take printable ASCII by the type's mask, at most 520 bytes).
bool IsValidInputText(const QString& text, int inputType, int language);
bool IsValidInputText(const QString& text, int inputType);  // with DeviceLanguage()
// As IsValidInputText, but type 6 takes every character of the device character table whatever
// the language (text read from a dial CSV file).
bool IsValidImportText(const QString& text, int inputType, int language);
bool IsValidImportText(const QString& text, int inputType);  // with DeviceLanguage()

// ---- Number fields -------------------------------------------------------------------------

// The text read as a decimal integer the way the C library's atoi reads it (leading blanks, an
// optional sign, then digits; 0 when there are none), but saturating at the int range.
int LeadingDecimalValue(const QString& text);
bool IsOutsideRange(const QString& text, int minimum, int maximum);
// When the edit's value lies outside [minimum, maximum]: shows the code's message (OK, owned by
// the edit's parent), gives the edit the focus with its whole text selected and returns true.
// Otherwise false. A null edit gives false.
bool CheckEditRange(QLineEdit* edit, int minimum, int maximum, QnkResult code);

// ---- Server addresses ----------------------------------------------------------------------

inline constexpr int ADDRESS_FORM_IPV4 = 1;
inline constexpr int ADDRESS_FORM_IPV6 = 2;
inline constexpr int ADDRESS_FORM_IPV6_PREFIX = 4;
inline constexpr int ADDRESS_FORM_HOST_NAME = 8;
inline constexpr int kMaxServerAddressBytes = 125;

// One form against a text: 0 valid, -1 invalid (also for an unknown form).
int CheckAddressByForm(int form, const QString& text);
// The first of the allowed forms (tried 1, 2, 4, 8) that accepts the text, or 0 when none does
// or the text is longer than 125 bytes.
int MatchServerAddressForm(int allowedForms, const QString& text);

// Works on any address control with m_nAllowedForms and m_nMatchedForm. Returns false when the
// text is valid (the matched form then goes to the control and, when given, the holder), true when
// it is invalid (nothing changes).
template <class NetAddressCtrl>
bool ValidateServerAddress(int* holder, NetAddressCtrl& control, const QString& text) {
    const int form = MatchServerAddressForm(control.m_nAllowedForms, text);
    if (form == 0) return true;
    control.m_nMatchedForm = form;
    if (holder != nullptr) *holder = form;
    return false;
}

// IPv6: 0 valid, -1 invalid; values, when given, receive the eight group values.
int ParseIPv6Address(const QString& text, std::array<std::uint32_t, 8>* values = nullptr);
// Splits at ":" into eight groups, one "::" standing for the missing ones; true when valid.
bool SplitIPv6Groups(const QString& text, std::array<QString, 8>& groups);
// One group, optionally ending in "/" and a prefix length 0-128: 1 valid (value set), 0 invalid.
int ParseIPv6Group(const QString& group, std::uint32_t& value);
// As ParseIPv6Group, the prefix length tested as digits (input type 4); for IPsec peer addresses.
int ParseIPv6Prefix(const QString& group, std::uint32_t& value);

// ---- E-mail addresses ----------------------------------------------------------------------

// The shape the e-mail fields require: holds "@", and neither begins nor ends with it.
bool HasInnerAtSign(const QString& text);

// ---- SMB paths -----------------------------------------------------------------------------

// The ASCII letters a-z raised to A-Z, every other character unchanged: an SMB path is compared
// by the server byte by byte, so no letter outside ASCII changes and none grows ("ß" stays).
QString UpperAsciiLetters(const QString& text);
