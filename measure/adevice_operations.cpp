// The driver wrapper's instrument operations and electrode switching, with their simulation branches.
#include "measure/adevice_operations.h"

#include <cctype>

#include "core/constvar.h"
#include "core/tools.h"
#include "core/tools_errormessages.h"
#include "measure/adevice_link.h"
#include "measure/adevice_library.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_mparameters_controls.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"

using adevice_library::Short_Text;

namespace {

constexpr float kMissing = MissingValue_single;

bool Missing(float x) { return Is_Missing(double(x)); }

// Table values of a step; an index outside the table has none (as the driver answers).
float Table_f_Hz(int32_t index) { return (index >= 1 && index <= 10) ? aDevice_f_Hz[index] : kMissing; }
// Converts the table's microamperes: an entry of 500 gives 0.5 mA. Steps run from 1 to 10, so
// index 0 or 11 gives kMissing instead of a read outside the table.
float Table_I_mA(int32_t index) {
    return (index >= 1 && index <= 10) ? float(double(aDevice_I_uA[index]) * 0.001) : kMissing;
}

// A missing number becomes an empty text, never the digits of the marker value.
std::string Number_Text(int32_t n) { return n == MissingValue_int ? std::string() : std::to_string(n); }

int32_t Address_of(int32_t n) { return eCable_Electrode_to_Address(Electrode_num_1st, n); }

Form_Main_Measure_View& View() { return Form_Main_Measure; }

void Show_Open_Ovld_Labels() {
    View().Label_open_Visible = mData.measured_open;
    View().Label_ovld_Visible = mData.measured_ovld;
}

// The displays of a transmitter that is off.
void Show_Sender_Off() {
    // Zero, not the missing marker, stands for a transmitter that is off;
    // aDevice_measure1_UV_Sender tests for it before dividing by the current.
    mData.I_mA = 0;
    View().CWKnob_mA_V.Value = View().CWKnob_mA_V.Min;
    View().Edit_mA.clear();
    Light_Measure.CheckBox_Sender_on_Caption.clear();
    View().Label_open_Visible = false;
    Light_Measure.CheckBox_Sender_on = false;
}

// Electrode edit, address edit and slide pointer of one role (0 A, 1 B, 2 M, 3 N).
void Show_Electrode(int role, int32_t number, bool shown) {
    std::string* edits[4] = {&View().EditA, &View().EditB, &View().EditM, &View().EditN};
    std::string* addresses[4] = {&View().Edit_add_A, &View().Edit_add_B, &View().Edit_add_M, &View().Edit_add_N};
    Slide_Pointer_View& p = View().CWSlide_ABMN.Pointers[size_t(role)];
    if (!shown) {
        edits[role]->clear();
        addresses[role]->clear();
        p.Visible = false;
        return;
    }
    *edits[role] = Number_Text(number);
    *addresses[role] = Number_Text(Address_of(number));
    // A remote electrode has no place on the slide: its pointer is hidden and the marker never
    // reaches Value, while the address edit still shows what Address_of gives.
    p.Visible = number != MissingValue_int;
    if (p.Visible) p.Value = number;
}

// Takes the four electrodes from mData, so callers store new numbers before asking for the hint.
// The hook is optional; without it the hint is emptied.
void Show_Hint() {
    View().CWSlide_ABMN.Hint =
        Measure_Hooks.pSection_Level_Text ? Measure_Hooks.pSection_Level_Text(mData.A, mData.B, mData.M, mData.N)
                                          : std::string();
}

void Error_Line(const std::string& line) {
    ErrorMessages_Add(line);
    Test_Memo_test_Add("ERR " + line);
}

}  // namespace

// --- Frequency, current, transmitter ---------------------------------------------------------------------

void aDevice_set_Frequency_Hz(int32_t index, float& f_Hz) {
    // f_Hz comes from the table in simulation, from the driver when the connection check succeeds,
    // and from the table again when it fails, so parameters and displays follow the chosen step
    // even without an instrument.
    if (ProgrammSimulation) {
        f_Hz = Table_f_Hz(index);
        Simulation_Wait();
    } else if (aDevice_check_if_connected()) {
        DEVICE_CALL(Device_set_frequency_Hz, index, &f_Hz);
    } else {
        f_Hz = Table_f_Hz(index);
    }
    mData.f_Hz = f_Hz;
    mParameter.f_num = index;
    // Steps count from 1 and list items from 0, so step 3 selects item 2.
    Setup_mParameters_Form.RadioGroup_f_Hz.ItemIndex = index - 1;
    View().ComboBox_f_ItemIndex = index - 1;
    Measure_Views_Changed();
    Setup_mParameters_Form_Changed();
}

