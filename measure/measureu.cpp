/*
 * Measures the receiver voltage, singly or as a running average, and steps the transmitter current
 * until that voltage lies in the allowed window. MeasureU_mean_switch_Sender drives it: control
 * rounds set the current, read, judge the reading and move mParameter.i_num by one step for the
 * next round. Readings and flags travel through the shared mData, settings come from mParameter,
 * and the state of one control call is kept in Control. Depending on n_mean_then_Current the
 * average is taken inside each round or after the control has settled; in the latter case a bad
 * average sends the control back to work.
 */
#include "measure/measureu.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/statistics.h"
#include "core/tools.h"
#include "core/tools_errormessages.h"
#include "measure/adevice.h"
#include "measure/measure_hooks.h"
#include "measure/measure_switching.h"
#include "measure/measure_views.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "platform/clock.h"

namespace {

constexpr float kMissing = MissingValue_single;
// MeasureU_mean writes its series by index up to this limit, so a larger limit would run past the
// arrays.
static_assert(MeasureU_n_mean_limit == Statistics_N_max, "the reading arrays are the statistics' series");

bool Missing(double x) { return Is_Missing(x); }

// The one voltage that steers everything here: the window test, the stability test and the knob
// all follow this choice.
double Controlled_Voltage() { return mParameter.use_U_not_U90 ? mData.U_mV : mData.U90_mV; }

// The receiver displays of one reading.
void Show_Reading() {
    std::string text;
    MeasureU_Text(text);
    Form_Main_Measure_View& v = Form_Main_Measure;
    for (List_View* list : {&v.ListBox_mV, &v.ListBox_mV_simple}) {
        list->Items.push_back(text);
        list->ItemIndex = int32_t(list->Items.size()) - 1;
    }
    Light_Measure.Memo_Light_Ui.push_back(text);
    v.Edit_mV = text;
    const double u = Controlled_Voltage();
    // A zero or negative voltage leaves the knob where it was.
    if (u > 0) v.CWKnob_mV.Value = u;
    Measure_Views_Changed();
}

// The state of one call of the current control.
struct Control {
    int32_t num = 0;
    bool low = false, high = false, good = false, noFurther = false;
    // openBefore says that the previous round was open or too high; open is the state of the
    // current circuit now.
    bool openBefore = false, open = false;
    bool intLow = false, extLow = false;
    int32_t n = 0;  // control rounds
    // The step last used by a round. When mParameter.i_num differs from it, the next round has to
    // switch the current.
    int32_t stepBefore = 0;
    bool latestOpen = false;
    // The last no-further decision found the voltage too low right after an open or too high round.
    bool lowAfterOpen = false;
};

void Stepwise_Box(const std::string& text) {
    if (DevSettings.CheckBox1) Message_Info(text);
}

// Judges by magnitude, so the sign of the voltage plays no part: with a window of 10 to 1000 mV,
// -5 is low and -2000 is high. Overload and an open circuit count as high because both call for
// less current. For a normal measurement this can take good away but never grants it.
void High_Low_Test(Control& c) {
    const double v = Controlled_Voltage();
    const bool ovld = mData.measured_ovld, open = mData.measured_open;
    if (!mParameter.I_num_useMaxPossible) {
        c.low = std::fabs(v) < mParameter.U_mV_min && !Missing(v);
        // A missing voltage is as far out of range as it gets.
        c.high = std::fabs(v) > mParameter.U_mV_MAX || ovld || open;
        c.good = c.good && !c.low && !c.high;
    } else {
        // The highest permitted step was chosen beforehand, so a low voltage is accepted; only
        // overload or an open circuit leads downwards.
        c.low = false;
        c.high = ovld || open;
        c.good = c.good && !c.high;
    }
    // Without a transmitter current there is nothing to regulate, so such a reading passes
    // whatever its size.
    if (mParameter.U_SP_V) {
        c.low = c.high = false;
        c.good = true;
    }
    Form_Main_Measure.CWButton_mV_Lo = c.low;
    Form_Main_Measure.CWButton_mV_OK = c.good;
    Form_Main_Measure.CWButton_mV_Hi = c.high;
    Measure_Views_Changed();
}

void keine_weitere_Stromregelung_check(Control& c) {
    const mParameter_Type& p = mParameter;
    // Ends the control when the rounds are used up, when there is just one step, or when the
    // needed step lies beyond the range. Low right after open or high also ends it, since stepping
    // up would return to the step that was too much. With n_ABMN_MAX = 5, a reading that is not
    // good stops at round 5.
    c.noFurther = (!c.good && c.n >= p.n_ABMN_MAX) || c.n > p.n_ABMN_MAX || (c.low && c.openBefore) ||
                  p.i_num_Max == p.i_num_Min || (c.low && p.i_num >= p.i_num_Max) ||
                  (c.high && p.i_num <= p.i_num_Min);
    c.lowAfterOpen = c.low && c.openBefore;
    Test_Memo_test_Add("keine_weitere_Stromregelung_check: n = " + std::to_string(c.n) + ", good = " +
                       Bool_to_true_false(c.good) + ", low = " + Bool_to_true_false(c.low) + ", high = " +
                       Bool_to_true_false(c.high) + ", open_zuvor = " + Bool_to_true_false(c.openBefore) +
                       ", i_num = " + std::to_string(p.i_num) + " -> keine_weitere_Stromregelung = " +
                       Bool_to_true_false(c.noFurther));
}

void Step_Rule(const Control& c) {
    // One step at a time inside the permitted range: from step 4 a merely low reading leads to 5
    // and a merely high one to 3. At the end of the range the step stays.
    if (c.low) mParameter.i_num = std::min(mParameter.i_num + 1, mParameter.i_num_Max);
    if (c.high) mParameter.i_num = std::max(mParameter.i_num - 1, mParameter.i_num_Min);
}

// Transmitter voltage of a round; in light mode with robust COM a missing one is waited for and read
// again.
void Transmitter_Voltage() {
    Light_Measure_View& l = Light_Measure;
    const bool robust = ProgrammModus_Light && l.CheckBox_Light_userobustCOM;
    if (robust && l.CheckBox_NORDAL_OpenVPN_warten_vor_UTx_ms) Delay_ms(true, l.SpinEdit_NORDAL_OpenVPN_warten_vor_UTx_ms);
    // Starts as missing, so a read that delivers nothing is recognised below.
    float U = kMissing;
    aDevice_measure1_UV_Sender(U);
    if (!robust || !Missing(U)) return;
    l.SpinEdit_NORDAL_OpenVPN_Zaehler += 1;
    l.Memo_NORDAL_OpenVPN.push_back("UTx missing at num = " + std::to_string(mData_ary_JustNow + 1));
    if (l.CheckBox_NORDAL_OpenVPN_warten_s) {
        l.Memo_NORDAL_OpenVPN.push_back("  wait " + std::to_string(l.SpinEdit_NORDAL_OpenVPN_warten_s) + " s");
        Delay_ms(true, l.SpinEdit_NORDAL_OpenVPN_warten_s * 1000.0);
    }
    if (l.CheckBox_NORDAL_OpenVPN_repeat_UTx) {
        l.Memo_NORDAL_OpenVPN.push_back("  repeat UTx");
        // A single second try. If it fails too, that is logged and the round goes on.
        aDevice_measure1_UV_Sender(U);
    }
    l.Memo_NORDAL_OpenVPN.push_back(Missing(U) ? "  UTx = NOT ok" : "  UTx = ok");
    l.Memo_NORDAL_OpenVPN.push_back("");
    Measure_Views_Changed();
}

void Control_Round(Control& c) {
    mParameter_Type& p = mParameter;
    c.n += 1;
    const std::string round = "repeat ... jetzt mit nCurrentSetting = " + std::to_string(c.n);
    const std::string flag = "keine_weitere_Stromregelung = " + Bool_to_true_false(c.noFurther);
    Test_Memo_test_Add(round);
    Test_Memo_test_Add(flag);
    Stepwise_Box(round + "\n" + flag);

    // The current is switched only when the step has changed. If the first round starts at the
    // step already in use, it measures without switching.
    if (p.i_num != c.stepBefore) {
        if (p.U_SP_V) {
            mData.I_mA = 0;
        } else if (!Hydro_Stop()) {
            float I = 0;
            bool ok = false;
            aDevice_set_current_mA(p.i_num, I, ok, c.open, c.intLow, c.extLow);
            aDevice_current_mA_was_set_timeout_write_error(c.num, c.open, c.intLow, I, c.extLow);
            // Too little internal power is handled like an open circuit: no reading is taken, and
            // the round counts as high, which leads to a lower step.
            if (c.intLow) {
                aDevice_CurrentPowerLow_Handle();
                c.open = true;
            }
            std::string firmware;
            aDevice_Firmware_Version(firmware);
            // The wait depends on the direction of the change, so stepBefore must still hold the
            // old step here.
            aDevice_wait_ms_after_switching_current(c.stepBefore >= p.i_num ? "down" : "up", firmware);
        }
    }
    aDevice_show_COM_status(!aDevice_Timeout_aktuell());

    if (!p.U_Sender_V_measure || p.U_SP_V) {
        mData.U_Sender_V = mData.R_contact_Ohm = kMissing;
    } else if (!Hydro_Stop()) {
        Transmitter_Voltage();
    }
    aDevice_show_COM_status(!aDevice_Timeout_aktuell());

    // Waiting matters only if a reading follows. The frequency is looked up just for steps 1 to
    // 10, where the table has entries, and is otherwise passed as 0.
    if (!p.U_SP_V && !c.open) {
        if (p.U_Sender_V_measure)
            aDevice_wait_before_measurement_f(true, 0.0f);
        else
            aDevice_wait_before_measurement_f(false, (p.f_num >= 1 && p.f_num <= 10) ? aDevice_f_Hz[p.f_num] : 0.0f);
    }
    // Has to come before Step_Rule at the end of the round; stored afterwards, the new step would
    // look like the old one and never be switched on.
    c.stepBefore = p.i_num;
    if (!aDevice_set_current_using_sender_open_flags()) c.open = aDevice_Sender_OPEN_from_U_mV(c.open);

    if (c.open) {
        c.good = false;
        mData_reset_measured_values(false);
        // Set after the reset so that it survives it. High_Low_Test reads this flag and calls the
        // round high.
        mData.measured_open = true;
        Test_Memo_test_Add("CurrentSenderOpen");
    } else if (!Hydro_Stop()) {
        // Either the average itself decides about the current, or one quick reading does and the
        // average follows in MeasureU_mean_switch_Sender.
        c.good = p.n_mean_then_Current ? MeasureU_mean(0) : MeasureU_single();
    }
    aDevice_show_COM_status(!aDevice_Timeout_aktuell());
    c.latestOpen = mData.measured_open;
    // The first round has no predecessor, so its own open state replaces the one handed in by the
    // caller.
    if (c.n == 1) c.openBefore = c.latestOpen;

    High_Low_Test(c);
    keine_weitere_Stromregelung_check(c);
    if (!c.noFurther) Step_Rule(c);
    // Updated last, because the check above compares this round with the one before. If step 6 was
    // too high and step 5 is now too low, the check still sees the earlier high and stops, instead
    // of swinging between 5 and 6.
    c.openBefore = c.latestOpen || c.high;
}

void Control_Loop(Control& c) {
    Stepwise_Box("nach hier_weiter_wenn_Waehrend_der_Mittelwertbildung_uebersteuert_war:");
    do {
        Control_Round(c);
    } while (!c.good && !c.noFurther);
}

// Several causes can apply at once. Each raises its own counter, and all share one line, such as
// "12 : Receiver OVLD / U% not stable" for number 12.
void Error_Text(const Control& c) {
    std::string parts;
    auto add = [&parts](const std::string& part, const std::string& joined) {
        parts += parts.empty() ? part : " / " + joined;
    };
    ErrorMessages_Counters_Type& e = ErrorMessages_Counters;
    if (mData.measured_ovld) {
        add("Receiver OVLD", "Receiver OVLD");
        e.receiver_overload += 1;
    }
    if (!c.good && c.n >= mParameter.n_ABMN_MAX) {
        add("n_AB_max", " n_AB_max");
        e.n_AB_max_exceeded += 1;
    }
    // Judged as the decision judged it: the round's openBefore moves on to the next round after it.
    if (c.lowAfterOpen) {
        add("U low", "U low");
        e.U_too_low += 1;
    }
    // With just one permitted step the control could not do anything, so its early end is not
    // reported as out of range.
    if (c.noFurther && mParameter.i_num_Max != mParameter.i_num_Min) {
        add("U out of range", "U out of range");
        e.U_out_of_range += 1;
    }
    if (!mData.measured_quality) {
        add("U% not stable", "U% not stable");
        e.U_not_stable += 1;
    }
    if (!parts.empty()) ErrorMessages_Add(std::to_string(c.num) + " : " + parts);
}

// Fills the statistics as if over one value: mean, minimum and maximum all equal the measurement,
// the count is 1, and the extremes point to the present record.
void Own_Statistics() {
    mData_type& d = mData;
    d.rho_mean_ohmm = d.rho_min_ohmm = d.rho_max_ohmm = d.rho_ohmm;
    d.phi_mean_mrad = d.phi_min_mrad = d.phi_max_mrad = d.phi_mrad;
    d.rho_n = d.phi_n = 1;
    d.rho_min_num = d.rho_max_num = d.phi_min_num = d.phi_max_num = mData_ary_JustNow;
}

}  // namespace

