// The main window's open and save dialogs as plain state (OpenDialog, SaveDialog): filter, filter index,
// default extension and file name live on between runs, as the commands rely on: the open dialog keeps
// the name of the last file read, from which other commands take the current file name. Running a dialog
// goes through the message service like every other modal window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct File_Dialog_State {
    // "description|pattern|description|pattern...", as the filters are written in the commands.
    std::string Filter;
    int32_t FilterIndex = 1;  // 1 = the first entry
    std::string DefaultExt;   // "*.tx0"
    std::string FileName;
    std::vector<std::string> Files;  // every name chosen (one without multiple selection)
    bool Multi_Select = false;
};

// The design filters of the two dialogs.
inline constexpr const char* OpenDialog_Design_Filter = "Program data|*.tx0|all files|*.*";
inline constexpr const char* SaveDialog_Design_Filter =
    "Program data|*.tx0|Res1D/Res2DInv/Res3DInv data|*.dat|SensInv2D geometry data|*.gem|SensInv2D config data|*.sen|"
    "SensInv2D U I data|*.ui|SensInv2D rho data|*.ars|SensInv2D R data|*.imp|ResistivityImager2D data|*.dat|"
    "EarthImager URF data|*.urf|EarthImager TRN data|*.trn|ZOND data|*.z2d;*.z3d|CSV text data|*.txt|CSV data|*.csv|"
    "all files|*.*";

extern File_Dialog_State OpenDialog;
extern File_Dialog_State SaveDialog;
// Both dialogs as the main window is made (tests).
void File_Dialogs_Reset();

// Runs the open dialog on its state: true when the user chose (FileName is then the first name chosen,
// Files all of them in the dialog's order); false on Cancel, with the state unchanged. A scripted
// answer of the message service gives the chosen names as its text, one a line; the request is a Dialog
// box whose text is "Open " + filter + " [" + filter index + "] " + default extension (+ " multi-select")
// and whose default text is the proposed file name.
bool File_Dialog_Execute_Open(File_Dialog_State& dialog);

// Runs the save dialog on its state: true when the user chose a name (FileName); false on Cancel, with
// the state unchanged. A name without a folder is proposed (and a chosen one taken) in the folder of the
// last name chosen here, at first the data folder. An existing file is overwritten only after Yes to
// "File > name< already exists. Overwrite"; No counts as Cancel. A scripted answer gives the chosen
// name as its text (empty: the proposed name); the request is a Dialog box whose text is "Save " +
// filter + " [" + filter index + "] " + default extension and whose default text is the proposed name.
bool File_Dialog_Execute_Save(File_Dialog_State& dialog);

// _Form_main_SaveDialog_Set_Filter: the save dialog gets `filter` (its first entry selected); the filter
// in force before is kept for _Form_main_SaveDialog_Restore_Filter, which puts it back. A command that
// narrows the dialog puts it back at its end, whatever way it ends.
void _Form_main_SaveDialog_Set_Filter(const std::string& filter);
void _Form_main_SaveDialog_Restore_Filter();
