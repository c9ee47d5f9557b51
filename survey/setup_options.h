// The program options (Unit_Setup_Options): geometric-factor and pseudo-depth methods, export switches,
// CSV format, the colour scale and display switches of the main window, language, measurement sound,
// automatic backup, the factory reset, and the position and pseudo-depth rules of the gradient arrays
// MGA and FRG. The options live in the settings variables, in the INI section "Program options" and
// partly in every data file. The options window (survey/form_setup_options.h) and the MGA/FRG window
// show and edit the state below; every rule of theirs is a routine here.
#pragma once
#include <cstdint>
#include <string>

// The pseudo-section display options the options window edits (the pseudo-section display reads them).
extern int32_t pSection_Farbskala;         // colour scale 1..8
extern bool FarbenStufenlos;               // colours interpolated inside a class
extern bool pSection_show_OnMouseMoveOK;   // hover labels over the pseudo sections
constexpr int32_t pSection_Farbskala_count = 8;
// The options list's names of the colour scales 1..8 in the current language.
std::string pSection_Farbskala_Name(int32_t scale);

// Set when the user confirmed the restart after a factory reset: the close handler then stores no
// settings, so that the freshly written defaults survive.
extern bool Options_Restart_pending;

// The pass phrase of the hidden test entry (the same one the driver's expert mode asks for). Compared
// exactly; never logged or shown.
bool Options_Test_PassPhrase_Matches(const std::string& typed);

// The CSV delimiters of the options list: semicolon, comma, blank, tab.
constexpr char Options_CSV_Delimiters[4] = {';', ',', ' ', '\t'};
int32_t Options_CSV_Delimiter_Index(char delimiter);  // 0 for a character not in the list

// The options window's controls that Set takes, and the enabled states its rules give. The display
// switches, the colour scale, the pseudo-depth method and the choice among several values at one
// position act at once and show their variables directly.
struct Setup_Options_Form_State {
    // "Geometric factors + pseudo depths"
    bool RadioButton_Electrode_GeoExact = false;  // else RadioButton_Electrode_GeoApproximate
    bool RadioButton_Electrode_GeoExact_Enabled = false;
    int32_t RadioGroup_Electrode_pZ_Type = 0;  // 0 Roy + Apparao, 1 Edwards
    int32_t RadioGroup_FRG_pZ = 0;             // 0 "0.750", 1 "0.333 (modified, like MGA)"
    // "Export"
    bool CheckBox_ResXDInv_save_topography = true;
    bool CheckBox_ResXDInv_general_array = false;
    bool CheckBox_Res2DInv_save_remote = false;
    int32_t RadioGroup_ResXDInv_Data_format = 0;  // 0 "rho", 1 "rho + phi"
    bool CheckBox_ResXDInv_save_topography_Enabled = true;
    bool CheckBox_ResXDInv_general_array_Enabled = true;
    bool CheckBox_Res2DInv_save_remote_Enabled = true;
    bool RadioGroup_ResXDInv_Data_format_Enabled = true;
    bool CheckBox_CSV_save_header = true;
    int32_t RadioGroup_CSV_delimiter = 0;  // index into Options_CSV_Delimiters
    // "more ..."
    int32_t RadioGroup_Language = 0;
    int32_t ComboBox_MeasurementSound = 0;  // "none", "1".."4"
    bool CheckBox_BackupData_do = true;
    int32_t SpinEdit_BackupData_minute = 1;  // 0..60
    std::string Edit_BackupData_Name;
};
extern Setup_Options_Form_State Setup_Options_Form;

// The state from the settings, then the export rules.
void Setup_Options_Settings_to_Form();
// Export rules of the painted window: a Sounding (type 5) in profiling mode clears and disables the
// four export switches; in mapping mode topography is enabled only without the general array format
// and the remote-positions switch is disabled. The exact geometric factors are offered only while a
// remote electrode is active (the profile window's remote-electrode state says so).
void Setup_Options_Export_Rules();

