// The main window's export commands: each narrows the save dialog to its files, proposes the survey's
// name with their extensions, and hands each confirmed name to its writer (survey/export_formats.h);
// a cancelled dialog skips only its own file, and the dialog's filter is put back at the end. While
// monitoring runs no dialog is shown: each file goes into the data folder under its proposed name.
#pragma once
#include <string>

// The exports the monitoring cycle also saves (dialog false: no dialog, as while monitoring). Each is
// true when every file of it was written.
// Res1D for a sounding profile (type 5), else Res2DInv; refused for mapping data.
bool _Form_main_Save_ResXDInv(bool dialog);
// Refused for profiling data.
bool _Form_main_Save_Res3DInv(bool dialog);
// Five files: geometry, configuration, U and I, rho, R.
bool _Form_main_Save_SensInv2D(bool dialog);
bool _Form_main_Save_DC2dTree(bool dialog);

// Any export of the table by its name ("ResistivityImager2D", "DC2dInvRes", "DC3dInvRes",
// "EarthImager", "ZOND", ...), with the dialog.
bool Form_Main_Export(const std::string& format_name);

// "Save in CSV txt format": the data list, proposed in the data folder.
bool MainMenu_File_Save_CSVClick();
// "Save contact resistances in CSV txt format"; nothing at all while monitoring runs.
bool MainMenu_File_Save_R_CSV_TXTClick();