// Sets a current step and spreads the result to mData, mParameter and the views. It overwrites
// mParameter.i_num with index, so a caller that only passes through a step has to restore the old
// one, as aDevice_Sender_onoff_wait does.
void aDevice_set_current_mA(int32_t index, float& I_mA, bool& ok, bool& open, bool& intBatteryLow,
                            bool& extBatteryLow) {
    if (ProgrammSimulation) {
        I_mA = Table_I_mA(index);
        open = MeasureU_Simulation.CheckBox_open;
        ok = !open;
        intBatteryLow = extBatteryLow = false;
        Simulation_Wait();
    } else {
        DEVICE_CALL(Device_set_current_mA, index, &I_mA, &ok, &open, &intBatteryLow, &extBatteryLow);
    }
    if (!ok) ErrorMessages_Counters.sender_current_error += 1;
    View().Label_open_Visible = open;
    mData.I_mA = I_mA;
    mParameter.i_num = index;
    Light_Measure.ComboBox_Sender_I_ItemIndex = index - 1;
    // aDevice_Sender_onoff_wait sets Sender_on only at its end, so when it switches on from off
    // this block is skipped and that method fills the knob and the main current edit itself.
    if (mParameter.Sender_on) {
        View().Edit_mA = open ? std::string("open") : Real_to_String(I_mA, 7, 4);
        // The knob is shared: with U_Sender_V_measure set it shows volts, written by
        // aDevice_measure1_UV_Sender with a Max of 200. Otherwise it shows the step number and
        // needs the step limit as Max again.
        if (!mParameter.U_Sender_V_measure) {
            View().Label_V_Visible = false;
            View().CWKnob_mA_V.Max = aDevice_i_num_Max;
            View().CWKnob_mA_V.Value = index;
        }
        View().Edit_Sender2_I_mA = open ? std::string("     open") : Real_to_String(I_mA, 9, 3);
    }
    Setup_mParameters_Form.RadioGroup_I_now.ItemIndex = index - 1;
    Measure_Views_Changed();
    Setup_mParameters_Form_Changed();
}

void aDevice_current_mA_was_set_timeout_write_error(int32_t num, bool open, bool intBatteryLow, float I_mA,
                                                    bool extBatteryLow) {
    const std::string n = std::to_string(num);
    if (open) {
        Error_Line(n + " : Sender open I=" + Real_to_String(I_mA, 7, 3) + " mA");
        ErrorMessages_Counters.sender_open += 1;
    }
    if (intBatteryLow) {
        Error_Line(n + " : Internal battery power low");
        ErrorMessages_Counters.device_power_low += 1;
    }
    if (extBatteryLow) {
        Error_Line(n + " : External battery power low");
        ErrorMessages_Counters.device_ext_power_low += 1;
    }
    // The argument false leaves the driver's count running. With the last report at 2, a count of
    // 3 writes one line and is remembered; the next point, still at 3, writes none.
    const int32_t count = aDevice_Timeout_Count(false);
    if (count > 0 && count != aDevice_Timeout_Count_reported) {
        Error_Line(n + " : communication timeout");
        aDevice_Timeout_Count_reported = count;
    }
}

