// How a data point is measured, and the bookkeeping of the running measurement (mParameter).
#pragma once
#include <cstdint>
#include <string>

struct mParameter_Type {
    bool Sender_on = false;
    bool measuring = false;  // run flag: clearing it asks the run to stop
    bool changed = false;
    bool SenderOn_switchOnBeforeEachMeas = false;
    bool useBooster = true;
    bool useResetABMN = true;
    bool switchAB_during_measurement = true;
    bool allow_AB_on = false;
    double time_start = 0, time_stop = 0;
    bool time_set = false;
    int32_t count = 0;
    float time_per_measurement = 0;
    std::string original_Filename, original_Date;
    bool point_measured = false;
    bool use_U_not_U90 = true;
    float U_mV_min = 10.0f, U_mV_MAX = 250.0f;
    float U_mV_FehlerMaxProzent = 2.0f;
    int32_t f_num = 1;
    int32_t f_num_default = 1;
    bool f_sounding = false;
    int32_t f_num_sounding_min = 1, f_num_sounding_max = 1;
    int32_t i_num = 1;
    int32_t i_num_default = 1;
    int32_t i_num_Min = 1, i_num_Max = 1;
    bool I_num_useMaxPossible = false;
    bool U_Sender_V_measure = true;
    bool I_reduce_when_battery_low = true;
    bool U_SP_V = false;  // self-potential: voltage without current
    int32_t n_mean_min = 2, n_mean_max = 5;
    int32_t n_ABMN_MAX = 2;
    bool n_mean_then_Current = false;
    int32_t Method = 0;  // averaging method 0..3
};

extern mParameter_Type mParameter;

// The items of the parameter window's ComboBox_Presettings (index = preset) and the averaging methods
// (index = Method).
inline constexpr const char* mParameter_Preset_Names[9] = {
    "- no -", "Standard", "High quality", "Disturbed environment", "Fast", "Frequency sounding",
    "Induced Polarization (IP)", "Self Potential (SP)", "Multichannel, fixed current"};
inline constexpr const char* mParameter_Method_Names[4] = {
    "Error < limit", "Diff [Moving average (n min, step=1)] < limit",
    "Diff [Moving average (n min, step=n min)] < limit", "No averaging - take 1st reading"};

// Presets 0..8 of the parameter window: 0 "- no -" (only the A-B flags), 1 "Standard", 2 "High quality",
// 3 "Disturbed environment", 4 "Fast", 5 "Frequency sounding", 6 "Induced Polarization (IP)",
// 7 "Self Potential (SP)", 8 "Multichannel, fixed current" (light mode only). The instrument tables come
// from core/adevice_tables.h after the driver wrapper's refresh.
void mParameter_default(int32_t preset);
// The same into another record (e.g. the Standard values as INI defaults); program-wide side effects
// (the phase export of preset 6) still apply.
void mParameter_default(int32_t preset, mParameter_Type& p);

// Set by the driver wrapper: refreshes the instrument tables and aDevice_allow_AB_on.
extern void (*mParameter_Device_Tables_Refresh_hook)();
// Set by the light mode: its own defaults with the fixed current switched on (preset 8).
extern void (*mParameter_Light_Defaults_hook)(mParameter_Type& p);
