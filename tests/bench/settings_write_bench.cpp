// One value written to the user's settings file the way the program writes it, against a plain
// QSettings setValue + sync of the same value on a file of its own, in pairs taken in turn in one
// run (which of the two goes first changes each pair), so both see the same machine. Each
// benchmark reports the median of each side and their ratio. The first argument puts the
// settings files on disk (1: in the current folder) or in memory (0: /dev/shm), the second the
// session's runtime folder, where scratch copies may go: in memory (0) as a desktop session's
// is, or on disk (1).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/registry.h"
#include "platform/user_settings_file.h"

namespace {

const QString kKeyPath = QStringLiteral("Software\\QnkBench\\Pairs");

// What the program keeps in its settings: a few last-used paths and names.
void FillLikeTheProgram(QSettings& settings)
{
    for (int i = 0; i < 6; ++i) {
        settings.setValue(QStringLiteral("Pairs/Path%1").arg(i), QStringLiteral("/home/user/Documents/printer/lists"));
        settings.setValue(QStringLiteral("Pairs/Name%1").arg(i), QStringLiteral("dial list %1.csv").arg(i));
    }
    settings.sync();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double MicrosecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The folders of one run: the settings files' own (on disk or in memory) and the session's
// runtime folder (in memory), both put in place for the run's life.
class Folders {
public:
    explicit Folders(const benchmark::State& state)
        : m_config(PathOn(state.range(0) != 0, QStringLiteral("settings-bench"))),
          m_runtime(PathOn(state.range(1) != 0, QStringLiteral("settings-bench-runtime")))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString PlainFile() const { return m_config.filePath(QStringLiteral("plain.ini")); }

    // Both settings files made and filled alike; false when either cannot be.
    bool Filled() const
    {
        if (!m_config.isValid() || !m_runtime.isValid())
            return false;
        std::unique_ptr<QSettings> program;
        if (qnk::OpenSettingsFile(kKeyPath, program, true) != qnk::SettingsFileResult::Ok)
            return false;
        QSettings plain(PlainFile(), QSettings::IniFormat);
        FillLikeTheProgram(*program);
        FillLikeTheProgram(plain);
        return program->status() == QSettings::NoError && plain.status() == QSettings::NoError;
    }

private:
    static QString PathOn(bool disk, const QString& name)
    {
        return (disk ? QDir::currentPath() : QStringLiteral("/dev/shm")) + QLatin1Char('/') + name + QStringLiteral("-XXXXXX");
    }

    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
};

// programWrite and plainWrite each write value number i; the pairs alternate which goes first.
void RunPairs(benchmark::State& state, const std::function<bool(int)>& programWrite,
              const std::function<bool(int)>& plainWrite)
{
    std::vector<double> program;
    std::vector<double> plain;
    int i = 0;
    for (auto _ : state) {
        bool ok = true;
        const auto timeProgram = [&] { program.push_back(MicrosecondsOf([&] { ok = programWrite(i) && ok; })); };
        const auto timePlain = [&] { plain.push_back(MicrosecondsOf([&] { ok = plainWrite(i) && ok; })); };
        if (i % 2 == 0) {
            timeProgram();
            timePlain();
        } else {
            timePlain();
            timeProgram();
        }
        ++i;
        if (!ok) {
            state.SkipWithError("a write failed");
            return;
        }
    }
    state.counters["program_us"] = Median(program);
    state.counters["plain_us"] = Median(plain);
    state.counters["ratio"] = Median(plain) > 0 ? Median(program) / Median(plain) : 0;
}

QString ValueNumber(int i)
{
    return QStringLiteral("/home/user/Documents/printer/lists/export %1.csv").arg(i % 2);
}

// The settings file already open: one value set and written through.
void BM_ValueWriteOnOpenFile(benchmark::State& state)
{
    const Folders folders(state);
    std::unique_ptr<QSettings> program;
    if (!folders.Filled() || qnk::OpenSettingsFile(kKeyPath, program, true) != qnk::SettingsFileResult::Ok)
        return state.SkipWithError("no settings files");
    QSettings plain(folders.PlainFile(), QSettings::IniFormat);
    program->beginGroup(QStringLiteral("Pairs"));
    plain.beginGroup(QStringLiteral("Pairs"));
    RunPairs(
        state,
        [&](int i) {
            return qnk::WriteSettingsValue(*program, QStringLiteral("LastCsv"), ValueNumber(i)) == qnk::SettingsFileResult::Ok;
        },
        [&](int i) {
            plain.setValue(QStringLiteral("LastCsv"), ValueNumber(i));
            plain.sync();
            return plain.status() == QSettings::NoError;
        });
}

// A whole registry write as the program's commands make it (the file opened, checked, written,
// closed) against a fresh QSettings that sets the value and syncs.
void BM_RegistryWrite(benchmark::State& state)
{
    const Folders folders(state);
    if (!folders.Filled())
        return state.SkipWithError("no settings files");
    CMyRegistory registry;
    registry.SetKey(RegistryRoot::CurrentUser, kKeyPath);
    RunPairs(
        state,
        [&](int i) { return registry.WriteString(ValueNumber(i), QStringLiteral("LastCsv"), RegistryValueType::String) == 0; },
        [&](int i) {
            QSettings plain(folders.PlainFile(), QSettings::IniFormat);
            plain.setValue(QStringLiteral("LastCsv"), ValueNumber(i));
            plain.sync();
            return plain.status() == QSettings::NoError;
        });
}

}  // namespace

BENCHMARK(BM_ValueWriteOnOpenFile)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistryWrite)->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMicrosecond);
