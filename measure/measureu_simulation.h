// The simulated receiver (the window T_Form_MeasureU_simulation as plain state): the simulated voltage
// in mV on a knob and an edit, the "open" and "ovld" states, a random drift, and the delay of one
// simulated instrument call.
#pragma once
#include <cstdint>
#include <string>

#include "measure/measure_views.h"

// The delay of one simulated instrument call (ms) and the simulated transmitter voltage (V).
extern int32_t Simulation_wait_ms;
extern float Simulation_U_Sender_V;

struct MeasureU_Simulation_State {
    // At its maximum every simulated reading is an overload.
    Knob_View CWKnob_U_simulation{0.0, 1000.0, 1.0};
    std::string Edit_U_simulation;
    bool CheckBox_open = false;
    bool CheckBox_ovld = false;  // shows the state only
    bool CheckBox_random = false;
    int32_t SpinEdit_random = 3;  // 0..100 %
    std::string Edit_Simulation_DelayTime_ms = "110";
    int32_t Timer_Interval_ms = 1000;  // "0.1 s" or "1 s" (developer mode)
};
extern MeasureU_Simulation_State MeasureU_Simulation;

// Creation: mData.U_mV_simulation := 1.
void MeasureU_Simulation_Create();
// Sets the simulated voltage x everywhere: mData.U_mV_simulation, the overload state (knob at its
// maximum), the edit (width 7, 3 decimals), the knob and the "ovld" box.
void MeasureU_Simulation_Set_U(double x);
// The edit's text changed: its number (comma or point), 1 when it is none.
void MeasureU_Simulation_Edit_Changed(const std::string& text);
// Timer tick: with "add random error (%)" the voltage drifts by up to that percentage.
void MeasureU_Simulation_Timer();
// Show: the current value again and the delay recomputed.
void MeasureU_Simulation_Show();
// Simulation_wait_ms := Round(4.16 / f * 110) for the parameters' frequency, shown in the delay edit.
void MeasureU_Simulation_Update_Delay();
// The delay edit's text changed: its integer, else 110 (and the edit shows "110").
void MeasureU_Simulation_Delay_Edit_Changed(const std::string& text);
// Ctrl + right mouse button on the top panel: asks to start the test mode.
void MeasureU_Simulation_Ask_Test_Mode();

// One simulated instrument call: Simulation_wait_ms with window messages processed.
void Simulation_Wait(int32_t times = 1);
// A whole number 0..n-1 of the simulated readings.
int32_t Simulation_Random(int32_t n);
