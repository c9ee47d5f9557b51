// The main window's four timers: the one-second housekeeping (start message in front, panels by the
// display switches, the status panel's stacking and clock), the idle status poll of the instrument, the
// while-measuring timer that asks the run for a status poll, and the automatic backup during a run.
// The handlers are members of T_Form_Main (app/form_main.h); tests call them as a tick of their timer.
// The run steers the timers through Form_Main_Measure (measure/measure_views.h).
#pragma once
#include <string>
#include <vector>

// The timers' ticks run their handlers (true); tests switch it off and tick the handlers themselves,
// so no tick of the real clock comes in between.
extern bool Form_Main_Timers_Tick_by_Themselves;

// The main window follows the wrapper's and the run's state (the hook of measure/measure_views.h): the
// status panel's controls, the stacking when a box changed its height, and the timers below. Does
// nothing without the main window.
void Form_Main_Measure_Views_Changed();

// The timers take the state the run gave them: the idle poll on or off, the while-measuring interval,
// the backup timer on or off and its interval. A timer is restarted only when its setting changes.
void Form_Main_Timers_Follow_Views();

// The windows during which no idle poll may talk to the instrument (class names of the program's
// window table): GPS, GPS run, Hydro setup, Hydro start/stop, voltage-measurement test, light mode,
// measurement parameters, instrument options, sonar and cable test.
const std::vector<std::string>& Idle_Poll_Blocking_Windows();
// Why an idle poll may not run now; empty when it may. In the order they are asked; the driver's
// windows are asked last, as that is a call into the library.
std::string Idle_Poll_Refusal();
