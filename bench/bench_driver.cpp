// Time the library adds to the bytes' time on the line.
// (a) Against the emulator on a pseudo-terminal, through the exports: one "M" exchange, and one point of a
//     Wenner run as the program measures it. The terminal moves bytes without line time, so the whole time
//     is the library's, the port thread's and the emulator's own.
// (b) Against the emulator's protocol engine in this thread, through the library's units with the hidden
//     serial-port window: the same exchange and point without any port or terminal, so the time is the
//     library's alone.
// Reported: own time, line time of the bytes exchanged at 115200 baud (10 bits a byte), and
// ratio = (own time + line time) / line time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include "core/ini.h"
#include "driver/form_sondrix_comx.h"
#include "driver/sondrix.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_corvenal.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_zelkor.h"
#include "tools/emulator/ini_port_entry.h"
#include "tools/emulator/instrument_emulator.h"
#include "tools/emulator/protocol_engine.h"

namespace {

double Line_ms(int64_t bytes, int rate) { return double(bytes) * 10.0 / rate * 1e3; }

void Report(benchmark::State& state, double own_ms, double line_ms) {
    const double n = double(state.iterations());
    state.counters["own_ms"] = own_ms / n;
    state.counters["line_ms"] = line_ms / n;
    state.counters["ratio"] = (own_ms + line_ms) / line_ms;
}

double Seconds_Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The emulator (firmware 4.103: addresses are echoed) on COM7, opened at the given baud index.
emulator::Instrument_Emulator* Open_Emulator(benchmark::State& state, int baudIndex) {
    static emulator::Instrument_Emulator emu;
    if (!emu.Running() && !emu.Start()) {
        state.SkipWithError("emulator does not start");
        return nullptr;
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
        return nullptr;
    }
    return &emu;
}

void BM_Measure_M(benchmark::State& state) {
    const int baudIndex = int(state.range(0));  // 13 = 115200, 7 = 9600
    const int rate = baudIndex == 13 ? 115200 : 9600;
    if (!Open_Emulator(state, baudIndex)) return;
    Device_resetABMN_setBooster_setAB_setMN(true, false, true, 11, 14, 12, 13);
    double total_s = 0;
    for (auto _ : state) {
        float U, U90;
        bool ovl, open, to = false;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &open, &to));
        total_s += Seconds_Since(t0);
    }
    // "M", its echo and a reply line of about 22 bytes, 10 bits each.
    const double line_s = (1 + 1 + 22) * 10.0 / rate;
    const double per = total_s / double(state.iterations());
    state.counters["exchange_ms"] = per * 1e3;
    state.counters["line_ms"] = line_s * 1e3;
    state.counters["added_over_line"] = per / line_s;
    state.counters["ratio"] = (per + line_s) / line_s;
}

// One point of a Wenner run (a = 1 electrode) as the program measures it, through the exports: current
// down, chain reset with MN and AB on, current up, transmitter voltage, two readings.
void BM_Wenner_Point(benchmark::State& state) {
    emulator::Instrument_Emulator* emu = Open_Emulator(state, 13);
    if (!emu) return;
    double own_ms = 0, line_ms = 0;
    int32_t A = 1;
    for (auto _ : state) {
        emu->Clear_Record();
        float I, U, U90, UTx;
        bool ok, open, low, extLow, ovl, to = false;
        const auto t0 = std::chrono::steady_clock::now();
        Device_set_current_mA(1, &I, &ok, &open, &low, &extLow);
        Device_resetABMN_setBooster_setMN_setAB(true, false, true, A, A + 3, A + 1, A + 2);
        Device_set_current_mA(4, &I, &ok, &open, &low, &extLow);
        Device_measure1_UV_Sender(&UTx);
        for (int k = 0; k < 2; ++k) benchmark::DoNotOptimize(Device_Measure1_UmV_U90mV_OK(&U, &U90, &ovl, &open, &to));
        own_ms += Seconds_Since(t0) * 1e3;
        line_ms += Line_ms(int64_t(emu->Received().size() + emu->Sent().size()), 115200);
        A = A % 60 + 1;
    }
    Report(state, own_ms, line_ms);
}

