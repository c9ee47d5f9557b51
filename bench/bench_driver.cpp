// Time the library adds to one "M" exchange beyond the bytes' time on the line, against the emulator
// (which answers at once on a pseudo-terminal, so the whole exchange time is the library's and the
// emulator's). Reported: the exchange time over the line time at the port's baud rate.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/ini.h"
#include "driver/sondrix.h"
#include "tools/emulator/ini_port_entry.h"
#include "tools/emulator/instrument_emulator.h"

namespace {

void BM_Measure_M(benchmark::State& state) {
    const int baudIndex = int(state.range(0));  // 13 = 115200, 7 = 9600
    const int rate = baudIndex == 13 ? 115200 : 9600;
    static emulator::Instrument_Emulator emu;
    if (!emu.Running() && !emu.Start()) {
        state.SkipWithError("emulator does not start");
        return;
    }
    const std::string folder = std::string(std::getenv("VELMORA_APPDATA")) + "/Velmora";
    std::filesystem::create_directories(folder);
    const std::string ini = folder + "/Velmora.INI";
    emulator::Ini_Set_Serial_Device(ini, 7, emu.Slave_Path());
    IniFile(ini).Write("Device Orvane CorvenaL", "COM port", "7");
    IniFile(ini).Write("Device Orvane CorvenaL", "COM baudrate", std::to_string(baudIndex));
    Device_Close(false);
    bool opened = false;
    Device_Open(true, false, &opened);
    if (!opened) {
        state.SkipWithError("port does not open");
        return;
    }
    Device_resetABMN_setBooster_setAB_setMN(true, false, true, 11, 14, 12, 13);
    double total_s = 0;
    for (auto _ : state) {
        float U, U90;
        bool ovl, open, to = false;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &open, &to));
        total_s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // "M", its echo and a reply line of about 22 bytes, 10 bits each.
    const double line_s = (1 + 1 + 22) * 10.0 / rate;
    const double per = total_s / double(state.iterations());
    state.counters["exchange_ms"] = per * 1e3;
    state.counters["line_ms"] = line_s * 1e3;
    state.counters["added_over_line"] = per / line_s;
}

}  // namespace

BENCHMARK(BM_Measure_M)->Arg(13)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int argc, char** argv) {
    QTemporaryDir appdata;
    setenv("VELMORA_APPDATA", appdata.path().toLocal8Bit().constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
