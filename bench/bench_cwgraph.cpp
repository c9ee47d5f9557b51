// Graph control with a full measurement list: appending 45000 points to one plot, and one redraw of
// that plot on an offscreen canvas, for points in x order (thinned per pixel) and in any order.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <random>

#include "widgets/cwgraph.h"

namespace {

constexpr int kPoints = 45000;

enum class Data { Series, Cloud, Track };

void Fill(TCWGraph& g, Data kind) {
    std::mt19937 rng(7);
    std::normal_distribution<double> noise;
    TCWGraphPlot& p = g.Plots(1);
    p.Clear();
    double x = 0, y = 0;
    for (int i = 0; i < kPoints; ++i) {
        switch (kind) {
            case Data::Series:  // a value per data point, with noise
                p.AppendXY(i, 100 + 20 * std::sin(i * 0.002) + noise(rng));
                break;
            case Data::Cloud:  // dU against U of every point
                p.AppendXY(50 + 15 * noise(rng), 3 + noise(rng));
                break;
            case Data::Track:  // a wandering GPS track, x going back and forth
                x += noise(rng);
                y += noise(rng);
                p.AppendXY(x, y);
                break;
        }
    }
    g.Axes(1).AutoScaleNow();
    g.Axes(2).AutoScaleNow();
}

void BM_Append_45000(benchmark::State& state) {
    TCWGraph g(nullptr, 1, 1);
    for (auto _ : state) {
        g.ClearData();
        TCWGraphPlot& p = g.Plots(1);
        for (int i = 0; i < kPoints; ++i) p.AppendXY(i, double(i % 97));
        benchmark::DoNotOptimize(p.Count());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_Append_45000)->Unit(benchmark::kMillisecond);

void Redraw(benchmark::State& state, Data kind, bool line) {
    TCWGraph g(nullptr, 1, 1);
    g.resize(900, 560);
    g.show();  // offscreen: sizes the canvas, nothing appears
    g.Plots(1).SetLineVisible(line);
    Fill(g, kind);
    g.Redraw();
    for (auto _ : state) g.Redraw();
    state.counters["points"] = g.Plots(1).Count();
}

void BM_Redraw_45000_InXOrder_LineAndPoints(benchmark::State& s) { Redraw(s, Data::Series, true); }
void BM_Redraw_45000_Cloud_Points(benchmark::State& s) { Redraw(s, Data::Cloud, false); }
void BM_Redraw_45000_Track_LineAndPoints(benchmark::State& s) { Redraw(s, Data::Track, true); }
BENCHMARK(BM_Redraw_45000_InXOrder_LineAndPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw_45000_Cloud_Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw_45000_Track_LineAndPoints)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
