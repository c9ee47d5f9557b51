// Measurement list: reset (all lists with the ten frequency copies) after lists used to their end and
// after lists not used since, and appending 45000 points.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <utility>

#include "model/adevice_tables.h"
#include "model/geofactor.h"
#include "model/mdata.h"

// Writing the last slot of the list and of copies 1 to 10 makes each timed reset face lists used
// to their end. Those writes are paused out of the timing, and the check read goes through
// std::as_const, so it takes the const access.
static void BM_mData_ary_reset(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        mData_ary[mData_ary_maxTotal].U_mV = 1;
        for (int k = 1; k <= 10; ++k) mData_ary_f[k][mData_ary_maxTotal].U_mV = 1;
        state.ResumeTiming();
        mData_ary_reset();
        benchmark::DoNotOptimize(std::as_const(mData_ary)[45000].num2);
    }
}
BENCHMARK(BM_mData_ary_reset)->Unit(benchmark::kMillisecond);

static void BM_mData_ary_reset_unused(benchmark::State& state) {
    for (auto _ : state) {
        mData_ary_reset();
        benchmark::DoNotOptimize(std::as_const(mData_ary)[45000].num2);
    }
}
BENCHMARK(BM_mData_ary_reset_unused)->Unit(benchmark::kMillisecond);

// The reset runs once, before the timing, so later iterations set the same indexes again.
// Electrodes repeat every 50 points: i = 49 gives 50, 53, 51, 52. ru_maxrss is the whole process's
// peak in kilobytes on Linux, so benchmarks run earlier count too.
static void BM_mData_append_45000(benchmark::State& state) {
    aDevice_I_uA[1] = 100.0f;
    mData_ary_reset();
    for (auto _ : state) {
        for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) mData_ary_set_ABMN(1 + i % 50, 4 + i % 50, 2 + i % 50, 3 + i % 50, i);
        benchmark::DoNotOptimize(mData_ary_max);
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_RSS_MB"] = double(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_mData_append_45000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
