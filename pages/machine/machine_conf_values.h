#pragma once
// What the configuration page shows on each line: the texts that come from the setting tables
// (device name and place, tray list, tray paper, network), the texts the download stored, and the
// storage line built from three values. No widgets: the page only puts these texts on its labels.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/dialog_rows.h"

struct MachineInfoItem;

inline constexpr int IDC_MIC_TRAY3 = 2547;
inline constexpr int IDC_MIC_HARD_DISK = 2551;
inline constexpr int IDC_MIC_MEMORY_CARD = 2553;

namespace qnk::info {

// The text of the first row that applies to the variant, is for the tray (1-3) and has the
// value; empty when there is none.
QString TrayPaperText(const ComboValueItem* table, std::uint32_t variantMask, int tray, int value);

// The storage line: total, used and free, each followed by a space and the megabyte text and
// separated by slashes; a value that is empty or "0" reads "-".
QString StorageValueText(const QString& total, const QString& used, const QString& free, const QString& megabytes);

// The first row of the machine-information table whose label is ctrlId (or whose record is
// infoCode), or null.
MachineInfoItem* MachineInfoRowOfControl(int ctrlId);
MachineInfoItem* MachineInfoRowOfCode(std::uint32_t infoCode);

// Puts the values that come from the setting tables into the machine-information rows (the tray
// list, the default memory, name and place, network, tray paper and host name).
void FillMachineInfoTexts(std::uint32_t variantMask, bool hasTray3);

// The texts of a line's value controls (one, or two for a tray line: size and type).
QStringList MachineInfoValueTexts(int labelId, int valueCount);

}  // namespace qnk::info
