// File/Open of a data file of 45000 measured points: every section read, the list checked, and the views
// that exist without windows (tables, pseudo sections, positions, cable state) refreshed. The goal for the whole command,
// the windows' drawing included, is 300 ms; for the read alone (every section, the list checked, no view),
// 150 ms.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "app/loaddata_tx0.h"
#include "app/wiring.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_datetime.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "survey/savedata.h"

namespace {

constexpr int32_t kPoints = 45000;

// A measured Wenner-like profile of 60 electrodes: every column holds a value.
void Fill_Survey() {
    Electrode_num_1st = 1;
    Electrode_num_last = 60;
    for (int64_t n = 1; n <= 60; ++n) {
        Electrode_Position_Type& p = Electrode_Positions[n];
        p.x_m = 5.0 * double(n - 1), p.y_m = 0, p.z_m = -0.25 * double(n % 4), p.used = true;
    }
    mData_ary_reset();
    const TDateTime t0 = DateTime_Encode(2025, 6, 16, 8, 0, 0);
    for (int32_t i = 1; i <= kPoints; ++i) {
        mData_type& d = mData_ary[i];
        const int32_t n = 1 + i % 19, a = 1 + (i / 19) % (60 - 3 * n);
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
        d.p_m = float(a) * 5.0f + float(n) * 7.5f, d.Auslage_m = float(3 * n) * 5.0f, d.pZ_m = float(n) * 2.6f;
        d.mData_Position.x_m = d.p_m, d.mData_Position.y_m = 0, d.mData_Position.z_m = -d.pZ_m;
        d.DateTime = t0 + double(i) * 3.0 / 86400.0;
        d.U_Sender_V = 48.25f;
        d.measured_OK = true;
    }
    mData_ary_max = kPoints;
}

// The survey saved in a settings folder of its own; with show, every view is told.
void Read_Back(benchmark::State& state, bool show) {
    Velmora_Wiring();
    QTemporaryDir dir;
    // The settings folder of this run: the pseudo sections keep their colour limits in the INI file.
    setenv("VELMORA_APPDATA", dir.path().toLocal8Bit().constData(), 1);
    Ini_Init();
    const std::string path = dir.filePath("big.tx0").toStdString();
    ProgrammPfadDaten = dir.path().toStdString() + "/";
    Fill_Survey();
    if (!SaveData_tx0(path, false, false)) state.SkipWithError("not saved");
    for (auto _ : state) {
        if (!_Form_main_Read_File(path, show) || mData_ary_max != kPoints) state.SkipWithError("not read");
    }
}

void BM_File_Open_45000(benchmark::State& state) { Read_Back(state, true); }
BENCHMARK(BM_File_Open_45000)->Unit(benchmark::kMillisecond);

void BM_Read_Back_45000(benchmark::State& state) { Read_Back(state, false); }
BENCHMARK(BM_Read_Back_45000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
