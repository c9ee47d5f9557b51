#include "core/constvar.h"

#include <cstdlib>

bool ProgrammTestModus;
bool ProgrammZuHause;
bool ProgrammSimulation;
bool ProgrammSimulationGPS;
bool ProgrammSimulationSonar;
bool ProgrammModus_Light;
uint8_t ProgrammSprache;
int32_t Ini_read;
uint8_t Profiling_or_Mapping;
int32_t Electrode_MeasurementType;

std::string ProgrammPfad;
std::string ProgrammPfadIniName;
std::string ProgrammPfadDaten;
std::string Programm_BackupData_Name;
std::string Profile_Name;
std::string Profile_Direction;
std::string Profile_User;
std::string Profile_Comment;

bool MainForm_maximized;
int32_t MainForm_top, MainForm_left, MainForm_width, MainForm_height;
int32_t MainForm_DataTable_height;
bool ProgrammShowpSection;
bool ProgrammShowDataTable;
bool Programm_mData_ary_mitXYZ;
bool ProgrammShowStatusRechts;
bool ProgrammShowABMN;
bool ProgrammShowFrequency;
bool ProgrammShowTransmitter;
bool ProgrammShowReceiver;
bool ProgrammShowTransmitter2;
bool ProgrammShowReceiver2;
bool ProgrammShowMeasurement;
bool ProgrammShowDevice;
bool ProgrammShowBatteryDevice;
bool ProgrammShowBatteryExt;
bool ProgrammShowBatteryComputer;
bool ProgrammShowSonar;
bool ProgrammShowGPS;
bool ProgrammShowDateTime;

int32_t Programm_MeasurementSound;
bool Programm_BackupData_do;
int32_t Programm_BackupData_minute;
bool mData_saved;
bool mDataR_saved;

int32_t Programm_Orvane_HardwareVersion;
int32_t Programm_mains_frequency;

eCable_Array eCable;
eCable_Array eCable_UserDef;
int32_t eCable_UserDef_num;
int32_t eCable_numMax;
int32_t eCable_AddressMin, eCable_AddressMax;
int32_t eCable_addressMin_used, eCable_addressMax_used;
int32_t Electrode_num_Instrument;

bool Electrodes_Equidistant;
int32_t Electrode_num_start;
int32_t Electrode_num_1st;
int32_t Electrode_num_last;
float Electrode_m;
float Electrode_start_m;
float Electrode_1st_m;
int32_t Profiling_Direction;
bool Electrodes_Borehole_present;
int32_t Electrode_Remote_A_num, Electrode_Remote_B_num, Electrode_Remote_M_num, Electrode_Remote_N_num;
bool electrode_rollon;
bool electrode_rollback;
int32_t Electrode_num_1stRollOn;

int32_t Electrode_Level_1st, Electrode_Level_last;
int32_t Electrode_DipoleFactor_1st, Electrode_DipoleFactor_last;
int32_t Electrode_Level102_1st, Electrode_Level102_last;
int32_t Electrode_FRG_sStep;
float Electrode_FRG_KMax;
bool Electrode_FRG_NM_A_B, Electrode_FRG_A_MN_B, Electrode_FRG_A_B_NM;
int32_t Electrode_DipDip_SpreadType;
int32_t Electrode_SpreadDirection;
int32_t Electrode_SP_type;
int32_t Electrode_mDataSortBy;
bool Electrode_mDataSortInc;
bool mData_ary_resort_reduce_to;
float mData_ary_resort_reduce_z_min, mData_ary_resort_reduce_z_max;
bool mData_ary_resort_reduce_inside;
int32_t mData_ary_resort_reduce_percent;

int32_t Electrode_pZ_Type;
bool Electrode_MGA_x_is_midpoint_MN;
bool Electrode_MGA_pZ_fac_original;
bool Electrode_MGA_pZ_fac_WennerSchlumberger;
bool Electrode_FRG_x_is_midpoint_MN;
bool Electrode_FRG_pZ_fac_original;
bool Electrode_FRG_pZ_fac_MGA;
bool Electrode_FRG_pZ_fac_DipDip;

bool Options_GeoFactor_save_exact;
bool Options_ResXDInv_save_phase;
bool Options_ResXDInv_general_array;
bool Options_Res2DInv_save_remote;
bool Options_ResXDInv_save_topography;
bool Options_CSV_save_header;
char Options_CSV_delimiter;

namespace {

eCable_Array Make_Default_Cables() {
    eCable_Array t;
    for (int i = 1; i <= 12; ++i) {
        t[i].eNum_1st = 20 * (i - 1) + 1;
        t[i].eNum_last = 20 * i;
        t[i].used = i <= 3;
        t[i].name = std::to_string(i);
    }
    return t;
}

const eCable_Array g_cable_default = Make_Default_Cables();

// Start values hold from program load on; the static object below applies them.
struct StartValues {
    StartValues() { ConstVar_Reset(); }
} g_start_values;

}  // namespace

const eCable_Array& eCable_Default = g_cable_default;