void aDevice_Sender_onoff_wait(bool on) {
    // Saved because the call with step 1 below overwrites mParameter.i_num.
    const int32_t i_num = mParameter.i_num;
    if (!ProgrammSimulation) {
        float I = 0;
        bool ok = false, open = false, low = false, extLow = false;
        // The transmitter is switched at step 1 in both directions. With step 6 chosen, switching
        // on runs step 1, Device_Sender, step 6; switching off ends at step 1, with i_num back at
        // 6 for the next start.
        aDevice_set_current_mA(1, I, ok, open, low, extLow);
        DEVICE_CALL(Device_Sender, on);
        mParameter.i_num = i_num;
    } else {
        Simulation_Wait();
    }
    View().CWButton_mA = on;
    if (on) {
        float I = 0;
        bool ok = false, open = false, low = false, extLow = false;
        aDevice_set_current_mA(i_num, I, ok, open, low, extLow);
        // The table value replaces the current that aDevice_set_current_mA has just stored, so
        // mData and the edit show the nominal value of the step.
        mData.I_mA = Table_I_mA(i_num);
        View().CWKnob_mA_V.Value = i_num;
        View().Edit_mA = Real_to_String(mData.I_mA, 7, 4);
        Light_Measure.CheckBox_Sender_on = true;
    } else {
        Show_Sender_Off();
    }
    mParameter.Sender_on = on;
    Measure_Views_Changed();
}

void aDevice_Sender_off_einstellbar(bool& switchedOff) {
    if (ProgrammSimulation)
        switchedOff = true;
    else
        DEVICE_CALL(Device_Sender_off_einstellbar, &switchedOff);
    // The answer decides, not the request: false leaves the displays as they are and marks the
    // transmitter as on.
    if (switchedOff) Show_Sender_Off();
    mParameter.Sender_on = !switchedOff;
    Measure_Views_Changed();
}

// --- Readings --------------------------------------------------------------------------------------------

void aDevice_measure1_UV_Sender(float& U_V) {
    if (ProgrammSimulation) {
        U_V = float(Simulation_Random(100) * 0.01 + (double(Simulation_U_Sender_V) - 0.5));
        Simulation_Wait();
    } else {
        DEVICE_CALL(Device_measure1_UV_Sender, &U_V);
    }
    mData.U_Sender_V = U_V;
    // A missing voltage or current gives no resistance of the circuit.
    const bool valid = !Missing(U_V) && !Missing(mData.I_mA) && mData.I_mA != 0.0f;
    // Ohm's law with mA turned into A: 12 V at 50 mA is 12 / 0.05 = 240 Ohm. The current is the
    // one last stored in mData, so it has to be set before this reading.
    mData.R_contact_Ohm = valid ? float(double(U_V) / (double(mData.I_mA) * 0.001)) : kMissing;
    if (mParameter.U_Sender_V_measure) {
        View().Label_V_Visible = true;
        View().CWKnob_mA_V.Max = 200;
        View().CWKnob_mA_V.Value = U_V;
        // An open circuit takes precedence over the number, and a missing voltage leaves the edit
        // empty. measured_open comes from an earlier reading, as this method does not set it.
        View().Edit_Sender2_U_V = mData.measured_open ? std::string("    open")
                                  : Missing(U_V)      ? std::string()
                                                      : Real_to_String(U_V, 9, 2);
        Light_Measure.CheckBox_Sender_on_Caption =
            mData.measured_open ? std::string("OPEN") : Real_to_String(U_V, 5, 1) + " V";
    } else {
        View().Edit_Sender2_U_V.clear();
        Light_Measure.CheckBox_Sender_on_Caption.clear();
    }
    Measure_Views_Changed();
}

bool aDevice_measure1_SP_mV(bool& timeout) {
    mData_reset_measured_values(false);
    if (ProgrammSimulation) {
        mData.measured_OK = true;
        mData.U_mV = mData.U_mV_simulation;
        mData.U90_mV = kMissing;
        timeout = false;
        Simulation_Wait();
    } else {
        // Preset to missing, so a call that leaves U_V untouched ends as not OK. A valid 0.0125 V
        // is stored as 12.5 mV.
        float U_V = kMissing;
        DEVICE_CALL(Device_measure1_UV_SP, &U_V, &timeout);
        mData.U_mV = Missing(U_V) ? kMissing : float(double(U_V) * 1000.0);
        // The driver call delivers only a voltage. The other quantities are set to missing so that
        // no value of an earlier reading stands beside the new one.
        for (float* f : {&mData.U90_mV, &mData.I_mA, &mData.f_Hz, &mData.K_m, &mData.U_Sender_V, &mData.R_contact_Ohm})
            *f = kMissing;
        mData.measured_ovld = mData.measured_open = false;
        mData.measured_OK = !timeout && !Missing(mData.U_mV);
    }
    Show_Open_Ovld_Labels();
    Measure_Views_Changed();
    return mData.measured_OK;
}

