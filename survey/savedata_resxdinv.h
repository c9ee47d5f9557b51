// Input files of the inversion programs Res1D (a Schlumberger sounding), Res2DInv (a profile: standard
// arrays, general array, boreholes, remote electrodes, topography, phase) and Res3DInv (a mapping grid),
// and the Res2DInv time-lapse file of monitoring. Numbers are written with a decimal point whatever the
// system's separator. Every count line counts exactly the data lines below it; a point whose electrodes a
// layout cannot hold is left out and reported in one message.
//
// The writers return true when the file was written. A refusal or a "No" to a question writes nothing;
// a file that cannot be written raises FileIO_Error and leaves the old file as it was (the time-lapse
// writer reports it in the monitoring list instead).
#pragma once
#include <cstdint>
#include <string>

// The Res2DInv array code of an array type ("1" Wenner, "3" dipole-dipole, ...); "0" for the types that
// need the general array format.
std::string Res2DInv_Array_Code(int32_t type);

// generalArray is the option itself: confirming the switch to the general array format keeps it on.
bool Save_Res2DInv(const std::string& fileName, bool savePhase, bool& generalArray, bool saveRemote,
                   bool exactGeoFactors, bool saveTopography, bool boreholesPresent);
bool Save_Res1D(const std::string& fileName, bool savePhase);
bool Save_Res3DInv(const std::string& fileName, bool savePhase, bool& generalArray, bool saveTopography);

// The time-lapse buffer (model/moni_timelapse.h) emptied: section count 0, all values 0.
void Save_Res2DInv_TimeLapse_Clear();
// The name of the time-lapse file: data folder, first and last section's date-times, ".dat".
std::string Save_Res2DInv_TimeLapse_Name();
// Writes points first..last (within the list and the buffer's 1000 points) of the collected sections.
bool Save_Res2DInv_TimeLapse(int32_t first, int32_t last);

// A line for the monitoring window's list; set by the monitoring unit. nullptr: the line goes nowhere.
extern void (*Monitoring_MemoAdd_hook)(const std::string& line);
