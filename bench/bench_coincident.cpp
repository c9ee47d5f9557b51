// Coincident points and reciprocal groups on a full list of 45000 points.
#include <benchmark/benchmark.h>

#include "core/constvar.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mdata_reciprocal.h"

namespace {

// A Wenner profile of 22500 points and its reciprocal points after it: every position twice.
void Profile_Normal_And_Reciprocal() {
    // The list is a global shared by the benchmarks, and the loop below sets only some fields of a
    // record, so it starts from a reset.
    mData_ary_reset();
    Profiling_or_Mapping = 0;
    const int32_t half = mData_ary_maxTotal / 2;
    for (int32_t i = 1; i <= half; ++i) {
        const int32_t a = 1 + (i - 1) % 150, level = 1 + (i - 1) / 150;
        for (int32_t k : {i, half + i}) {
            mData_type& d = mData_ary[k];
            // The second record swaps the pair A, B with the pair M, N. For i = 151, a = 1 and
            // level = 2: the first gets A 1, B 7, M 3, N 5, its partner A 3, B 5, M 1, N 7.
            d.A = k == i ? a : a + level;
            d.B = k == i ? a + 3 * level : a + 2 * level;
            d.M = k == i ? a + level : a;
            d.N = k == i ? a + 2 * level : a + 3 * level;
            // Depends on a and level alone, so both records of a pair share one position: 4 for a
            // = 1, level = 2.
            d.p_m = 0.5f * float(2 * a + 3 * level);
            d.pZ_m = 0.519f * float(level);
            d.Auslage_m = 3.0f * float(level);
            d.rho_ohmm = 100.0f + float(k % 7);
            d.phi_mrad = 5.0f + float(k % 3);
        }
    }
    mData_ary_max = 2 * half;
}

// The library may call this function several times while it settles the iteration count; each call
// refills the list before timing starts.
void BM_mData_ary_check_profile(benchmark::State& state) {
    Profile_Normal_And_Reciprocal();
    for (auto _ : state) {
        mData_ary_check();
        benchmark::DoNotOptimize(mData_ary[1].num2);
    }
}
BENCHMARK(BM_mData_ary_check_profile)->Unit(benchmark::kMillisecond);

// A Hydro line: every point at one profile position, one group of 45000.
void BM_mData_ary_check_one_position(benchmark::State& state) {
    mData_ary_reset();
    Profiling_or_Mapping = 0;
    for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) {
        mData_type& d = mData_ary[i];
        d.p_m = 10, d.pZ_m = 1, d.Auslage_m = 3;
        d.rho_ohmm = float(i % 100);
        d.phi_mrad = float(i % 10);
    }
    mData_ary_max = mData_ary_maxTotal;
    for (auto _ : state) {
        mData_ary_check();
        benchmark::DoNotOptimize(mData_ary[1].num2);
    }
}
BENCHMARK(BM_mData_ary_check_one_position)->Unit(benchmark::kMillisecond);

// A mapping grid of 150 x 150 nodes, each measured twice.
void BM_mData_ary_check_mapping(benchmark::State& state) {
    mData_ary_reset();
    Profiling_or_Mapping = 1;
    for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) {
        // Points 1 and 22501 both give node 0, so the second half repeats the grid; node 151 lies
        // at x = 2.5, y = 2.5.
        const int32_t node = (i - 1) % 22500;
        mData_ary[i].mData_Position.x_m = 2.5 * (node % 150);
        mData_ary[i].mData_Position.y_m = 2.5 * (node / 150);
        mData_ary[i].mData_Position.z_m = 0;
        mData_ary[i].rho_ohmm = float(i % 100);
    }
    mData_ary_max = mData_ary_maxTotal;
    for (auto _ : state) {
        mData_ary_check();
        benchmark::DoNotOptimize(mData_ary[1].num2);
    }
    // The mode is a global that outlives this function, so it is set back.
    Profiling_or_Mapping = 0;
}
BENCHMARK(BM_mData_ary_check_mapping)->Unit(benchmark::kMillisecond);

void BM_mData_reciprocal_search(benchmark::State& state) {
    Profile_Normal_And_Reciprocal();
    for (auto _ : state) {
        // The list is filled before the loop, so only the searches are timed.
        mData_reciprocal_search(false);
        benchmark::DoNotOptimize(mData_reciprocal_ary_max);
    }
}
BENCHMARK(BM_mData_reciprocal_search)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
