// The measurement run: the points start..stop of mData_ary one after another, each switched, measured
// at every frequency of the run, stored and shown; at the end everything off and a summary. Runs on the
// window thread inside the command that started it and processes window messages between device
// steps; clearing mParameter.measuring ends it after the current frequency.
#pragma once
#include <cstdint>
#include <string>

#include "core/missing_values.h"

// Run bookkeeping.
extern double Measure_Run_Start;       // date-time of the run's start
extern double Measure_Elapsed_s;       // seconds since then
extern float Measure_Average_s;        // seconds per measurement; 2.0 before the first of a run
extern bool Status_Check_due;          // the while-measuring timer asks for a device-status poll
extern bool Measure_Hydro_first_cycle;  // set by the Hydro loop, cleared by the run after its set-up

void Measure_Reset();

// Measures points start..stop (only the unmeasured ones unless remeasureAll).
void Measure_Go(int32_t start, int32_t stop, bool remeasureAll);
// The start-and-stop dialog; not shown while monitoring (ok then true).
void Measure_read_Num_Start_Stop(int32_t& start, int32_t& stop, bool& ok);
// "[hh:mm]" or "[time]" of the expected end in `seconds`; empty unless date and time are shown.
void Measure_Remaining_Time_Text(std::string& text, double seconds);
// The light window's run counters of transmitter-open and receiver-overload problems.
void Measure_Show_Counters_Light();
// The hover label of the pseudo section when the mouse stands over point num.
void Measure_Show_Hover_Values(int32_t num, float phi, float rho);

// The averages of a run's summary: each over the valid values only (missing when there are none).
struct Measure_Run_Summary {
    int32_t measured = 0;  // measurements made, one per point and frequency
    double elapsed_s = 0;
    double average_s = MissingValue;  // seconds per measurement
    double dU = MissingValue, dU90 = MissingValue, rho = MissingValue, phi = MissingValue;
    double U_mV = MissingValue, U_Sender_V = MissingValue;
};
// The summary box's text in the language of ProgrammSprache; the measurement errors are the list's mean
// errors (mData_ary_mean_errors), the problem lines the error counters.
std::string Measure_Summary_Text(const Measure_Run_Summary& s, bool selfPotential);
