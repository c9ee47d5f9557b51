// The list building of the profile window's Set: mData_ary_create, the filters after it and the second
// coincident-point check that Set runs, for the densest list the window allows (the full-range gradient
// on 60 electrodes with step 1, all three sides and no K limit: 45000 points), and the same list with
// the IP order, sorted by M, and cut by roll-back.
#include <benchmark/benchmark.h>

#include "core/constvar.h"
#include "model/adevice_tables.h"
#include "model/electrode_positions.h"
#include "model/generators_common.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mdata_create.h"
#include "model/mdata_reshape.h"

namespace {

void Setup_FRG(int32_t sort_by, bool rollback) {
    ConstVar_Reset();
    Electrode_MeasurementType = 10;
    Electrode_num_1st = 1;
    Electrode_num_last = 60;
    Electrode_Level_1st = 1;
    Electrode_Level_last = 16;
    Electrode_DipoleFactor_1st = 1;
    Electrode_DipoleFactor_last = 12;
    Electrode_FRG_sStep = 1;
    Electrode_FRG_KMax = 1e9f;
    Electrode_mDataSortBy = sort_by;
    electrode_rollback = rollback;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Positions();
    aDevice_I_uA[1] = 100.0f;
    mData_ary_reset();
    mData_ary_TooMany_shown = true;  // the overflow box is answered once outside the timing
}

void Set(benchmark::State& state, int32_t sort_by, bool rollback) {
    Setup_FRG(sort_by, rollback);
    for (auto _ : state) {
        mData_ary_max = 0;
        Form_Test_Memo3.clear();
        mData_ary_create();
        mData_ary_filters_after_building();
        mData_ary_check();
        benchmark::DoNotOptimize(mData_ary_max);
    }
    state.counters["points"] = mData_ary_max;
}

}  // namespace

static void BM_Set_FRG_45000(benchmark::State& state) { Set(state, 0, false); }
BENCHMARK(BM_Set_FRG_45000)->Unit(benchmark::kMillisecond);

static void BM_Set_FRG_45000_IP(benchmark::State& state) { Set(state, 7, false); }
BENCHMARK(BM_Set_FRG_45000_IP)->Unit(benchmark::kMillisecond);

static void BM_Set_FRG_45000_sorted_by_M(benchmark::State& state) { Set(state, 3, false); }
BENCHMARK(BM_Set_FRG_45000_sorted_by_M)->Unit(benchmark::kMillisecond);

static void BM_Set_FRG_45000_rollback(benchmark::State& state) { Set(state, 0, true); }
BENCHMARK(BM_Set_FRG_45000_rollback)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
