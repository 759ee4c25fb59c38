#pragma once
// The variant masks the whole-program checks open every window under: the shipped variant, the
// service-man variants, the generic bit alone and with them.
#include <cstdint>

#include "core/variant_wording.h"

namespace qnk::test {

inline constexpr std::uint32_t kCheckedVariantMasks[] = {0x800, 0x400, 0x401, 0x200, 0x100, 0x1};

}  // namespace qnk::test
