// The hardening the build gives the program, as the distribution gives its packages, read back
// from the executables: position-independent, relocations read-only and bound at start-up, stack
// canaries, the checked C library functions where the build is optimised, stack clash probes, and
// on x86 the control-flow marks.
#include <gtest/gtest.h>

#include <elf.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>

#include "app/build_tree.h"

namespace {

using buildtree::CacheValue;
using buildtree::kBinaryDir;
using buildtree::ProgramWasBuilt;
using buildtree::RunTool;
using buildtree::ToolRun;

#if defined(__x86_64__)
constexpr bool kX86 = true;
#else
constexpr bool kX86 = false;
#endif
// endbr64: where an indirect call or jump may land when branch targets are enforced.
const QByteArray kBranchTargetMark = QByteArray::fromHex("f30f1efa");

// A 64-bit ELF executable, mapped: the code of its functions by symbol name.
class ElfFile {
public:
    explicit ElfFile(const QString& path) : m_file(path)
    {
        if (m_file.open(QIODevice::ReadOnly) && m_file.size() >= static_cast<qint64>(sizeof(Elf64_Ehdr))) {
            m_data = m_file.map(0, m_file.size());
            m_size = m_data ? static_cast<std::size_t>(m_file.size()) : 0;
        }
    }

    // The bytes of the function's code; empty when the file has no such function.
    QByteArray FunctionCode(const char* name) const
    {
        const Elf64_Ehdr* header = At<Elf64_Ehdr>(0);
        if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64)
            return {};
        for (const std::uint32_t type : {SHT_SYMTAB, SHT_DYNSYM}) {
            for (std::size_t i = 0; i < header->e_shnum; ++i) {
                const Elf64_Shdr* symbols = Section(*header, i);
                if (!symbols || symbols->sh_type != type || symbols->sh_entsize != sizeof(Elf64_Sym))
                    continue;
                const Elf64_Shdr* names = Section(*header, symbols->sh_link);
                for (std::size_t s = 0; names && s < symbols->sh_size / sizeof(Elf64_Sym); ++s) {
                    const Elf64_Sym* symbol = At<Elf64_Sym>(symbols->sh_offset + s * sizeof(Elf64_Sym));
                    if (symbol && ELF64_ST_TYPE(symbol->st_info) == STT_FUNC && symbol->st_size > 0 &&
                        NameIs(*names, symbol->st_name, name))
                        return Code(*header, symbol->st_value, symbol->st_size);
                }
            }
        }
        return {};
    }

private:
    template <typename T>
    const T* At(std::size_t offset) const
    {
        return offset <= m_size && m_size - offset >= sizeof(T) ? reinterpret_cast<const T*>(m_data + offset) : nullptr;
    }

    const Elf64_Shdr* Section(const Elf64_Ehdr& header, std::size_t index) const
    {
        return index < header.e_shnum ? At<Elf64_Shdr>(header.e_shoff + index * sizeof(Elf64_Shdr)) : nullptr;
    }

    bool NameIs(const Elf64_Shdr& names, std::size_t at, const char* wanted) const
    {
        const std::size_t length = std::strlen(wanted) + 1;  // with its end
        return at < names.sh_size && names.sh_size - at >= length && names.sh_offset + names.sh_size <= m_size &&
               std::memcmp(m_data + names.sh_offset + at, wanted, length) == 0;
    }

    // The bytes at this address, from the section that holds it.
    QByteArray Code(const Elf64_Ehdr& header, std::uint64_t address, std::uint64_t size) const
    {
        for (std::size_t i = 0; i < header.e_shnum; ++i) {
            const Elf64_Shdr* section = Section(header, i);
            if (!section || section->sh_type != SHT_PROGBITS || address < section->sh_addr ||
                address - section->sh_addr > section->sh_size || section->sh_size - (address - section->sh_addr) < size)
                continue;
            const std::uint64_t offset = section->sh_offset + (address - section->sh_addr);
            if (offset > m_size || m_size - offset < size)
                return {};
            return QByteArray(reinterpret_cast<const char*>(m_data + offset), static_cast<qsizetype>(size));
        }
        return {};
    }

