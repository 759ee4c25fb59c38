#pragma once
// The test for typed text before it is stored as device text: StringToDeviceText ends a text at
// its first character without a device byte, so a text that has one would be cut there unseen.
#include <QString>

// Whether every character of the text has a device byte (StringToDeviceText keeps it whole,
// room given).
bool DeviceCharsetHolds(const QString& text);
