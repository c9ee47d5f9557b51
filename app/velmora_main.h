// The program's course (Velmora_Main): the single-instance guard, the command line's factory reset, the
// windows in their order, the message loop until the main window has closed, and the end.
#pragma once
#include <string>
#include <vector>

// The single-instance guard: a lock file in the Velmora application-data folder. A second start shows
// "Program is already running !\r\rSTOP" and gets false; nothing else is touched. When no lock can be
// made at all (a folder that cannot be written) the program runs unguarded.
bool ProgNicht2malStarten_Mutex_Create();
// Lets the lock go, when there is one.
void ProgNicht2malStarten_Mutex_Close();
// The lock file's path.
std::string ProgNicht2malStarten_Lock_Path();

// The command line's "reset": "Reset Velmora?", and on Yes the options' factory reset, with the device
// options read from the INI file first so that keeping the COM settings keeps the stored ones. It runs
// before any window exists, so no window reads the settings that are about to go. False when the user
// agreed to the restart: the program ends at once, leaving the freshly written INI file as it is.
bool Velmora_CommandLine_Factory_Reset();

// The whole run with these arguments (the program's own name left out); the process's exit code.
int Velmora_Main(const std::vector<std::string>& args);
