// Key lookups in a data file of 45000 data lines: every lookup is a whole-file match (last one wins).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>

#include "core/tools_fileio.h"

namespace {

// Make_File writes the numbered keys and then the data lines, and the benchmarks look up keys that
// exist, keys that do not, and keys that resemble data lines. The FileIO functions share one open
// file that is never passed as an argument, so each open needs its close before the next. Only the
// first benchmark opens the file inside the timed loop.
constexpr int kKeys = 300;
constexpr int kDataLines = 45000;

// Keys of one width, so that none is the beginning of another.
std::string Key(int k) {
    // Three digits keep the width equal up to 999, so kKeys must not exceed 1000.
    char b[32];
    std::snprintf(b, sizeof b, "Setting number %03d", k);
    return b;
}

std::string Make_File(const QTemporaryDir& dir) {
    const std::string path = dir.filePath("big.tx0").toStdString();
    bool ok = false;
    FileIO_open(0, false, path, ok);
    FileIO_write_Section_Header("Program options");
    for (int k = 0; k < kKeys; ++k) {
        // Each key stores its own number, which the sum check in the first benchmark relies on.
        int32_t v = k;
        FileIO_Readwrite_Integer(0, Key(k), v, 8, 0);
    }
    FileIO_write_Section_Header("Data");
    char line[200];
    for (int i = 1; i <= kDataLines; ++i) {
        // Each line is 105 characters long and starts with a blank, as i has at most five digits
        // in a field of six.
        std::snprintf(line, sizeof line, "%6d %6d %6d %6d %6d %10.3f %10.3f %10.4f %10.4f %8.2f %8.2f %8.3f", i, 1,
                      2, 3, 4, i * 0.5, i * 0.25, 12.3456, 0.0123, 98.7, 1.5, -0.25);
        FileIO_writeln(line);
    }
    FileIO_close();
    return path;
}

void BM_Lookup300KeysIn45000Lines(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = Make_File(dir);
    for (auto _ : state) {
        bool ok = false;
        FileIO_open(1, false, path, ok);
        int64_t sum = 0;
        for (int k = 0; k < kKeys; ++k) {
            // No key holds -1, so a lookup that leaves v untouched spoils the sum.
            int32_t v = -1;
            FileIO_Readwrite_Integer(1, Key(k), v, 8, -1);
            sum += v;
        }
        FileIO_close();
        benchmark::DoNotOptimize(sum);
        // 0 + 1 + ... + 299 = 300 * 299 / 2 = 44850.
        if (sum != int64_t(kKeys) * (kKeys - 1) / 2) state.SkipWithError("wrong values");
    }
}
BENCHMARK(BM_Lookup300KeysIn45000Lines)->Unit(benchmark::kMillisecond);

void BM_Lookup300AbsentKeys(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = Make_File(dir);
    bool ok = false;
    FileIO_open(1, false, path, ok);
    for (auto _ : state) {
        for (int k = 0; k < kKeys; ++k) {
            std::string v;
            FileIO_read_Value("Absent key " + std::to_string(k), v);
            benchmark::DoNotOptimize(v);
        }
    }
    FileIO_close();
}
BENCHMARK(BM_Lookup300AbsentKeys)->Unit(benchmark::kMillisecond);

void BM_Lookup300KeysMatchingDataLines(benchmark::State& state) {
    // Keys that begin like the data lines (blanks): the worst case for the index.
    QTemporaryDir dir;
    const std::string path = Make_File(dir);
    bool ok = false;
    FileIO_open(1, false, path, ok);
    for (auto _ : state) {
        for (int k = 0; k < kKeys; ++k) {
            std::string v;
            // Nine different keys in turn. "   1x" agrees with the lines numbered 100 to 199 for
            // four characters and fails only at the x.
            FileIO_read_Value("   " + std::to_string(k % 9 + 1) + "x", v);
            benchmark::DoNotOptimize(v);
        }
    }
    FileIO_close();
}
BENCHMARK(BM_Lookup300KeysMatchingDataLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