// Keeps the count between 1 and the array size: 0 becomes 1, and 20000 becomes 10000.
int32_t MeasureU_n_mean_max() { return std::clamp(mParameter.n_mean_max, 1, MeasureU_n_mean_limit); }

// Bounded by the effective maximum, so a minimum of 10 with a maximum of 5 becomes 5 and the
// average can always reach it.
int32_t MeasureU_n_mean_min() { return std::clamp(mParameter.n_mean_min, 1, MeasureU_n_mean_max()); }

bool MeasureU_single() {
    bool timeout = false;
    bool ok = false;
    if (!Hydro_Stop()) ok = mParameter.U_SP_V ? aDevice_measure1_SP_mV(timeout) : aDevice_Measure1_UmV_U90mV_OK(timeout);
    // One reading has no spread, so the error is 0 and the quality good. Whether the reading
    // succeeded is told by measured_OK alone.
    mData.dU_proz = mData.dU90_proz = 0;
    mData.n_mean = 1;
    mData.measured_quality = true;
    mData.measured_OK = ok;
    mData_calc_R_rho_phi(mData_U_is_valid(), true);
    Form_Main_Measure.CWSlide_mData_n_Mean = 1;
    Show_Reading();
    return ok;
}

// With start >= 1 the reading already in mData becomes the first value of the series, and at least
// one more is taken. Ends when the average is stable, the maximum count is reached or the device
// times out, then replaces the single voltages in mData by the averages or by missing values.
bool MeasureU_mean(int32_t start) {
    // One series each for U and U90; the count never passes their 10000 entries.
    static Statistics_Values U, U90;
    const mParameter_Type& p = mParameter;
    const int32_t nMax = MeasureU_n_mean_max(), nMin = MeasureU_n_mean_min();
    int32_t i = start >= 1 ? 1 : 0;
    if (i == 1) {
        U[1] = mData.U_mV;
        U90[1] = mData.U90_mV;
    }
    // The errors start far too large, so a Method without a case below normally never looks stable
    // and runs on to the maximum count or a timeout.
    double meanU = MissingValue, errU = 999.999, meanU90 = MissingValue, errU90 = 999.999;
    bool stable = false, valid = false, atMax = false, done = false, timeout = false;
    do {
        Form_Main_Measure.CWSlide_mData_n_Mean = i + 1;
        i += 1;
        timeout = false;
        if (!Hydro_Stop()) {
            if (p.U_SP_V)
                aDevice_measure1_SP_mV(timeout);
            else
                aDevice_Measure1_UmV_U90mV_OK(timeout);
        }
        U[i] = mData.U_mV;
        U90[i] = mData.U90_mV;
        Show_Reading();
        double sd = 0;
        switch (p.Method) {
            case 0:
            case 3:
                Statistics_MeanStdDev(i, U, meanU, sd, errU);
                Statistics_MeanStdDev(i, U90, meanU90, sd, errU90);
                break;
            case 1:
                Statistics_MeanChange(i, U, nMin, 1, errU, meanU);
                Statistics_MeanChange(i, U90, nMin, 1, errU90, meanU90);
                break;
            case 2:
                Statistics_MeanChange(i, U, nMin, nMin, errU, meanU);
                Statistics_MeanChange(i, U90, nMin, nMin, errU90, meanU90);
                break;
            default: break;
        }
        // Both series are averaged, but only the controlled voltage decides whether the result is
        // stable and valid.
        stable = (p.use_U_not_U90 ? errU : errU90) <= p.U_mV_FehlerMaxProzent;
        valid = Statistics_AllValid(p.use_U_not_U90 ? U : U90, i);
        atMax = i >= nMax;
        // Method 3 may finish on its first value, the others need two. With nMin = 3 none finishes
        // before the third reading.
        done = stable && (i >= 2 || p.Method == 3) && i >= nMin;
        if (!p.U_SP_V && (mData.measured_ovld || mData.measured_open)) done = false;
    } while (!done && !atMax && !timeout);
    aDevice_show_COM_status(!aDevice_Timeout_aktuell());

    mData_type& d = mData;
    if (!p.U_SP_V) {
        // Reaching the maximum count also yields a result, though not a stable one. It then counts
        // as OK while measured_quality stays false, which Error_Text reports as "U% not stable".
        if ((done || atMax) && !d.measured_ovld && !d.measured_open && valid) {
            d.U_mV = float(meanU), d.dU_proz = float(errU);
            d.U90_mV = float(meanU90), d.dU90_proz = float(errU90);
            done = true;
            d.n_mean = i;
        } else {
            d.U_mV = d.dU_proz = d.U90_mV = d.dU90_proz = kMissing;
            d.n_mean = 0;
        }
    } else {
        if ((done || atMax) && valid) {
            d.U_mV = float(meanU), d.dU_proz = float(errU);
            // Only U is kept here; U90 and its error are marked missing even after a good average.
            d.U90_mV = d.dU90_proz = kMissing;
            d.n_mean = i;
        } else {
            d.U_mV = d.dU_proz = d.U90_mV = d.dU90_proz = kMissing;
            d.n_mean = 0;
        }
    }
    d.measured_quality = stable;
    d.measured_OK = done;
    d.measured_N_meanMax = atMax;
    mData_calc_R_rho_phi(mData_U_is_valid(), true);
    std::string text;
    MeasureU_Text(text);
    Form_Main_Measure.Edit_mV = text;
    const double u = Controlled_Voltage();
    if (u > 0) Form_Main_Measure.CWKnob_mV.Value = u;
    Measure_Views_Changed();
    return d.measured_OK;
}

