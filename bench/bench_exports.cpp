// Writing 45000 measured points in each export format: every entry of the export table with all its
// files for the survey it serves, and the variants of the writers that the table's options switch on
// (phase, general array, boreholes, remote electrodes, y and z columns), each for a list of 45000 points.
// The time-lapse file holds at most its buffer's 1000 points in 30 sections.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <functional>
#include <string>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/message_service.h"
#include "core/tools_datetime.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"
#include "model/moni_timelapse.h"
#include "survey/export_formats.h"
#include "survey/savedata_dcxdinvres.h"
#include "survey/savedata_earthimager.h"
#include "survey/savedata_resxdinv.h"
#include "survey/savedata_sensinv2d.h"
#include "survey/savedata_zond.h"

namespace {

// Every benchmark hands Run a function that builds a survey and one that writes a file; Run builds
// once, then times the writing alone. The builders fill the program's global electrode, point,
// grid and time-lapse data, which the writers read from there, so a survey has to be rebuilt
// before each benchmark. The other builders start from Survey and then overwrite what differs, an
// order they depend on. The variants register themselves through BENCHMARK before main, while the
// entries of the export table are registered by main, because a trial survey first has to show
// which entries apply.
constexpr int32_t kElectrodes = 100;

// Electrodes 1..100 at 1 m, 45000 dipole-dipole points over them, all measured with phase.
void Survey(int32_t type) {
    Profiling_or_Mapping = 0;
    Electrode_MeasurementType = type;
    Electrode_num_start = Electrode_num_1st = 1;
    Electrode_num_last = kElectrodes;
    Electrode_m = 1.0f;
    Electrode_start_m = 0;
    Electrodes_Borehole_present = false;
    Electrodes_Reset_Positions();
    Electrode_Positions[1].x_m = Electrode_Positions[1].y_m = Electrode_Positions[1].z_m = 0;
    Electrodes_Calc_Positions();
    // Heights go in after Electrodes_Calc_Positions, so that its work on the positions cannot
    // overwrite them. They repeat every seven electrodes: electrode 6 lies at 0.06 m, electrode 7
    // at 0 and electrode 8 at 0.01 m again.
    for (int32_t n = 1; n <= kElectrodes; ++n) Electrode_Positions[n].z_m = 0.01 * (n % 7);
    mData_ary_reset();
    for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) {
        mData_type& d = mData_ary[i];
        // The three cycles have periods 5, 40 and 3200, so the geometries repeat after 3200
        // points. For i = 1: a = 2, n = 1, start = 1, which gives B = 1, A = 3, M = 5, N = 7.
        const int32_t a = 1 + (i % 5), n = 1 + (i / 5) % 8, start = 1 + (i / 40) % 80;
        d.B = start, d.A = start + a, d.M = d.A + n * a, d.N = d.M + a;
        // Wide dipoles can run past the last electrode: i = 3199 has a = 5, n = 8, start = 80,
        // hence M = 125 and N = 130, and becomes M = 99, N = 100. A is at most 85, so the four
        // electrodes stay different.
        if (d.N > kElectrodes) d.N = kElectrodes, d.M = kElectrodes - 1;
        d.p_m = float(d.A + d.M) * 0.5f;
        d.Auslage_m = float(d.N - d.B);
        d.U_mV = 50.0f + float(i % 100), d.I_mA = 100.0f, d.R_Ohm = d.U_mV / d.I_mA;
        // Steps of 0.125 are exact in a float; rho runs from 100 to 224.875.
        d.rho_ohmm = 100.0f + float(i % 1000) * 0.125f, d.phi_mrad = 5.25f, d.dU_proz = 1.5f, d.dU90_proz = 2.5f;
        d.f_Hz = 12.5f;
    }
    mData_ary_max = mData_ary_maxTotal;
    mData.f_Hz = 12.5f;
}

// The same points on a 10 x 10 grid.
void Mapping_Survey(int32_t type) {
    // Survey has to come first: it sets profiling mode and places the electrodes on a line, both
    // replaced below. Its heights are kept.
    Survey(type);
    Profiling_or_Mapping = 1;
    mGrid.MeasurementType = type;
    mGrid.xsize = 10, mGrid.ysize = 10;
    mGrid.xspacing_m = mGrid.yspacing_m = 1.0f;
    // Row by row, x fastest. k = 37 is electrode 38 at x = 7, y = 3, stored in grid cell (8, 4),
    // as cells and electrodes count from 1. The grid's two sizes must multiply to kElectrodes.
    for (int32_t k = 0; k < kElectrodes; ++k) {
        Electrode_Positions[1 + k].x_m = k % 10, Electrode_Positions[1 + k].y_m = k / 10;
        mGrid.xy(1 + k % 10, 1 + k / 10) = 1 + k;
    }
}

