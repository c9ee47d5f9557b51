/*
 * Decides when the current is lowered around electrode switching, switches the electrodes and the
 * transmitter, and reacts to low instrument power. That reaction reuses the normal switching step
 * with the electrodes in mData, while most of its other device steps depend on the DevSettings
 * boxes. Settings and run state are shared through mParameter.
 */
#include "measure/measure_switching.h"

#include "core/devsettings.h"
#include "core/tools.h"
#include "measure/adevice.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "model/mdata.h"
#include "model/mparameter.h"

bool MeasureGo_OK_Current_switch_before_after_ABMN(bool measureSP, bool senderOn, int32_t nI, int32_t num,
                                                   int32_t nI_Switch) {
    // The test num > 1 keeps num - 1 at 1 or above; the first point has no predecessor and counts
    // as changed.
    const bool sameAB = num > 1 && num <= mData_ary_maxTotal && mData_ary[num].A == mData_ary[num - 1].A &&
                        mData_ary[num].B == mData_ary[num - 1].B;
    Test_Memo_test_Add("MeasureGo_OK_Current_switch_before_after_ABMN(" + Bool_to_true_false(measureSP) + "," +
                       Bool_to_true_false(senderOn) + "," + std::to_string(nI) + "," + std::to_string(num) + "," +
                       std::to_string(nI_Switch) + ")");
    if (measureSP) return false;
    // This option wins over the transmitter, step and electrode tests below, but not over an SP
    // measurement.
    if (mParameter.switchAB_during_measurement) return true;
    return senderOn && nI != nI_Switch && !sameAB;
}

void Measure_go_ABMN(bool switchAB, int32_t oldM, int32_t oldN) {
    const bool useReset = mParameter.useResetABMN;
    const bool booster = useReset && mParameter.useBooster;
    bool reset = useReset;
    if (!switchAB && useReset) {
        aDevice_set_MN(false, oldM, oldN);
        // The old M and N were handled by the call above, so the next call gets reset = false but
        // still the booster choice.
        reset = false;
    }
    aDevice_set_ABMN(reset, booster, switchAB, mData.A, mData.B, mData.M, mData.N);
}

void Measure_Sender_on_rule(int32_t num, int32_t start) {
    if (mParameter.U_SP_V) return;
    const Measure_GPS_State gps = GPS_State();
    const bool on = (num == start && !Hydro_State().loop_running) ||
                    (gps.used && gps.do_single && !gps.do_continue && !gps.stop) ||
                    (num > start && !mParameter.Sender_on) || mParameter.SenderOn_switchOnBeforeEachMeas;
    if (on) aDevice_Sender_onoff_wait(true);
}

void aDevice_CurrentPowerLow_Handle() {
    Test_Measure.Memo4.push_back("aDevice_CurrentPowerLow_Handle geht los ... ");
    Test_Memo_test_Add("aDevice_CurrentPowerLow_Handle geht los ... ");
    if (DevSettings.CheckBox5) aDevice_Sender_onoff_wait(false);
    // Cleared even when CheckBox5 skips the switching off.
    mParameter.Sender_on = false;
    const int32_t i_num = mParameter.i_num;
    if (DevSettings.CheckBox3) {
        float I = 0;
        bool ok = false, open = false, low = false, extLow = false;
        aDevice_set_current_mA(1, I, ok, open, low, extLow);
    }
    if (DevSettings.CheckBox2) aDevice_Sender_onoff_wait(true);
    const bool useReset = mParameter.useResetABMN;
    // Forced on for this one call so that the electrodes are switched with a reset; the saved
    // option returns right after. As switchAB is true, the M and N passed as old ones are not
    // used.
    mParameter.useResetABMN = true;
    Measure_go_ABMN(true, mData.M, mData.N);
    mParameter.useResetABMN = useReset;
    // The instrument keeps the lowest step; the parameters keep the step asked for.
    mParameter.i_num = i_num;
    if (DevSettings.CheckBox4) Delay_ms(false, DevSettings.SpinEdit4);
    Test_Measure.Memo4.push_back("... aDevice_CurrentPowerLow_Handle ist fertig");
    Measure_Views_Changed();
}
