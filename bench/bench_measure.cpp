// The measurement's own time. (a) A Wenner run of 570 points through the wrapper and the library against
// the instrument emulator (its own process, on a pseudo-terminal, answering at once) at 115200 baud,
// with the instrument's settling waits passing at once. The pseudo-terminal moves bytes without line
// time, so the measured time is the program's, the library's and the emulator's own; on a real line the
// bytes' time comes on top: ratio = (own time + line time) / line time. Also one "M" exchange alone.
// (b) Simulated runs of 1000 and 45000 points with no delay: the time per point must not grow with the
// list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "core/tools_errormessages.h"
#include "measure/adevice.h"
#include "measure/measure.h"
#include "measure/measure_hooks.h"
#include "measure/measureu_simulation.h"
#include "model/adevice_tables.h"
#include "model/electrode_positions.h"
#include "model/generators.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "platform/clock.h"

namespace {

double Real_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Every box is answered with OK (the run's summary).
class Answer_OK : public MessageResponder {
public:
    BoxAnswer Answer(const BoxRequest&) override { return BoxAnswer{}; }
};

// The clock of a run without instrument delays: real time inside an exchange, a wait passes at once
// in the driver's settling waits, in the program's own pauses and after 50 ms inside a waiting
// export (the transmitter's 500 ms) other than the opening.
class Run_Clock : public aDevice_Library_Observer {
public:
    Run_Clock() {
        last_ = Real_ms();
        clock_.Set_OnRead([this](double) { Tick(); });
        platform::Clock_Install(&clock_);
        aDevice_Set_Library_Observer(this);
    }
    ~Run_Clock() override {
        aDevice_Set_Library_Observer(nullptr);
        platform::Clock_Install(nullptr);
    }
    void Before(const char* name) override {
        const std::string n = name;
        in_export_ = true;
        waiting_ = n == "Device_wait_ms_before_measurement_f" || n == "Device_wait_ms_after_switching_current" ||
                   n == "Device_wait_ms_before_measurement_U_Sender_V_while_measuring_R";
        start_ = Real_ms();
        // Opening makes the library's windows before its first exchange: all of it in real time.
        opening_ = n == "Device_Open";
    }
    void After(const char*) override { in_export_ = false; }

private:
    void Tick() {
        const double now = Real_ms();
        clock_.Advance_ms(now - last_);
        last_ = now;
        if (!in_export_ || waiting_ || (!opening_ && now - start_ > 50.0)) clock_.Advance_ms(10.0);
    }
    platform::VirtualClock clock_{0.0};
    double last_ = 0, start_ = 0;
    bool in_export_ = false, waiting_ = false, opening_ = false;
};

std::string Ini_Path() {
    const std::string folder = std::string(std::getenv("VELMORA_APPDATA")) + "/Velmora";
    std::filesystem::create_directories(folder);
    return folder + "/Velmora.INI";
}

// The emulator program beside this one in the build tree, serving 60 electrodes on the chain addresses
// 101..160, 5 m apart, over a half-space of 100 Ohm m.
struct Emulator_Process {
    QProcess process;
    std::string error;
    bool Start(int com) {
        const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
        const char* given = std::getenv("VELMORA_EMULATOR");
        const std::string exe = given ? given : (self.parent_path().parent_path() / "tools/emulator/velmora-emulator").string();
        const std::string positions = std::string(std::getenv("VELMORA_APPDATA")) + "/positions.txt";
        std::ofstream out(positions);
        for (int n = 1; n <= 60; ++n) out << 100 + n << " " << (n - 1) * 5.0 << " 0 0\n";
        out.close();
        process.start(QString::fromStdString(exe), {"--positions", QString::fromStdString(positions), "--rho", "100",
                                                     "--ini", QString::fromStdString(Ini_Path()), "--com",
                                                     QString::number(com)});
        if (!process.waitForStarted(10000) || !process.waitForReadyRead(10000)) {
            error = "the emulator " + exe + " does not start";
            return false;
        }
        process.readAllStandardOutput();
        return true;
    }
    // Bytes the emulator has read and written so far.
    int64_t Bytes() const {
        std::ifstream io("/proc/" + std::to_string(process.processId()) + "/io");
        std::string key;
        int64_t value = 0, sum = 0;
        while (io >> key >> value)
            if (key == "rchar:" || key == "wchar:") sum += value;
        return sum;
    }
    ~Emulator_Process() {
        process.terminate();
        process.waitForFinished(5000);
    }
};

// The program's side: the cables on 101..160, the port at 115200 baud, the instrument opened.
bool Connect(int com) {
    for (int32_t i = 1; i <= 12; ++i) eCable[i] = eCable_Type{};
    for (int32_t i = 1; i <= 3; ++i) eCable[i] = {100 + 20 * (i - 1) + 1, 100 + 20 * i, true, std::to_string(i)};
    eCable_numMax = 3;
    IniFile ini(Ini_Path());
    ini.Write("Device Orvane CorvenaL", "COM port", std::to_string(com));
    ini.Write("Device Orvane CorvenaL", "Hardware version", "2");
    ini.Write("Device Orvane CorvenaL", "COM baudrate", "13");
    aDevice_Install_Model_Hooks();
    aDevice(true, false);
    return aDevice_COM_port_is_open && aDevice_was_connected;
}

void Profile(int32_t last, int32_t levels) {
    Electrode_num_1st = 1;
    Electrode_num_last = last;
    Electrodes_Reset_Positions();
    Electrode_Position_Type& p = Electrode_Positions[1];
    p.x_m = p.y_m = p.z_m = 0;
    Electrodes_Calc_Positions();
    mData_ary_reset();
    Electrodes_Wenner(1, 1, levels);
}

// Time and emulator bytes at each stored point. The times leave out the marking itself: reading the
// emulator's counts is the benchmark's work, not the program's.
struct Point_Marks {
    std::vector<double> ms;
    std::vector<int64_t> bytes;
    const Emulator_Process* emu = nullptr;
    double marking_ms = 0;
};
Point_Marks g_marks;

void Mark_Point() {
    const double t0 = Real_ms();
    g_marks.ms.push_back(t0 - g_marks.marking_ms);
    g_marks.bytes.push_back(g_marks.emu ? g_marks.emu->Bytes() : 0);
    g_marks.marking_ms += Real_ms() - t0;
}

void BM_Run_Against_Emulator(benchmark::State& state) {
    static Emulator_Process emu;
    static bool started = emu.Start(41);
    if (!started) {
        state.SkipWithError(emu.error.c_str());
        return;
    }
    Answer_OK ok;
    Message_Service_Install(&ok);
    Run_Clock clock;
    if (!Connect(41)) {
        state.SkipWithError("the instrument does not answer");
        return;
    }
    Profile(60, 19);
    mParameter_default(1);
    Programm_BackupData_do = true;
    Programm_BackupData_minute = 0;
    Measure_Hooks.SaveData_tx0_Backup = Mark_Point;
    g_marks = Point_Marks{{}, {}, &emu, 0};
    double own_ms = 0, line_ms = 0, first_ms = 0, last_ms = 0;
    int64_t points = 0;
    for (auto _ : state) {
        g_marks.ms.clear();
        g_marks.bytes.clear();
        mParameter.measuring = true;
        Measure_Go(1, mData_ary_max, true);
        // From the first stored point to the last: the per-point steps only.
        const size_t last = size_t(mData_ary_max) - 1;
        own_ms += g_marks.ms[last] - g_marks.ms[0];
        line_ms += double(g_marks.bytes[last] - g_marks.bytes[0]) * 10.0 / 115200.0 * 1000.0;
        points += mData_ary_max - 1;
        // Whether a point costs more late in the run than early (the driver's logs grow with it).
        first_ms += (g_marks.ms[100] - g_marks.ms[0]) / 100.0;
        last_ms += (g_marks.ms[last] - g_marks.ms[last - 100]) / 100.0;
    }
    int ok_points = 0;
    for (int32_t i = 1; i <= mData_ary_max; ++i) ok_points += mData_ary[i].measured_OK;
    state.counters["point_ms"] = own_ms / double(points);
    state.counters["line_ms"] = line_ms / double(points);
    state.counters["ratio"] = (own_ms + line_ms) / line_ms;
    state.counters["first100_ms"] = first_ms / double(state.iterations());
    state.counters["last100_ms"] = last_ms / double(state.iterations());
    state.counters["points_ok"] = ok_points;
    state.counters["timeouts"] = ErrorMessages_Counters.device_timeout;
    aDevice(false, false);
    Message_Service_Install(nullptr);
}

// One "M" exchange through the wrapper.
void BM_M_Exchange(benchmark::State& state) {
    static Emulator_Process emu;
    static bool started = emu.Start(42);
    if (!started) {
        state.SkipWithError(emu.error.c_str());
        return;
    }
    Answer_OK ok;
    Message_Service_Install(&ok);
    Run_Clock clock;
    if (!Connect(42)) {
        state.SkipWithError("the instrument does not answer");
        return;
    }
    Profile(60, 1);
    float I = 0;
    bool ok_, open, low, extLow;
    aDevice_set_current_mA(5, I, ok_, open, low, extLow);
    aDevice_set_ABMN(true, false, true, 11, 14, 12, 13);
    const int64_t bytes0 = emu.Bytes();
    const double t0 = Real_ms();
    for (auto _ : state) {
        bool timeout = false;
        benchmark::DoNotOptimize(aDevice_Measure1_UmV_U90mV_OK(timeout));
    }
    const double n = double(state.iterations());
    const double own_ms = (Real_ms() - t0) / n;
    const double line_ms = double(emu.Bytes() - bytes0) * 10.0 / 115200.0 * 1000.0 / n;
    state.counters["exchange_ms"] = own_ms;
    state.counters["line_ms"] = line_ms;
    state.counters["ratio"] = (own_ms + line_ms) / line_ms;
    aDevice(false, false);
    Message_Service_Install(nullptr);
}

void BM_Simulated_Run(benchmark::State& state) {
    const int32_t points = int32_t(state.range(0));
    Answer_OK ok;
    Message_Service_Install(&ok);
    platform::ScopedVirtualClock clock(1.0);
    ProgrammSimulation = true;
    Simulation_wait_ms = 0;
    const float f[] = {0.26f, 0.52f, 1.04f, 2.08f, 4.16f, 8.33f, 12.5f, 25.0f, -1.0f, -1.0f};
    const float I[] = {1, 10, 100, 1000, 5000, 15000, 50000, 100000, -1, -1};
    for (int k = 1; k <= 10; ++k) aDevice_f_Hz[k] = f[k - 1], aDevice_I_uA[k] = I[k - 1];
    aDevice_f_num_Min = aDevice_i_num_Min = 1, aDevice_f_num_Max = aDevice_i_num_Max = 8;
    aDevice_f_num_default = 6, aDevice_i_num_default = 4;
    mParameter_default(1);
    MeasureU_Simulation.CWKnob_U_simulation.Value = 100.0;
    Profile(1000, 50);
    mData_ary_max = std::min(mData_ary_max, points);
    double ms = 0;
    for (auto _ : state) {
        mParameter.measuring = true;
        const double t0 = Real_ms();
        Measure_Go(1, mData_ary_max, true);
        ms += Real_ms() - t0;
    }
    state.counters["point_us"] = ms * 1000.0 / double(state.iterations()) / double(mData_ary_max);
    state.counters["points"] = mData_ary_max;
    ProgrammSimulation = false;
    Message_Service_Install(nullptr);
}

}  // namespace

BENCHMARK(BM_Run_Against_Emulator)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_M_Exchange)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_Simulated_Run)->Arg(1000)->Arg(45000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QTemporaryDir appdata;
    setenv("VELMORA_APPDATA", appdata.path().toLocal8Bit().constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ConstVar_Reset();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
