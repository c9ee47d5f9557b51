// What the measurement tests share: a Wenner profile on 60 electrodes, the instrument emulator on a
// pseudo-terminal mapped to a COM number, and the run's clock.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_number.h"
#include "measure/adevice.h"
#include "measure/measure.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "model/adevice_tables.h"
#include "model/electrode_positions.h"
#include "model/generators.h"
#include "model/generators_common.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mparameter.h"
#include "platform/clock.h"
#include "tools/emulator/ini_port_entry.h"
#include "tools/emulator/instrument_emulator.h"

// The tables of a 10 W instrument (hardware version 2), as the driver gives them.
inline void Tables_HW2() {
    const float f[] = {0.26f, 0.52f, 1.04f, 2.08f, 4.16f, 8.33f, 12.5f, 25.0f, -1.0f, -1.0f};
    const float I[] = {1, 10, 100, 1000, 5000, 15000, 50000, 100000, -1, -1};
    for (int k = 1; k <= 10; ++k) aDevice_f_Hz[k] = f[k - 1], aDevice_I_uA[k] = I[k - 1];
    aDevice_f_num_Min = 1, aDevice_f_num_Max = 8, aDevice_f_num_default = 6;
    aDevice_i_num_Min = 1, aDevice_i_num_Max = 8, aDevice_i_num_default = 4;
}

// The trace lines of a test.
inline std::vector<std::string>& Trace_Lines() {
    static std::vector<std::string> lines;
    return lines;
}
inline void Collect_Trace() {
    Trace_Lines().clear();
    Test_Memo_test_Add_hook = [](const std::string& t) { Trace_Lines().push_back(t); };
}
inline int Trace_Count(const std::string& line) {
    int n = 0;
    for (const auto& l : Trace_Lines()) n += l == line;
    return n;
}

// Three cables of 20 electrodes on the chain addresses 101..160: electrode n has address 100 + n, so
// every switching command passes the number-to-address conversion.
constexpr int32_t kAddress_Offset = 100;

inline void Cables_From_101() {
    for (int32_t i = 1; i <= 12; ++i) eCable[i] = eCable_Type{};
    for (int32_t i = 1; i <= 3; ++i) eCable[i] = {kAddress_Offset + 20 * (i - 1) + 1, kAddress_Offset + 20 * i, true, std::to_string(i)};
    eCable_numMax = 3;
}

// Electrodes 1..60 on the x axis, 5 m apart from 0 m, and the Wenner points of levels 1..last, their
// coincident points numbered as the list building leaves them (the pseudo sections draw by them).
inline void Wenner_Profile(int32_t last_level) {
    Electrode_num_1st = 1;
    Electrode_num_last = 60;
    Electrodes_Reset_Positions();
    Electrode_Position_Type& p = Electrode_Positions[1];
    p.x_m = p.y_m = p.z_m = 0;
    Electrodes_Calc_Positions();
    Cables_From_101();
    mData_ary_reset();
    Electrodes_Wenner(1, 1, last_level);
    mData_ary_check();
}

// The emulator's chain: the same 60 electrodes by their addresses.
inline emulator::Emulator_Options Emulator_Line(const emulator::Ground_Model& ground = emulator::Ground_Model::Half_Space(100.0)) {
    emulator::Emulator_Options o;
    o.electrodes.clear();
    for (int32_t n = 1; n <= 60; ++n) o.electrodes[uint32_t(kAddress_Offset + n)] = emulator::Point3{(n - 1) * 5.0, 0, 0};
    o.ground = ground;
    return o;
}

// The emulator's quadrupole of a point.
inline emulator::Quadrupole Quadrupole_of(const mData_type& d) {
    emulator::Quadrupole q;
    const auto x = [](int32_t n) { return emulator::Point3{(n - 1) * 5.0, 0, 0}; };
    q.A = {x(d.A)}, q.B = {x(d.B)}, q.M = {x(d.M)}, q.N = {x(d.N)};
    return q;
}

// The apparent resistivity the emulator's ground gives a point.
inline double True_Rho(const emulator::Ground_Model& g, const mData_type& d) {
    const auto q = Quadrupole_of(d);
    return *emulator::Voltage_V(g, q, 0.01) / 0.01 * emulator::Geometric_Factor(q);
}

