// Pseudo sections of a Wenner profile: the full redraw of 45000 points into the six section images, and
// one measured point drawn with its highlight in a list of 1000 and of 45000 points (the run's cost per
// point, which must not grow with the list). The image controls are shown offscreen, so their repaints are
// counted. Both lists are drawn with boxes of one size (6 x 10 pixels), so the comparison is of the list
// length alone: a box's cost otherwise follows its area.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/constvar.h"
#include "core/ini.h"
#include "model/mdata.h"
#include "survey/psection_draw.h"
#include "survey/psection_view.h"

namespace {

// Levels of `per_level` points of a 1 m Wenner line until n points: a two-layer earth with a buried body.
void Wenner_Profile(int32_t n, int32_t per_level) {
    mData_ary_reset();
    Profiling_or_Mapping = 0;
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
            d.measured_OK = true;
        }
    }
    mData_ary_max = i;
}

// The six section controls, shown offscreen; 1000 x 420 is a laptop's section size.
struct Views {
    std::vector<std::unique_ptr<T_pSection_Image_View>> views;
    Views(int width, int height) {
        for (pSection_Image_Id id : {pSection_Image_Id::Rho, pSection_Image_Id::Phi, pSection_Image_Id::DRho,
                                     pSection_Image_Id::DPhi, pSection_Image_Id::U, pSection_Image_Id::RhoR}) {
            views.push_back(std::make_unique<T_pSection_Image_View>(id));
            views.back()->resize(width, height);
            views.back()->show();
        }
        QApplication::processEvents();
    }
};

void BM_pSection_Draw_All_45000(benchmark::State& state) {
    Views views(1000, 420);
    Wenner_Profile(mData_ary_maxTotal, 1000);
    for (auto _ : state) {
        pSection_Draw_All(true);
        QApplication::processEvents();  // the controls show the new images
    }
    state.SetItemsProcessed(state.iterations() * mData_ary_max);
}
BENCHMARK(BM_pSection_Draw_All_45000)->Unit(benchmark::kMillisecond);

// One measured point of a run: drawn in every image with its highlight, its repaints included. 45000
// points are 45 levels of 1000 in 1000 x 420 pixels, 1000 points 10 levels of 100 in 600 x 100.
void BM_pSection_Add_Point(benchmark::State& state) {
    const bool full = state.range(0) == mData_ary_maxTotal;
    Views views(full ? 1000 : 600, full ? 420 : 100);
    Wenner_Profile(int32_t(state.range(0)), full ? 1000 : 100);
    pSection_Draw_All(true);
    QApplication::processEvents();
    int32_t i = 0;
    for (auto _ : state) {
        i = i % mData_ary_max + 1;
        pSection_Draw_mData_i(i, true, true);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_pSection_Add_Point)->Arg(1000)->Arg(45000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The full redraw writes the colour limits into the INI file: a folder of this run's own.
    QTemporaryDir appdata;
    if (!appdata.isValid()) return 1;
    setenv("VELMORA_APPDATA", appdata.path().toLocal8Bit().constData(), 1);
    Ini_Init();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