// Takes the present i_num as its start and may leave another step there. True also covers a
// control that gave up, so it does not say that the reading is good.
bool MeasureU_mean_switch_Sender(bool alreadyOpen, int32_t num) {
    const Measure_GPS_State gps = GPS_State();
    // Leaves before anything is reset, so mData still holds the previous measurement.
    if ((gps.used && gps.timed_out) || Hydro_Stop()) return false;
    mParameter_Type& p = mParameter;
    Control c;
    c.num = num;
    c.openBefore = c.open = alreadyOpen;
    // Taken before the step may be replaced by the highest possible one; otherwise the first round
    // would not notice the change and would keep the old current.
    c.stepBefore = p.i_num;
    mData_reset_measured_values(false);
    if (p.I_num_useMaxPossible) p.i_num = Measure_max_possible_current_index(mData.A, mData.B);
    Form_Main_Measure_View& v = Form_Main_Measure;
    v.Edit_mV.clear();
    v.ListBox_mV = List_View{};
    v.ListBox_mV_simple = List_View{};
    Light_Measure.Memo_Light_Ui.clear();
    v.CWKnob_mV.Value = v.CWKnob_mV.Min;
    Measure_Views_Changed();

    for (;;) {
        Control_Loop(c);
        // The control's last single reading is passed on as the first value of the average.
        // Nothing is averaged if one value is enough or if the last round was open or too high.
        if (!p.n_mean_then_Current && MeasureU_n_mean_min() >= 2 && !c.openBefore) c.good = MeasureU_mean(1);
        // c.n is not reset when the control is entered again, so n_ABMN_MAX limits the rounds of
        // all passes together.
        mData.n_ABMN = c.n;
        mData.measured_N_ABMNMax = c.n >= p.n_ABMN_MAX;
        if (p.n_mean_then_Current || c.good || mData.measured_N_ABMNMax) break;
        // The average went out of the window (or overloaded): control the current again.
        High_Low_Test(c);
        c.openBefore = mData.measured_open || c.high;
        keine_weitere_Stromregelung_check(c);
        if (c.good || c.noFurther) break;
        Step_Rule(c);
    }

    Error_Text(c);
    Own_Statistics();
    // A failed measurement gets its time here, and the knob goes to 0 instead of keeping an old
    // position.
    if (!c.good) {
        mData.DateTime = platform::Now_DateTime();
        std::string text;
        MeasureU_Text(text);
        v.Edit_mV = text;
        const double u = Controlled_Voltage();
        v.CWKnob_mV.Value = u > 0 ? u : 0.0;
        Measure_Views_Changed();
    }
    return c.good || c.noFurther;
}

