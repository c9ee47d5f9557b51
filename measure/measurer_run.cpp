/*
 * Measures the contact resistance of electrodes by sending current through pairs of them and
 * stores the results in mDataR_ary. Run fills MeasureR from the window, derives R_ref_Ohm from
 * three calibration pairs, then walks the electrode range and the remote electrodes; single
 * measurements on demand rely on that earlier calibration. All readings come from
 * MeasureR_Measure_Pair, which returns a missing value unless mParameter.measuring is set. The
 * same flag is the stop request: handlers running inside Process_Messages clear it and the run
 * tests it between steps. mData and mParameter are working storage meanwhile, and Run_End puts
 * mData and the current step back.
 */
#include "measure/measurer_run.h"

#include <QCoreApplication>
#include <string>

#include "core/constvar.h"
#include "core/tools.h"
#include "core/tools_errormessages.h"
#include "measure/adevice.h"
#include "measure/measure_hooks.h"
#include "measure/measurer.h"
#include "measure/measurer_window.h"
#include "measure/setup_options_cva.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mparameter.h"

namespace {

constexpr float kMissing = MissingValue_single;

// MeasureR_COM_Timeout compares the live count with this one, and MeasureR_Stop takes it anew, so
// time-outs of a finished run are not charged to the next.
int32_t g_base_timeouts = 0;  // the driver's time-out count at the start of the run
int32_t g_saved_i_num = 1;    // mParameter.i_num at the start of the run

// Handlers run inside this call, user input included, so mParameter.measuring and the window state
// may differ afterwards; test the flag again after calling it.
void Process_Messages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool Missing(double x) { return Is_Missing(x); }

// A hook that was not installed is null and counts as "no".
bool Hook_Says(bool (*hook)()) { return hook && hook(); }
bool Monitoring_or_GPSrun_active() { return Hook_Says(MeasureR_Hooks.Monitoring_or_GPSrun_active); }

std::string Firmware() {
    std::string fw;
    aDevice_Firmware_Version(fw);
    return fw;
}

// Passes on the current and the open flag; the driver's other three results are dropped here.
void Set_Current(int32_t step, float& I_mA, bool& open) {
    bool ok = false, low = false, extLow = false;
    aDevice_set_current_mA(step, I_mA, ok, open, low, extLow);
}

// For callers that need neither result: the current goes into a local, so this wrapper does not
// pass mData.I_mA to be overwritten.
void Set_Current(int32_t step) {
    float I = 0;
    bool open = false;
    Set_Current(step, I, open);
}

// The remote terminal (MissingValue_int) always takes part.
bool Usable(int32_t e) { return e == MissingValue_int || MeasureR_Electrode_in_use(e); }

// The receiver electrode of a pair: a neighbour of e1 inside the run's range that is not e2; none for
// the remote terminal, which has no chain address.
int32_t Receiver_Electrode(int32_t e1, int32_t e2) {
    if (e1 == MissingValue_int) return MissingValue_int;
    // 64 bits, so that one step beyond an electrode number at the edge of int32_t cannot overflow.
    int64_t c;
    if (e2 > e1) {
        // Upwards first: e1 = 5, e2 = 8 gives 6; e1 = 5, e2 = 6 skips to 7; if Ex is 6, then 7
        // lies outside the range and the result is 4.
        c = int64_t(e1) + 1;
        if (c == e2) c = int64_t(e2) + 1;
        if (c > MeasureR.Ex) c = int64_t(e1) - 1;
    } else {
        // The mirror image: e1 = 5, e2 = 4 gives 3, but with E1 = 4 that lies below the range and
        // the result is 6.
        c = int64_t(e1) - 1;
        if (c == e2) c = int64_t(e2) - 1;
        if (c < MeasureR.E1) c = int64_t(e1) + 1;
    }
    return int32_t(c);
}

// Two separate tests rather than an else, because the first value after a reset may have to set
// both bounds.
void Track(float& min, float& max, float v) {
    if (v < min) min = v;
    if (v > max) max = v;
}

std::string Calibration_Numbers() {
    return std::to_string(MeasureR.Eref) + ", " + std::to_string(MeasureR.Ecal2) + ", " +
           std::to_string(MeasureR.Ecal3);
}

// The end of a completed, stopped or timed-out run.
void Run_End(const mData_type& saved) {
    // Lets waiting handlers run before the clean-up, while the run flag still has its last value.
    Process_Messages();
    MeasureR_Stop();
    MeasureR_Graph_Redraw();
    // Has to follow MeasureR_Stop, which sets mData.U_Sender_V to 0; the other way round the saved
    // voltage would be lost.
    mData = saved;
    mParameter.i_num = g_saved_i_num;
    // With monitoring active the window is left as it is; a GPS run closes it through its hook;
    // otherwise the user gets all rows and the summary.
    if (!Hook_Says(Measure_Hooks.Moni_Active)) {
        if (Hook_Says(MeasureR_Hooks.GPSrun_active)) {
            if (MeasureR_Form_Close_hook) MeasureR_Form_Close_hook();
        } else {
            MeasureR_Button_ShowallClick();
            MeasureR_Button_minmaxClick(MeasureR_Summary_Sender::Run);
        }
    }
    Ini_read = 0;
    MeasureR_Readwrite_INI();
}

// Refusals, checks, calibration and the electrodes; each way out either stops quietly (before the
// electrodes) or ends through Run_End.
void Run() {
    if (mData_ary_max == 0) {
        Message_Problem_EN_DE("Contact resistances: First set electrodes and profile header",
                              "Übergangswiderstände: Zuerst die Elektroden- und Profildaten einstellen");
        return;
    }
    if (Electrode_MeasurementType == 91 || Electrode_MeasurementType == 92) {
        Message_Problem_EN_DE("Not possible with self potential (SP) measurements",
                              "Nicht möglich bei Eigenpotentialmessungen (SP)");
        return;
    }
    // A survey (or a cable test) owns the instrument: the refusal leaves its transmitter, its
    // electrodes and its point alone, and the run flag stays set, so it simply goes on.
    if (mParameter.measuring) {
        Message_Problem_EN_DE("Please stop the running measurement first", "Bitte erst die laufende Messung beenden");
        return;
    }
    // Refused before anything changes: inside a status check's exchange its wait could never end.
    if (!ProgrammSimulation && !aDevice_Wait_Status_Check_Finished()) return;
    mDataR_measured = false;
    if (MeasureR_any_Electrode_measured()) {
        if (!Message_Confirm_EN_DE("Reset all measured contact resistances",
                                   "Alle bereits gemessenen Übergangswiderstände zurücksetzen"))
            return;
        MeasureR_Button_ResetClick();
    }

    // Set-up.
    if (!ProgrammSimulation) {
        while (Timer_Device_COM_status_UV_Battery_active) Process_Messages();
        // Reached after the loop above has seen the status timer go idle; in simulation both steps
        // are left out.
        aDevice(true, false);
    }
    MeasureR_Form_State& form = MeasureR_Form;
    // Must be set before the first pair, since MeasureR_Measure_Pair returns a missing value
    // without it. From here on, finding it cleared means that a stop was requested.
    mParameter.measuring = true;
    // With this caption the next press of the same button takes the stop branch of
    // MeasureR_Button_GoClick.
    form.Button_Go = MeasureR_Go_Stop;
    MeasureR_Form_Changed();
    mDataR_saved = false;
    // Copied before the set-up below writes the test current and frequency into mData.
    const mData_type saved = mData;
    g_saved_i_num = mParameter.i_num;
    // The step at which a pair starts, as opposed to the rest step below, which is set after each
    // pair.
    MeasureR_I_step = form.SpinEdit_I.Value;
    MeasureR_I_step_rest = 1;
    mParameter.f_num = form.SpinEdit_f.Value;
    // Taken before the run's own exchanges with the instrument, so that a time-out in the very
    // first one already counts.
    g_base_timeouts = aDevice_Timeout_Count(false);
    if (mParameter.measuring) {
        aDevice_Firmware_Version_Name_read();
        if (MeasureR_COM_Timeout()) return Run_End(saved);
    }
    if (mParameter.measuring) {
        // In simulation the library is not asked at all.
        int32_t minAddr = 0, maxAddr = 0;
        if (!ProgrammSimulation)
            aDevice_Zelkor_12byte_set_addresses_and_tellCVA(Options_CVA.Orvane_ENum_address_2byte, true, minAddr, maxAddr);
        aDevice_Zelkor_Booster(true, mParameter.useBooster);
        aDevice_reset_set_Booster(mParameter.useBooster, true);
        mParameter.i_num = form.SpinEdit_I.Value;
        bool open = false;
        // The driver fills in the current that belongs to the step; it becomes I_test_mA below, as
        // the frequency becomes f_test_Hz.
        Set_Current(mParameter.i_num, mData.I_mA, open);
        aDevice_set_Frequency_Hz(mParameter.f_num, mData.f_Hz);
    }
    MeasureR_Type& m = MeasureR;
    m.num = form.SpinEdit_num.Value;
    m.I_test_mA = mData.I_mA;
    m.f_test_Hz = mData.f_Hz;
    // The upper limit in kOhm against which OK is decided for every record.
    m.R_ue_kOhmMax = float(String_to_Real(form.Edit_mDataR_R_ue_kOhmMax, true, 10.0));
    m.E1 = form.SpinEdit_E1.Value;
    m.Ex = form.SpinEdit_Ex.Value;
    m.Eref = form.SpinEdit_MeasureR_Eref.Value;
    m.Ecal2 = form.SpinEdit_MeasureR_Ecal2.Value;
    m.Ecal3 = form.SpinEdit_MeasureR_Ecal3.Value;

    // Checks of the numbers.
    if (m.Ex <= m.E1 || int64_t(m.Ex) - m.E1 + 1 < 3) {
        // E1 = 5 with Ex = 6 makes two electrodes and ends here, Ex = 7 makes three and passes.
        // The count is formed in 64 bits so that extreme entries cannot overflow.
        Message_Problem_EN_DE("Error in electrode numbers: at least 3 electrodes",
                              "Fehler in den Elektrodennummern: mindestens 3 Elektroden");
        return MeasureR_Stop();
    }
    if (!MeasureR_Calibration_Electrodes_allowed()) {
        Message_Problem_EN_DE("Error in calibration electrodes: at least one of the numbers is not allowed.\n"
                              "Calibration electrodes = " + Calibration_Numbers(),
                              "Fehler bei den Kalibrierungselektroden: mindestens eine nicht erlaubte Nummer.\n"
                              "Kalibrierungselektroden = " + Calibration_Numbers());
        return MeasureR_Stop();
    }
    if (!MeasureR_Calibration_Electrodes_in_use()) {
        Message_Problem_EN_DE("Error in calibration electrodes: at least one of the electrodes is locked.\n"
                              "Calibration electrodes = " + Calibration_Numbers(),
                              "Fehler bei den Kalibrierungselektroden: mindestens eine Elektrode ist gesperrt.\n"
                              "Kalibrierungselektroden = " + Calibration_Numbers());
        return MeasureR_Stop();
    }

    // Calibration.
    MeasureR_Graph_Reset();
    // Read once, so that the request to disconnect here and the remote measurements at the end
    // rest on the same answer.
    const bool remoteB = MeasureR_Remote_B_in_use(), remoteA = MeasureR_Remote_A_in_use();
    if (remoteB || remoteA)
        Message_Info_EN_DE("You are currently using an electrode configuration with remote electrodes A and/or B.\n"
                           "To allow contact resistance measurements, please disconnect all remote electrode "
                           "connections now.",
                           "Sie verwenden momentan eine Elektrodenkonfiguration mit remote (entfernten) Elektroden B "
                           "und/oder A.\nUm die Übergangswiderstände messen zu können, bitte jetzt alle Verbindung "
                           "zu entfernten Elektroden trennen.");
    // Track can only widen the bounds, so they have to be reset before the first reading.
    MeasureR_Trackers_Reset();
    // A pair skipped because of a stop or an open circuit keeps the missing value and is caught by
    // the check before the formula.
    float R12 = kMissing, R23 = kMissing, R13 = kMissing;
    bool no_contact = false;
    // Index 1 stands for the pair Eref-Ecal2, 2 for Ecal2-Ecal3 and 3 for Eref-Ecal3; the
    // electrode loop takes current and voltage from these places again. An open circuit in one
    // pair skips the following ones.
    if (mParameter.measuring && !no_contact)
        R12 = MeasureR_Measure_Pair(m.Eref, m.Ecal2, m.num, no_contact, Cal_I_mA[1], Cal_U_V[1]);
    if (mParameter.measuring && !no_contact)
        R23 = MeasureR_Measure_Pair(m.Ecal2, m.Ecal3, m.num, no_contact, Cal_I_mA[2], Cal_U_V[2]);
    if (mParameter.measuring && !no_contact)
        R13 = MeasureR_Measure_Pair(m.Eref, m.Ecal3, m.num, no_contact, Cal_I_mA[3], Cal_U_V[3]);
    if (MeasureR_COM_Timeout()) return Run_End(saved);
    if (no_contact) {
        const std::string en = "Calibration electrodes - Sender overload: Measurement of contact resistance failed";
        if (!Monitoring_or_GPSrun_active())
            Message_Info_EN_DE(en, "Kalibrierungselektroden - Sender übersteuert: Messung der Übergangswiderstände "
                                   "fehlgeschlagen");
        // Logged in every case, while the message box above is left out during monitoring and GPS
        // runs.
        ErrorMessages_Add(en);
        return MeasureR_Stop();
    }
    // A missing reading must not enter the formula. Marking R_ref_Ohm as missing also makes
    // Calibrated_Or_Say_So refuse single measurements until a calibration succeeds.
    if (Is_Missing_Shown(R12) || Is_Missing_Shown(R23) || Is_Missing_Shown(R13)) {
        R_ref_Ohm = kMissing;
        Message_Problem_EN_DE("Error in measurements of reference electrodes",
                              "Fehler bei der Messung der Referenzelektroden");
        return MeasureR_Stop();
    }
    // R12 = R_Eref + R_Ecal2 and so on: what remains is the reference electrode's own resistance.
    R_ref_Ohm = float((double(R12) - R23 + R13) * 0.5);
    // Scatter in the readings can push a small result below zero: 100, 250 and 130 ohm give -10. A
    // negative share would raise every resistance it is subtracted from.
    if (R_ref_Ohm < 0) R_ref_Ohm = 0;

    // The electrodes against the reference.
    for (int32_t j = m.E1; j <= m.Ex; ++j) {
        // Gives a press of the stop button the chance to clear the flag that the next line tests.
        Process_Messages();
        if (!mParameter.measuring) return Run_End(saved);
        no_contact = false;
        float R = kMissing, I = kMissing, U = kMissing;
        int32_t e1 = m.Eref, e2 = j;
        if (j == m.Eref) {
            // Doubled because the common subtraction below takes R_ref_Ohm off once: 600 - 300
            // leaves 300 ohm. The calibration electrodes are not measured again; their values come
            // from the calibration pairs.
            R = 2.0f * R_ref_Ohm;
            e2 = m.Ecal2, I = Cal_I_mA[1], U = Cal_U_V[1];
        } else if (j == m.Ecal2) {
            R = R12;
            e1 = m.Ecal2, e2 = m.Ecal3, I = Cal_I_mA[2], U = Cal_U_V[2];
        } else if (j == m.Ecal3) {
            R = R13;
            e2 = m.Ecal3, I = Cal_I_mA[3], U = Cal_U_V[3];
        } else {
            R = MeasureR_Measure_Pair(m.Eref, j, m.num, no_contact, I, U);
            // Left before the record is touched, so an electrode hit by a time-out keeps its
            // previous record.
            if (MeasureR_COM_Timeout()) return Run_End(saved);
        }
        mDataR_Type& r = mDataR_ary[j];
        r.electrode1 = e1, r.electrode2 = e2, r.I_mA = I, r.U_V = U;
        if (!Missing(R) && !no_contact) {
            r.measured = true;
            // A pair of 5300 ohm with a reference of 300 gives 5.0 kOhm, which is OK under a limit
            // of 10.
            r.R_kOhm = float((double(R) - R_ref_Ohm) * 0.001);
            r.no_contact = false;
            r.OK = r.R_kOhm <= m.R_ue_kOhmMax;
        } else {
            r.measured = false;
            r.R_kOhm = kMissing;
            // Keeps an open circuit apart from a value that is missing for another reason, such as
            // a locked electrode.
            r.no_contact = no_contact;
            r.OK = false;
        }
        // After a stop during this electrode the record is stored but its row is not shown; the
        // test at the top of the loop then ends the run.
        if (mParameter.measuring) {
            MeasureR_Show_Row(j, r.OK, r.no_contact, "", r.R_kOhm);
            Process_Messages();
        }
    }

    // The remote electrodes, plugged into the instrument one after the other.
    if (remoteB || remoteA) {
        // After a pair with contact the transmitter stays on at the rest step, so it is switched
        // off before the dialogs ask the user to handle cables.
        aDevice_Sender_onoff_wait(false);
        if (remoteB) MeasureR_Measure_One_Electrode(false, true, MissingValue_int);
        if (remoteA) MeasureR_Measure_One_Electrode(true, false, MissingValue_int);
        Message_Info_EN_DE("Contact resistance measurements completed.\nPlease re-connect all remote electrodes now.",
                           "Übergangswiderstände sind gemessen.\nBitte jetzt alle remote (entfernten) Elektroden "
                           "wieder anschließen.");
    }
    Run_End(saved);
}

}  // namespace

