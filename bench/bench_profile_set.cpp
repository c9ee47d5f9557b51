// Set of the profile window for the densest list it allows: the full-range gradient on electrodes 1..60
// with step 1, all three sides and no useful K limit (45000 points). Its questions are answered by a
// responder, so the run needs no one. Beside it the list build alone (mData_ary_create and the filters
// after it) and the INI keys Set writes at its end, so what Set adds besides them shows: taking the
// controls, the positions, the tables and the window's refill.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "model/adevice_tables.h"
#include "model/electrode_positions.h"
#include "model/generators_common.h"
#include "model/mdata.h"
#include "model/mdata_create.h"
#include "model/mdata_reshape.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_levels.h"
#include "survey/setup_electrodes_profile_set.h"

namespace {

// The answers a field user gives for the densest full-range gradient.
class Densest_FRG_Answers : public MessageResponder {
public:
    BoxAnswer Answer(const BoxRequest& r) override {
        if (r.kind == BoxKind::InputBox)
            return {true, r.text.find("Maximum geometrical factor") != std::string::npos ? "1000000000" : "1"};
        return {true, {}};  // every side of the array, and any note
    }
};

QTemporaryDir* g_dir = nullptr;

void Setup_Window() {
    ConstVar_Reset();
    ProgrammPfadIniName = g_dir->filePath("Velmora.INI").toStdString();
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Positions();
    aDevice_I_uA[1] = 100.0f;
    mData_ary_reset();
    mData_ary_TooMany_shown = true;  // the overflow box is answered once outside the timing
    Profile_Settings_to_Form(false, false);
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    f.ComboBox_Electrode_MeasurementType = Profile_Type_Index(10);
    Profile_Type_Controls(true);
    f.SpinEdit_Electrode_Level_1st = 1;
    f.SpinEdit_Electrode_Level_last = 16;
    f.SpinEdit_Electrode_DipoleFactor_1st = 1;
    f.SpinEdit_Electrode_DipoleFactor_last = 12;
}

void BM_Profile_Set_FRG_45000(benchmark::State& state) {
    Densest_FRG_Answers answers;
    Message_Service_Install(&answers);
    Setup_Window();
    for (auto _ : state) {
        if (!Profile_Set()) state.SkipWithError("Set stopped");
        benchmark::DoNotOptimize(mData_ary_max);
    }
    state.counters["points"] = mData_ary_max;
    Message_Service_Install(nullptr);
}
BENCHMARK(BM_Profile_Set_FRG_45000)->Unit(benchmark::kMillisecond);

// What Set's list takes without the window: the same settings, mData_ary_create and the filters.
void BM_List_Build_FRG_45000(benchmark::State& state) {
    Densest_FRG_Answers answers;
    Message_Service_Install(&answers);
    Setup_Window();
    if (!Profile_Set()) state.SkipWithError("Set stopped");  // the settings as Set leaves them
    for (auto _ : state) {
        mData_ary_max = 0;
        Form_Test_Memo3.clear();
        mData_ary_create();
        mData_ary_filters_after_building();
        benchmark::DoNotOptimize(mData_ary_max);
    }
    state.counters["points"] = mData_ary_max;
    Message_Service_Install(nullptr);
}
BENCHMARK(BM_List_Build_FRG_45000)->Unit(benchmark::kMillisecond);

// The profile's INI keys as Set writes them at its end: the store opens, rewrites and replaces the file
// for every key, so this part of Set is the file system's.
void BM_Profile_INI_Write(benchmark::State& state) {
    Setup_Window();
    for (auto _ : state) {
        Ini_read = 0;
        Setup_Electrodes_Profile_Readwrite_INI();
    }
}
BENCHMARK(BM_Profile_INI_Write)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);  // the input boxes are windows
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
