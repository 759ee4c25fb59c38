// The hardening the build gives the program, as the distribution gives its packages, read back
// from the executables: position-independent, relocations read-only and bound at start-up, stack
// canaries, and the checked C library functions where the build is optimised.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/build_tree.h"

namespace {

using buildtree::CacheValue;
using buildtree::kBinaryDir;
using buildtree::ProgramWasBuilt;
using buildtree::RunTool;
using buildtree::ToolRun;

// What readelf shows of an executable's hardening.
struct Hardening {
    bool pie = false;             // a position-independent executable
    bool relro = false;           // relocations made read-only after start-up
    bool bindNow = false;         // ... all of them bound at start-up
    bool stackProtector = false;  // functions with buffers check a canary
    bool fortified = false;       // the C library's checked functions are used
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
    h.report = QStringLiteral("pie %1, relro %2, now %3, stack protector %4, checked functions %5")
                   .arg(h.pie)
                   .arg(h.relro)
                   .arg(h.bindNow)
                   .arg(h.stackProtector)
                   .arg(h.fortified);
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
    // functions are for.
    main.write("#include <cstdio>\n"
               "int main(int argc, char** argv)\n"
               "{\n"
               "    char name[16];\n"
               "    std::snprintf(name, sizeof name, \"%s\", argv[0]);\n"
               "    std::printf(\"%s %d\\n\", name, argc);\n"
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
    }
}

}  // namespace
