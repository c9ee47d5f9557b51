// The start-and-stop dialog (T_Form_Measure) as plain state: the first and the last point of a run,
// with the "min" and "max" boxes. The start lies in 1..mData_ary_max, the stop in start..mData_ary_max.
#pragma once
#include <cstdint>

struct Spin_View {
    int32_t Min = 1, Max = 45000, Value = 1;
};

struct Measure_Start_Stop_State {
    Spin_View SpinEdit_Start, SpinEdit_Stop;
    bool CheckBox_min = false;
    bool CheckBox_max = false;
};
extern Measure_Start_Stop_State Measure_Start_Stop;

// Before showing: the proposed values within their ranges.
void Measure_Start_Stop_Propose(int32_t start, int32_t stop);
// The start value changed: kept in range, the stop's range follows, "min" ticked at 1.
void Measure_Start_Stop_Start_Changed(int32_t value);
// The stop value changed: kept in range, "max" ticked at mData_ary_max.
void Measure_Start_Stop_Stop_Changed(int32_t value);
// "min" ticked or unticked: ticked sets the start to 1 and resets the error counters.
void Measure_Start_Stop_Min_Clicked(bool checked);
// "max" ticked or unticked: ticked sets the stop to mData_ary_max.
void Measure_Start_Stop_Max_Clicked(bool checked);
// "&Abbrechen": the run flag is cleared.
void Measure_Start_Stop_Cancel();