std::string Electrode_MeasurementType_Name(int32_t code) {
    switch (code) {
        case 0: return "Wenner";
        case 1: return "Dipole-Dipole";
        case 2: return "Schlumberger";
        case 3: return "Pole-Pole";
        case 4: return "Pole-Dipole";
        case 5: return "Sounding";
        case 6: return "Custom made";
        case 7: return "Wenner beta";
        case 8: return "Wenner half";
        case 9: return "Multiple gradient array";
        case 10: return "Full range gradient array";
        case 30: return "Gradient";
        case 91: return "Self potential (SP,M)";
        case 92: return "Self potential (SP,M..N)";
        case 100: return "Mixed";
        case 101: return "Wenner + Dipole-Dipole";
        case 102: return "Wenner + Schlumberger";
        default: return "";
    }
}

void ConstVar_Reset() {
    ProgrammTestModus = false;
    const char* dev = std::getenv("VELMORA_DEVELOPER");
    ProgrammZuHause = dev && std::string(dev) == "1";
    ProgrammSimulation = false;
    ProgrammSimulationGPS = false;
    ProgrammSimulationSonar = false;
    ProgrammModus_Light = false;
    ProgrammSprache = 0;
    Ini_read = 1;
    Profiling_or_Mapping = 0;
    Electrode_MeasurementType = 0;

    ProgrammPfad.clear();
    ProgrammPfadIniName.clear();
    ProgrammPfadDaten.clear();
    Programm_BackupData_Name.clear();
    Profile_Name = "test";
    Profile_Direction.clear();
    Profile_User.clear();
    Profile_Comment.clear();

    MainForm_maximized = true;
    MainForm_top = MainForm_left = MainForm_width = MainForm_height = 0;
    MainForm_DataTable_height = 106;
    ProgrammShowpSection = true;
    ProgrammShowDataTable = true;
    Programm_mData_ary_mitXYZ = true;
    ProgrammShowStatusRechts = true;
    ProgrammShowABMN = true;
    ProgrammShowFrequency = false;
    ProgrammShowTransmitter = false;
    ProgrammShowReceiver = false;
    ProgrammShowTransmitter2 = true;
    ProgrammShowReceiver2 = true;
    ProgrammShowMeasurement = true;
    ProgrammShowDevice = false;
    ProgrammShowBatteryDevice = true;
    ProgrammShowBatteryExt = true;
    ProgrammShowBatteryComputer = true;
    ProgrammShowSonar = false;
    ProgrammShowGPS = false;
    ProgrammShowDateTime = true;

    Programm_MeasurementSound = 0;
    Programm_BackupData_do = true;
    Programm_BackupData_minute = 1;
    mData_saved = true;
    mDataR_saved = true;

    Programm_Orvane_HardwareVersion = 2;
    Programm_mains_frequency = 0;

    eCable = g_cable_default;
    eCable_UserDef = g_cable_default;
    eCable_UserDef_num = 5;
    eCable_numMax = 6;
    eCable_AddressMin = 0;
    eCable_AddressMax = 255;
    eCable_addressMin_used = 0;
    eCable_addressMax_used = 255;
    Electrode_num_Instrument = 1;

    Electrodes_Equidistant = true;
    Electrode_num_start = 1;
    Electrode_num_1st = 1;
    Electrode_num_last = 60;
    Electrode_m = 5.0f;
    Electrode_start_m = 0.0f;
    Electrode_1st_m = 0.0f;
    Profiling_Direction = 0;
    Electrodes_Borehole_present = false;
    Electrode_Remote_A_num = Electrode_Remote_B_num = Electrode_Remote_M_num = Electrode_Remote_N_num =
        MissingValue_int;
    electrode_rollon = false;
    electrode_rollback = false;
    Electrode_num_1stRollOn = 26;

    Electrode_Level_1st = 1;
    Electrode_Level_last = 16;
    Electrode_DipoleFactor_1st = 1;
    Electrode_DipoleFactor_last = 12;
    Electrode_Level102_1st = 1;
    Electrode_Level102_last = 1;
    Electrode_FRG_sStep = 4;
    Electrode_FRG_KMax = 15000.0f;
    Electrode_FRG_NM_A_B = Electrode_FRG_A_MN_B = Electrode_FRG_A_B_NM = true;
    Electrode_DipDip_SpreadType = 1;
    Electrode_SpreadDirection = 0;
    Electrode_SP_type = 0;
    Electrode_mDataSortBy = 0;
    Electrode_mDataSortInc = true;
    mData_ary_resort_reduce_to = false;
    mData_ary_resort_reduce_z_min = mData_ary_resort_reduce_z_max = 0.0f;
    mData_ary_resort_reduce_inside = false;
    mData_ary_resort_reduce_percent = 100;

    Electrode_pZ_Type = 0;
    Electrode_MGA_x_is_midpoint_MN = true;
    Electrode_MGA_pZ_fac_original = true;
    Electrode_MGA_pZ_fac_WennerSchlumberger = false;
    Electrode_FRG_x_is_midpoint_MN = true;
    Electrode_FRG_pZ_fac_original = true;
    Electrode_FRG_pZ_fac_MGA = false;
    Electrode_FRG_pZ_fac_DipDip = false;

    Options_GeoFactor_save_exact = false;
    Options_ResXDInv_save_phase = false;
    Options_ResXDInv_general_array = false;
    Options_Res2DInv_save_remote = false;
    Options_ResXDInv_save_topography = true;
    Options_CSV_save_header = true;
    Options_CSV_delimiter = ';';
}