// Electrodes 61..80 and 81..100 down two boreholes at 30 m and 60 m.
void Borehole_Survey() {
    Survey(6);
    for (int32_t n = 61; n <= kElectrodes; ++n) {
        Electrode_Position_Type& p = Electrode_Positions[n];
        p.borehole = n <= 80 ? 1 : 2;
        p.x_m = p.p_m = n <= 80 ? 30 : 60;
        // Depth restarts in each hole: electrodes 61 and 81 are at -1 m, 80 and 100 at -20 m.
        p.z_m = -double((n - 61) % 20 + 1);
    }
    // Set after Survey, which clears this flag.
    Electrodes_Borehole_present = true;
}

// Pole-dipole points with B on a remote electrode.
void Remote_Survey() {
    Survey(4);
    // Survey has given each point an electrode number for B; the missing-value mark replaces it.
    for (int32_t i = 1; i <= mData_ary_max; ++i) mData_ary[i].B = MissingValue_int;
    Electrode_Remote_B.x_m = -500, Electrode_Remote_B.y_m = 20, Electrode_Remote_B.z_m = 0;
    Electrode_Remote_B.used = true;
}

// The time-lapse buffer full: 1000 points, 30 sections.
void TimeLapse_Survey(const QTemporaryDir& dir) {
    Survey(1);
    // The time-lapse writer is given no file name, so the data folder itself is pointed at the
    // temporary directory. QTemporaryDir returns its path without a closing slash.
    ProgrammPfadDaten = dir.path().toStdString() + "/";
    Moni_TimeLapse_Type& t = Moni_TimeLapse;
    t.timelapse_count = Moni_TimeLapse_Sections_max;
    t.timelapse_min = 1;
    for (int32_t i = 1; i <= Moni_TimeLapse_Points_max; ++i)
        for (int32_t s = 1; s <= Moni_TimeLapse_Sections_max; ++s)
            t.timelapse_values[i][s] = 100.0f + float(i % 97 + s);
    t.timelapse_hours.Fill(1.5f);
    t.timelapse_first = DateTime_Encode(2025, 6, 16, 10, 0, 0);
    t.timelapse_last = DateTime_Encode(2025, 6, 17, 10, 0, 0);
}

// The options as the File menu passes them, the costliest on.
void Options(bool phase, bool general) {
    // The table's writers take just a file name, so these choices can reach them only as globals.
    // The variants below pass their flags as arguments instead.
    Options_ResXDInv_save_phase = phase;
    Options_ResXDInv_general_array = general;
    Options_Res2DInv_save_remote = true;
    Options_GeoFactor_save_exact = true;
    Options_ResXDInv_save_topography = true;
    DevSettings.CheckBox_ZOND_y = DevSettings.CheckBox_ZOND_z = DevSettings.CheckBox_ZOND_phi = true;
    DevSettings.CheckBox_ZOND_Topo = true;
}

// A writer that asks or tells something is not measuring what it should: the box is counted, answered No.
struct Counting_Boxes : MessageResponder {
    int count = 0;
    std::string last;
    BoxAnswer Answer(const BoxRequest& request) override {
        ++count;
        last = request.text;
        return BoxAnswer{false, ""};
    }
};

// The responder is installed before the survey is built, so boxes raised by the survey count too,
// and removed at the end because it lives on this stack. The library may call a benchmark several
// times to settle the iteration count, and each call builds the survey anew. All iterations write
// to the same file name.
void Run(benchmark::State& state, const std::function<void()>& survey,
         const std::function<bool(const std::string&)>& write) {
    QTemporaryDir dir;
    Counting_Boxes boxes;
    Message_Service_Install(&boxes);
    survey();
    const std::string name = dir.filePath("export.dat").toStdString();
    for (auto _ : state)
        if (!write(name)) state.SkipWithError("not written");
    if (boxes.count > 0) state.SkipWithError(("a message box: " + boxes.last).c_str());
    Message_Service_Install(nullptr);
}

// An entry of the export table, all its files, for the first survey of the kind it serves.
void Register_Table_Entries() {
    // Order matters: the first survey that an entry accepts is the one it is timed with.
    const std::function<void()> surveys[] = {[] { Survey(1); }, [] { Survey(5); }, [] { Mapping_Survey(0); }};
    for (const Export_Format& format : Export_Formats()) {
        std::function<void()> survey;
        for (const auto& s : surveys) {
            // applies() takes no argument, so the survey must already stand in the globals when it
            // is asked.
            s();
            if (format.applies()) {
                survey = s;
                break;
            }
        }
        // An entry that accepts none of the three surveys gets no benchmark.
        if (!survey) continue;
        // The pointer is used when the benchmarks run, after this function has returned, so the
        // table must outlive the registration.
        const Export_Format* f = &format;
        const auto write_all = [f](const std::string& name) {
            for (const Export_File_Kind& kind : f->files)
                if (!kind.write(name)) return false;
            return true;
        };
        const std::string name = std::string("BM_Export/") + format.name;
        // survey and write_all are captured by value, since the loop's variables are gone by the
        // time this runs.
        benchmark::RegisterBenchmark(name.c_str(), [survey, write_all](benchmark::State& state) {
            Run(state, [&] { survey(), Options(false, false); }, write_all);
        })->Unit(benchmark::kMillisecond);
    }
}