// The run's clock: virtual time that moves on by a step per reading, but only while the watched emulator is
// idle (it has taken and answered everything, or holds an answer back on purpose on this same clock). While
// it still has work time stands, however long a loaded machine keeps its thread waiting; so time-outs happen
// exactly where the instrument does not answer in time, and exchanges cost no virtual time at all.
class Run_Clock : public aDevice_Library_Observer {
public:
    Run_Clock() {
        clock_.Set_OnRead([this](double) { Tick(); });
        platform::Clock_Install(&clock_);
        aDevice_Set_Library_Observer(this);
    }
    ~Run_Clock() override {
        aDevice_Set_Library_Observer(nullptr);
        platform::Clock_Install(nullptr);
    }
    Run_Clock(const Run_Clock&) = delete;
    Run_Clock& operator=(const Run_Clock&) = delete;

    void Before(const char* name) override { calls_[name] += 1; }
    void After(const char*) override {}

    int Calls(const std::string& name) const {
        auto it = calls_.find(name);
        return it == calls_.end() ? 0 : it->second;
    }
    platform::VirtualClock& Virtual() { return clock_; }
    // The instrument that must be idle before time moves; its own delays run on this clock.
    void Watch(emulator::Instrument_Emulator* emu) {
        emu_ = emu;
        if (emu_) emu_->Set_Time_Source([this] { return clock_.Now_ms(); });
    }
    // The instrument cannot answer at all (the cable is pulled): time runs in bigger steps.
    void Silent(bool on) { silent_ = on; }

private:
    static double Real_ms() {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
    void Tick() {
        if (silent_) {
            clock_.Advance_ms(50.0);
            return;
        }
        if (!emu_ || emu_->Idle()) {
            busy_since_ = -1;
            clock_.Advance_ms(10.0);
            return;
        }
        // An emulator busy for half a minute of real time has hung: time moves on, so the test fails
        // instead of hanging.
        const double now = Real_ms();
        if (busy_since_ < 0) busy_since_ = now;
        if (now - busy_since_ > 30000.0) clock_.Advance_ms(10.0);
        std::this_thread::yield();
    }

    platform::VirtualClock clock_{0.0};
    bool silent_ = false;
    double busy_since_ = -1;
    emulator::Instrument_Emulator* emu_ = nullptr;
    std::map<std::string, int> calls_;
};

inline std::string Test_Ini_Path() {
    const std::string folder = std::string(std::getenv("VELMORA_APPDATA")) + "/Velmora";
    std::filesystem::create_directories(folder);
    return folder + "/Velmora.INI";
}

// The emulator on a pseudo-terminal, mapped to COM<com>, and the program connected to it.
struct Emulated_Run {
    std::unique_ptr<emulator::Instrument_Emulator> emu;

    Emulated_Run() = default;
    Emulated_Run(const Emulated_Run&) = delete;
    Emulated_Run& operator=(const Emulated_Run&) = delete;
    // The library lets go of the port, so a later test in the same process opens its own.
    ~Emulated_Run() {
        if (emu) aDevice(false, false);
    }

    // Baud code 13: 115200 baud (of the driver's 110 .. 256000). The clock, when given, watches it.
    void Start(int com, const emulator::Emulator_Options& options = {}, Run_Clock* clock = nullptr,
               int baud_code = 13) {
        emu = std::make_unique<emulator::Instrument_Emulator>(options);
        ASSERT_TRUE(emu->Start()) << emu->Error();
        if (clock) clock->Watch(emu.get());
        ASSERT_TRUE(emulator::Ini_Set_Serial_Device(Test_Ini_Path(), com, emu->Slave_Path()));
        IniFile ini(Test_Ini_Path());
        ini.Write("Device Orvane CorvenaL", "COM port", std::to_string(com));
        ini.Write("Device Orvane CorvenaL", "Hardware version", std::to_string(options.hardware_version));
        ini.Write("Device Orvane CorvenaL", "COM baudrate", std::to_string(baud_code));
        Programm_Orvane_HardwareVersion = options.hardware_version;
        aDevice_Install_Model_Hooks();
        // The library may have read its section before (in this process): it takes the port anew.
        aDevice_Options_CVA_toDLL(options.hardware_version, com, baud_code, "", false, false, false);
        aDevice(true, false);
        ASSERT_TRUE(aDevice_COM_port_is_open);
        ASSERT_TRUE(aDevice_was_connected);
        aDevice_Timeout_Count(true);
    }
};

// Standard parameters of the instrument, a run from the first to the last point.
inline void Run_All() {
    mParameter.measuring = true;
    Measure_Go(1, mData_ary_max, true);
}