void MeasureR_Button_GoClick() {
    if (MeasureR_Form.Button_Go != MeasureR_Go_Start) {
        // The click arrived through Process_Messages, with Run still on the call stack beneath it.
        // So just the flag is cleared here, and Run does the clean-up when it next tests it.
        mParameter.measuring = false;
        return;
    }
    Run();
}

void MeasureR_Button_GoKeyDown(bool escape) {
    if (escape && MeasureR_Form.Button_Go != MeasureR_Go_Start) mParameter.measuring = false;
}

// Connects the pair, repeats passes of num readings while adjusting the current step, and returns
// the mean of the last pass. On the way it overwrites mData and mParameter.i_num.
float MeasureR_Measure_Pair(int32_t e1, int32_t e2, int32_t num, bool& no_contact, float& I_mA, float& U_V) {
    if (!mParameter.measuring) {
        no_contact = false;
        I_mA = U_V = kMissing;
        return kMissing;
    }
    // Also keeps the divisions by num below from dividing by zero. This return and the next leave
    // I_mA and U_V untouched, so a caller that needs them defined has to preset them.
    if (num < 1) {
        no_contact = true;
        return kMissing;
    }
    if (!Usable(e1) || !Usable(e2)) {
        no_contact = false;
        return kMissing;
    }
    const int32_t c = Receiver_Electrode(e1, e2);
    // With the open flag of each current setting the receiver is not needed.
    const bool open_flags = aDevice_set_current_using_sender_open_flags();
    if (open_flags) {
        // aDevice_set_AB has no argument for the reset option, so the reset is made separately
        // here; aDevice_set_ABMN receives the option as an argument.
        if (mParameter.useResetABMN) aDevice_reset_set_Booster(mParameter.useBooster, false);
        aDevice_set_AB(true, e1, e2);
    } else {
        // Both receiver terminals get the same electrode c.
        aDevice_set_ABMN(mParameter.useResetABMN, mParameter.useBooster, true, e1, e2, c, c);
    }
    MeasureR_Show_AB();

    const int32_t s0 = MeasureR_I_step;
    mParameter.i_num = MeasureR_I_step;
    const std::string fw = Firmware();
    mParameter_Type& p = mParameter;
    float UTx = kMissing;
    double sumU = 0, sumR = 0;
    bool good = false;
    // One turn is a full pass at one current step. It is repeated at another step until a pass has
    // contact and an acceptable voltage, the lowest step is reached, the reading is missing or a
    // stop was requested.
    for (;;) {
        if (!p.Sender_on || p.SenderOn_switchOnBeforeEachMeas) aDevice_Sender_onoff_wait(true);
        bool open = false;
        Set_Current(p.i_num, mData.I_mA, open);
        // The readings must wait until the new current has settled; the delays are chosen by the
        // driver, which is given the firmware version.
        aDevice_wait_ms_after_switching_current("up", fw);
        aDevice_wait_before_measurement_U_Sender_V_while_measuring_R(fw);
        // Cleared in each pass, so readings taken at a rejected step do not enter the mean;
        // no_contact is cleared too, because a lower step may end the overload.
        sumU = sumR = 0;
        no_contact = false;
        // A stop does not cut a pass short, so the sums always hold num readings when they are
        // divided.
        for (int32_t k = 1; k <= num; ++k) {
            // Once set, the flag holds for the rest of the pass: one open reading spoils it.
            if (!no_contact) no_contact = open_flags ? open : aDevice_Sender_OPEN_from_U_mV(open);
            aDevice_measure1_UV_Sender(UTx);
            // The table is in microampere: an entry of 5000 gives 5 mA. A step outside 1 to 10
            // gives a missing value instead of an access beyond those entries.
            const float applied = (p.i_num >= 1 && p.i_num <= 10) ? float(double(aDevice_I_uA[p.i_num]) * 0.001)
                                                                  : kMissing;
            if (!no_contact && !Missing(UTx)) Track(I_applied_min_mA, I_applied_max_mA, applied);
            Track(U_Tx_min_V, U_Tx_max_V, UTx);
            // The means are formed from the mData fields, while the choice of the step below looks
            // at UTx of the last reading.
            sumU += mData.U_Sender_V;
            sumR += mData.R_contact_Ohm;
            MeasureR_Show_Transmitter(no_contact, false, applied, UTx);
        }
        // The transmitter could not drive this current through the circuit, so the next pass tries
        // one step less, with or without automatic control.
        if (no_contact) {
            p.i_num -= 1;
            MeasureR_Set_SpinEdit_I(p.i_num);
        }
        if (MeasureR.I_auto) {
            // The accepted window is 1 to 1000 V. At step 3 a reading of 0.4 V asks for step 4 and
            // 1200 V for step 2; where the step range ends, the reading is accepted as it is.
            good = UTx >= 1.0f && UTx <= 1000.0f;
            if (UTx > 1000.0f) {
                if (p.i_num > p.i_num_Min) p.i_num -= 1;
                else good = true;
            }
            if (UTx < 1.0f) {
                if (p.i_num < p.i_num_Max) p.i_num += 1;
                else good = true;
            }
            MeasureR_Set_SpinEdit_I(p.i_num);
        } else {
            good = true;
        }
        // Needed because good is set without looking at UTx when automatic control is off, and at
        // the ends of the step range when it is on.
        good = good && !Missing(UTx);
        // A stop request ends the passes too, so a circuit that never settles cannot hold the run.
        if ((!no_contact && good) || p.i_num <= p.i_num_Min || (!good && Missing(UTx)) || !p.measuring) break;
    }
    if (no_contact) {
        bool off = false;
        aDevice_Sender_off_einstellbar(off);
    }
    I_mA = mData.I_mA;
    // Without automatic control every electrode starts again at the chosen step; with it, at the step
    // this one needed.
    if (!MeasureR.I_auto) MeasureR_I_step = s0;
    MeasureR_Set_SpinEdit_I(MeasureR_I_step);
    // The loop may have left i_num at another step; the shared parameter has to agree with the
    // step just shown in the window.
    p.i_num = MeasureR_I_step;
    if (!no_contact && good) {
        mData.U_Sender_V = float(sumU / num);
        mData.R_contact_Ohm = float(sumR / num);
    } else {
        mData.U_Sender_V = mData.R_contact_Ohm = kMissing;
    }
    MeasureR_Show_Transmitter(mData.measured_open, false, mData.I_mA, mData.U_Sender_V);
    U_V = mData.U_Sender_V;
    // Brought down and waited for before returning, so the caller's next pair is connected at the
    // rest step and not at the measuring current.
    Set_Current(MeasureR_I_step_rest);
    aDevice_wait_ms_after_switching_current("down", fw);
    return mData.R_contact_Ohm;
}