// The emulator's protocol engine as the port: it answers each byte at once, in this thread.
class Engine_Line : public sondrix::ComX_Line_Type {
public:
    Engine_Line() : engine_(emulator::Emulator_Options{}) { sondrix::ComX_Line_Install(this); }
    ~Engine_Line() override { sondrix::ComX_Line_Install(nullptr); }
    Engine_Line(const Engine_Line&) = delete;
    Engine_Line& operator=(const Engine_Line&) = delete;
    bool Connected() override { return true; }
    void Write(char byte) override {
        ++bytes_;
        const emulator::Answer a = engine_.Receive(uint8_t(byte));
        bytes_ += int64_t(a.bytes.size());
        waiting_.insert(waiting_.end(), a.bytes.begin(), a.bytes.end());
    }
    bool Read(char& byte) override {
        if (waiting_.empty()) return false;
        byte = waiting_.front();
        waiting_.pop_front();
        return true;
    }
    int64_t Bytes() const { return bytes_; }

private:
    emulator::Protocol_Engine engine_;
    std::deque<char> waiting_;
    int64_t bytes_ = 0;
};

// The library's units as the exports leave them after opening an instrument of firmware 4.103 at
// 115200 baud, with the serial-port window made and hidden.
void Units_Ready() {
    using namespace sondrix;
    Form_Sondrix_ComX_Create();
    ComX().SetBaudRate(cbr115200);
    CVA_Hardware_Version = 2;
    CVA_Data_Format_Ascii = true;
    int lo, hi, def;
    CVA_Current_Table_Fill(2, lo, hi, def);
    Zelkor_Firmware_Set_Defaults("4.103");
    Zelkor_TwoByte = false;
    Zelkor_Max_Address = 255;
}

void BM_Measure_M_Own(benchmark::State& state) {
    Units_Ready();
    Engine_Line line;
    double own_ms = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        double U, U90;
        const int64_t b0 = line.Bytes();
        const auto t0 = std::chrono::steady_clock::now();
        sondrix::CVA_Measure_U_U90(U, U90);
        own_ms += Seconds_Since(t0) * 1e3;
        bytes += line.Bytes() - b0;
        benchmark::DoNotOptimize(U);
    }
    Report(state, own_ms, Line_ms(bytes, 115200));
}

// The point of BM_Wenner_Point through the units the exports call.
void BM_Wenner_Point_Own(benchmark::State& state) {
    using namespace sondrix;
    Units_Ready();
    Engine_Line line;
    double own_ms = 0;
    int64_t bytes = 0;
    int32_t A = 1;
    for (auto _ : state) {
        bool ok, open, low, extLow;
        double U, U90;
        const int64_t b0 = line.Bytes();
        const auto t0 = std::chrono::steady_clock::now();
        CVA_Send_Indexed(1, 'm', 't', "current", ok, open, low, extLow);
        Zelkor_Reset_Step(true, false, false);
        Zelkor_Set_MN(true, A + 1, A + 2);
        Zelkor_Set_AB(true, A, A + 3);
        Zelkor_Wait_Commands(5);
        CVA_Send_Indexed(4, 'm', 't', "current", ok, open, low, extLow);
        benchmark::DoNotOptimize(CVA_Measure_U_Sender_Raw());
        for (int k = 0; k < 2; ++k) CVA_Measure_U_U90(U, U90);
        own_ms += Seconds_Since(t0) * 1e3;
        bytes += line.Bytes() - b0;
        A = A % 60 + 1;
    }
    Report(state, own_ms, Line_ms(bytes, 115200));
}

}  // namespace

BENCHMARK(BM_Measure_M)->Arg(13)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Wenner_Point)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Measure_M_Own)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_Wenner_Point_Own)->Unit(benchmark::kMicrosecond)->Iterations(1000);

int main(int argc, char** argv) {
    QTemporaryDir appdata;
    setenv("VELMORA_APPDATA", appdata.path().toLocal8Bit().constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
