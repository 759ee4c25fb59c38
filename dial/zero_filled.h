#pragma once
// Dial numbers, slots, dates and batch times as the tree, the lists, the editors, the CSV file
// and the printed lists all write them: decimal, filled with zeros to a fixed width.
#include <QString>

inline QString ZeroFilled(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }
inline QString TwoDigits(int value) { return ZeroFilled(value, 2); }
inline QString ThreeDigits(int value) { return ZeroFilled(value, 3); }