bool aDevice_Measure1_UmV_U90mV_OK(bool& timeout) {
    mData_reset_measured_values(false);
    if (ProgrammSimulation) {
        mData.measured_ovld = MeasureU_Simulation.CheckBox_ovld;
        mData.measured_open = MeasureU_Simulation.CheckBox_open;
        mData.measured_OK = !(mData.measured_ovld || mData.measured_open);
        mData.U_mV = mData.U_mV_simulation;
        mData.U90_mV = float(Simulation_Random(100) * 0.001);
        timeout = false;
        Simulation_Wait();
    } else {
        // The driver writes straight into the mData fields and its return value alone becomes
        // measured_OK, so a caller has to go by the result and not by the voltages.
        mData.measured_OK = DEVICE_CALL(Device_Measure1_UmV_U90mV_OK, &mData.U_mV, &mData.U90_mV,
                                        &mData.measured_ovld, &mData.measured_open, &timeout);
    }
    Show_Open_Ovld_Labels();
    Measure_Views_Changed();
    return mData.measured_OK;
}

bool aDevice_Sender_OPEN_from_U_mV(bool alreadyOpen) {
    // In simulation the answer is false even with alreadyOpen set. On the instrument, a circuit
    // already known to be open is confirmed without a driver call.
    if (ProgrammSimulation) return false;
    if (alreadyOpen) return true;
    return DEVICE_CALL(Device_Sender_OPEN_from_U_mV);
}

void aDevice_measure1_UV_Battery(float& U_V) {
    if (ProgrammSimulation) {
        U_V = 4.8f;
        Simulation_Wait();
        return;
    }
    DEVICE_CALL(Device_measure1_UV_Battery, &U_V);
}

void aDevice_measure1_UV_BatteryExt(float& U_V) {
    if (ProgrammSimulation) {
        U_V = 12.0f;
        Simulation_Wait();
        return;
    }
    DEVICE_CALL(Device_measure1_UV_BatteryExt, &U_V);
}

void aDevice_CVA_ein_ausschalten(bool on) {
    if (ProgrammSimulation)
        Simulation_Wait(3);
    else
        DEVICE_CALL(Device_CVA_ein_ausschalten, on);
}

// --- Waits -----------------------------------------------------------------------------------------------

void aDevice_wait_before_measurement_f(bool UTx, float f_Hz) {
    Test_Memo_test_Add("aDevice_wait_before_measurement_f(f): f=" + Real_to_String(f_Hz, 6, 3));
    if (ProgrammSimulation)
        Simulation_Wait();
    else
        DEVICE_CALL(Device_wait_ms_before_measurement_f, UTx, f_Hz);
}

void aDevice_wait_before_measurement_U_Sender_V_while_measuring_R(const std::string& firmware) {
    if (ProgrammSimulation) {
        Simulation_Wait();
        return;
    }
    // Holds the characters whose address goes to the driver, so it must exist until the call
    // returns.
    const Short_Text fw(firmware);
    DEVICE_CALL(Device_wait_ms_before_measurement_U_Sender_V_while_measuring_R, fw.bytes);
}

void aDevice_wait_ms_after_switching_current(const std::string& direction, const std::string& firmware) {
    Test_Memo_test_Add("aDevice_wait_ms_before_switching_current(" + direction + "," + firmware + ")");
    if (ProgrammSimulation) {
        Simulation_Wait();
        return;
    }
    const Short_Text d(direction), fw(firmware);
    DEVICE_CALL(Device_wait_ms_after_switching_current, d.bytes, fw.bytes);
}

// --- Electrode switching ---------------------------------------------------------------------------------

