// Reading a data file chosen in the open dialog: File/Read (with display), the template read of the
// profile window's "Read settings from file" (without display) and File/Read backup file. Each starts a
// new survey first (File/New) and returns whether a file was read.
#pragma once
#include <string>

// _Form_main_Read_File_Dialog: File/New, the open dialog (the light file picker in light mode) on the
// survey's own name in the data folder, the read, then the tabs, the autonomous-monitoring check and the
// electrode locks (every electrode of the range whose position is not used is locked). `chosen` tells
// whether a file was chosen; the result whether it was read.
bool _Form_main_Read_File_Dialog(bool show, bool& chosen);

// File/Read: the dialog read with display.
bool LoadData_File_Read();
// A file as the template of all settings and positions (the profile window's "Read settings from
// file"): the dialog read without display.
bool LoadData_File_Read_Template();
// File/Read backup file: the open dialog on Programm_BackupData_Name with the backup filter; the read
// leaves the data folder where the user has it (in memory and in the INI file), and afterwards both
// dialogs propose the survey's own name in that folder.
bool LoadData_File_Read_backup_file();

// The proposal of the dialogs: the data folder + the profile name as a file name + ".tx0".
std::string LoadData_Proposed_File_Name();
