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

// The design filter of the open dialog.
inline constexpr const char* OpenDialog_Design_Filter = "Program data|*.tx0|all files|*.*";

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