    QFile m_file;
    const uchar* m_data = nullptr;
    std::size_t m_size = 0;
};

// On x86-64, the code touches the stack at its new top after moving it down a page: GCC's
// `orq $0,(%rsp)` or Clang's `movq $0,(%rsp)`.
bool ProbesTheStack(const QByteArray& code)
{
    return code.contains(QByteArray::fromHex("48830c2400")) || code.contains(QByteArray::fromHex("48c7042400000000"));
}

// What readelf shows of an executable's hardening.
struct Hardening {
    bool pie = false;             // a position-independent executable
    bool relro = false;           // relocations made read-only after start-up
    bool bindNow = false;         // ... all of them bound at start-up
    bool stackProtector = false;  // functions with buffers check a canary
    bool fortified = false;       // the C library's checked functions are used
    bool branchTargets = false;   // on x86, main begins with the indirect branch target mark
    QString report;
};

Hardening HardeningOf(const QString& executable)
{
    Hardening h;
    const ToolRun run = RunTool(QStringLiteral("readelf"),
                                {QStringLiteral("-W"), QStringLiteral("-h"), QStringLiteral("-l"), QStringLiteral("-d"),
                                 QStringLiteral("--dyn-syms"), executable});
    if (run.exitCode != 0) {
        h.report = run.output;
        return h;
    }
    const QString& out = run.output;
    const auto has = [&out](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::MultilineOption).match(out).hasMatch();
    };
    h.pie = has(R"(^\s*Type:\s+DYN\b)") && has(R"(\(FLAGS_1\)\s+Flags:.*\bPIE\b)");
    h.relro = has(R"(^\s*GNU_RELRO\s)");
    h.bindNow = has(R"(\(FLAGS\)\s+.*\bBIND_NOW\b)") || has(R"(\(FLAGS_1\)\s+Flags:.*\bNOW\b)");
    h.stackProtector = has(R"(\s__stack_chk_fail\b)");
    h.fortified = has(R"(\s__(?!stack_chk_fail)\w+_chk\b)");
    const ElfFile elf(executable);
    h.branchTargets = elf.FunctionCode("main").startsWith(kBranchTargetMark);
    h.report = QStringLiteral("pie %1, relro %2, now %3, stack protector %4, checked functions %5, branch targets %6")
                   .arg(h.pie)
                   .arg(h.relro)
                   .arg(h.bindNow)
                   .arg(h.stackProtector)
                   .arg(h.fortified)
                   .arg(h.branchTargets);
    return h;
}

// The tests' build is a debug build with sanitizers: it has every protection but the checked
// functions, which need optimisation and give way to the sanitizers.
TEST(Hardening, TheBuiltProgramIsHardened)
{
    if (!ProgramWasBuilt())
        GTEST_SKIP() << "the program was not built";
    const Hardening h = HardeningOf(kBinaryDir + QStringLiteral("/bin/qnk"));
    EXPECT_TRUE(h.pie) << h.report.toStdString();
    EXPECT_TRUE(h.relro) << h.report.toStdString();
    EXPECT_TRUE(h.bindNow) << h.report.toStdString();
    EXPECT_TRUE(h.stackProtector) << h.report.toStdString();
    EXPECT_EQ(h.branchTargets, kX86) << h.report.toStdString();
    const QString type = CacheValue(QStringLiteral("CMAKE_BUILD_TYPE"));
    const bool optimised = type == QStringLiteral("Release") || type == QStringLiteral("RelWithDebInfo") ||
                           type == QStringLiteral("MinSizeRel");
    if (optimised && CacheValue(QStringLiteral("QNK_SANITIZE")).isEmpty()) {
        EXPECT_TRUE(h.fortified) << h.report.toStdString();
    }
}