// Finds the highest current step the contact resistances of A and B allow. Without
// I_num_useMaxPossible the upper limit is returned unchanged.
int32_t Measure_max_possible_current_index(int32_t A, int32_t B) {
    const mParameter_Type& p = mParameter;
    // The current table is read up to entry 10, whatever the parameter allows.
    const int32_t top = std::min(p.i_num_Max, int32_t(10));
    if (!p.I_num_useMaxPossible) return p.i_num_Max;
    // A remote electrode at a terminal has its own record behind the line's electrodes.
    auto contact_kOhm = [](int32_t n, mDataR_Type& remote) -> double {
        if (n == MissingValue_int) return remote.R_kOhm;
        // A number outside the record table counts as missing instead of being used as an index.
        return mDataR_Table::Contains(n) ? double(mDataR_ary[n].R_kOhm) : MissingValue;
    };
    const double RA = contact_kOhm(A, mDataR_Remote_A());
    const double RB = contact_kOhm(B, mDataR_Remote_B());
    // Practically zero resistance gives no usable quotient, so the calculation is skipped in
    // favour of the set maximum.
    if (RA <= 0.01 || RB <= 0.01) return p.i_num_Max;
    // Resistances are converted from kOhm to Ohm, and Imax is in ampere. 5 and 5 kOhm give 180 /
    // 10000 = 0.018 A. 1 and 2 kOhm give 0.06 A, whose product with 180 is 10.8, so it is cut to
    // 10 / 180, about 0.056 A.
    double Imax = 180.0 / (RA * 1000.0 + RB * 1000.0);
    if (Imax * 180.0 > 10.0) Imax = 10.0 / 180.0;
    // Walks down from the top until the table current, converted from µA, no longer exceeds Imax.
    // The lowest step is returned even if its current is still larger.
    int32_t k = top;
    while (k > std::max(aDevice_i_num_Min, int32_t(1)) && double(aDevice_I_uA[k]) * 1e-6 > Imax) k -= 1;
    return k;
}

void MeasureU_Text(std::string& text) {
    Form_Main_Measure.Label_Receiver2_U_or_U90_mV = mParameter.use_U_not_U90 ? "U (mV)" : "U90 (mV)";
    if (mData.measured_ovld)
        text = "ovld";
    else if (mData.measured_open)
        text = "open";
    else
        text = Real_to_String_Blank(Controlled_Voltage(), 7, 3);
    Form_Main_Measure.Edit_Receiver2_U_or_U90_mV = String_PadLeft(9, text);
}
