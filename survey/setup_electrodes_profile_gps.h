// The profile window's tab "Moving electrodes, GPS": its check boxes and radio groups write the
// moving-array record GPS_MovingArray directly; these are the controls that do more than that.
#pragma once
#include <string>

// "Use moving electrode array and GPS measurements" (and the small "GPS" box): the record's `used`; the
// main window's GPS group and the GPS window's check box follow.
void Profile_GPS_Use(bool on);
// "set" of the antenna height: the number of Edit_GPS_dz_m (">text< is not a number" and the missing
// value otherwise; empty is missing), then shown again.
void Profile_GPS_Set_Antenna_Height();
// The file chosen in the save dialog of "Filename" becomes the combined file's name.
void Profile_GPS_Combined_File_Chosen(const std::string& path);
// The window's clock: while automatic saving of single files is on, the file name is the date and time.
void Profile_GPS_Timer_Tick();

// Hooks; nullptr = nothing happens. Set by the wiring.
// The GPS `used` switch changed: the main window shows its GPS group, the GPS window ticks its box.
extern void (*Profile_GPS_Use_Changed_hook)(bool on);
// "GPS setup": the GPS window is shown.
extern void (*Profile_GPS_Window_Show_hook)();
