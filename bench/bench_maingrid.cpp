// The main window's grid and pseudo-section tabs with the program's windows made and shown offscreen:
// the rho tab's Update over 45000 points (scan and full redraw, repaint included); one measured point
// added to the grids and the sections as the run adds it, at 1000 and at 45000 points (the cost must not
// grow with the list); File/Open of a 45000-point file with every view refreshed. Goals: 50 ms for the
// Update, 300 ms for the open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/form_main.h"
#include "app/form_main_tabs.h"
#include "app/loaddata_tx0.h"
#include "app/velmora_windows.h"
#include "app/wiring.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "measure/measure_hooks.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/savedata.h"

namespace {

// Every box answered with OK, so that nothing waits for a user.
class Answer_OK : public MessageResponder {
public:
    BoxAnswer Answer(const BoxRequest& r) override {
        if (std::getenv("BENCH_BOXES")) std::fprintf(stderr, "box: %s\n", r.text.c_str());
        return BoxAnswer{true, r.default_text};
    }
};

// Levels of `per_level` points of a 1 m Wenner line until n points, all measured.
void Wenner_Profile(int32_t n, int32_t per_level) {
    mData_ary_reset();
    Profiling_or_Mapping = 0;
    Electrode_num_1st = 1;
    Electrode_num_last = 999;
    int32_t i = 0;
    for (int32_t level = 1; i < n; ++level) {
        for (int32_t a = 1; a <= per_level && i < n; ++a) {
            mData_type& d = mData_ary[++i];
            d.A = a, d.M = a + level, d.N = a + 2 * level, d.B = a + 3 * level;
            d.p_m = float(a - 1) + 1.5f * float(level);
            d.pZ_m = 0.519f * float(level);
            d.Auslage_m = 3.0f * float(level);
            const double body = std::exp(-std::pow((d.p_m - 500.0) / 80.0, 2) - std::pow((d.pZ_m - 8.0) / 4.0, 2));
            d.rho_ohmm = float(50.0 + 150.0 / (1.0 + std::exp(d.pZ_m - 10.0)) + 400.0 * body);
            d.phi_mrad = float(2.0 + 10.0 * body);
            d.U_mV = float(5000.0 / (1.0 + level));
            d.I_mA = 10;
            d.measured_OK = true;
        }
    }
    mData_ary_max = i;
}

// The program's windows, the main one shown at a laptop's size.
void Program_Windows() {
    if (_Form_Main) return;
    Velmora_Create_Windows();
    _Form_Main->resize(1280, 800);
    _Form_Main->show();
    QApplication::processEvents();
}

void Show_List() {
    mDataShow_Refresh_Grids(true, 0);
    _Form_main_Show_Tabs();
    Form_main_FormResize();
    QApplication::processEvents();
}

void BM_Tab_Update_Rho_45000(benchmark::State& state) {
    Program_Windows();
    Wenner_Profile(mData_ary_maxTotal, 1000);
    Show_List();
    for (auto _ : state) {
        Form_main_Tab_Update(pSection_Quantity::rho);
        QApplication::processEvents();  // the section shows the new image
    }
}
BENCHMARK(BM_Tab_Update_Rho_45000)->Unit(benchmark::kMillisecond);

// One point of a run: its grid rows (the table grows by it) and its boxes drawn with their highlight, as
// the run's hooks do it, the repaints included. The list of 45000 points is 45 levels of 1000, the list
// of 1000 points 10 levels of 100, both shown in the same window.
void BM_Add_Point(benchmark::State& state) {
    Program_Windows();
    const int32_t n = int32_t(state.range(0));
    Wenner_Profile(n, n == mData_ary_maxTotal ? 1000 : 100);
    Show_List();
    mDataShow_Grid_State* grids[] = {&mDataShow_Main_Grid, &mDataShow_Overview_Grid};
    for (auto _ : state) {
        // The last point's rows are not there yet.
        for (mDataShow_Grid_State* g : grids) g->RowCount = n + 1, g->Rows_Written = n - 1;
        Measure_Hooks.mDataShow_Refresh_Grids(false, n);
        Measure_Hooks.pSection_Draw_mData_i(n);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Add_Point)->Arg(1000)->Arg(45000)->Unit(benchmark::kMicrosecond);

void BM_File_Open_45000_With_Views(benchmark::State& state) {
    Program_Windows();
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.tx0").toStdString();
    ProgrammPfadDaten = dir.path().toStdString() + "/";
    Wenner_Profile(mData_ary_maxTotal, 800);  // electrode numbers up to 971: inside the file's range
    for (int64_t e = 1; e <= 999; ++e) {
        Electrode_Position_Type& p = Electrode_Positions[e];
        p.x_m = double(e - 1), p.y_m = p.z_m = 0, p.used = true;
    }
    if (!SaveData_tx0(path, false, false)) state.SkipWithError("not saved");
    for (auto _ : state) {
        if (!_Form_main_Read_File(path, true) || mData_ary_max != mData_ary_maxTotal) state.SkipWithError("not read");
        QApplication::processEvents();  // the windows show what was read
    }
}
BENCHMARK(BM_File_Open_45000_With_Views)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The program writes its settings: a folder of this run's own.
    QTemporaryDir appdata;
    if (!appdata.isValid()) return 1;
    setenv("VELMORA_APPDATA", appdata.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    Answer_OK answers;
    Message_Service_Install(&answers);
    Velmora_Wiring();
    Ini_Init();
    IniFile(Ini_Path()).Write("Program mode", "Simulation rho", "1");
    IniFile(Ini_Path()).Write("Cable setup", "number of cables", "1");
    IniFile(Ini_Path()).Write("Serial port devices", "COM1", "/nonexistent/bench-port");
    IniFile(Ini_Path()).Write("Program options", "Main form maximized", "0");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Velmora_Destroy_Windows();
    return 0;
}
