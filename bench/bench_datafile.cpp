// Writing and reading a data file of 45000 measured points: the whole file through SaveData_tx0, and the
// "Data" section back into the list (File/Open of such a file, views included, has 300 ms). The goal
// is 150 ms each. The same for 1/8 .. all of the points shows how the cost grows with the lines.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/tools_datetime.h"
#include "core/tools_fileio.h"
#include "model/mdata.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/savedata.h"

namespace {

constexpr int32_t kPoints = 45000;

// A measured Wenner-like profile: every column holds a value.
void Fill_List(int32_t points = kPoints) {
    mData_ary_reset();
    const TDateTime t0 = DateTime_Encode(2025, 6, 16, 8, 0, 0);
    for (int32_t i = 1; i <= points; ++i) {
        mData_type& d = mData_ary[i];
        const int32_t a = 1 + i % 700, n = 1 + i % 30;
        d.A = a, d.M = a + n, d.N = a + 2 * n, d.B = a + 3 * n;
        d.I_mA = 12.5f + float(i % 100) * 0.01f;
        d.U_mV = 345.678f + float(i % 1000) * 0.1f;
        d.dU_proz = 0.125f;
        d.U90_mV = -1.25f;
        d.dU90_proz = 2.5f;
        d.rho_ohmm = 123.456f + float(i % 500);
        d.phi_mrad = -3.5f;
        d.f_Hz = 4.16f;
        d.n_mean = 5, d.n_ABMN = 2;
        d.p_m = float(a) * 2.5f, d.Auslage_m = float(3 * n) * 5.0f, d.pZ_m = float(n) * 2.6f;
        d.mData_Position.x_m = d.p_m, d.mData_Position.y_m = 0, d.mData_Position.z_m = -d.pZ_m;
        d.DateTime = t0 + double(i) * 3.0 / 86400.0;
        d.U_Sender_V = 48.25f;
        d.measured_OK = true;
    }
    mData_ary_max = points;
}

void BM_SaveData_tx0_45000(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.tx0").toStdString();
    Fill_List();
    for (auto _ : state) {
        if (!SaveData_tx0(path, false, false)) state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SaveData_tx0_45000)->Unit(benchmark::kMillisecond);

void BM_Read_Data_45000(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.tx0").toStdString();
    Fill_List();
    if (!SaveData_tx0(path, false, false)) state.SkipWithError("not saved");
    for (auto _ : state) {
        bool ok = false;
        FileIO_open(1, false, path, ok);
        const bool read = ok && mData_Read_File_To_mData();
        FileIO_close();
        if (!read || mData_ary_max != kPoints) state.SkipWithError("not read");
    }
}
BENCHMARK(BM_Read_Data_45000)->Unit(benchmark::kMillisecond);

// The whole file written for n points.
void BM_SaveData_tx0_Lines(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("n.tx0").toStdString();
    const int32_t n = int32_t(state.range(0));
    Fill_List(n);
    for (auto _ : state) {
        if (!SaveData_tx0(path, false, false)) state.SkipWithError("not saved");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_SaveData_tx0_Lines)->RangeMultiplier(2)->Range(kPoints / 8, kPoints)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The data section of n points read, with the list reset that a read begins with after a list of n.
void BM_Read_Data_Lines(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("n.tx0").toStdString();
    const int32_t n = int32_t(state.range(0));
    Fill_List(n);
    if (!SaveData_tx0(path, false, false)) state.SkipWithError("not saved");
    for (auto _ : state) {
        bool ok = false;
        FileIO_open(1, false, path, ok);
        const bool read = ok && mData_Read_File_To_mData();
        FileIO_close();
        if (!read || mData_ary_max != n) state.SkipWithError("not read");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Read_Data_Lines)->RangeMultiplier(2)->Range(kPoints / 8, kPoints)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