// The release flags themselves, on a one-file project that takes them from the same place the
// program's build does, built once optimised and once for debugging (which must not get the
// checked functions: glibc fails such a build under -Werror).
TEST(Hardening, AReleaseBuildAlsoUsesTheCheckedFunctions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile lists(dir.filePath(QStringLiteral("CMakeLists.txt")));
    ASSERT_TRUE(lists.open(QIODevice::WriteOnly));
    lists.write("cmake_minimum_required(VERSION 3.25)\n"
                "project(hardening_check LANGUAGES CXX)\n"
                "include(" QNK_SOURCE_DIR "/cmake/QnkHardening.cmake)\n"
                "add_compile_options(-Wall -Wextra -Werror)\n"
                "add_executable(check main.cpp)\n");
    lists.close();
    QFile main(dir.filePath(QStringLiteral("main.cpp")));
    ASSERT_TRUE(main.open(QIODevice::WriteOnly));
    // A buffer on the stack and formatted output into it: what the protector and the checked
    // functions are for; and a frame of several pages, which must touch each page on its way down
    // so that it cannot jump over the guard page below the stack.
    main.write("#include <cstdio>\n"
               "extern \"C\" __attribute__((noinline)) int LargeFrame()\n"
               "{\n"
               "    char pages[3 * 4096];\n"
               "    return std::fgets(pages, sizeof pages, stdin) ? pages[0] : 0;\n"
               "}\n"
               "int main(int argc, char** argv)\n"
               "{\n"
               "    char name[16];\n"
               "    std::snprintf(name, sizeof name, \"%s\", argv[0]);\n"
               "    std::printf(\"%s %d %d\\n\", name, argc, LargeFrame());\n"
               "    return 0;\n"
               "}\n");
    main.close();
    const QString cmake = CacheValue(QStringLiteral("CMAKE_COMMAND"));
    ASSERT_FALSE(cmake.isEmpty());
    const QString build = dir.filePath(QStringLiteral("build"));
    const ToolRun configure = RunTool(cmake, {QStringLiteral("-S"), dir.path(), QStringLiteral("-B"), build,
                                              QStringLiteral("-G"), QStringLiteral("Ninja Multi-Config"),
                                              QStringLiteral("-DCMAKE_CONFIGURATION_TYPES=Release;Debug"),
                                              QStringLiteral("-DCMAKE_CXX_COMPILER=") + CacheValue(QStringLiteral("CMAKE_CXX_COMPILER"))});
    ASSERT_EQ(configure.exitCode, 0) << configure.output.toStdString();
    const struct {
        const char* config;
        bool fortified;
    } configs[] = {{"Release", true}, {"Debug", false}};
    for (const auto& c : configs) {
        SCOPED_TRACE(c.config);
        const QString config = QString::fromLatin1(c.config);
        const ToolRun made = RunTool(cmake, {QStringLiteral("--build"), build, QStringLiteral("--config"), config});
        ASSERT_EQ(made.exitCode, 0) << made.output.toStdString();
        const Hardening h = HardeningOf(build + QLatin1Char('/') + config + QStringLiteral("/check"));
        EXPECT_TRUE(h.pie && h.relro && h.bindNow && h.stackProtector) << h.report.toStdString();
        EXPECT_EQ(h.fortified, c.fortified) << h.report.toStdString();
        EXPECT_EQ(h.branchTargets, kX86) << h.report.toStdString();
        const QByteArray frame = ElfFile(build + QLatin1Char('/') + config + QStringLiteral("/check")).FunctionCode("LargeFrame");
        ASSERT_FALSE(frame.isEmpty());
        if (kX86) {
            EXPECT_TRUE(ProbesTheStack(frame)) << "LargeFrame: " << frame.toHex().toStdString();
        }
    }
}

}  // namespace
