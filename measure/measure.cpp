/*
 * Drives a run of measurements from set-up to summary. Measure_Go takes each point out of
 * mData_ary into the global mData, lets the device routines fill it, and copies it back after each
 * frequency. Window events are processed inside that loop, so mParameter.measuring and the GPS
 * stop request can change during a run and are read again as it goes. Small helpers wrap the
 * optional hooks, treat an unset hook as nothing to do, and write the progress into the view
 * records before Measure_Views_Changed is called. The sums gathered on the way end in a
 * Measure_Run_Summary, from which Measure_Summary_Text builds the closing text.
 */
#include "measure/measure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/tools.h"
#include "core/tools_errormessages.h"
#include "measure/adevice.h"
#include "measure/form_measure.h"
#include "measure/measure_hooks.h"
#include "measure/measure_start_stop.h"
#include "measure/measure_switching.h"
#include "measure/measure_views.h"
#include "measure/measureu.h"
#include "measure/measureu_simulation.h"
#include "measure/mparameter_test.h"
#include "model/adevice_tables.h"
#include "model/generators_common.h"
#include "model/mdata_coincident.h"
#include "model/mdata.h"
#include "model/mdata_summary.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "platform/clock.h"

double Measure_Run_Start = 0;
double Measure_Elapsed_s = 0;
float Measure_Average_s = 2.0f;
bool Status_Check_due = false;
bool Measure_Hydro_first_cycle = false;

void Measure_Reset() {
    Measure_Run_Start = Measure_Elapsed_s = 0;
    Measure_Average_s = 2.0f;
    Status_Check_due = Measure_Hydro_first_cycle = false;
}