// Set: options 1..9, language, sound and backup from the state; the language is applied; the main
// window's "Read backup file" item follows the backup switch; the INI keys are written; the state is
// refilled; with the Display page active the main window lays itself out again; the status panel is
// refreshed. Throws Ini_Error when the INI file cannot be written.
void Setup_Options_Set(bool display_page_active);
// Reset: after the confirmation every option gets its default (English is applied at once) and the
// lower data panel its height 106; the INI file stays as it is. false when the user declined.
bool Setup_Options_Reset();
// Factory reset: after the confirmation the INI file is deleted; then the question whether the serial
// interface settings go too (No writes the device options into the new INI file), then the restart.
void Setup_Options_Factory_Reset();
// "You have to quit the program now ...": Yes sets Options_Restart_pending and runs File/Exit.
void Options_Quit_for_Restart();
// The chosen sound after each measured point: 1..3 system sounds, 4 a beep, 0 nothing.
void Options_Play_Measurement_Sound();
// The sound output (tests replace it): the system sound's name, or "" for the plain beep.
extern void (*Options_Sound_Output)(const std::string& alias, bool async);

// Display switches that act at once.
void Setup_Options_Show_XYZ(bool on);          // "with X,Y,Z": the data tables are rebuilt
void Setup_Options_InCaseOf(int32_t item);     // "In case of more than 1 value": both sections redrawn
void Setup_Options_pZ_Type(int32_t item);      // pseudo-depth method

// Exactly one FRG depth flag holds: "modified" (like MGA) on clears the others; off brings back the
// original factor unless another factor (like DipDip) is chosen.
void Options_FRG_pZ_modified_Set(bool modified);

// The INI section "Program options" (34 keys), direction by Ini_read. Throws Ini_Error when writing fails.
void Setup_Options_Readwrite_INI();
// The data-file section "Program options": mode 0 writes, 1 reads, anything else nothing.
void Setup_Options_Readwrite_To_File(int mode);
// Every option of the INI section at its default, and the lower panel height 106.
void Setup_Options_Defaults();

// The getting-started steps.
void Setup_Options_GettingStarted_Language(int32_t language);
void Setup_Options_GettingStarted_Device();
void Setup_Options_GettingStarted_Cables();
void Setup_Options_GettingStarted_Profile();
void Setup_Options_GettingStarted_Parameters();

// The MGA/FRG window's "set options": item 0 of a "Profile x" group takes the midpoint of M and N;
// the pseudo-depth items choose one factor (MGA: original, Wenner+Schlumberger; FRG: original, like MGA,
// like DipDip).
void Setup_Options_MGA_FRG_Set(int32_t mga_x, int32_t mga_z, int32_t frg_x, int32_t frg_z);
// "recalculate": the geometry of every point anew, then the tables and the main window.
void Setup_Options_MGA_FRG_Recalculate();

// Start values of this unit (tests).
void Setup_Options_Reset_State();

// Hooks to the windows of other units; nullptr = nothing happens. All are set by the wiring.
// The main window's "Read backup file" menu item enabled or not (main window commands).
extern void (*Setup_Options_Backup_Menu_Enable_hook)(bool enabled);
// The main window lays its panels out again (main data grid and pseudo-section tabs).
extern void (*Setup_Options_Main_Layout_hook)();
// _Form_main_Show_Status_Panel(hide first) of the status panel.
extern void (*Setup_Options_Show_Status_Panel_hook)(bool hide_first);
// Both pseudo sections drawn again (pseudo-section display).
extern void (*Setup_Options_pSection_Draw_All_hook)();
// The main window redrawn after the geometry changed.
extern void (*Setup_Options_Main_Redraw_hook)();
// File/Exit of the main window.
extern void (*Setup_Options_File_Exit_hook)();
// The instrument options (Options_CVA) written into the INI file (device options window).
extern void (*Setup_Options_Device_Options_Write_INI_hook)();
// The device options window shown modally.
extern void (*Setup_Options_Device_Window_Modal_hook)();
// The profile window shown modally from the settings, with the focus on its Set button.
extern void (*Setup_Options_Profile_Window_Modal_hook)();
// The measurement-parameter window shown modally with the given preset selected.
extern void (*Setup_Options_mParameters_Window_Modal_hook)(int32_t preset);
// The cable and electrode test window shown.
extern void (*Setup_Options_Test_Window_Show_hook)();
