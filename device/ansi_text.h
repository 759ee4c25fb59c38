#pragma once
// Texts that the device and the settings file hold in the PC's 8-bit ANSI code page
// (Windows-1252 here), as opposed to the device's own character set.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Reads up to length bytes or the first 0, whichever comes first.
QString AnsiToString(const std::uint8_t* bytes, std::size_t length);
// One byte per character; a character the code page lacks becomes "?".
QByteArray StringToAnsi(const QString& text);
