// The contact-resistance measurement's settings and results (Unit_MeasureR): MeasureR, the reference
// electrode's resistance from the last calibration, the calibration pairs, the test-current steps and
// the run's trackers; the questions every part of the measurement asks of the records (all or any
// electrode measured, calibration electrodes allowed and in use, remote electrodes in use, the
// statistics and the summary text); and the INI section "Contact resistance measurements".
//
// The records are mDataR_ary (model/mdata.h), in kOhm per electrode; the records Electrode_num_last + 1
// and + 2 hold the remote electrodes B and A. The run is measure/measurer_run.h, the window's state
// measure/measurer_window.h, the data-file section measure/measurer_file.h.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/missing_values.h"

struct MeasureR_Type {
    int32_t Eref = 0, Ecal2 = 0, Ecal3 = 0;  // calibration electrodes; Eref is every electrode's partner
    float R_ue_kOhmMax = 10.0f;              // largest acceptable contact resistance
    bool I_auto = true;                      // automatic test-current control
    int32_t num = 1;                         // readings averaged per electrode, 1..100
    float I_test_mA = 15.0f;                 // current of the test-current step when the last run began
    float f_test_Hz = 0.0f;                  // frequency of the last run
    int32_t E1 = 0, Ex = 0;                  // first and last electrode of the run
    // The statistics last computed by MeasureR_Statistics.
    float R_min_kOhm = MissingValue_single, R_mean_kOhm = MissingValue_single, R_max_kOhm = MissingValue_single;
    int32_t n_valid = 0;
    int32_t E_R_min = 0, E_R_max = 0;
};
extern MeasureR_Type MeasureR;

// Eref's own contact resistance from the last calibration, in ohm; missing until a calibration (and
// again after the window's Reset).
extern float R_ref_Ohm;
// Current and transmitter voltage of the calibration pairs 1 (Eref, Ecal2), 2 (Ecal2, Ecal3),
// 3 (Eref, Ecal3), at index 1..3 (index 0 unused).
extern std::array<float, 4> Cal_I_mA, Cal_U_V;
// The test-current step (index into aDevice_I_uA), and the step set after every pair reading.
extern int32_t MeasureR_I_step;
extern int32_t MeasureR_I_step_rest;
// Smallest and largest applied test current and transmitter voltage of the run.
extern float I_applied_min_mA, I_applied_max_mA, U_Tx_min_V, U_Tx_max_V;

// What the measurement asks of later units; nullptr answers "no".
struct MeasureR_Hooks_Type {
    // Monitoring is active, or the GPS stop-and-go run window runs (Monitoring_or_GPSrun_active).
    bool (*Monitoring_or_GPSrun_active)() = nullptr;
    // The GPS stop-and-go run is active: a finished run closes the window instead of summarising.
    bool (*GPSrun_active)() = nullptr;
};
extern MeasureR_Hooks_Type MeasureR_Hooks;

// Everything above back to its start values (program start, tests).
void MeasureR_Reset();
// The four trackers to their empty state (start of a run, record reset).
void MeasureR_Trackers_Reset();

// Remote electrode B or A is in use (their position records' `used`).
bool MeasureR_Remote_B_in_use();
bool MeasureR_Remote_A_in_use();
// The last row in use: Electrode_num_last, + 1 when remote B is in use, + 2 when remote A is.
int64_t MeasureR_Last_Row_Electrode();
// Electrode e takes part: its position record is `used`; the remote records after Electrode_num_last
// follow the remote electrodes; numbers outside both take no part.
bool MeasureR_Electrode_in_use(int64_t e);

// Every electrode Electrode_num_1st..Electrode_num_last has `measured` (true for an empty range); at
// least one of them has.
bool MeasureR_all_Electrodes_measured();
bool MeasureR_any_Electrode_measured();
// Eref, Ecal2, Ecal3 lie in Electrode_num_1st..Electrode_num_last and differ pairwise; each is in use.
bool MeasureR_Calibration_Electrodes_allowed();
bool MeasureR_Calibration_Electrodes_in_use();
// Eref := e and the two calibration partners next to it inside the profile.
void MeasureR_Default_Calibration_Electrodes(int32_t e);
// Records Electrode_num_1st..Electrode_num_last and the two remote records reset; trackers empty.
void MeasureR_Reset_Electrode_Records();

struct MeasureR_Statistics_Type {
    int32_t count = 0, valid = 0, above = 0, negative = 0, no_contact = 0;
    double min = MissingValue, mean = MissingValue, max = MissingValue;  // kOhm
    int32_t E_min = 0, E_max = 0;
};
// Over the records first..last, with `limit` in kOhm; the results are also stored in MeasureR.
MeasureR_Statistics_Type MeasureR_Statistics(int64_t first, int64_t last, double limit);

// The summary box's texts over Electrode_num_1st..Electrode_num_last, with "Ready" in front when asked.
// "all OK" only when every record has a value, contact and no more than the limit.
void MeasureR_Summary_Texts(bool ready, std::string& en, std::string& de);

// The INI section "Contact resistance measurements", direction by Ini_read. Throws Ini_Error when the
// file cannot be written.
void MeasureR_Readwrite_INI();
