// Building a full 45000-point list: the full-range gradient array (the densest type: up to three MN pairs per
// A-B dipole, every K computed from 3-D positions), the dipole-dipole array and pole-pole with the fixed rule.
#include <benchmark/benchmark.h>

#include "model/adevice_tables.h"
#include "core/constvar.h"
#include "model/electrode_positions.h"
#include "model/generators.h"
#include "model/mdata.h"

namespace {

void Setup(int32_t type, int32_t last, int32_t L2, int32_t n2) {
    ConstVar_Reset();
    Electrode_MeasurementType = type;
    Electrode_num_1st = 1;
    Electrode_num_last = last;
    Electrode_Level_1st = 1;
    Electrode_Level_last = L2;
    Electrode_DipoleFactor_1st = 1;
    Electrode_DipoleFactor_last = n2;
    Electrode_FRG_sStep = 1;
    Electrode_FRG_KMax = 1e9f;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Positions();
    aDevice_I_uA[1] = 100.0f;
    mData_ary_reset();
    mData_ary_TooMany_shown = true;  // the overflow box is answered once outside the timing
}

void Build(benchmark::State& state, int32_t type, int32_t last, int32_t L2, int32_t n2) {
    Setup(type, last, L2, n2);
    for (auto _ : state) {
        mData_ary_max = 0;
        Electrodes_Generate_Profile();
        benchmark::DoNotOptimize(mData_ary_max);
    }
    state.counters["points"] = mData_ary_max;
}

}  // namespace

static void BM_FRG_45000(benchmark::State& state) { Build(state, 10, 60, 16, 12); }
BENCHMARK(BM_FRG_45000)->Unit(benchmark::kMillisecond);

static void BM_DipoleDipole_45000(benchmark::State& state) { Build(state, 1, 1000, 100, 12); }
BENCHMARK(BM_DipoleDipole_45000)->Unit(benchmark::kMillisecond);

static void BM_PolePole_45000(benchmark::State& state) { Build(state, 3, 1000, 100, 1); }
BENCHMARK(BM_PolePole_45000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