// Asks the user first, then measures and stores a single electrode. The caller must have set
// mParameter.measuring, and R_ref_Ohm must hold a calibration.
void MeasureR_Measure_One_Electrode(bool remoteA, bool remoteB, int32_t e) {
    const bool remote = e == MissingValue_int;
    // The remote terminal has no electrode number to look up, so it passes by its remote flag
    // instead.
    if (!MeasureR_Electrode_in_use(e) && !(remote && (remoteA || remoteB))) return;
    bool yes = false;
    if (!remote) {
        if (MeasureR_Remote_B_in_use() || MeasureR_Remote_A_in_use())
            Message_Info_EN_DE("Please disconnect the remote electrode(s) A and/or B now.",
                               "Bitte jetzt die Verbindung(en) zur entfernten Elektrode A und/oder B trennen.");
        const std::string n = std::to_string(e);
        yes = Message_Confirm_EN_DE("Measure electrode resistance [ " + n + " ] ?",
                                    "Übergangswiderstand der Elektrode [ " + n + " ] messen ?");
    } else if (remoteB) {
        yes = Message_Confirm_EN_DE("Measure electrode resistance of remote electrode B ?",
                                    "Übergangswiderstand der entfernten Elektrode B messen ?");
    } else {
        yes = Message_Confirm_EN_DE("Measure electrode resistance of remote electrode A ?",
                                    "Übergangswiderstand der entfernten Elektrode A messen ?");
    }
    if (!yes) return;
    // The reference cannot be paired with itself; its value comes from the calibration alone.
    if (e == MeasureR.Eref) {
        const std::string n = std::to_string(e);
        Message_Problem_EN_DE("You cannot re-measure the electrode [" + n + "], because it is the reference electrode.",
                              "Elektrode [" + n + "] kann nicht gemessen werden, weil sie die Referenzelektrode ist.");
        return;
    }
    if (remoteA && remoteB) {
        Message_Problem_EN_DE("You cannot measure both remote electrodes at once.",
                              "Beide entfernten Elektroden können nicht gleichzeitig gemessen gemessen werden.");
        return;
    }
    if (remoteB)
        Message_Info_EN_DE("Remote electrode B must be CONNECTED now and remote electrode A disconnected",
                           "Entfernte Elektrode B muss jetzt VERBUNDEN sein und entfernte Elektrode A getrennt");
    else if (remoteA)
        Message_Info_EN_DE("Remote electrode A must be CONNECTED now and remote electrode B disconnected",
                           "Entfernte Elektrode A muss jetzt VERBUNDEN sein und entfernte Elektrode B getrennt");

    aDevice_Zelkor_Booster(true, mParameter.useBooster);
    mParameter.i_num = MeasureR_Form.SpinEdit_I.Value;
    Set_Current(mParameter.i_num);
    bool no_contact = false;
    float I = kMissing, U = kMissing;
    const int32_t num = MeasureR_Form.SpinEdit_num.Value;
    // The A terminal carries the current out; everything else is measured from the reference.
    float R = remoteA && remote ? MeasureR_Measure_Pair(e, MeasureR.Eref, num, no_contact, I, U)
                                : MeasureR_Measure_Pair(MeasureR.Eref, e, num, no_contact, I, U);
    // Subtracted while still in ohm, and just from a real value: 2300 - 300 leaves 2000, stored
    // below as 2 kOhm.
    if (!Missing(R)) R -= R_ref_Ohm;
    Set_Current(MeasureR_I_step_rest);
    aDevice_Sender_onoff_wait(false);

    // With Electrode_num_last = 100, B is stored at 101 and A at 102. MeasureR_Measure_on_Demand
    // decodes rows in the same order, so both places must change together.
    int64_t index = e;
    std::string label;
    if (remote && remoteB) {
        index = int64_t(Electrode_num_last) + 1, label = "B remote";
    } else if (remote) {
        index = int64_t(Electrode_num_last) + 2, label = "A remote";
    }
    mDataR_Type& r = mDataR_ary[index];
    r.measured = true;
    r.no_contact = no_contact;
    r.R_kOhm = (no_contact || Missing(R)) ? kMissing : float(double(R) * 0.001);
    r.OK = !no_contact && !Missing(r.R_kOhm) && r.R_kOhm <= MeasureR.R_ue_kOhmMax;
    MeasureR_Show_Row(index, r.OK, no_contact, label, r.R_kOhm);
    MeasureR_Graph_Redraw();
    Process_Messages();
}

