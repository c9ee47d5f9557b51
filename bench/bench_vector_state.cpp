// Scalar floating-point work (the geometry of one list point, done many times) right after the window
// system has painted: as it is, and after platform::Vector_Upper_State_Clear. On processors with wide
// vector registers the first can be several times slower, which is what the clear in the list build and
// the data check removes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdlib>

#include "platform/vector_state.h"

namespace {

double Distances(int n) {
    double s = 0;
    for (int i = 1; i <= n; ++i) {
        const double dx = i * 0.5, dy = i * 0.25 - 3.0, dz = 1.5;
        s += std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return s;
}

void Paint() {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::red);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_Scalar_After_Paint(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Distances(200000));
    }
}
BENCHMARK(BM_Scalar_After_Paint)->Unit(benchmark::kMillisecond);

void BM_Scalar_After_Paint_Cleared(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Paint();
        state.ResumeTiming();
        platform::Vector_Upper_State_Clear();
        benchmark::DoNotOptimize(Distances(200000));
    }
}
BENCHMARK(BM_Scalar_After_Paint_Cleared)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
