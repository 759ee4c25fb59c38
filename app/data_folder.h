#pragma once
// Where the program keeps its files: the local application-data folder and, below it, one folder
// per model. The file dialogs start there when no earlier file is known.
#include <QString>
#include <cstdint>

// The per-model folder below the local application-data folder ("/" separated).
QString DataSubPathForModel(std::uint16_t modelCode);
// The full path of the model's data folder; empty when the system has no data folder.
QString DataFolderForModel(std::uint16_t modelCode);