void MeasureR_Measure_on_Demand(int64_t e) {
    if (mParameter.measuring) return;
    bool remoteA = false, remoteB = false;
    int32_t n = MissingValue_int;
    if (e > Electrode_num_last) {
        if (e == int64_t(Electrode_num_last) + 1 && MeasureR_Remote_B_in_use())
            remoteB = true;
        else if (e == int64_t(Electrode_num_last) + 2 && MeasureR_Remote_A_in_use())
            remoteA = true;
        else
            return;
    } else {
        n = int32_t(e);
    }
    // MeasureR_Measure_Pair needs the flag, and it also turns away a second request that arrives
    // while messages are processed.
    mParameter.measuring = true;
    MeasureR_Measure_One_Electrode(remoteA, remoteB, n);
    mParameter.measuring = false;
}

// The common clean-up of all ways out once the run flag is set. It leaves the rest of mData alone;
// restoring that is up to Run_End.
void MeasureR_Stop() {
    mParameter.measuring = false;
    MeasureR_Form.Button_Go = MeasureR_Go_Start;
    MeasureR_Show_Transmitter(false, true, kMissing, kMissing);
    aDevice_Sender_onoff_wait(false);
    if (mParameter.useResetABMN) aDevice_reset_set_Booster(mParameter.useBooster, false);
    mParameter.i_num = g_saved_i_num;
    mData.U_Sender_V = 0;
    g_base_timeouts = aDevice_Timeout_Count(false);
    // Set on refused and failed runs as well, so it tells that a run has ended; whether an
    // electrode has a value is told by its own record.
    mDataR_measured = true;
    MeasureR_Form_Changed();
}

