/*
 * Fills a measurement parameter record for a chosen preset. mParameter_default calls the refresh
 * hook first, because the current and frequency limits come from the aDevice values, and a preset
 * outside 1 to 8 ends after the A-B flags. For the others Standard writes the common values and
 * the switch then changes single fields, so a case holds just its differences and has to come
 * second. The device values and the measurement type are globals even when another record is
 * filled.
 */
#include "model/mparameter.h"

#include "model/adevice_tables.h"
#include "core/constvar.h"
#include "platform/clock.h"

mParameter_Type mParameter;

void (*mParameter_Device_Tables_Refresh_hook)() = nullptr;
void (*mParameter_Light_Defaults_hook)(mParameter_Type& p) = nullptr;

namespace {

void Standard(mParameter_Type& p) {
    const int32_t fMin = aDevice_f_num_Min, fMax = aDevice_f_num_Max, fDef = aDevice_f_num_default;
    const int32_t iMin = aDevice_i_num_Min, iMax = aDevice_i_num_Max, iDef = aDevice_i_num_default;
    // Clearing measuring asks a running measurement to stop when p is the global record.
    p.Sender_on = p.SenderOn_switchOnBeforeEachMeas = p.measuring = p.changed = false;
    p.useBooster = p.useResetABMN = p.switchAB_during_measurement = true;
    p.time_start = p.time_stop = platform::Now_DateTime();
    p.time_set = false;
    p.count = 0;
    p.time_per_measurement = 0;
    p.original_Filename.clear();
    p.original_Date.clear();
    p.point_measured = false;
    p.i_num_default = p.i_num = iDef;
    p.i_num_Min = iMin + 2;
    p.i_num_Max = iMax;
    p.I_num_useMaxPossible = false;
    p.U_Sender_V_measure = p.I_reduce_when_battery_low = true;
    p.U_SP_V = false;
    p.f_num_default = p.f_num = fDef;
    p.f_sounding = false;
    p.f_num_sounding_min = fMin;
    p.f_num_sounding_max = fMax;
    p.use_U_not_U90 = true;
    p.U_mV_min = 10.0f;
    p.U_mV_MAX = 250.0f;
    p.U_mV_FehlerMaxProzent = 2.0f;
    p.n_mean_min = 2;
    p.n_mean_max = 5;
    // One more than the count of current numbers: 1..10 gives 11.
    p.n_ABMN_MAX = iMax - iMin + 2;
    p.n_mean_then_Current = false;
    p.Method = 0;
}

}  // namespace

void mParameter_default(int32_t preset, mParameter_Type& p) {
    if (mParameter_Device_Tables_Refresh_hook) mParameter_Device_Tables_Refresh_hook();
    p.allow_AB_on = aDevice_allow_AB_on;
    const int32_t t = Electrode_MeasurementType;
    p.switchAB_during_measurement = !((t == 9 || t == 10 || t == 30) && p.allow_AB_on);
    if (preset < 1 || preset > 8) return;

    Standard(p);
    const int32_t fMin = aDevice_f_num_Min, fMax = aDevice_f_num_Max;
    const int32_t iMax = aDevice_i_num_Max;
    switch (preset) {
        case 2:  // High quality
            p.i_num_default = p.i_num = iMax;
            p.U_mV_min = 100.0f;
            p.U_mV_MAX = 300.0f;
            p.U_mV_FehlerMaxProzent = 0.5f;
            p.n_mean_min = 3, p.n_mean_max = 20;
            break;
        case 3:  // Disturbed environment
            p.i_num_default = p.i_num = iMax;
            p.U_mV_FehlerMaxProzent = 3.0f;
            p.n_mean_min = 4, p.n_mean_max = 20;
            p.n_mean_then_Current = true;
            break;
        case 4:  // Fast
            p.i_num_Max = iMax - 1;
            p.f_num_default = fMax - 1;
            p.f_num = fMax;
            p.U_mV_FehlerMaxProzent = 3.0f;
            p.n_mean_min = 1, p.n_mean_max = 5;
            // Index 3 of mParameter_Method_Names: the first reading is taken without averaging.
            p.Method = 3;
            break;
        case 5:  // Frequency sounding
            p.i_num_default = p.i_num = iMax;
            p.f_sounding = true;
            p.f_num_sounding_min = fMin;
            p.f_num_sounding_max = fMax;
            p.U_mV_FehlerMaxProzent = 1.0f;
            p.n_mean_min = 3, p.n_mean_max = 20;
            p.n_mean_then_Current = true;
            break;
        case 6:  // Induced Polarization: control with U90
            // The voltage limits apply to the quantity chosen here, so they change with it: 0.05
            // to 5 mV instead of 10 to 250 mV.
            p.use_U_not_U90 = false;
            p.U_mV_min = 0.05f;
            p.U_mV_MAX = 5.0f;
            p.U_mV_FehlerMaxProzent = 5.0f;
            p.n_mean_min = 2, p.n_mean_max = 20;
            // A global option, not a field of p: no other case switches it back, so it stays on
            // when another preset follows.
            Options_ResXDInv_save_phase = true;
            break;
        case 7:  // Self Potential
            p.U_Sender_V_measure = false;
            p.U_SP_V = true;
            break;
        case 8:  // Multichannel, fixed current
            // Outside the light mode, or without the hook, the preset leaves the Standard values.
            if (ProgrammModus_Light && mParameter_Light_Defaults_hook) mParameter_Light_Defaults_hook(p);
            break;
        default:
            break;
    }
}

void mParameter_default(int32_t preset) { mParameter_default(preset, mParameter); }
