// CSV export and import of full dial lists (220 speed dials, 30 destinations, 20 groups of 50,
// 20 favourites) in both layouts: the lines built in memory, and the whole job with its file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "dial/dial_csv_file.h"
#include "tests/dial/dial_csv_full_lists.h"

namespace {

constexpr std::uint32_t kNamedMask = 0x800;
constexpr std::uint32_t kGenericMask = 0x01;

std::uint32_t MaskOf(const benchmark::State& state)
{
    return state.range(0) != 0 ? kNamedMask : kGenericMask;
}

void BM_CsvExportBytes(benchmark::State& state)
{
    DialLists lists = qnk::test::FullDialLists(state.range(0) != 0);
    CDialCsvFile job(lists, MaskOf(state));
    QByteArray bytes;
    for (auto _ : state) {
        job.FileBytes(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_CsvImportBytes(benchmark::State& state)
{
    DialLists source = qnk::test::FullDialLists(state.range(0) != 0);
    QByteArray bytes;
    CDialCsvFile(source, MaskOf(state)).FileBytes(bytes);
    DialLists lists;
    CDialCsvFile job(lists, MaskOf(state));
    for (auto _ : state) {
        if (job.ReadBytes(bytes) != QNK_OK)
            state.SkipWithError("import refused");
        benchmark::DoNotOptimize(lists.m_vecSpeedDial.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The commands' jobs: the file written through its save file, and read back.
void BM_CsvExportFile(benchmark::State& state)
{
    QTemporaryDir dir;
    DialLists lists = qnk::test::FullDialLists(state.range(0) != 0);
    const QString path = dir.filePath(QStringLiteral("lists.csv"));
    for (auto _ : state) {
        CDialCsvFile job(lists, MaskOf(state));
        if (job.Execute(path, DIAL_CSV_EXPORT) != QNK_OK)
            state.SkipWithError("export failed");
    }
}

void BM_CsvImportFile(benchmark::State& state)
{
    QTemporaryDir dir;
    DialLists source = qnk::test::FullDialLists(state.range(0) != 0);
    const QString path = dir.filePath(QStringLiteral("lists.csv"));
    CDialCsvFile(source, MaskOf(state)).Execute(path, DIAL_CSV_EXPORT);
    DialLists lists;
    for (auto _ : state) {
        CDialCsvFile job(lists, MaskOf(state));
        if (job.Execute(path, DIAL_CSV_IMPORT) != QNK_OK)
            state.SkipWithError("import failed");
    }
}

}  // namespace

// Argument 1: the named-variant layout; 0: the generic one.
BENCHMARK(BM_CsvExportBytes)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CsvImportBytes)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CsvExportFile)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CsvImportFile)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
