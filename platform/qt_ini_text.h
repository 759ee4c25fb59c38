#pragma once
// The text Qt writes for an INI settings file, made without Qt for the one change the program
// makes: one value set. Qt writes a file from its values alone: the sections in the order of
// their names ([General], the values outside any section, first), a blank line before every
// section but the first, the values of a section in the order of their names, each name and
// value escaped as Qt escapes them. A text laid out that way (every file Qt wrote, so every file
// the program wrote) gets the value's line put in its place, and the result is the text Qt would
// write for the same change, byte for byte.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

namespace qnk {

// text with the value of key (a name as QSettings takes it: "Section/Name" or "Name", slashes
// tidied as Qt tidies them) set. nullopt when text is not laid out as Qt writes it (edited by
// hand: comments, another order or spelling), or when the value is not one whose written text
// is known here and reads back as the same value (only text, bytes and whole numbers are;
// text with a lone surrogate is not): Qt then has to make the text itself.
std::optional<QByteArray> QtIniTextWithValue(const QByteArray& text, const QString& key, const QVariant& value);

}  // namespace qnk
