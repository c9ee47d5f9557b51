// A driver test's instrument: the emulator on a pseudo-terminal, mapped to a COM number in Velmora.INI.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/ini.h"
#include "platform/clock.h"
#include "tools/emulator/ini_port_entry.h"
#include "tools/emulator/instrument_emulator.h"

inline std::string Test_Ini_Path() {
    const std::string folder = std::string(std::getenv("VELMORA_APPDATA")) + "/Velmora";
    std::filesystem::create_directories(folder);
    return folder + "/Velmora.INI";
}

inline void Test_Ini_Set(const std::string& key, const std::string& value) {
    IniFile(Test_Ini_Path()).Write("Device Orvane CorvenaL", key, value);
}

// The library's clock while an instrument runs: virtual time that moves 1 ms a reading, but only while the
// emulator is idle (it has taken and answered everything, or holds an answer back on purpose on this clock).
// A loaded machine that keeps the emulator's thread waiting stops time instead of causing a time-out.
class Idle_Clock {
public:
    Idle_Clock() {
        clock.Set_OnRead([this](double) { Tick(); });
    }
    void Watch(emulator::Instrument_Emulator* emu) {
        emu_ = emu;
        emu_->Set_Time_Source([this] { return clock.Now_ms(); });
        platform::Clock_Install(&clock);
    }
    // Installs it again after a test's own clock.
    void Install() { platform::Clock_Install(&clock); }
    void Uninstall() {
        if (&platform::Clock_Current() == &clock) platform::Clock_Install(nullptr);
    }
    double Now_ms() const { return clock.Now_ms(); }
    platform::VirtualClock clock{0.0};

private:
    void Tick() {
        if (!emu_ || emu_->Idle()) {
            busy_since_ = -1;
            clock.Advance_ms(1.0);
            return;
        }
        // Busy for half a minute of real time: hung; time moves on so the test fails instead of hanging.
        using namespace std::chrono;
        const double now = duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
        if (busy_since_ < 0) busy_since_ = now;
        if (now - busy_since_ > 30000.0) clock.Advance_ms(1.0);
        std::this_thread::yield();
    }
    emulator::Instrument_Emulator* emu_ = nullptr;
    double busy_since_ = -1;
};

// The test's port is closed before the emulator stops. A port left open on a vanished terminal keeps
// its lock file ("LCK..pts_<n>") a moment after the terminal's number is free again; a test running
// beside it that is given that number cannot open its port.
struct Emulated_Instrument {
    explicit Emulated_Instrument(void (*close_port)()) : close_port_(close_port) {}
    ~Emulated_Instrument() {
        if (emu) close_port_();
        clock.Uninstall();
    }
    Emulated_Instrument(const Emulated_Instrument&) = delete;
    Emulated_Instrument& operator=(const Emulated_Instrument&) = delete;

    Idle_Clock clock;  // made before the emulator, which reads it, and gone after it
    std::unique_ptr<emulator::Instrument_Emulator> emu;
    // Bounded: until the emulator has taken and answered everything, at most 30 s.
    void Wait_Until_Idle() {
        using namespace std::chrono;
        const auto end = steady_clock::now() + seconds(30);
        while (!emu->Idle() && steady_clock::now() < end) std::this_thread::sleep_for(milliseconds(1));
    }
    // Starts the emulator and points COM<com> at it; the library's section names that port. The library
    // runs on the instrument's clock from here.
    void Start(int com, const emulator::Emulator_Options& options = {}) {
        emu = std::make_unique<emulator::Instrument_Emulator>(options);
        ASSERT_TRUE(emu->Start()) << emu->Error();
        clock.Watch(emu.get());
        ASSERT_TRUE(emulator::Ini_Set_Serial_Device(Test_Ini_Path(), com, emu->Slave_Path()));
        Test_Ini_Set("COM port", std::to_string(com));
        Test_Ini_Set("Hardware version", std::to_string(options.hardware_version));
    }
    void Silent(bool on) {
        // Bytes sent while silent must be swallowed silently: a busy machine may not have served them yet,
        // and answered late they would pass for the echoes of the next command.
        if (!on) Wait_Until_Idle();
        emulator::Faults f;
        f.no_echo = f.dropped_line = on;
        emu->Set_Faults(f);
    }

private:
    void (*close_port_)();
};

// Lines of a memo of the library's serial-port window. A hidden window draws nothing: it is shown for the
// look (and hidden again), as a user would open it.
inline QStringList Library_Memo(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "T_Form_Sondrix_ComX") continue;
        const bool hidden = !w->isVisible();
        if (hidden) w->show();
        QStringList lines;
        if (auto* m = w->findChild<QPlainTextEdit*>(name)) lines = m->toPlainText().split('\n');
        if (hidden) w->hide();
        return lines;
    }
    return {};
}

inline int Count_Lines(const QStringList& lines, const QString& text) {
    int n = 0;
    for (const QString& l : lines) n += l == text;
    return n;
}
