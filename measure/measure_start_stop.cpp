/*
 * Keeps the start and stop values of a run and their two boxes consistent in one global state. A
 * changed start also moves the lower bound of the stop, and a changed value that reaches or leaves
 * an end of the data flips its box through the click handler. The click handlers can call back
 * into the change handlers; the chain ends because a box is stored before the next call and the
 * handlers act only on a difference.
 */
#include "measure/measure_start_stop.h"

#include <algorithm>

#include "core/tools_errormessages.h"
#include "model/mdata.h"
#include "model/mparameter.h"

Measure_Start_Stop_State Measure_Start_Stop;

namespace {

// At least 1 even with no points, because std::clamp needs Min <= Max.
int32_t Last_Point() { return std::max(mData_ary_max, int32_t(1)); }

void Set_Value(Spin_View& s, int32_t value) { s.Value = std::clamp(value, s.Min, s.Max); }

}  // namespace

void Measure_Start_Stop_Propose(int32_t start, int32_t stop) {
    Measure_Start_Stop_State& s = Measure_Start_Stop;
    s.SpinEdit_Start = {1, Last_Point(), 1};
    s.SpinEdit_Stop = {1, Last_Point(), Last_Point()};
    // The start goes first because the stop is clamped against it: with 10 points, a proposal of
    // 12 and 5 gives 10 and 10.
    Measure_Start_Stop_Start_Changed(start);
    Measure_Start_Stop_Stop_Changed(stop);
}

void Measure_Start_Stop_Start_Changed(int32_t value) {
    Measure_Start_Stop_State& s = Measure_Start_Stop;
    s.SpinEdit_Start.Min = 1;
    s.SpinEdit_Start.Max = Last_Point();
    Set_Value(s.SpinEdit_Start, value);
    // The stop never lies before the start.
    s.SpinEdit_Stop.Min = s.SpinEdit_Start.Value;
    s.SpinEdit_Stop.Max = Last_Point();
    Set_Value(s.SpinEdit_Stop, s.SpinEdit_Stop.Value);
    const bool at_first = s.SpinEdit_Start.Value == 1;
    if (at_first != s.CheckBox_min) {
        s.CheckBox_min = at_first;
        Measure_Start_Stop_Min_Clicked(at_first);
    }
}

void Measure_Start_Stop_Stop_Changed(int32_t value) {
    Measure_Start_Stop_State& s = Measure_Start_Stop;
    s.SpinEdit_Stop.Min = s.SpinEdit_Start.Value;
    s.SpinEdit_Stop.Max = Last_Point();
    Set_Value(s.SpinEdit_Stop, value);
    const bool at_last = s.SpinEdit_Stop.Value == mData_ary_max;
    if (at_last != s.CheckBox_max) {
        s.CheckBox_max = at_last;
        Measure_Start_Stop_Max_Clicked(at_last);
    }
}

void Measure_Start_Stop_Min_Clicked(bool checked) {
    Measure_Start_Stop.CheckBox_min = checked;
    // Unticking leaves the start where it is.
    if (!checked) return;
    ErrorMessages_Reset();
    if (Measure_Start_Stop.SpinEdit_Start.Value != 1) Measure_Start_Stop_Start_Changed(1);
}

void Measure_Start_Stop_Max_Clicked(bool checked) {
    Measure_Start_Stop.CheckBox_max = checked;
    if (checked && Measure_Start_Stop.SpinEdit_Stop.Value != mData_ary_max) Measure_Start_Stop_Stop_Changed(mData_ary_max);
}

void Measure_Start_Stop_Cancel() { mParameter.measuring = false; }
