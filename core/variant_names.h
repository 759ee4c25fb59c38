#pragma once
// The names a build takes from its model code: registry key, single-instance lock, UI text table
// and help file.
#include <QString>
#include <cstdint>

namespace qnk {

QString DeviceNameForModel(std::uint16_t modelCode);       // "TARVO RN-QT52", ...
QString RegistryKeyPathForModel(std::uint16_t modelCode);  // under the current user's hive
QString InstanceMutexNameForModel(std::uint16_t modelCode);
QString ShortNameForModel(std::uint16_t modelCode);        // prefix of the UI text table's name
QString HelpNameForModel(std::uint16_t modelCode);         // help file name without extension

}  // namespace qnk
