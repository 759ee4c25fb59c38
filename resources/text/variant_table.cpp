// Build-time helper: copies the English UI text table into a folder under the file name that the
// program of a given model code and variant mask reads. The name comes from the program's own
// naming functions, so the build and the program cannot disagree on it.
// Usage: qnk_variant_table <table> <out-dir> <model code> <variant mask>
// Numbers are decimal or hexadecimal with "0x". Prints the file name it wrote.
#include <QDir>
#include <QFile>
#include <QString>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/text_table.h"
#include "core/variant_names.h"

namespace {

std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max)
{
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: qnk_variant_table <table> <out-dir> <model code> <variant mask>\n");
        return 2;
    }
    const std::optional<std::uint64_t> model = ParseNumber(argv[3], 0xFFFF);
    const std::optional<std::uint64_t> mask = ParseNumber(argv[4], 0xFFFFFFFF);
    if (!model || !mask) {
        std::fprintf(stderr, "qnk_variant_table: the model code (16 bits) or the variant mask (32 bits) is not a number: %s %s\n",
                     argv[3], argv[4]);
        return 2;
    }
    const QString name = StringTableFileName(qnk::ShortNameForModel(static_cast<std::uint16_t>(*model)),
                                             static_cast<std::uint32_t>(*mask));
    const QString source = QFile::decodeName(argv[1]);
    const QDir outDir(QFile::decodeName(argv[2]));
    if (!QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "qnk_variant_table: cannot make the folder %s\n", argv[2]);
        return 1;
    }
    const QString target = outDir.filePath(name);
    // QFile::copy does not replace a file, and a table left from an earlier build may be stale.
    if (QFile::exists(target) && !QFile::remove(target)) {
        std::fprintf(stderr, "qnk_variant_table: cannot replace %s\n", qUtf8Printable(target));
        return 1;
    }
    QFile in(source);
    if (!in.copy(target)) {
        std::fprintf(stderr, "qnk_variant_table: cannot copy %s to %s: %s\n", argv[1], qUtf8Printable(target),
                     qUtf8Printable(in.errorString()));
        return 1;
    }
    std::printf("%s\n", qUtf8Printable(name));
    return 0;
}
