// The data file writer (Unit_SaveData): SaveData_tx0 writes a whole ".tx0" file, the header and the
// version block itself and every section through its owner's writer, in the one order of the table below.
// The file is written beside the target and put in place only when complete, so a failed save leaves the
// old file as it was; the backup file is written the same way.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The sections in the order the file holds them; the data blocks follow them.
enum SaveData_Section_Index {
    SaveData_Cable_settings,
    SaveData_Cable_check_results,
    SaveData_Profile,  // "Profile and data file settings" .. "Remote electrode positions"
    SaveData_Moving_array,  // "Moving array settings", right after the profile (the profile writer leaves it out)
    SaveData_Sonar,         // only in Hydro mode (its writer decides)
    SaveData_Program_options,
    SaveData_Measurement_settings,
    SaveData_Measurements,
    SaveData_Error_messages,  // "Error messages summary", "Error messages"
    SaveData_Contact_resistances,
    SaveData_Averaged_data,
    SaveData_Section_Count
};

// One section's writer on the file open for writing; nullptr: that section's unit is not there yet, and
// the file goes without it.
struct SaveData_Section_Writer {
    const char* section;  // the (first) section header the writer writes
    void (*write)();
};
// Set in the wiring unit for the sections of units above this one or not built yet:
//   [SaveData_Profile]             Setup_Electrodes_Profile_Readwrite_To_File (0)
//   [SaveData_Program_options]     Setup_Options_Readwrite_To_File (0)
//   [SaveData_Measurement_settings] mParameter_Readwrite_To_File (0)
//   [SaveData_Measurements]        Measurements_Readwrite_To_File (0)
//   [SaveData_Contact_resistances] MeasureR_Readwrite_To_File (0, 1)
// The others start set: cables, cable check results, moving array, sonar, error messages, averaged data.
extern std::array<SaveData_Section_Writer, SaveData_Section_Count> SaveData_Sections;
// The table as it starts (tests).
void SaveData_Sections_Reset();

// What the version block says about the instrument and its run (driver wrapper, instrument options,
// battery supervision).
struct SaveData_Device_Info {
    std::string dll_version;           // Device_DLL_Version
    std::string name = "?";            // aDevice_Name
    std::string firmware = "?";        // aDevice_Firmware_Version
    int32_t settling_ms = 0;           // aDevice_wait_ms_before_measurement_Read
    bool multi_channel = false;        // Options_CVA
    bool address_2byte_allowed = false;
    bool address_2byte = false;        // the address length in use
    int32_t COM_port = 0;
    std::string baud_text;
    float battery_internal_begin = -999.999f, battery_internal_end = -999.999f;
    float battery_external_begin = -999.999f, battery_external_end = -999.999f;
};
// Fills the device facts; nullptr: the defaults above.
extern void (*SaveData_Device_Info_hook)(SaveData_Device_Info& info);

struct SaveData_Monitoring_State {
    bool active = false;          // Moni_active
    bool templates_used = false;  // Moni_Templates_Used
    std::string template_name;    // the file name last chosen in the main window's open dialog
};
// The monitoring state; nullptr: no monitoring.
extern SaveData_Monitoring_State (*SaveData_Monitoring_hook)();
// _Form_main_Caption_and_Menus with the file just saved.
extern void (*SaveData_Caption_and_Menus_hook)(const std::string& file_name);

// Writes the data file. ask_overwrite: an existing file is overwritten only after Yes. mark_saved: the
// saved flags are cleared first and set (with the main caption) only after a complete write. A part of a
// mixed array keeps only the points of part_type and describes itself as that type. True when the file
// was written completely; false after No, or when it could not be written (the user was told, and the
// old file stays).
bool SaveData_tx0(const std::string& file_name, bool ask_overwrite, bool mark_saved, bool part_of_mixed = false,
                  int32_t part_type = 0);
// The backup file Programm_BackupData_Name, without asking and without marking the data saved (the
// measurement run after each point and at its end, the backup timer). Nothing without a backup name.
void SaveData_tx0_Backup();

// The part files File/Save writes beside a mixed profile (profiling only): type 101 "_Wenner" (0) and
// "_DipDip" (1), type 102 "_Wenner" (0) and "_Schlumberger" (2); none for any other type.
struct SaveData_Part {
    std::string suffix;
    int32_t type;
};
std::vector<SaveData_Part> SaveData_Mixed_Parts();

