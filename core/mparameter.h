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
