// The profile window's commands on its state: Set (every setting from the controls, the electrode
// positions, and the measurement list built through mData_ary_create or mData_ary_create_XYZ), the
// header-only Set, the data-folder check, "Read settings from file", and "top" of the mapping tab.
#pragma once
#include <string>

// Profile_Check_Data_Folder: true, after the error box, when the data folder is the program folder (both
// with exactly one trailing separator; an unknown program folder matches nothing).
bool Profile_Check_Data_Folder();
// The folder of the folder list as the settings keep it: with one trailing separator (empty stays empty).
std::string Profile_Folder_with_Separator(const std::string& folder);

// BitBtn_SetClick (nothing while a measurement runs). True when the list was built; false when a
// message stopped it before, and then the list stays empty, or when File/New was refused, and then the
// survey stays as it was.
bool Profile_Set();
// BitBtn_Set_HeaderClick: name, direction, user, comment and data folder from the header pages; the
// window leaves its header-only form.
void Profile_Set_Header();
// "Read settings from file" (not while measuring): after the confirmation, equidistant positions off
// and a data file read as a template (the main window's reader). false when declined.
bool Profile_Read_Settings_from_File();
// "top": node (1,1) at the bottom left or not; the main window's mapping graph follows.
void Profile_Mapping_Top(bool x0y0);

// Set by the data edit window while it has the profile window open: the FRG questions are not asked,
// and Set clears the mark at its end.
extern bool Profile_Opened_from_Edit;

// Hooks of the main window and of units built later; nullptr = nothing happens. All set by the wiring.
// T_Form_Main.MainMenu_File_NewClick: File/New (it keeps the position table while
// Profile_Keep_Positions is set); false when it cleared nothing (a measurement runs, or unsaved data
// were not saved), and Set stops.
extern bool (*Profile_File_New_hook)();
// The main window shows its mapping controls in mapping mode only.
extern void (*Profile_Main_Mapping_Controls_hook)(bool mapping);
// After a list is built: the main window's progress slide "0 of " + mData_ary_max with its range, the
// electrode slide over first..last with the pointers at the current point's A, B, M, N, and the
// progress bar 0..mData_ary_max.
extern void (*Profile_Main_Progress_hook)();
// _Form_main_Show_Tabs: the main window's tabs by the mode.
extern void (*Profile_Main_Show_Tabs_hook)();
// _Form_main_Enable_File_Menu with or without data.
extern void (*Profile_Enable_File_Menu_hook)(bool data_present);
// GPS_Settings_from_ProfileForm of the moving-electrode unit: its rules for applying the GPS tab.
extern void (*Profile_GPS_Settings_from_ProfileForm_hook)();
// The GPS run window is hidden (Set hides it unless GPS is used).
extern void (*Profile_GPS_Run_Window_Hide_hook)();
// The main window reads a data file as a template, without showing its data.
extern void (*Profile_Read_Template_File_hook)();
// The main window's mapping graph takes the y direction of mGrid.x0y0 and is redrawn in mapping mode.
extern void (*Profile_Mapping_Graph_hook)();
