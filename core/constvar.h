// Program-wide settings, display switches and mode flags (Unit_ConstVar). Every unit reads and writes them
// by name. Each starts with its value from the one list in constvar.cpp, which both defines it and feeds
// ConstVar_Reset, so the reset restores every start value (tests call it before each test).
#pragma once
#include <cstdint>
#include <string>

#include "core/missing_values.h"
#include "core/range_array.h"

struct eCable_Type {
    int32_t eNum_1st = 0;   // address of the cable's first electrode
    int32_t eNum_last = 0;  // address of its last electrode; smaller than eNum_1st when descending
    bool used = false;
    std::string name;
};
using eCable_Array = RangeArray<eCable_Type, 1, 12>;

// Mode flags
extern bool ProgrammTestModus;
extern bool ProgrammZuHause;  // developer mode: VELMORA_DEVELOPER=1
extern bool ProgrammSimulation;
extern bool ProgrammSimulationGPS;
extern bool ProgrammSimulationSonar;
extern bool ProgrammModus_Light;
extern uint8_t ProgrammSprache;  // 0 English, 1 German
extern int32_t Ini_read;  // direction of the INI store: 1 read, 0 write, anything else: no access
extern uint8_t Profiling_or_Mapping;  // 0 profiling, 1 mapping
extern int32_t Electrode_MeasurementType;

// Paths and files
extern std::string ProgrammPfad;
extern std::string ProgrammPfadIniName;
extern std::string ProgrammPfadDaten;
extern std::string Programm_BackupData_Name;
extern std::string Profile_Name;
extern std::string Profile_Direction;
extern std::string Profile_User;
extern std::string Profile_Comment;
// The pass phrase of the manufacturer's test entries (options window, the driver's expert mode). Compared,
// never shown, logged or stored.
extern const char* const Options_Test_PassPhrase_Default;
extern std::string Options_Test_PassPhrase;

// Main window and display
extern bool MainForm_maximized;
extern int32_t MainForm_top, MainForm_left, MainForm_width, MainForm_height;
extern int32_t MainForm_DataTable_height;
extern bool ProgrammShowpSection;
extern bool ProgrammShowDataTable;
extern bool Programm_mData_ary_mitXYZ;
extern bool ProgrammShowStatusRechts;
extern bool ProgrammShowABMN;
extern bool ProgrammShowFrequency;
extern bool ProgrammShowTransmitter;
extern bool ProgrammShowReceiver;
extern bool ProgrammShowTransmitter2;
extern bool ProgrammShowReceiver2;
extern bool ProgrammShowMeasurement;
extern bool ProgrammShowDevice;
extern bool ProgrammShowBatteryDevice;
extern bool ProgrammShowBatteryExt;
extern bool ProgrammShowBatteryComputer;
extern bool ProgrammShowSonar;
extern bool ProgrammShowGPS;
extern bool ProgrammShowDateTime;

// Run behaviour
extern int32_t Programm_MeasurementSound;  // 0 none, 1..3 system sounds, 4 beep
extern bool Programm_BackupData_do;
extern int32_t Programm_BackupData_minute;  // 0 = after every point
extern bool mData_saved;
extern bool mDataR_saved;

// Instrument
extern int32_t Programm_Orvane_HardwareVersion;
extern int32_t Programm_mains_frequency;  // 0 = 50 Hz, 1 = 60 Hz

// Cables
extern eCable_Array eCable;
extern eCable_Array eCable_UserDef;
extern int32_t eCable_UserDef_num;
extern const eCable_Array& eCable_Default;
extern int32_t eCable_numMax;
extern int32_t eCable_AddressMin, eCable_AddressMax;
extern int32_t eCable_addressMin_used, eCable_addressMax_used;
extern int32_t Electrode_num_Instrument;

// Profile geometry and electrode numbering
extern bool Electrodes_Equidistant;
extern int32_t Electrode_num_start;
extern int32_t Electrode_num_1st;
extern int32_t Electrode_num_last;
extern float Electrode_m;
extern float Electrode_start_m;
extern float Electrode_1st_m;
extern int32_t Profiling_Direction;  // 0 +x, 1 -x, 2 +y, 3 -y, 4 straight 3-D line
extern bool Electrodes_Borehole_present;
extern int32_t Electrode_Remote_A_num, Electrode_Remote_B_num, Electrode_Remote_M_num,
    Electrode_Remote_N_num;
extern bool electrode_rollon;
extern bool electrode_rollback;
extern int32_t Electrode_num_1stRollOn;

// Array parameters
extern int32_t Electrode_Level_1st, Electrode_Level_last;
extern int32_t Electrode_DipoleFactor_1st, Electrode_DipoleFactor_last;
extern int32_t Electrode_Level102_1st, Electrode_Level102_last;
extern int32_t Electrode_FRG_sStep;
extern float Electrode_FRG_KMax;
extern bool Electrode_FRG_NM_A_B, Electrode_FRG_A_MN_B, Electrode_FRG_A_B_NM;
extern int32_t Electrode_DipDip_SpreadType;
extern int32_t Electrode_SpreadDirection;  // 0 normal, 1 reverse, 2 both, 3 reciprocal, 4 normal + reciprocal
extern int32_t Electrode_SP_type;
extern int32_t Electrode_mDataSortBy;
extern bool Electrode_mDataSortInc;
extern bool mData_ary_resort_reduce_to;
extern float mData_ary_resort_reduce_z_min, mData_ary_resort_reduce_z_max;
extern bool mData_ary_resort_reduce_inside;
extern int32_t mData_ary_resort_reduce_percent;

// Pseudo depth and data-point position of the gradient arrays
extern int32_t Electrode_pZ_Type;  // 0 fixed factors, 1 median-depth table
extern bool Electrode_MGA_x_is_midpoint_MN;
extern bool Electrode_MGA_pZ_fac_original;
extern bool Electrode_MGA_pZ_fac_WennerSchlumberger;
extern bool Electrode_FRG_x_is_midpoint_MN;
extern bool Electrode_FRG_pZ_fac_original;
extern bool Electrode_FRG_pZ_fac_MGA;
extern bool Electrode_FRG_pZ_fac_DipDip;

// Export options
extern bool Options_GeoFactor_save_exact;
extern bool Options_ResXDInv_save_phase;
extern bool Options_ResXDInv_general_array;
extern bool Options_Res2DInv_save_remote;
extern bool Options_ResXDInv_save_topography;
extern bool Options_CSV_save_header;
extern char Options_CSV_delimiter;

// The log and list name of an array type code ("Wenner", "Dipole-Dipole", ...); empty for an unknown code.
std::string Electrode_MeasurementType_Name(int32_t code);

// Restores every setting of this unit to its start value.
void ConstVar_Reset();
