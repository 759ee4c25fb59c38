// Build-time helper: writes the UI text table of a given model code and variant mask into a
// folder, under the file name that variant's program reads: the English table worded for the
// variant (core/variant_wording.h). Name and wording come from the program's own functions, so
// the build and the program cannot disagree on them.
// Usage: qnk_variant_table <table> <service-man wording> <out-dir> <model code> <variant mask>
// Numbers are decimal or hexadecimal with "0x". Prints the file name it wrote.
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/text_table.h"
#include "core/variant_names.h"
#include "core/variant_wording.h"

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

// The whole file, or nullopt with the reason printed.
std::optional<QByteArray> ReadWhole(const char* path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qnk_variant_table: cannot read %s: %s\n", path, qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: qnk_variant_table <table> <service-man wording> <out-dir> <model code> <variant mask>\n");
        return 2;
    }
    const std::optional<std::uint64_t> model = ParseNumber(argv[4], 0xFFFF);
    const std::optional<std::uint64_t> mask = ParseNumber(argv[5], 0xFFFFFFFF);
    if (!model || !mask) {
        std::fprintf(stderr, "qnk_variant_table: the model code (16 bits) or the variant mask (32 bits) is not a number: %s %s\n",
                     argv[4], argv[5]);
        return 2;
    }
    const std::optional<QByteArray> table = ReadWhole(argv[1]);
    const std::optional<QByteArray> wording = ReadWhole(argv[2]);
    if (!table || !wording)
        return 1;
    const VariantWordingResult worded = WordTableForVariant(*table, *wording, static_cast<std::uint32_t>(*mask));
    if (worded.status != VariantWordingStatus::Ok) {
        std::fprintf(stderr, "qnk_variant_table: %s\n", qUtf8Printable(worded.reason));
        return 1;
    }
    const QString name = StringTableFileName(qnk::ShortNameForModel(static_cast<std::uint16_t>(*model)),
                                             static_cast<std::uint32_t>(*mask));
    const QDir outDir(QFile::decodeName(argv[3]));
    if (!QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "qnk_variant_table: cannot make the folder %s\n", argv[3]);
        return 1;
    }
    const QString target = outDir.filePath(name);
    // Written whole or not at all: a table left from an earlier build is replaced only by a
    // complete one.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(worded.table) != worded.table.size() || !out.commit()) {
        std::fprintf(stderr, "qnk_variant_table: cannot write %s: %s\n", qUtf8Printable(target), qUtf8Printable(out.errorString()));
        return 1;
    }
    std::printf("%s\n", qUtf8Printable(name));
    return 0;
}
