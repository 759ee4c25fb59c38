// The UI text table parser over arbitrary bytes: it must end with a status for every input and
// every entry it returns must come from a line of the input.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text_table_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<TextTableEntry> entries;
    const TextTableParseResult result = ParseTextTable(bytes, entries);
    if (result.status != TextTableParseStatus::Ok && result.lineNumber <= 0)
        __builtin_trap();
    if (entries.size() > static_cast<std::size_t>(bytes.count('\n')))
        __builtin_trap();
    return 0;
}