bool MeasureR_COM_Timeout() {
    // Once a stop was requested, a time-out is no longer reported.
    if (!mParameter.measuring) return false;
    // The base is not moved here, so a second call in the same run would report again; callers go
    // straight to Run_End, where MeasureR_Stop renews it.
    if (aDevice_Timeout_Count(false) == g_base_timeouts) return false;
    const std::string en = "COM timeout: Measurement of contact resistance failed";
    if (!Monitoring_or_GPSrun_active())
        Message_Info_EN_DE(en, "COM Timeout: Messung der Übergangswiderstände fehlgeschlagen");
    ErrorMessages_Add(en);
    return true;
}

namespace {

bool Calibrated_Or_Say_So() {
    if (!Is_Missing_Shown(R_ref_Ohm)) return true;
    Message_Problem_EN_DE("Measurement of contact resistances not yet calibrated",
                          "Messung der Übergangswiderstände ist noch nicht kalibriert");
    return false;
}

}  // namespace

void MeasureR_StringGrid_RMouseDown(int32_t row, bool rightButton) {
    // Row 1 is the first electrode: with Electrode_num_1st = 17, row 3 gives 19. Rows beyond the
    // last electrode lead to the remote records.
    const int64_t e = int64_t(row) + Electrode_num_1st - 1;
    MeasureR_Form_State& f = MeasureR_Form;
    f.StringGrid_R_Row = row;
    f.CWGraph_R.Cursor_x = double(e);
    // The table is asked first, so that a row without a record gives a missing height instead of
    // an access outside it.
    f.CWGraph_R.Cursor_y = mDataR_Table::Contains(e) ? double(mDataR_ary[e].R_kOhm) : MissingValue;
    f.CWGraph_R.revision += 1;
    MeasureR_Form_Changed();
    // The order matters: a left click must move the cursor without raising the message about the
    // calibration.
    if (rightButton && Calibrated_Or_Say_So()) MeasureR_Measure_on_Demand(e);
}

void MeasureR_CWGraph_RMouseDown(bool rightButton) {
    if (!rightButton || !Calibrated_Or_Say_So()) return;
    MeasureR_Measure_on_Demand(MeasureR_Graph_Electrode_at(MeasureR_Form.CWGraph_R.Cursor_x));
}