namespace {

constexpr float kMissing = MissingValue_single;

bool Missing(double x) { return Is_Missing(x); }

// Event handlers run inside this call and may change the globals, mParameter.measuring among them,
// so callers test the flag again afterwards.
void Process_Messages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

std::string Firmware() {
    std::string fw;
    aDevice_Firmware_Version(fw);
    return fw;
}

void Set_Current(int32_t step, bool& open, bool& intLow, bool& extLow, float& I) {
    bool ok = false;
    aDevice_set_current_mA(step, I, ok, open, intLow, extLow);
}

// For switching steps whose resulting flags and current play no part in what follows.
void Set_Current(int32_t step) {
    float I = 0;
    bool open = false, intLow = false, extLow = false;
    Set_Current(step, open, intLow, extLow, I);
}

// Shared ending for an empty range, for a missing device and for a finished run, so that measuring
// is false and the menu offers a start again in all three.
void Menu_Start_Again() {
    mParameter.measuring = false;
    Form_Main_Measure.MainMenu_measure_Go = "Start ...";
    Measure_Views_Changed();
}

// Date-times count in days, so a difference of 0.001 becomes 86.4 s.
double Seconds_Since(double start) { return (platform::Now_DateTime() - start) * 86400.0; }

// A valid value's sum and count; the summary divides each sum by its own count.
struct Valid_Sum {
    double sum = 0;
    int32_t n = 0;
    // Missing values change neither sum nor n: adding 2, missing and 4 leaves sum 6 and n 2, so
    // Mean gives 3.
    void Add(double x) {
        if (Missing(x)) return;
        sum += x;
        n += 1;
    }
    // Without a valid value the mean is missing, which also avoids the division by zero.
    double Mean() const { return n > 0 ? sum / n : MissingValue; }
};

// Each quantity has its own count, so a measurement with a missing phi still adds its rho.
struct Run_Sums {
    Valid_Sum dU, dU90, rho, phi, U, U_Sender;
};

// The GPS position of a run or a point, and the wait while it has timed out.
void GPS_Positioning(bool hydroLoop) {
    const Measure_GPS_State gps = GPS_State();
    bool timedOut = false;
    // Outside the Hydro loop the run waits for a new position. Inside it, a recorded stream needs
    // only the time-out check, and without a stream the position is entered as missing at once;
    // that last case cannot time out here.
    if (!hydroLoop) {
        if (Measure_Hooks.GPS_Wait_New_Position) timedOut = Measure_Hooks.GPS_Wait_New_Position();
    } else if (gps.stream_recorded) {
        if (Measure_Hooks.GPS_Timeout_Check) timedOut = Measure_Hooks.GPS_Timeout_Check();
    } else if (Measure_Hooks.GPS_Position_to_mData) {
        Measure_Hooks.GPS_Position_to_mData(true);
    }
    if (!timedOut) return;
    // The user's choice to go on after a time-out: the point gets a missing position instead of
    // holding up the run.
    if (gps.Timeout_and_continue) {
        if (Measure_Hooks.GPS_Position_to_mData) Measure_Hooks.GPS_Position_to_mData(true);
        return;
    }
    // Waits until the check no longer reports a time-out. Events must be processed here, otherwise
    // the command that clears measuring could not get through and the wait could last without end.
    while (mParameter.measuring && Measure_Hooks.GPS_Timeout_Check && Measure_Hooks.GPS_Timeout_Check())
        Process_Messages();
}

void Water_Depth(bool hydroLoop) {
    const Measure_Sonar_State sonar = Sonar_State();
    bool timedOut = false;
    // Each call stores the time-out state in timedOut through the reference. Without a hook the
    // depth is missing and timedOut stays false, so no wait follows.
    auto depth = [&timedOut]() {
        return Measure_Hooks.Sonar_Depth_m ? Measure_Hooks.Sonar_Depth_m(timedOut) : kMissing;
    };
    // Within the Hydro loop the sounder is asked only if its stream is recorded.
    mData.depth_m = (!hydroLoop || sonar.stream_recorded) ? depth() : kMissing;
    if (sonar.Timeout_and_continue) return;
    // Unlike the GPS wait, each pass reads and stores the depth again, so the value that ends the
    // wait is the one kept. timedOut is not cleared between passes; the hook itself has to write
    // false once a reading comes.
    while (timedOut && mParameter.measuring) {
        Process_Messages();
        mData.depth_m = depth();
    }
}

// Called before point num is measured, so measured covers only the earlier measurements, while the
// remaining time includes the current point.
void Show_Progress(int32_t num, int32_t stop, int32_t measured) {
    Form_Main_Measure_View& v = Form_Main_Measure;
    const std::string text = Sprache_Text("Measurement running .. " + std::to_string(num) + " of " + std::to_string(stop),
                                          "Messung aktuell .. " + std::to_string(num) + " von " + std::to_string(stop));
    v.CWSlide_num.Caption = text;
    v.CWSlide_num.Value = num;
    Light_Measure.Label_Light_running = text;
    Light_Measure.ProgressBar_ProgrammModus_Light = num;
    Measure_Elapsed_s = Seconds_Since(Measure_Run_Start);
    Measure_Average_s = measured > 0 ? float(Measure_Elapsed_s / measured) : 2.0f;
    Test_Measure.Label_Statistics_Messung_x_of_y = "Messung = " + std::to_string(num) + " / " + std::to_string(stop);
    Test_Measure.Label_Statistics_time_vergangen =
        "Aktuelle Messzeit = " + DateTime_delta_hh_mm_ss(Measure_Run_Start, platform::Now_DateTime());
    Test_Measure.Label_Statistics_mean_s = "Mittlere Zeit pro Messung = " + Real_to_String(Measure_Average_s, 4, 3) + " s";
    // The current point counts as still to do: num 4 of 10 at 1.5 s gives 7 * 1.5 = 10.5 s.
    const double rest = double(stop - num + 1) * Measure_Average_s;
    std::string end;
    Measure_Remaining_Time_Text(end, rest);
    const int64_t r = int64_t(std::nearbyint(rest));
    v.Label_Measurement_Visible = true;
    // The unrounded rest chooses the form and the rounded r supplies the digits: 125.4 s shows as
    // 2 min 5 s, 60.3 s as 1 min 0 s, 42 s as 42 s. The expected clock time follows if it is
    // shown.
    v.Label_Measurement = rest > 60 ? std::to_string(r / 60) + " min " + std::to_string(r % 60) + " s " + end
                                    : std::to_string(r) + " s " + end;
    v.CWSlide_mData_n_Mean = 0;
    Measure_Views_Changed();
}

// The hover values come from mData, not from the list, so this must run while mData still holds
// point num. k is the frequency index the details view shows.
void Show_Point(int32_t num, int32_t k) {
    const Measure_Hooks_Type& h = Measure_Hooks;
    mParameter_Test_Show_Results();
    if (h.mDataShowDetails_Show_Point) h.mDataShowDetails_Show_Point(num, k);
    if (h.mDataShow_Refresh_Grids) h.mDataShow_Refresh_Grids(false, num);
    if (h.pSection_Draw_mData_i) h.pSection_Draw_mData_i(num);
    Measure_Show_Hover_Values(num, mData.phi_mrad, mData.rho_ohmm);
}

void Backup() {
    if (Measure_Hooks.SaveData_tx0_Backup) Measure_Hooks.SaveData_tx0_Backup();
}

// Text and visibility are set together from the same result, so the label disappears as soon as no
// free cable is reported.
void Free_Cables() {
    std::string text;
    eCable_Find_free_Cables(true, text);
    Form_Main_Measure.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht = text;
    Form_Main_Measure.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht_Visible = !text.empty();
    if (Measure_Hooks.Form_main_Show_Status_Panel) Measure_Hooks.Form_main_Show_Status_Panel(false);
}

void Clear_Device_Values() {
    if (Measure_Hooks.Form_main_Clear_Device_Values) Measure_Hooks.Form_main_Clear_Device_Values(true, true);
}

void Sound() {
    if (Measure_Hooks.Sound_Run_End) Measure_Hooks.Sound_Run_End();
}

// An active monitoring cycle or a GPS run that restarts itself suppresses the summary in both
// program modes. After that the light mode looks only at its automatic-measurement box, and the
// full mode only at whether the monitoring window is open.
bool Summary_Shown() {
    const Measure_GPS_State gps = GPS_State();
    const bool moni = Measure_Hooks.Moni_Active && Measure_Hooks.Moni_Active();
    const bool moniWindow = Measure_Hooks.Moni_Window_Visible && Measure_Hooks.Moni_Window_Visible();
    if (moni || (gps.used && gps.do_restart)) return false;
    if (ProgrammModus_Light) return !Light_Measure.CheckBox_Light_autoMeasurement;
    return !moniWindow;
}

}  // namespace

