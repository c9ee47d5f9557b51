// Building a mapping grid's list: pole-pole over every direction pair of a 30 x 30 grid (the densest
// grid list, cut at 45000 points), and Wenner (alpha) the same way, whose K comes from 3-D positions.
#include <benchmark/benchmark.h>

#include "core/constvar.h"
#include "model/adevice_tables.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "model/mgrid_generators.h"
#include "model/mgrid_layout.h"

namespace {

void Setup(int32_t type, int32_t L2) {
    ConstVar_Reset();
    mGrid_Reset();
    Profiling_or_Mapping = 1;
    Electrode_num_1st = 1;
    Electrode_num_last = 900;
    mGrid.xsize = mGrid.ysize = 30;
    mGrid.Loops = true;
    mGrid.MeasurementType = type;
    mGrid.SpreadType = 4;
    mGrid.Level_1st = 1;
    mGrid.Level_last = L2;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    mGrid.xy(1, 1) = 1;
    Electrodes_Calc_Layout(false);
    aDevice_I_uA[1] = 100.0f;
    mData_ary_reset();
    mData_ary_TooMany_shown = true;  // the overflow box is answered once outside the timing
}

void Build(benchmark::State& state, int32_t type, int32_t L2) {
    Setup(type, L2);
    for (auto _ : state) {
        mData_ary_max = 0;
        mGrid_Electrodes_Configurations();
        benchmark::DoNotOptimize(mData_ary_max);
    }
    state.counters["points"] = mData_ary_max;
}

}  // namespace

static void BM_mGrid_PolePole_All_45000(benchmark::State& state) { Build(state, 3, 29); }
BENCHMARK(BM_mGrid_PolePole_All_45000)->Unit(benchmark::kMillisecond);

static void BM_mGrid_Wenner_All(benchmark::State& state) { Build(state, 0, 9); }
BENCHMARK(BM_mGrid_Wenner_All)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