void BM_Res2DInv_Standard_Phase(benchmark::State& state) {
    Run(state, [] { Survey(1); }, [](const std::string& f) {
        // A fresh variable for each call, so that nothing a write might leave in it reaches the
        // next one.
        bool general = false;
        return Save_Res2DInv(f, true, general, false, false, true, false);
    });
}
BENCHMARK(BM_Res2DInv_Standard_Phase)->Unit(benchmark::kMillisecond);

void BM_Res2DInv_General_Phase(benchmark::State& state) {
    Run(state, [] { Survey(1); }, [](const std::string& f) {
        bool general = true;
        return Save_Res2DInv(f, true, general, false, false, true, false);
    });
}
BENCHMARK(BM_Res2DInv_General_Phase)->Unit(benchmark::kMillisecond);

void BM_Res2DInv_Boreholes(benchmark::State& state) {
    Run(state, Borehole_Survey, [](const std::string& f) {
        bool general = true;
        // Of the Res2DInv variants, this is the only one with the last flag on; the fourth and
        // fifth are on only in the two remote ones.
        return Save_Res2DInv(f, true, general, false, false, true, true);
    });
}
BENCHMARK(BM_Res2DInv_Boreholes)->Unit(benchmark::kMillisecond);

void BM_Res2DInv_Remote_Standard(benchmark::State& state) {
    Run(state, Remote_Survey, [](const std::string& f) {
        bool general = false;
        return Save_Res2DInv(f, true, general, true, true, true, false);
    });
}
BENCHMARK(BM_Res2DInv_Remote_Standard)->Unit(benchmark::kMillisecond);

void BM_Res2DInv_Remote_General(benchmark::State& state) {
    Run(state, Remote_Survey, [](const std::string& f) {
        bool general = true;
        return Save_Res2DInv(f, true, general, true, true, true, false);
    });
}
BENCHMARK(BM_Res2DInv_Remote_General)->Unit(benchmark::kMillisecond);

void BM_Res2DInv_TimeLapse_Full_Buffer(benchmark::State& state) {
    // Separate from Run's own directory and declared before Run, because the survey stores this
    // path in a global that the writer needs until Run returns.
    QTemporaryDir dir;
    Run(state, [&] { TimeLapse_Survey(dir); }, [](const std::string&) {
        return Save_Res2DInv_TimeLapse(1, Moni_TimeLapse_Points_max);
    });
}
BENCHMARK(BM_Res2DInv_TimeLapse_Full_Buffer)->Unit(benchmark::kMillisecond);

void BM_Res3DInv_Standard_Phase(benchmark::State& state) {
    Run(state, [] { Mapping_Survey(1); }, [](const std::string& f) {
        bool general = false;
        return Save_Res3DInv(f, true, general, true);
    });
}
BENCHMARK(BM_Res3DInv_Standard_Phase)->Unit(benchmark::kMillisecond);

void BM_Res3DInv_General_Phase(benchmark::State& state) {
    Run(state, [] { Mapping_Survey(0); }, [](const std::string& f) {
        bool general = true;
        return Save_Res3DInv(f, true, general, true);
    });
}
BENCHMARK(BM_Res3DInv_General_Phase)->Unit(benchmark::kMillisecond);

void BM_ZOND_Profile_Short_Form(benchmark::State& state) {
    Run(state, [] { Survey(1); }, [](const std::string& f) { return Save_ZOND(f, false, false, false, false); });
}
BENCHMARK(BM_ZOND_Profile_Short_Form)->Unit(benchmark::kMillisecond);

void BM_ZOND_Profile_Remote(benchmark::State& state) {
    // The same writer as in the short form, with all four flags on instead of off.
    Run(state, Remote_Survey, [](const std::string& f) { return Save_ZOND(f, true, true, true, true); });
}
BENCHMARK(BM_ZOND_Profile_Remote)->Unit(benchmark::kMillisecond);

void BM_EarthImager_URF_Remote(benchmark::State& state) {
    Run(state, Remote_Survey, [](const std::string& f) { return Save_AgiEarthImager_URF(f); });
}
BENCHMARK(BM_EarthImager_URF_Remote)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede RunSpecifiedBenchmarks, which runs only what is registered by then.
    Register_Table_Entries();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
