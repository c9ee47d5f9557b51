// Writing 45000 measured points in each export format.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/constvar.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "survey/savedata_dcxdinvres.h"
#include "survey/savedata_earthimager.h"
#include "survey/savedata_resxdinv.h"
#include "survey/savedata_sensinv2d.h"
#include "survey/savedata_zond.h"

namespace {

// Electrodes 1..100 at 1 m, 45000 dipole-dipole points over them, all measured with phase.
void Survey(int32_t type) {
    Profiling_or_Mapping = 0;
    Electrode_MeasurementType = type;
    Electrode_num_start = Electrode_num_1st = 1;
    Electrode_num_last = 100;
    Electrode_m = 1.0f;
    Electrode_start_m = 0;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Positions();
    for (int32_t n = 1; n <= 100; ++n) Electrode_Positions[n].z_m = 0.01 * (n % 7);
    mData_ary_reset();
    for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) {
        mData_type& d = mData_ary[i];
        const int32_t a = 1 + (i % 5), n = 1 + (i / 5) % 8, start = 1 + (i / 40) % 80;
        d.B = start, d.A = start + a, d.M = d.A + n * a, d.N = d.M + a;
        if (d.N > 100) d.N = 100, d.M = 99;
        d.p_m = float(d.A + d.M) * 0.5f;
        d.Auslage_m = float(d.N - d.B);
        d.U_mV = 50.0f + float(i % 100), d.I_mA = 100.0f, d.R_Ohm = d.U_mV / d.I_mA;
        d.rho_ohmm = 100.0f + float(i % 1000) * 0.125f, d.phi_mrad = 5.25f, d.dU_proz = 1.5f, d.dU90_proz = 2.5f;
        d.f_Hz = 12.5f;
    }
    mData_ary_max = mData_ary_maxTotal;
    mData.f_Hz = 12.5f;
}

void Mapping_Survey() {
    Survey(0);
    Profiling_or_Mapping = 1;
    mGrid.MeasurementType = 0;
    mGrid.xsize = 10, mGrid.ysize = 10;
    for (int32_t k = 0; k < 100; ++k) {
        Electrode_Positions[1 + k].x_m = k % 10, Electrode_Positions[1 + k].y_m = k / 10;
        mGrid.xy(1 + k % 10, 1 + k / 10) = 1 + k;
    }
}

template <typename Write>
void Run(benchmark::State& state, Write write) {
    QTemporaryDir dir;
    const std::string name = dir.filePath("export.dat").toStdString();
    for (auto _ : state)
        if (!write(name)) state.SkipWithError("not written");
}

void BM_Res2DInv_Standard(benchmark::State& state) {
    Survey(1);
    Run(state, [](const std::string& f) {
        bool general = false;
        return Save_Res2DInv(f, true, general, false, false, true, false);
    });
}
BENCHMARK(BM_Res2DInv_Standard)->Unit(benchmark::kMillisecond);

void BM_Res2DInv_General(benchmark::State& state) {
    Survey(1);
    Run(state, [](const std::string& f) {
        bool general = true;
        return Save_Res2DInv(f, true, general, false, false, true, false);
    });
}
BENCHMARK(BM_Res2DInv_General)->Unit(benchmark::kMillisecond);

void BM_Res1D(benchmark::State& state) {
    Survey(5);
    Run(state, [](const std::string& f) { return Save_Res1D(f, false); });
}
BENCHMARK(BM_Res1D)->Unit(benchmark::kMillisecond);

void BM_Res3DInv(benchmark::State& state) {
    Mapping_Survey();
    Run(state, [](const std::string& f) {
        bool general = false;
        return Save_Res3DInv(f, true, general, true);
    });
}
BENCHMARK(BM_Res3DInv)->Unit(benchmark::kMillisecond);

void BM_SensInv2D_FiveFiles(benchmark::State& state) {
    Survey(1);
    Run(state, [](const std::string& f) {
        return Save_SensInv2D_Geometry(f) && Save_SensInv2D_Config(f) && Save_SensInv2D_UI(f) &&
               Save_SensInv2D_Rho(f) && Save_SensInv2D_R(f);
    });
}
BENCHMARK(BM_SensInv2D_FiveFiles)->Unit(benchmark::kMillisecond);

void BM_ResistivityImager2D(benchmark::State& state) {
    Survey(1);
    Run(state, [](const std::string& f) { return Save_ResistivityImager2D(f); });
}
BENCHMARK(BM_ResistivityImager2D)->Unit(benchmark::kMillisecond);

void BM_DC2dInvRes(benchmark::State& state) {
    Survey(1);
    Run(state, [](const std::string& f) { return Save_DCxDInvRes(f, "DC2dInvRes"); });
}
BENCHMARK(BM_DC2dInvRes)->Unit(benchmark::kMillisecond);

void BM_DC2dTree(benchmark::State& state) {
    Mapping_Survey();
    Run(state, [](const std::string& f) { return Save_DCxDInvRes(f, "DC2dTree"); });
}
BENCHMARK(BM_DC2dTree)->Unit(benchmark::kMillisecond);

void BM_EarthImager_URF(benchmark::State& state) {
    Survey(1);
    Run(state, [](const std::string& f) { return Save_AgiEarthImager_URF(f); });
}
BENCHMARK(BM_EarthImager_URF)->Unit(benchmark::kMillisecond);

void BM_ZOND(benchmark::State& state) {
    Survey(1);
    Run(state, [](const std::string& f) { return Save_ZOND(f, true, true, true, true); });
}
BENCHMARK(BM_ZOND)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