// The caller must have set mParameter.measuring; it is only read or cleared here, and with false
// the loop ends at its first point without measuring. Early returns exist only before the device
// set-up. Once the loop has begun, a stop leaves it by break, so the end section still lowers the
// current and resets the views. Device steps are mostly guarded by Hydro_Stop, asked anew each
// time because its answer can change between two steps.
void Measure_Go(int32_t start, int32_t stop, bool remeasureAll) {
    mParameter_Type& p = mParameter;
    Test_Memo_test_Add("Measure_Go(" + std::to_string(start) + "," + std::to_string(stop) + "," +
                       Bool_to_true_false(remeasureAll) + ")");
    if (Hydro_Stop()) return;
    // Only points of the list can be measured.
    start = std::max(start, int32_t(1));
    stop = std::min(stop, mData_ary_max);
    // The clamping can leave nothing: with mData_ary_max at 0 the range becomes 1..0. A request of
    // 0..500 on a list of 120 becomes 1..120.
    if (start > stop) {
        Menu_Start_Again();
        return;
    }
    // The Hydro state is read once and holds for the whole run; the GPS state is read again at
    // each point because its stop request may arrive in between.
    const Measure_Hydro_State hydro = Hydro_State();
    const bool hydroMode = Sonar_State().used;
    // Size of the range, including points that will be skipped. Battery bookkeeping and summary
    // take place only from two points on.
    const int32_t points = stop - start + 1;

    // Set-up.
    const int32_t kFirst = p.f_sounding ? p.f_num_sounding_min : p.f_num;
    const int32_t kLast = p.f_sounding ? p.f_num_sounding_max : p.f_num;
    Form_Main_Measure.ComboBox_f_Enabled = false;
    int32_t measured = 0;
    Run_Sums sums;
    // Starting value for the comparison at each point, where a changed count makes the transmitter
    // be switched on again.
    int32_t timeoutCount = aDevice_Timeout_Count(false);
    Clear_Device_Values();
    mData_saved = false;
    Form_Main_Measure.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht.clear();
    Form_Main_Measure.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht_Visible = false;
    // Two kinds of backup: from one minute on the timer does it, 5 minutes giving an interval of
    // 300000 ms, while 0 minutes means a backup after every measurement in the loop below.
    Form_Main_Measure.Timer_Programm_Sicherungsdatei_Enabled = Programm_BackupData_do && Programm_BackupData_minute >= 1;
    if (Form_Main_Measure.Timer_Programm_Sicherungsdatei_Enabled)
        Form_Main_Measure.Timer_Programm_Sicherungsdatei_Interval = Programm_BackupData_minute * 60000;
    Measure_Views_Changed();
    aDevice_Zelkor_Booster(true, p.useBooster);
    mParameter_default(0);

    // Inside a running Hydro loop the firmware, connection and battery checks are made for the
    // first cycle only; later cycles go straight to measuring.
    if (!hydro.loop_running || Measure_Hydro_first_cycle) {
        if (!Hydro_Stop()) aDevice_Firmware_Version_Name_read();
        Test_Memo_Log_Add("Firmware = " + Firmware());
        if (!ProgrammSimulation && !aDevice_check_if_connected()) {
            Message_Problem_EN_DE("No device connected", "Kein Messgerät verbunden");
            Menu_Start_Again();
            return;
        }
        // The order matters: reset the battery bookkeeping, poll the device, then take the polled
        // voltages as the run's start values.
        if (points >= 2 && Measure_Hooks.Battery_Reset) Measure_Hooks.Battery_Reset();
        aDevice_check_and_show_device_status_and_batteries();
        if (points >= 2 && Measure_Hooks.Battery_U_to_Begin) Measure_Hooks.Battery_U_to_Begin();
    }
    Measure_Hydro_first_cycle = false;

    const Measure_GPS_State gpsStart = GPS_State();
    // One position for the whole run. With do_single each point fetches its own in the loop
    // instead.
    if (gpsStart.used && !gpsStart.do_single && !gpsStart.stop) GPS_Positioning(hydro.loop_running);
    if (!hydro.loop_running && !Hydro_Stop()) aDevice_reset_set_Booster(p.useBooster, false);
    // With the transmitter in use, the run starts at the lowest allowed current step, except in
    // Hydro mode, which keeps the step already set. A self-potential run needs no current and has
    // the transmitter switched off.
    if (!p.U_SP_V) {
        if (!hydroMode) p.i_num = p.i_num_Min;
        if (!Hydro_Stop()) Set_Current(p.i_num);
        if (!Hydro_Stop()) {
            float f = 0;
            aDevice_set_Frequency_Hz(p.f_num, f);
        }
    } else {
        aDevice_Sender_onoff_wait(false);
    }
    Measure_Run_Start = platform::Now_DateTime();
    Measure_Elapsed_s = 0;
    Measure_Average_s = 0;
    Form_Main_Measure.Label_Measurement.clear();
    // Set only while time_set is false, so start time and count can span several runs, and
    // time_per_measurement at the end averages over all of them.
    if (!p.time_set) {
        p.time_start = Measure_Run_Start;
        p.time_set = true;
    }
    Test_Measure.Label_Statistics_time_start = "Startzeit = " + Time_to_hh_mm_ss(Measure_Run_Start);
    Test_Measure.Label_Statistics_time_vergangen = "Aktuelle Messzeit = ";
    Test_Measure.Label_Statistics_Messung_x_of_y = "Messung = ";
    Test_Measure.Label_Statistics_mean_s = "Mittlere Zeit pro Messung = ";
    Test_Memo_test_Add("--- Messung beginnt jetzt ---");
    if (ProgrammSimulation) MeasureU_Simulation_Set_U(MeasureU_Simulation.CWKnob_U_simulation.Value);
    Measure_Views_Changed();

    // The points.
    for (int32_t num = start; num <= stop; ++num) {
        // Moves the latest-point index back when an earlier part is measured again: with the index
        // at 20 and a run from 5 to 9 it becomes 4, then follows each stored point. A single-point
        // run sets it to num - 1 in any case.
        if (start == stop || num < mData_ary_JustNow) mData_ary_JustNow = num - 1;
        // mData still holds the point measured last, not necessarily num - 1, because skipped
        // points never load it. The comparison therefore matches what is really switched. For the
        // first point the missing values stand for an unknown state.
        int32_t prevA = mData.A, prevB = mData.B, prevM = mData.M, prevN = mData.N;
        if (num == start) prevA = prevB = prevM = prevN = MissingValue_int;
        Test_Memo_test_Add("Neuer Messpunkt ~ num = " + std::to_string(num));
        const Measure_GPS_State gps = GPS_State();
        const bool doMeasure = (remeasureAll || !mData_ary[num].measured_OK) && mData_Electrodes_usable(num) &&
                               !(gps.used && gps.stop);
        // Comes before the test of measuring, so that a stop requested during the last point takes
        // effect before the next one is switched.
        Process_Messages();

        if (p.measuring && doMeasure) {
            Show_Progress(num, stop, measured);
            p.point_measured = true;
            if (Status_Check_due) {
                Form_Main_Measure.GroupBox_DeviceRMT_Com_Visible = ProgrammShowDevice;
                aDevice_check_and_show_device_status_and_batteries();
                Status_Check_due = false;
            }
            // Loading the point overwrites all of mData; the simulated voltage belongs to the run,
            // not to the point, and is carried over.
            const float simulatedU = mData.U_mV_simulation;
            mData = mData_ary[num];
            mData.U_mV_simulation = simulatedU;
            const bool senderBefore = p.Sender_on;
            // Remembered before the current is lowered to step 1, because this is the step to
            // return to after the electrodes are switched.
            int32_t stepBefore = p.i_num;

            // With A and B unchanged and no option forcing it, the current electrodes can stay as
            // they are and the lowering and raising of the current is left out.
            const bool switchAB = p.switchAB_during_measurement || mData.A != prevA || mData.B != prevB || num == start;
            Test_Memo_test_Add("AB_schalten = " + Bool_to_true_false(switchAB));
            // Current down, wait, switch electrodes, current up: the lowering must come before
            // Measure_go_ABMN, or A and B would be changed at the full step. lowered is kept
            // because the wait before measuring depends on it.
            const bool lowered =
                switchAB && MeasureGo_OK_Current_switch_before_after_ABMN(p.U_SP_V, senderBefore, stepBefore, num, 1);
            if (lowered && !Hydro_Stop()) {
                Test_Memo_test_Add("set I to min (1)");
                Set_Current(1);
                aDevice_wait_ms_after_switching_current("down", Firmware());
            }
            if (gps.used && gps.do_single && !gps.stop) {
                // Unless the run goes on by itself, the transmitter does not stay on during a
                // position wait of unknown length.
                if (!gps.do_continue && senderBefore && !Hydro_Stop()) aDevice_Sender_onoff_wait(false);
                GPS_Positioning(hydro.loop_running);
            }
            if (hydroMode) Water_Depth(hydro.loop_running);
            if (!Hydro_Stop()) Measure_go_ABMN(switchAB, prevM, prevN);
            Free_Cables();
            Measure_Sender_on_rule(num, start);

            bool open = false, intLow = false, extLow = false;
            float I = 0;
            // The rule is asked a second time with the present Sender_on, since the steps in
            // between may have changed it.
            if (switchAB && MeasureGo_OK_Current_switch_before_after_ABMN(p.U_SP_V, p.Sender_on, stepBefore, num, 1) &&
                !Hydro_Stop()) {
                Test_Memo_test_Add("set I for measurement with i_num_=" + std::to_string(stepBefore));
                Set_Current(stepBefore, open, intLow, extLow, I);
                // With both light-mode options set the command is sent twice, and the flags and
                // current of the second call are the ones evaluated.
                if (ProgrammModus_Light && Light_Measure.CheckBox_Light_userobustCOM &&
                    Light_Measure.CheckBox_NORDAL_OpenVPN_Strom_2x)
                    Set_Current(stepBefore, open, intLow, extLow, I);
                aDevice_current_mA_was_set_timeout_write_error(num, open, intLow, I, extLow);
                if (intLow) {
                    // Lowers the step until the supply copes or the minimum is reached. With
                    // minimum 1, step 4 and a battery that stays low, steps 3, 2 and 1 are tried.
                    // Already at the minimum, the handler runs once and nothing is switched. An
                    // open output alone does not start this loop, but does keep it going.
                    do {
                        aDevice_CurrentPowerLow_Handle();
                        if (stepBefore > p.i_num_Min) {
                            stepBefore -= 1;
                            Test_Memo_test_Add("Strom Strom eine Stufe kleiner wieder neu schalten auf i=" +
                                               std::to_string(stepBefore));
                            Set_Current(stepBefore, open, intLow, extLow, I);
                        }
                    } while ((intLow || open) && stepBefore > p.i_num_Min);
                }
            }
            if (num == start) Set_Current(p.i_num_Min, open, intLow, extLow, I);
            if (hydroMode && aDevice_Timeout_Count(false) >= 1 && !Hydro_Stop()) aDevice_Sender_onoff_wait(true);
            // Any difference counts, also a counter that was set back. The new count is stored
            // first, so one change leads to one switching on.
            if (const int32_t now = aDevice_Timeout_Count(false); now != timeoutCount) {
                // The instrument may have been reset meanwhile.
                timeoutCount = now;
                aDevice_Sender_onoff_wait(true);
            }
            // Microamperes become milliamperes, 2500 giving 2.5. Only steps 1 to 10 are looked up;
            // any other step gives a missing current.
            if (!p.U_SP_V) mData.I_mA = (p.i_num >= 1 && p.i_num <= 10) ? float(aDevice_I_uA[p.i_num] * 0.001) : kMissing;

            for (int32_t k = kFirst; k <= kLast; ++k) {
                // Only a sounding changes the frequency here; otherwise the one chosen during
                // set-up stays in force.
                if (p.f_sounding && !Hydro_Stop()) {
                    float f = 0;
                    aDevice_set_Frequency_Hz(k, f);
                }
                // Gives the current time to settle after it was raised again, or after it was
                // first set for the opening point of a run with transmitter.
                if (switchAB && (lowered || (!p.U_SP_V && num == start)))
                    aDevice_wait_ms_after_switching_current("up", Firmware());
                // A stop during the point keeps the frequencies not measured as they were.
                if (!p.measuring) break;
                MeasureU_mean_switch_Sender(open, num);
                aDevice_show_COM_status(!aDevice_Timeout_aktuell());
                if (mData.measured_open) {
                    bool off = false;
                    aDevice_Sender_off_einstellbar(off);
                }
                // Counts frequencies, not points: 3 points at 4 frequencies make 12. This is the
                // divisor of the average time.
                measured += 1;
                if (hydro.rho_stream_recorded && !Hydro_Stop() && Measure_Hooks.Hydro_Rho_Add) Measure_Hooks.Hydro_Rho_Add();
                Form_Main_Measure.Application_Title =
                    "Velmora = " + std::to_string(measured) + "/" + std::to_string(points);
                if (Measure_Hooks.Options_Play_Measurement_Sound) Measure_Hooks.Options_Play_Measurement_Sound();
                // Must come before mData is copied into the list, or the stored point would lack
                // its position. Inside the Hydro loop without a recorded stream it is entered as
                // missing.
                if (gps.used && Measure_Hooks.GPS_Position_to_mData)
                    Measure_Hooks.GPS_Position_to_mData(hydro.loop_running && !gps.stream_recorded);
                // Clearing the flag makes one change give one message, under the number of the
                // point being measured when it was noticed.
                if (!(gps.used && gps.stop) && p.changed) {
                    ErrorMessages_Add(std::to_string(num) + " : Measurement parameters changed");
                    p.changed = false;
                }
                sums.dU.Add(mData.dU_proz);
                sums.dU90.Add(mData.dU90_proz);
                sums.rho.Add(mData.rho_ohmm);
                sums.phi.Add(mData.phi_mrad);
                sums.U.Add(mData.U_mV);
                sums.U_Sender.Add(mData.U_Sender_V);
                if (!p.U_SP_V) mData.f_Hz = (p.f_num >= 1 && p.f_num <= 10) ? aDevice_f_Hz[p.f_num] : kMissing;
                // num2 is taken from the list entry, so a value entered there after the point was
                // loaded is not overwritten by the older one in mData.
                mData.num2 = mData_ary[num].num2;
                // Each frequency overwrites the entry, so after a sounding the list holds the last
                // frequency measured. The separate arrays below keep the result of each frequency
                // 1 to 10.
                mData_ary[num] = mData;
                mData_ary_JustNow = num;
                p.count += 1;
                if (k >= 1 && k <= 10) mData_ary_f[k][num] = mData;
                // The coincident points and the backup see the point just stored.
                if (DevSettings.CheckBox_mData_ary_set_i2_suche_min_mean_max) mData_ary_check();
                if (Programm_BackupData_do && Programm_BackupData_minute == 0) Backup();
                Show_Point(num, k);
                Measure_Views_Changed();
            }
        }
        Test_Memo_test_Add("Measurement num = " + std::to_string(num) + " finished");
        if (!p.measuring) {
            Delay_ms(false, 1000);
            break;
        }
    }

    // End.
    Clear_Device_Values();
    if (!Hydro_Stop()) {
        // The step is put back after switching to 1, so the lowering at the end does not become
        // the setting the next run finds.
        const int32_t i_num = p.i_num;
        Test_Memo_test_Add("set I to min (2)");
        Set_Current(1);
        p.i_num = i_num;
    }
    // Within the Hydro loop the transmitter is left as it is, since the next cycle follows.
    if (!hydro.loop_running && !Hydro_Stop()) aDevice_Sender_onoff_wait(false);
    p.time_stop = platform::Now_DateTime();
    Measure_Elapsed_s = Seconds_Since(Measure_Run_Start);
    Measure_Average_s = measured > 0 ? float(Measure_Elapsed_s / measured) : kMissing;
    if (!hydro.loop_running) {
        Delay_ms(true, 300);
        Sound();
        Delay_ms(true, 150);
        Sound();
        Delay_ms(true, 300);
    }
    Form_Main_Measure.Application_Title = "Velmora";
    if (points >= 2) {
        Measure_Run_Summary s;
        s.measured = measured;
        s.elapsed_s = Measure_Elapsed_s;
        s.average_s = Measure_Average_s;
        // A run without any measurement reports 0 for the two voltage errors, while the other
        // averages are missing. If measurements were made but none was valid, these two are
        // missing as well.
        s.dU = measured > 0 ? sums.dU.Mean() : 0.0;
        s.dU90 = measured > 0 ? sums.dU90.Mean() : 0.0;
        s.rho = sums.rho.Mean();
        s.phi = sums.phi.Mean();
        s.U_mV = sums.U.Mean();
        s.U_Sender_V = sums.U_Sender.Mean();
        p.time_per_measurement = p.count < 1 ? 0.0f : float((p.time_stop - p.time_start) * 86400.0 / p.count);
        if (Summary_Shown()) {
            // The text builder reads the global language, so it is switched for each of the two
            // texts and restored before the message is shown.
            const uint8_t language = ProgrammSprache;
            ProgrammSprache = 0;
            const std::string en = Measure_Summary_Text(s, p.U_SP_V);
            ProgrammSprache = 1;
            const std::string de = Measure_Summary_Text(s, p.U_SP_V);
            ProgrammSprache = language;
            if (p.U_SP_V)
                Message_Info_EN_DE(en, de);
            else
                Message_InfoBox_EN_DE(en, de);
        }
    }
    if (!hydro.loop_running) {
        if (!Hydro_Stop()) aDevice_reset_set_Booster(p.useBooster, false);
        if (p.useBooster) aDevice_set_Booster(false);
    }
    Menu_Start_Again();
    Form_Main_Measure_View& v = Form_Main_Measure;
    v.Edit_mV.clear();
    v.ListBox_mV = List_View{};
    v.ListBox_mV_simple = List_View{};
    Light_Measure.Memo_Light_Ui.clear();
    v.CWKnob_mV.Value = v.CWKnob_mV.Min;
    v.CWButton_mV_Lo = v.CWButton_mV_OK = v.CWButton_mV_Hi = false;
    v.CWSlide_mData_n_Mean = 0;
    v.ComboBox_f_Enabled = p.f_sounding;
    v.Label_Measurement.clear();
    v.Label_Measurement_Visible = false;
    v.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht.clear();
    v.Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht_Visible = false;
    v.Timer_Programm_Sicherungsdatei_Enabled = false;
    v.Timer_Device_COM_status_UV_Battery_idle_Enabled = true;
    Clear_Device_Values();
    Measure_Views_Changed();
    // Comes after the loop, so it also covers points stored since the last timed backup.
    Backup();
    if (Measure_Hooks.Test_Electrodes_Cables_DipDip_Reciprocal_Result)
        Measure_Hooks.Test_Electrodes_Cables_DipDip_Reciprocal_Result();
}

