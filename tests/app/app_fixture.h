// What the app tests share: the settings file, a trace of the start-up's steps (hooks, export calls and
// boxes in the order they happened), and the program's windows made and shown as the main block does.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/form_main.h"
#include "app/form_main_hooks.h"
#include "app/form_main_startup.h"
#include "app/velmora_windows.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "core/sprache_velmora.h"
#include "measure/adevice.h"
#include "platform/clock.h"
#include "tests/measure/measure_fixture.h"
#include "tests/support/scripted_boxes.h"

// The steps of a test in the order they happened.
inline std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}
inline void Step(const std::string& s) { Steps().push_back(s); }
// The position of a step, or -1.
inline int Step_At(const std::string& s) {
    auto it = std::find(Steps().begin(), Steps().end(), s);
    return it == Steps().end() ? -1 : int(it - Steps().begin());
}
// The first position after `after` where the steps are, in this order; false when one is missing.
inline bool Steps_In_Order(const std::vector<std::string>& order, int after = -1) {
    for (const std::string& s : order) {
        auto it = std::find(Steps().begin() + (after + 1), Steps().end(), s);
        if (it == Steps().end()) {
            ADD_FAILURE() << "step \"" << s << "\" missing after position " << after;
            return false;
        }
        after = int(it - Steps().begin());
    }
    return true;
}
inline int Step_Count(const std::string& s) { return int(std::count(Steps().begin(), Steps().end(), s)); }

// Forwards every box to the script and notes it as the step "box: <text>".
class Box_Steps : public MessageResponder {
public:
    explicit Box_Steps(ScriptedBoxes& script) : script_(script) { Message_Service_Install(this); }
    ~Box_Steps() override { Message_Service_Install(&script_); }
    BoxAnswer Answer(const BoxRequest& r) override {
        Step("box: " + r.text);
        return script_.Answer(r);
    }

private:
    ScriptedBoxes& script_;
};

// Notes every export call as a step; the clock follows the real one while an exchange is under way
// (see Run_Clock).
class Library_Steps : public Run_Clock {
public:
    void Before(const char* name) override {
        Step(name);
        Run_Clock::Before(name);
    }
};

// Every hook of the start-up notes its step.
inline void Hooks_Note_Steps() {
    Form_Main_Hooks_Type& h = Form_Main_Hooks;
    Sprache_Caption_and_Menus_hook = [] { Step("language"); };
    h.StartMessage_Show = [] { Step("start message"); };
    h.StartMessage_Show_Device = [] { Step("start message device"); };
    h.pSection_Reset = [] { Step(mData_ary_max == 0 ? "data reset" : "data not reset"); };
    h.Form_main_Show_Tabs = [] { Step("tables"); };
    h.Status_Panel_Starting_Values = [] { Step("status panel"); };
    h.Hydro_Set_State = [](int32_t state) { Step("hydro state " + std::to_string(state)); };
    h.Hydro_Arrange_Panels = [](bool, bool, bool) { Step("hydro panels"); };
    h.MainMenu_SimulationClick = [] { Step("simulation command"); };
}

inline void Ini_Write(const std::string& section, const std::string& key, const std::string& value) {
    IniFile(Test_Ini_Path()).Write(section, key, value);
}
inline std::string Ini_Value(const std::string& section, const std::string& key) {
    std::string v;
    return IniFile(Test_Ini_Path()).Read(section, key, v) ? v : std::string("<none>");
}
// A settings file that has seen a cable setup: no first start.
inline void Ini_Not_New() { Ini_Write("Cable setup", "number of cables", "3"); }
// COM1 leads nowhere: the library's port stays closed without asking anything.
inline void Com1_Nowhere() { Ini_Write("Serial port devices", "COM1", "/nonexistent/velmora-test-port"); }

// The windows made in their order and the main window shown, as the main block does.
inline void Start_Program(const std::vector<std::string>& args = {}) {
    CommandLine_Args = args;
    Velmora_Create_Windows();
    _Form_Main->show();
}

// The emulator on a pseudo-terminal behind COM3, as the instrument's settings name it (10 W, 115200 baud).
struct Emulated_Instrument {
    std::unique_ptr<emulator::Instrument_Emulator> emu;
    static constexpr int kCom = 3;

    void Start(Run_Clock& clock) {
        emu = std::make_unique<emulator::Instrument_Emulator>(Emulator_Line());
        ASSERT_TRUE(emu->Start()) << emu->Error();
        clock.Watch(emu.get());
        ASSERT_TRUE(emulator::Ini_Set_Serial_Device(Test_Ini_Path(), kCom, emu->Slave_Path()));
        Ini_Write("Device Orvane CorvenaL", "COM port", std::to_string(kCom));
        Ini_Write("Device Orvane CorvenaL", "Hardware version", "2");
        Ini_Write("Device Orvane CorvenaL", "COM baudrate", "13");
        // The library may know a port from an earlier test of this process: it takes this one.
        aDevice_Options_CVA_toDLL(2, kCom, 13, "", false, false, false);
    }
    ~Emulated_Instrument() {
        // A test that did not close the program lets the port go for the next one.
        if (emu && !aDevice_Exit) aDevice(false, false);
    }
};
