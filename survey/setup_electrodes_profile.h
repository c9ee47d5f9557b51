// The profile settings of a survey in both stores (Unit_Setup_Electrodes_Profile): the profile sections of
// every data file, so that reading a file restores the survey, and the INI keys, so that the program
// starts with the last survey. One routine per store serves both directions. The profile window itself
// edits the same settings variables.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The data-file sections "Profile and data file settings", "Profiling settings", "Mapping settings",
// "Electrode positions" and "Remote electrode positions", in this order; mode 0 writes them at the end of
// the open file, mode 1 reads them from the open file, any other mode does nothing. The writer leaves the
// block "Moving array settings" that follows them to its own entry of the data-file writer's table;
// reading reads it too (GPS_Readwrite_To_File). Reading places the mapping grid's electrodes (mapping
// mode), takes the positions with their locks and borehole numbers, and refills the profile window.
// A file whose first or last electrode lies outside the position table (-1000..1000) is refused before
// anything is read: a message names the line, nothing changes, and the result is false. True otherwise.
bool Setup_Electrodes_Profile_Readwrite_To_File(int mode);
// The "Data folder" key of the last data file read. A folder named inside a file never becomes the data
// folder (ProgrammPfadDaten), so no later automatic write lands where a file, not the user, chose.
extern std::string Profile_Data_Folder_of_File;

// The INI sections "Profile", "Configuration", "Electrodes", "Mapping", "Electrode positions profiling",
// "Electrodes remote A" .. "N", the key "Program options"/"GeoFactor save exact" and, through the GPS
// hook, the GPS keys; direction by Ini_read. Throws Ini_Error when the file cannot be written.
void Setup_Electrodes_Profile_Readwrite_INI();

// The line that follows "Measurement type" in the data file's profiling section ("" for a code without
// one), and the lines that follow "Mapping Measurement type" (none, one, or two for the square).
std::string Profile_MeasurementType_Description(int32_t type);
std::vector<std::string> Profile_Mapping_MeasurementType_Description(int32_t type);

// Hooks; nullptr = nothing happens.
// GPS_Readwrite_INI of the GPS unit: its INI sections, after the profile keys, same direction.
extern void (*Setup_Electrodes_Profile_GPS_Readwrite_INI_hook)();
// Profile_Settings_to_Form without defaults: the profile window is refilled from the settings after
// the sections are read (set by the profile window).
extern void (*Setup_Electrodes_Profile_Settings_to_Form_hook)();
