// Number texts per call: the columns of a data line (the hot path of saving, exporting and filling tables),
// values of many magnitudes, and the missing-value forms.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "core/tools_number.h"
#include "platform/decimal_separator.h"

namespace {

struct Call {
    double x;
    int width, decimals;
};

// The real columns of one data line as the data file writes them (current, voltages, errors, resistivity,
// phase, frequency, positions, coordinates), stored as floats.
std::vector<Call> Data_Line_Calls() {
    std::vector<Call> calls;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 1024; ++i) {
        const double f = u(rng);
        const std::array<Call, 14> line = {{
            {double(float(12.5 + 100 * f)), 7, 4},
            {double(float(345.678 + 1000 * f)), 9, 5},
            {double(float(0.125 * f)), 6, 3},
            {double(float(-1.25 * f)), 9, 5},
            {double(float(2.5 * f)), 6, 3},
            {double(float(123.456 + 5000 * f)), 9, 3},
            {double(float(-3.5 + f)), 7, 3},
            {double(float(4.16)), 5, 2},
            {double(float(2.5 * (1 + i % 700))), 8, 3},
            {double(float(5.0 * (1 + i % 90))), 8, 3},
            {double(float(2.6 * (1 + i % 30))), 7, 3},
            {2.5 * (1 + i % 700), 11, 3},
            {-2.6 * (1 + i % 30), 11, 3},
            {double(float(48.25)), 6, 2},
        }};
        calls.insert(calls.end(), line.begin(), line.end());
    }
    return calls;
}

// Magnitudes from 1e-8 to 1e16, both signs, widths 0..15 and 0..10 decimals.
std::vector<Call> Wide_Calls() {
    std::vector<Call> calls;
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> mant(1.0, 10.0);
    std::uniform_int_distribution<int> ex(-8, 16), width(0, 15), dec(0, 10), sign(0, 1);
    for (int i = 0; i < 16384; ++i)
        calls.push_back({(sign(rng) ? -1 : 1) * mant(rng) * std::pow(10.0, ex(rng)), width(rng), dec(rng)});
    return calls;
}

template <std::string (*F)(double, int, int)>
void Run(benchmark::State& state, const std::vector<Call>& calls) {
    platform::DecimalSeparator_Set('.');
    size_t i = 0;
    for (auto _ : state) {
        const Call& c = calls[i];
        benchmark::DoNotOptimize(F(c.x, c.width, c.decimals));
        if (++i == calls.size()) i = 0;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    platform::DecimalSeparator_Set(0);
}

void BM_Real_to_String_DataLine(benchmark::State& state) { Run<Real_to_String>(state, Data_Line_Calls()); }
BENCHMARK(BM_Real_to_String_DataLine);

void BM_Real_to_String_Wide(benchmark::State& state) { Run<Real_to_String>(state, Wide_Calls()); }
BENCHMARK(BM_Real_to_String_Wide);

void BM_Real_to_String_Dash_DataLine(benchmark::State& state) { Run<Real_to_String_Dash>(state, Data_Line_Calls()); }
BENCHMARK(BM_Real_to_String_Dash_DataLine);

void BM_Real_to_String_Blank_DataLine(benchmark::State& state) {
    Run<Real_to_String_Blank>(state, Data_Line_Calls());
}
BENCHMARK(BM_Real_to_String_Blank_DataLine);

// As the program runs: the separator is the system's, asked for on every call.
void BM_Real_to_String_DataLine_SystemSeparator(benchmark::State& state) {
    const std::vector<Call> calls = Data_Line_Calls();
    platform::DecimalSeparator_Set(0);
    size_t i = 0;
    for (auto _ : state) {
        const Call& c = calls[i];
        benchmark::DoNotOptimize(Real_to_String(c.x, c.width, c.decimals));
        if (++i == calls.size()) i = 0;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_Real_to_String_DataLine_SystemSeparator);

}  // namespace

BENCHMARK_MAIN();
