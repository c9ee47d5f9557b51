/*
 * Keeps one simulated voltage in step between mData, the knob, the edit and the overload box, and
 * supplies the delay and random numbers of simulated instrument calls. The edit, the timer and
 * showing the window all pass through MeasureU_Simulation_Set_U, which also redraws the views. The
 * delay follows the parameters' frequency until a number typed into the delay edit replaces it.
 */
#include "measure/measureu_simulation.h"

#include <cmath>
#include <random>

#include "core/constvar.h"
#include "core/tools.h"
#include "measure/measure_hooks.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "platform/decimal_separator.h"

int32_t Simulation_wait_ms = 110;
float Simulation_U_Sender_V = 80.0f;
MeasureU_Simulation_State MeasureU_Simulation;

void MeasureU_Simulation_Create() { mData.U_mV_simulation = 1.0f; }

void MeasureU_Simulation_Set_U(double x) {
    MeasureU_Simulation_State& s = MeasureU_Simulation;
    mData.U_mV_simulation = float(x);
    mData.measured_ovld = x >= s.CWKnob_U_simulation.Max;
    s.Edit_U_simulation = Real_to_String(x, 7, 3);
    s.CWKnob_U_simulation.Value = x;
    s.CheckBox_ovld = mData.measured_ovld;
    Measure_Views_Changed();
}

void MeasureU_Simulation_Edit_Changed(const std::string& text) {
    // A comma or a point, whichever the system uses.
    std::string t = text;
    for (char& c : t)
        if (c == ',' || c == '.') c = platform::DecimalSeparator();
    bool ok = false;
    double x = Text_to_Float(t, platform::DecimalSeparator(), ok);
    if (!ok) x = 1.0;
    MeasureU_Simulation_Set_U(x);
}

void MeasureU_Simulation_Timer() {
    if (MeasureU_Simulation.CheckBox_random)
        mData.U_mV_simulation = float(Real_Add_Noise(MeasureU_Simulation.SpinEdit_random, mData.U_mV_simulation));
    // The noise was added to the last value, not to a fixed base, so the drift accumulates from
    // tick to tick.
    MeasureU_Simulation_Set_U(mData.U_mV_simulation);
}

void MeasureU_Simulation_Show() {
    MeasureU_Simulation_Set_U(mData.U_mV_simulation);
    MeasureU_Simulation_Update_Delay();
}

void MeasureU_Simulation_Update_Delay() {
    const int32_t k = mParameter.f_num;
    // The step is checked before the table is read. An entry of 1.04 Hz gives 4.16 / 1.04 * 110 =
    // 440 ms.
    const double f = (k >= 1 && k <= 10) ? double(aDevice_f_Hz[k]) : -1.0;
    // Without a frequency of the instrument the delay of 4.16 Hz stands.
    Simulation_wait_ms = f > 0 ? int32_t(std::nearbyint(4.16 / f * 110.0)) : 110;
    MeasureU_Simulation.Edit_Simulation_DelayTime_ms = std::to_string(Simulation_wait_ms);
    Measure_Views_Changed();
}

void MeasureU_Simulation_Delay_Edit_Changed(const std::string& text) {
    size_t used = 0;
    int value = 0;
    bool ok = !text.empty();
    try {
        value = std::stoi(text, &used);
    } catch (...) {
        ok = false;
    }
    // std::stoi stops at the first foreign character: "12a" yields 12 with used = 2 of 3, and so
    // counts as no number.
    if (ok && used == text.size()) {
        Simulation_wait_ms = value;
        return;
    }
    Simulation_wait_ms = 110;
    MeasureU_Simulation.Edit_Simulation_DelayTime_ms = "110";
    Measure_Views_Changed();
}

void MeasureU_Simulation_Ask_Test_Mode() {
    if (ProgrammTestModus) return;
    if (!Message_Confirm_EN_DE("Start testmode", "Testmodus starten")) return;
    ProgrammTestModus = true;
    if (Measure_Hooks.Form_main_Caption_and_Menus) Measure_Hooks.Form_main_Caption_and_Menus();
}

void Simulation_Wait(int32_t times) { Delay_ms(true, double(Simulation_wait_ms) * times); }

int32_t Simulation_Random(int32_t n) {
    // The fixed seed gives the same sequence in each program start; n must be at least 1.
    static std::mt19937 rng(4711);
    return int32_t(std::uniform_int_distribution<int32_t>(0, n - 1)(rng));
}