// While monitoring, start and stop are left untouched, so the caller must have filled them
// already. After a cancelled dialog ok is false and the edit fields are not read.
void Measure_read_Num_Start_Stop(int32_t& start, int32_t& stop, bool& ok) {
    if (Measure_Hooks.Moni_Active && Measure_Hooks.Moni_Active()) {
        ok = true;
        return;
    }
    Measure_Start_Stop_Propose(start, stop);
    ok = Form_Measure_Show_Modal();
    if (!ok) return;
    start = Measure_Start_Stop.SpinEdit_Start.Value;
    stop = Measure_Start_Stop.SpinEdit_Stop.Value;
}

void Measure_Remaining_Time_Text(std::string& text, double seconds) {
    text.clear();
    if (!ProgrammShowDateTime) return;
    const DateTime_Parts end = DateTime_Decode(DateTime_Add_s(seconds, platform::Now_DateTime()));
    std::string shown;
    if (seconds > 60) {
        int hour = end.hour, minute = end.minute;
        // Rounds to the nearest minute and carries over: 14:59:45 becomes 15:00, and 23:59:45
        // becomes 00:00. Ends at most 60 s away show seconds and need no rounding.
        if (end.second > 30) minute += 1;
        if (minute >= 60) minute -= 60, hour += 1;
        if (hour > 23) hour = 0;
        shown = Int_to_String_Zero(hour, 2) + ":" + Int_to_String_Zero(minute, 2);
    } else {
        shown = Int_to_String_Zero(end.hour, 2) + ":" + Int_to_String_Zero(end.minute, 2) + ":" +
                Int_to_String_Zero(end.second, 2);
    }
    text = "[" + shown + "]";
}

