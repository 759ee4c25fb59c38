/*
 * Maps a 16-bit model code to the fixed names a build uses, taken from one constant table. Each
 * accessor finds its row through NamesOf and converts one Latin-1 field to a QString; a code that
 * no row holds gets kOtherModel instead. RegistryKeyPathForModel alone combines fields, filling
 * the %1 of the row's registry pattern with that row's device name.
 */
#include "core/variant_names.h"

namespace qnk {

namespace {

constexpr std::uint16_t kModelRnQt52 = 0x3A51;
constexpr std::uint16_t kModelW71 = 0x3A62;
constexpr std::uint16_t kModelW76 = 0x3A73;

struct ModelNames {
    std::uint16_t modelCode;
    const char* deviceName;
    const char* registryPattern;
    const char* mutexName;
    const char* shortName;
    const char* helpName;
};

// One row per known model; the last row serves every other code (as the W71 model for its
// device and short names, with a lock and help name of its own).
constexpr ModelNames kModels[] = {
    {kModelRnQt52, "TARVO RN-QT52", "Software\\TARVO_P1\\%1 Pultrane Program", "Global\\Yestrol WOD QNR RN-QT52",
     "RN-QT52", "RN-QT52_QNR"},
    {kModelW76, "VELDAR OSTRIVE dremla W76", "Software\\VELDAR OSTRIVE\\%1 QNK", "Global\\KorvelinAIO QNK W76", "W76",
     "W76QNK"},
    {kModelW71, "VELDAR OSTRIVE dremla W71", "Software\\VELDAR OSTRIVE\\%1 QNK", "Global\\KorvelinAIO QNK W71", "W71",
     "Korvelin"},
};
// Its code 0 is never compared; its empty help name makes HelpNameForModel return an empty string.
constexpr ModelNames kOtherModel = {0, "VELDAR OSTRIVE dremla W71", "Software\\VELDAR OSTRIVE\\%1 QNK",
                                    "Global\\KorvelinAIO QNK", "W71", ""};

// Linear search where the first matching row wins; the reference points to static storage, valid
// for the whole run.
const ModelNames& NamesOf(std::uint16_t modelCode)
{
    for (const ModelNames& row : kModels) {
        if (row.modelCode == modelCode)
            return row;
    }
    return kOtherModel;
}

}  // namespace

QString DeviceNameForModel(std::uint16_t modelCode)
{
    return QString::fromLatin1(NamesOf(modelCode).deviceName);
}

QString RegistryKeyPathForModel(std::uint16_t modelCode)
{
    const ModelNames& names = NamesOf(modelCode);
    return QString::fromLatin1(names.registryPattern).arg(QString::fromLatin1(names.deviceName));
}

QString InstanceMutexNameForModel(std::uint16_t modelCode)
{
    return QString::fromLatin1(NamesOf(modelCode).mutexName);
}

QString ShortNameForModel(std::uint16_t modelCode)
{
    return QString::fromLatin1(NamesOf(modelCode).shortName);
}

QString HelpNameForModel(std::uint16_t modelCode)
{
    return QString::fromLatin1(NamesOf(modelCode).helpName);
}

}  // namespace qnk
