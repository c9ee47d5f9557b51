// The main window's File commands of its own: File/New starts a new survey, File/Save stores it in the
// program's data file (with the part files of a mixed profile), Exit program. The reads are the
// data-file reader's (app/loaddata_tx0_dialog.h, app/loaddata_tx0_combine.h), the exports
// app/form_main_commands_export.h.
#pragma once

// T_Form_Main.MainMenu_File_NewClick: the unsaved-data questions, then everything measured is cleared,
// the run's bookkeeping and the File items too. False when nothing was cleared: a measurement runs, or
// a save that was asked for did not happen (so nothing unsaved is lost); the caller then stops too.
bool MainMenu_File_NewClick();

// T_Form_Main.MainMenu_File_SaveClick: the save dialog on the survey's name in the data folder, the
// data file, for a mixed profile the part files, and the profile's INI keys. True when the data file
// was written; false when the user declined or cancelled (which ends the command) or it could not be
// written.
bool MainMenu_File_SaveClick();

// "Exit program": after Yes the main window closes (its close handler decides the rest).
void MainMenu_File_ExitProgramClick();
