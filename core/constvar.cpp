#include "core/constvar.h"

#include <cstdlib>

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

// Defined before the settings, which start as copies of it.
const eCable_Array g_cable_default = Make_Default_Cables();

bool Developer_Mode_From_Environment() {
    const char* dev = std::getenv("VELMORA_DEVELOPER");
    return dev && std::string(dev) == "1";
}

}  // namespace

const eCable_Array& eCable_Default = g_cable_default;
const char* const Options_Test_PassPhrase_Default = "velmora-service";

// Every setting once, with its type and start value. The same line defines the variable with that value
// and makes ConstVar_Reset assign it again, so no setting can be without its start value or be left out
// of the reset. A start value is an expression evaluated anew at each reset.
#define CONSTVAR_SETTINGS(X) \
    /* Mode flags */                                                   \
    X(bool, ProgrammTestModus, false)                                  \
    X(bool, ProgrammZuHause, Developer_Mode_From_Environment())        \
    X(bool, ProgrammSimulation, false)                                 \
    X(bool, ProgrammSimulationGPS, false)                              \
    X(bool, ProgrammSimulationSonar, false)                            \
    X(bool, ProgrammModus_Light, false)                                \
    X(uint8_t, ProgrammSprache, 0)                                     \
    X(int32_t, Ini_read, 1)                                            \
    X(uint8_t, Profiling_or_Mapping, 0)                                \
    X(int32_t, Electrode_MeasurementType, 0)                           \
    /* Paths and files */                                              \
    X(std::string, ProgrammPfad, "")                                   \
    X(std::string, ProgrammPfadIniName, "")                            \
    X(std::string, ProgrammPfadDaten, "")                              \
    X(std::string, Programm_BackupData_Name, "")                       \
    X(std::string, Profile_Name, "test")                               \
    X(std::string, Profile_Direction, "")                              \
    X(std::string, Profile_User, "")                                   \
    X(std::string, Profile_Comment, "")                                \
    X(std::string, Options_Test_PassPhrase, Options_Test_PassPhrase_Default) \
    /* Main window and display */                                      \
    X(bool, MainForm_maximized, true)                                  \
    X(int32_t, MainForm_top, 0)                                        \
    X(int32_t, MainForm_left, 0)                                       \
    X(int32_t, MainForm_width, 0)                                      \
    X(int32_t, MainForm_height, 0)                                     \
    X(int32_t, MainForm_DataTable_height, 106)                         \
    X(bool, ProgrammShowpSection, true)                                \
    X(bool, ProgrammShowDataTable, true)                               \
    X(bool, Programm_mData_ary_mitXYZ, true)                           \
    X(bool, ProgrammShowStatusRechts, true)                            \
    X(bool, ProgrammShowABMN, true)                                    \
    X(bool, ProgrammShowFrequency, false)                              \
    X(bool, ProgrammShowTransmitter, false)                            \
    X(bool, ProgrammShowReceiver, false)                               \
    X(bool, ProgrammShowTransmitter2, true)                            \
    X(bool, ProgrammShowReceiver2, true)                               \
    X(bool, ProgrammShowMeasurement, true)                             \
    X(bool, ProgrammShowDevice, false)                                 \
    X(bool, ProgrammShowBatteryDevice, true)                           \
    X(bool, ProgrammShowBatteryExt, true)                              \
    X(bool, ProgrammShowBatteryComputer, true)                         \
    X(bool, ProgrammShowSonar, false)                                  \
    X(bool, ProgrammShowGPS, false)                                    \
    X(bool, ProgrammShowDateTime, true)                                \
    /* Run behaviour */                                                \
    X(int32_t, Programm_MeasurementSound, 0)                           \
    X(bool, Programm_BackupData_do, true)                              \
    X(int32_t, Programm_BackupData_minute, 1)                          \
    X(bool, mData_saved, true)                                         \
    X(bool, mDataR_saved, true)                                        \
    /* Instrument */                                                   \
    X(int32_t, Programm_Orvane_HardwareVersion, 2)                     \
    X(int32_t, Programm_mains_frequency, 0)                            \
    /* Cables */                                                       \
    X(eCable_Array, eCable, g_cable_default)                           \
    X(eCable_Array, eCable_UserDef, g_cable_default)                   \
    X(int32_t, eCable_UserDef_num, 5)                                  \
    X(int32_t, eCable_numMax, 6)                                       \
    X(int32_t, eCable_AddressMin, 0)                                   \
    X(int32_t, eCable_AddressMax, 255)                                 \
    X(int32_t, eCable_addressMin_used, 0)                              \
    X(int32_t, eCable_addressMax_used, 255)                            \
    X(int32_t, Electrode_num_Instrument, 1)                            \
    /* Profile geometry and electrode numbering */                     \
    X(bool, Electrodes_Equidistant, true)                              \
    X(int32_t, Electrode_num_start, 1)                                 \
    X(int32_t, Electrode_num_1st, 1)                                   \
    X(int32_t, Electrode_num_last, 60)                                 \
    X(float, Electrode_m, 5.0f)                                        \
    X(float, Electrode_start_m, 0.0f)                                  \
    X(float, Electrode_1st_m, 0.0f)                                    \
    X(int32_t, Profiling_Direction, 0)                                 \
    X(bool, Electrodes_Borehole_present, false)                        \
    X(int32_t, Electrode_Remote_A_num, MissingValue_int)               \
    X(int32_t, Electrode_Remote_B_num, MissingValue_int)               \
    X(int32_t, Electrode_Remote_M_num, MissingValue_int)               \
    X(int32_t, Electrode_Remote_N_num, MissingValue_int)               \
    X(bool, electrode_rollon, false)                                   \
    X(bool, electrode_rollback, false)                                 \
    X(int32_t, Electrode_num_1stRollOn, 26)                            \
    /* Array parameters */                                             \
    X(int32_t, Electrode_Level_1st, 1)                                 \
    X(int32_t, Electrode_Level_last, 16)                               \
    X(int32_t, Electrode_DipoleFactor_1st, 1)                          \
    X(int32_t, Electrode_DipoleFactor_last, 12)                        \
    X(int32_t, Electrode_Level102_1st, 1)                              \
    X(int32_t, Electrode_Level102_last, 1)                             \
    X(int32_t, Electrode_FRG_sStep, 4)                                 \
    X(float, Electrode_FRG_KMax, 15000.0f)                             \
    X(bool, Electrode_FRG_NM_A_B, true)                                \
    X(bool, Electrode_FRG_A_MN_B, true)                                \
    X(bool, Electrode_FRG_A_B_NM, true)                                \
    X(int32_t, Electrode_DipDip_SpreadType, 1)                         \
    X(int32_t, Electrode_SpreadDirection, 0)                           \
    X(int32_t, Electrode_SP_type, 0)                                   \
    X(int32_t, Electrode_mDataSortBy, 0)                               \
    X(bool, Electrode_mDataSortInc, true)                              \
    X(bool, mData_ary_resort_reduce_to, false)                         \
    X(float, mData_ary_resort_reduce_z_min, 0.0f)                      \
    X(float, mData_ary_resort_reduce_z_max, 0.0f)                      \
    X(bool, mData_ary_resort_reduce_inside, false)                     \
    X(int32_t, mData_ary_resort_reduce_percent, 100)                   \
    /* Pseudo depth and data-point position of the gradient arrays */  \
    X(int32_t, Electrode_pZ_Type, 0)                                   \
    X(bool, Electrode_MGA_x_is_midpoint_MN, true)                      \
    X(bool, Electrode_MGA_pZ_fac_original, true)                       \
    X(bool, Electrode_MGA_pZ_fac_WennerSchlumberger, false)            \
    X(bool, Electrode_FRG_x_is_midpoint_MN, true)                      \
    X(bool, Electrode_FRG_pZ_fac_original, true)                       \
    X(bool, Electrode_FRG_pZ_fac_MGA, false)                           \
    X(bool, Electrode_FRG_pZ_fac_DipDip, false)                        \
    /* Export options */                                               \
    X(bool, Options_GeoFactor_save_exact, false)                       \
    X(bool, Options_ResXDInv_save_phase, false)                        \
    X(bool, Options_ResXDInv_general_array, false)                     \
    X(bool, Options_Res2DInv_save_remote, false)                       \
    X(bool, Options_ResXDInv_save_topography, true)                    \
    X(bool, Options_CSV_save_header, true)                             \
    X(char, Options_CSV_delimiter, ';')

#define CONSTVAR_DEFINE(type, name, start) type name = start;
CONSTVAR_SETTINGS(CONSTVAR_DEFINE)
#undef CONSTVAR_DEFINE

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
#define CONSTVAR_RESET(type, name, start) name = start;
    CONSTVAR_SETTINGS(CONSTVAR_RESET)
#undef CONSTVAR_RESET
}
