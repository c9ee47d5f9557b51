// The main window's life from its creation to its close (Unit_Main): the create handler (folders, INI,
// program mode, language, placement, command line), the first show (language, start message, the
// instrument, status panel, first-start hint, Hydro state, the command-line file), the caption and menu
// state, the unsaved-data questions and the close handler (questions, INI keys, instrument off). The
// handlers themselves are members of T_Form_Main (app/form_main.h).
#pragma once
#include <cstdint>
#include <string>

// Flags of the main window. (aDevice_Exit, the status poll's busy flag and the flag that blocks the
// polls are the driver wrapper's, measure/adevice_link.h.)
extern bool Main_FirstShow_pending;  // the first show has not finished; its work runs only while set
extern bool StartMessage_pending;    // the start message waits for its OK (set and cleared by that window)

// The main caption and the menu state for a file (may be empty) and whether data are present.
void _Form_main_Caption_and_Menus(const std::string& file_name, bool data);
// The same again with the file name and data flag of the last call (language switch, mode changes).
void _Form_main_Caption_and_Menus_again();
// The caption that goes with a file name in the current modes.
std::string Form_Main_Caption_Text(const std::string& file_name);

// Reads (Ini_read := reading) "Hardware version" of the instrument's section, and below version 2
// also "mains frequency" into Programm_mains_frequency; returns the version.
int32_t _Form_main_Read_INI_Hardware_version();
// "Program mode": "Simulation rho", and in developer mode "Simulation gps" and "Simulation sonar";
// direction by Ini_read.
void _Form_main_Readwrite_INI_Program_mode();
// The main window's keys of "Program options" (table size, maximised, top, left, width, height), then
// the program mode; direction by Ini_read. Throws Ini_Error when writing fails.
void _Form_main_Readwrite_INI_Program_options();

// The unsaved-data questions: measured data, then contact resistances, each "Save now" answered Yes
// running File/Save. True when the caller may go on (the data may be dropped); false when a save that
// was asked for did not happen, so that nothing unsaved is lost.
bool _Form_main_Frage_ob_alle_Daten_gesichert_sind();

// The data file named on the command line, read with display; "monitoring" after it opens the
// monitoring window. Called once, at the end of the first show.
void _Form_main_Load_CommandLine_File();

// The start message is due: not in light, test or simulation mode, and no data file on the command line.
bool StartMessage_Due();

// Start values of this unit's flags (program start, tests).
void Form_Main_Startup_Reset();