void aDevice_set_ABMN(bool reset, bool booster, bool setAB, int32_t A, int32_t B, int32_t M, int32_t N) {
    // The numbers go to mData first because the hint is built from there, and the views are told
    // before the driver call. A and B are stored and shown even when setAB is false.
    mData.A = A, mData.B = B, mData.M = M, mData.N = N;
    const int32_t numbers[4] = {A, B, M, N};
    for (int role = 0; role < 4; ++role) Show_Electrode(role, numbers[role], true);
    Show_Hint();
    View().CWButtonABMN = true;
    Measure_Views_Changed();
    if (ProgrammSimulation) {
        Simulation_Wait();
        return;
    }
    // M and N always go before A and B.
    DEVICE_CALL(Device_resetABMN_setBooster_setMN_setAB, reset, booster, setAB, Address_of(A), Address_of(B),
                Address_of(M), Address_of(N));
}

namespace {

// Shared by the AB and MN switches: first_role 0 covers A and B, 2 covers M and N. The field
// references point into mData, which Show_Hint reads. Switching off empties the displays but
// leaves the fields, so mData still names the last pair.
void Set_Pair(bool on, int first_role, int32_t& field1, int32_t& field2, int32_t n1, int32_t n2) {
    if (on) field1 = n1, field2 = n2;
    Show_Electrode(first_role, n1, on);
    Show_Electrode(first_role + 1, n2, on);
    if (on) Show_Hint();
    View().CWButtonABMN = on;
    Measure_Views_Changed();
}

}  // namespace

void aDevice_set_AB(bool on, int32_t A, int32_t B) {
    Set_Pair(on, 0, mData.A, mData.B, A, B);
    if (ProgrammSimulation)
        Simulation_Wait();
    else
        DEVICE_CALL(Device_set_AB, on, Address_of(A), Address_of(B));
}

void aDevice_set_MN(bool on, int32_t M, int32_t N) {
    Set_Pair(on, 2, mData.M, mData.N, M, N);
    if (ProgrammSimulation)
        Simulation_Wait();
    else
        DEVICE_CALL(Device_set_MN, on, Address_of(M), Address_of(N));
}

void aDevice_set_electrode(int32_t number, char letter, bool on) {
    // The cast keeps a negative char from toupper, where it would be undefined behaviour. An 'm'
    // becomes 'M' and role 2; a letter other than A, B, M or N gives -1, changes no field and
    // still goes to the driver.
    const char l = char(std::toupper(static_cast<unsigned char>(letter)));
    const int role = l == 'A' ? 0 : l == 'B' ? 1 : l == 'M' ? 2 : l == 'N' ? 3 : -1;
    if (role >= 0) {
        int32_t* fields[4] = {&mData.A, &mData.B, &mData.M, &mData.N};
        *fields[role] = number;
        // The field above takes the number for off as well as on; the edits and the slide pointer
        // change only for on.
        if (on) Show_Electrode(role, number, true);
        Measure_Views_Changed();
    }
    if (ProgrammSimulation)
        Simulation_Wait();
    else
        DEVICE_CALL(Device_set_electrode, Address_of(number), l, on);
}

void aDevice_reset_set_Booster(bool booster, bool waitDelay) {
    // A dash marks the state after a reset, as distinct from the empty edit of a pair switched
    // off.
    for (std::string* e : {&View().EditA, &View().EditB, &View().EditM, &View().EditN, &View().Edit_add_A,
                           &View().Edit_add_B, &View().Edit_add_M, &View().Edit_add_N})
        e->assign(1, '-');
    View().CWButtonABMN = false;
    mData.A = mData.B = mData.M = mData.N = MissingValue_int;
    Measure_Views_Changed();
    if (ProgrammSimulation) {
        if (waitDelay) Simulation_Wait();
        return;
    }
    DEVICE_CALL(Device_reset_set_Booster, booster, waitDelay);
}

// Changes no view or parameter and, unlike aDevice_Zelkor_Booster, does not pause in simulation.
void aDevice_set_Booster(bool on) {
    if (!ProgrammSimulation) DEVICE_CALL(Device_set_Booster, on);
}

void aDevice_Zelkor_Booster(bool on, bool booster) {
    if (ProgrammSimulation)
        Simulation_Wait();
    else
        DEVICE_CALL(Device_Zelkor_Booster, on, booster);
    // The stored setting and its check box follow booster, not on: a call with on false and
    // booster true leaves useBooster set.
    mParameter.useBooster = booster;
    Setup_mParameters_Form.CheckBox_useBooster.Checked = booster;
    Measure_Views_Changed();
    Setup_mParameters_Form_Changed();
}