void Measure_Show_Counters_Light() {
    Light_Measure.Label_Measure_actualrun_counter_open =
        "counter OPEN = " + std::to_string(ErrorMessages_Counters.sender_open);
    Light_Measure.Label_Measure_actualrun_counter_ovld =
        "counter OVLD = " + std::to_string(ErrorMessages_Counters.receiver_overload);
    Measure_Views_Changed();
}

// Runs for each stored measurement too, so the label follows new values while the mouse rests on
// the point. Off the point or on another page the label keeps its text.
void Measure_Show_Hover_Values(int32_t num, float phi, float rho) {
    if (!Measure_Hooks.pSection_Hover_Page) return;
    auto trimmed = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        return s;
    };
    switch (Measure_Hooks.pSection_Hover_Page(num)) {
        case 1: Form_Main_Measure.Label_Ohmm = trimmed(Real_to_String(rho, 9, 3)) + " Ohmm"; break;
        case 2: Form_Main_Measure.Label_mrad = trimmed(Real_to_String(phi, 9, 2)) + " mrad"; break;
        default: return;
    }
    Measure_Views_Changed();
}

std::string Measure_Summary_Text(const Measure_Run_Summary& s, bool selfPotential) {
    const bool de = ProgrammSprache == 1;
    auto T = [de](const char* en, const char* ge) { return std::string(de ? ge : en); };
    auto Q = [](double x, int w, int d) { return Real_to_String_Question(x, w, d); };
    std::vector<std::string> lines;
    lines.push_back(T("Ready with ", "Fertig mit ") + std::to_string(s.measured) + T(" measurements", " Messungen"));
    lines.push_back("");
    // A negative time counts as zero. 3725.5 s splits into 1 h, 2 min and 5.5 s; hours are not
    // limited to 24.
    const double e = std::max(s.elapsed_s, 0.0);
    const int64_t h = int64_t(e / 3600.0);
    const int64_t m = int64_t((e - double(h) * 3600.0) / 60.0);
    const double sec = e - double(h) * 3600.0 - double(m) * 60.0;
    lines.push_back(T("Measurement time = ", "Messzeit = ") + std::to_string(h) + " h " + std::to_string(m) + " min " +
                    Real_to_String(sec, 5, 2) + " s ");
    lines.push_back(T("Average time per measurement = ", "Durchschnittliche Zeit pro Messung = ") +
                    Q(s.average_s, 5, 3) + " s");
    lines.push_back("");
    lines.push_back(T("Average voltage error", "Durchschnittliche Spannungsabweichung"));
    lines.push_back("d U = " + Q(s.dU, 6, 3) + " %");
    // A self-potential run ends with its mean voltage; resistivity, phase, transmitter voltage and
    // the error counters appear only for runs with current.
    if (selfPotential) {
        lines.push_back("");
        lines.push_back(T("Average voltage", "Durchschnittliche Spannung"));
        lines.push_back("U = " + Q(s.U_mV, 6, 3) + " mV");
    } else {
        lines.push_back("d U90 = " + Q(s.dU90, 6, 3) + " %");
        lines.push_back("");
        lines.push_back(T("Average measurements", "Durchschnittliche Messwerte"));
        lines.push_back("rho = " + Q(s.rho, 9, 3) + " Ohmm");
        lines.push_back("phi = " + Q(s.phi, 6, 3) + " mrad");
        lines.push_back("");
        lines.push_back(T("Average transmitter voltage", "Durchschnittliche Senderspannung"));
        lines.push_back(Missing(s.U_Sender_V) ? T("- none -", "- keine -") : "U = " + Q(s.U_Sender_V, 6, 2) + " V");
        lines.push_back("");
        lines.push_back(T("Average measurement error", "Durchschnittlicher Messfehler"));
        const mData_Mean_Errors_Type errors = mData_ary_mean_errors();
        lines.push_back("d rho = " + Q(errors.dU_proz, 6, 3) + " %");
        lines.push_back("d phi = " + Q(errors.dphi_mrad, 6, 3) + " mrad");
        lines.push_back("");
        lines.push_back(T("Error messages counter", "Anzahl der Fehlermeldungen"));
        const ErrorMessages_Counters_Type& c = ErrorMessages_Counters;
        const struct {
            int32_t count;
            const char *en, *de;
        } counters[] = {
            {c.n_AB_max_exceeded, "max number exceeded = ", "Maximale Zahl der Messungen überschritten = "},
            {c.U_too_low, "U too low = ", "U zu klein = "},
            {c.U_out_of_range, "U out of range = ", "U außerhalb des Messbereichs  = "},
            {c.U_not_stable, "U not stable = ", "U nicht stabil = "},
            {c.sender_open, "Transmitter output open = ", "Sender Ausgang offen = "},
            {c.receiver_overload, "Receiver overload = ", "Empfänger übersteuert = "},
            {c.device_power_low, "Device battery low = ", "Messgerät Akku schwach = "},
            {c.device_ext_power_low, "Device external battery low = ", "Messgerät externer Akku schwach = "},
            {c.device_timeout, "COM communication timeout = ", "COM Kommunikation Timeout = "},
        };
        // Only counters above zero get a line; if there are none, a single line says so, and the
        // heading never stands alone.
        bool any = false;
        for (const auto& k : counters) {
            if (k.count <= 0) continue;
            lines.push_back(T(k.en, k.de) + std::to_string(k.count));
            any = true;
        }
        if (!any) lines.push_back(T("- none -", "- keine -"));
    }
    std::string text;
    // The line break goes before every line but the first, so the text has none at its end.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}
