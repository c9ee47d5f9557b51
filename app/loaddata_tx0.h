// Reading a data file back: one ".tx0" file (a stored survey, a template, the backup file) restores its
// settings and its data together, section reader by section reader in the one order below, and the views
// show what was read. The dialogs around it are app/loaddata_tx0_dialog.h, the combination of several
// files app/loaddata_tx0_combine.h.
//
// A file is read only when it is a data file of this program and fits the program's tables: a file whose
// first line is not the writer's "* Data file >" line, whose electrode range or data lines lie outside
// the tables, is refused with a message and leaves everything as it was (settings, data, the saved
// flags, the data folder). A file that ends in the middle of a line (cut off while it was written) gives
// every complete line, and a message says so.
#pragma once
#include <cstdint>
#include <string>

// The steps of the other units that a read calls. Set by the wiring; nullptr: that step does nothing.
struct LoadData_Hooks {
    // Monitoring_MemoAdd_Test: one line in the monitoring window's extended list (every step is logged).
    void (*Monitoring_MemoAdd_Test)(const std::string& line) = nullptr;
    // _Form_main_Caption_and_Menus(file name, data present).
    void (*Caption_and_Menus)(const std::string& file_name, bool data_present) = nullptr;
    // T_Form_Main.MainMenu_File_NewClick: asks about unsaved data and clears the survey; false when it
    // did not (a save that was asked for did not happen), and the read then does not start.
    bool (*File_New)() = nullptr;
    // mParameter_Readwrite_To_File(mode) of the measurement settings: section "Measurement settings".
    void (*mParameter_Readwrite_To_File)(int mode) = nullptr;
    // MeasureR_Readwrite_To_File(mode, show): section "Contact resistances" (show refills its window).
    void (*MeasureR_Readwrite_To_File)(int mode, bool show) = nullptr;
    // MeasureR_all_Electrodes_measured. nullptr counts as "not all measured": the largest-current switch
    // goes off after a read, as it must when nobody can tell that every electrode has a contact.
    bool (*MeasureR_all_Electrodes_measured)() = nullptr;
    // Hydro_Replay: the Hydro displays rebuilt from a file read in Hydro mode.
    void (*Hydro_Replay)() = nullptr;
    // Electrodes_Custom_Memo_write of the custom numbering.
    void (*Electrodes_Custom_Memo_write)() = nullptr;
    // The data edit window, when visible, is hidden and shown again so that it reloads.
    void (*mDataEdit_Window_Reload)() = nullptr;
    // "Set rho scale": the rho tab's Update button.
    void (*Rho_Scale_Update)() = nullptr;

    // The display of read data (_Form_main_eingeleseneDatenAnzeigen):
    // the frequency choice ComboBox_f enabled or not;
    void (*ComboBox_f_Enable)(bool enabled) = nullptr;
    // _Form_main_Show_Tabs;
    void (*Show_Tabs)() = nullptr;
    // the state of the rho tab's "log" box, with which the pseudo sections are drawn (nullptr: its design
    // state, unchecked);
    bool (*Rho_Log_Checked)() = nullptr;
    // the details window's Update;
    void (*Details_Update)() = nullptr;
    // MeasureR_Show_All_Rows of the contact-resistance window;
    void (*MeasureR_Show_All_Rows)() = nullptr;
    // the main window's sliders: CWSlide_ABMN spans first..last electrode, CWSlide_num gets the caption
    // " " and spans 0..points, and the light progress bar spans 0..points;
    void (*Sliders)(int32_t first, int32_t last, int32_t points) = nullptr;
    // the developer window's Label_Statistics_Messung_x_of_y cleared;
    void (*Developer_Statistics_Clear)() = nullptr;
    // _Form_main_Enable_File_Menu(data present);
    void (*Enable_File_Menu)(bool data_present) = nullptr;
    // the panel Panel_pSection_pZ_mAryNum of the depth-section choice at the top right corner of the left
    // panel, visible only for mapping data (the choice itself is back at "all" then);
    void (*pSection_Depth_Panel_Place)(bool visible) = nullptr;
    // mDataEdit_Update_StatusBar of the data editing.
    void (*mDataEdit_Update_StatusBar)() = nullptr;

    // After File/Read: AutoTomo_Monitoring_check of the autonomous measurement.
    void (*AutoTomo_Monitoring_check)() = nullptr;
    // ProgrammModus_Light_ReadFile_Show: the light mode's file picker, which leaves the chosen name in the
    // open dialog's file name (empty: nothing chosen). nullptr: the open dialog is used in light mode too.
    void (*Light_ReadFile_Show)() = nullptr;
};
extern LoadData_Hooks LoadData_Hook;

// _Form_main_Read_File: reads one data file completely. With show false it only loads (templates,
// monitoring cycles); with show it also refreshes every view. True when the file was read; false when it
// could not be opened (the open dialog's file name is then cleared and nothing else changes) or was
// refused (the same, after its message).
bool _Form_main_Read_File(const std::string& file_name, bool show);

// The same, keeping the data folder where the user has it: neither the folder of the file nor the INI
// file takes it over (the backup file lies in the settings folder).
bool LoadData_Read_File_Keep_Data_Folder(const std::string& file_name, bool show);

// _Form_main_eingeleseneDatenAnzeigen: every view shows the data now in the program.
void _Form_main_eingeleseneDatenAnzeigen();

// The folder of a file name: the text up to and including its last path separator.
std::string LoadData_Folder_of(const std::string& file_name);

// Opening a data file for reading (with the line I/O's message when it cannot be opened), as the reader
// and the combination do: a file without the writer's first line is refused with a message and closed; a
// file that ends in the middle of a line is read without that line (from a copy), and `cut_off` says so.
enum class LoadData_Open_Result { Opened, Not_Opened, Refused };
LoadData_Open_Result LoadData_Open(const std::string& file_name, bool& cut_off);
// Closes the file opened by LoadData_Open (and drops the copy of a cut-off file).
void LoadData_Close();
// The message after a cut-off file was read: how many complete data points it gave.
void LoadData_Cut_Off_Message(const std::string& file_name);

// Whether the open file has a "Data" section (the data reader then either reads it or refuses it).
bool LoadData_Has_Data_Section();
