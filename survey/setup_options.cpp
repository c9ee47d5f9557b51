/*
 * Moves the program options between four places: the settings variables, Setup_Options_Form, the
 * INI section and the data files, and carries out the commands of the option windows.
 * Setup_Options_Set runs the full circle from the state to the variables, on to the INI file and
 * back to the state, so the window ends up showing what was stored. Setup_Options_Settings_to_Form
 * finishes with the export rules. The global Ini_read gives the INI direction, 0 for writing and 1
 * for reading, and must be set before Setup_Options_Readwrite_INI. Effects on other windows go
 * through hooks.
 */
#include "survey/setup_options.h"

#include <QApplication>
#include <algorithm>
#include <filesystem>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/ini.h"
#include "core/sprache_velmora.h"
#include "core/tools.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "model/geofactor.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "platform/text_codec.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/mdatashowreadwrite.h"

namespace fs = std::filesystem;

int32_t pSection_Farbskala = 1;
bool FarbenStufenlos = true;
bool pSection_show_OnMouseMoveOK = true;
bool Options_Restart_pending = false;
Setup_Options_Form_State Setup_Options_Form;

void (*Setup_Options_Backup_Menu_Enable_hook)(bool enabled) = nullptr;
void (*Setup_Options_Main_Layout_hook)() = nullptr;
void (*Setup_Options_Show_Status_Panel_hook)(bool hide_first) = nullptr;
void (*Setup_Options_pSection_Draw_All_hook)() = nullptr;
void (*Setup_Options_Main_Redraw_hook)() = nullptr;
void (*Setup_Options_File_Exit_hook)() = nullptr;
void (*Setup_Options_Device_Options_Write_INI_hook)() = nullptr;
void (*Setup_Options_Device_Window_Modal_hook)() = nullptr;
void (*Setup_Options_Profile_Window_Modal_hook)() = nullptr;
void (*Setup_Options_mParameters_Window_Modal_hook)(int32_t preset) = nullptr;
void (*Setup_Options_Test_Window_Show_hook)() = nullptr;

namespace {

// No system sound aliases here: every sound is the desktop's beep.
void Beep_Sound_Output(const std::string&, bool) { QApplication::beep(); }

// Runs a hook with its arguments, or does nothing when it is not set. F stands for the whole
// function type, so one template serves hooks with different parameters.
template <typename F, typename... A>
void Call(F* hook, A... args) {
    if (hook) hook(args...);
}

// A name in ProgrammPfadIniName takes precedence; Ini_Path is asked only while that is empty. The
// language restore and the factory reset both use this, so they act on the same file.
std::string Ini_File_Name() { return ProgrammPfadIniName.empty() ? Ini_Path() : ProgrammPfadIniName; }

// Sprache_Set stores the language it applies; a Reset must leave the INI file as it found it.
void Apply_Language_Keeping_INI(uint8_t language) {
    // The file's bytes are read before Sprache_Set runs, since afterwards the earlier content
    // could no longer be recovered. The whole file is put back, not just the language key.
    const std::string path = Ini_File_Name();
    std::string before;
    const bool existed = platform::Read_File_Bytes(path, before);
    Sprache_Set(language);
    // With an error_code the removal does not throw, whereas a failed write-back is raised as
    // Ini_Error.
    std::error_code ec;
    if (!existed)
        fs::remove(path, ec);
    else if (!platform::Write_File_Atomic(path, before))
        throw Ini_Error("File >" + path + "< can not be written");
}

// One active remote electrode among A, B, M and N is enough; Setup_Options_Export_Rules uses this
// to offer the exact geometric factors.
bool Any_Remote_Active() {
    return Electrode_Remote_A.used || Electrode_Remote_B.used || Electrode_Remote_M.used || Electrode_Remote_N.used;
}

}  // namespace

void (*Options_Sound_Output)(const std::string& alias, bool async) = Beep_Sound_Output;

// Scales count from 1 and the tables from 0, so scale 3 reads entry 2. A scale outside the range
// gives an empty name. When pSection_Farbskala_count grows, both tables need the new name: an
// entry left out would be a null pointer, from which no std::string may be built.
std::string pSection_Farbskala_Name(int32_t scale) {
    static const char* const en[pSection_Farbskala_count] = {
        "1 = red - yellow - white - blue (default)", "2 = blue - white - yellow - red",
        "3 = red - yellow - green - blue",           "4 = blue - green - yellow - red",
        "5 = red - blue",                            "6 = blue - red",
        "7 = black - white",                         "8 = white - black"};
    static const char* const de[pSection_Farbskala_count] = {
        "1 = rot - gelb - weiß - blau (Standard)", "2 = blau - weiß - gelb - rot",
        "3 = rot - gelb - grün - blau",            "4 = blau - grün - gelb - rot",
        "5 = rot - blau",                          "6 = blau - rot",
        "7 = schwarz - weiß",                      "8 = weiß - schwarz"};
    if (scale < 1 || scale > pSection_Farbskala_count) return "";
    return ProgrammSprache == 1 ? de[scale - 1] : en[scale - 1];
}

bool Options_Test_PassPhrase_Matches(const std::string& typed) {
    // While no pass phrase is set nothing matches, not even an empty input.
    return !Options_Test_PassPhrase.empty() && typed == Options_Test_PassPhrase;
}

int32_t Options_CSV_Delimiter_Index(char delimiter) {
    // The bound 4 is the length of Options_CSV_Delimiters and has to change with it. A comma gives
    // 1 and a tab gives 3; an unknown character falls back to 0, the semicolon.
    for (int32_t i = 0; i < 4; ++i)
        if (Options_CSV_Delimiters[i] == delimiter) return i;
    return 0;
}

// Switching on also drops a DipDip choice for good: with DipDip chosen, on and then off ends at
// the original factor. Switching off alone leaves DipDip in force, because the original flag is
// set only when DipDip is not.
void Options_FRG_pZ_modified_Set(bool modified) {
    Electrode_FRG_pZ_fac_MGA = modified;
    if (modified) {
        Electrode_FRG_pZ_fac_original = false;
        Electrode_FRG_pZ_fac_DipDip = false;
    } else if (!Electrode_FRG_pZ_fac_DipDip) {
        Electrode_FRG_pZ_fac_original = true;
    }
}

// These values repeat the defaults passed in Setup_Options_Readwrite_INI. Change both together, or
// a reset and a first start without an INI file would differ. Only variables are set here; nothing
// is saved or redrawn.
void Setup_Options_Defaults() {
    Options_GeoFactor_save_exact = false;
    Electrode_pZ_Type = 0;
    // Goes through the setter, so the other depth flags are adjusted along with this one.
    Options_FRG_pZ_modified_Set(false);
    Options_ResXDInv_save_topography = true;
    Options_ResXDInv_save_phase = false;
    Options_ResXDInv_general_array = false;
    Options_Res2DInv_save_remote = false;
    Options_CSV_save_header = true;
    Options_CSV_delimiter = ';';
    pSection_Farbskala = 1;
    FarbenStufenlos = true;
    pSection_show_OnMouseMoveOK = true;
    ProgrammShowpSection = true;
    ProgrammShowDataTable = true;
    Programm_mData_ary_mitXYZ = true;
    ProgrammShowStatusRechts = true;
    ProgrammShowABMN = true;
    ProgrammShowFrequency = false;
    ProgrammShowTransmitter = false;
    ProgrammShowReceiver = false;
    ProgrammShowTransmitter2 = true;
    ProgrammShowReceiver2 = true;
    ProgrammShowMeasurement = true;
    ProgrammShowDevice = false;
    ProgrammShowBatteryDevice = true;
    ProgrammShowBatteryExt = true;
    ProgrammShowBatteryComputer = true;
    ProgrammShowSonar = false;
    ProgrammShowGPS = false;
    ProgrammShowDateTime = true;
    // Sets the variable only; Setup_Options_Reset applies the language afterwards through
    // Sprache_Set.
    ProgrammSprache = 0;
    Programm_MeasurementSound = 0;
    Programm_BackupData_do = true;
    Programm_BackupData_minute = 1;
    MainForm_DataTable_height = 106;
}

void Setup_Options_Readwrite_INI() {
    // Any direction other than writing or reading leaves both the file and the variables
    // untouched.
    if (Ini_read != 0 && Ini_read != 1) return;
    const bool reading = Ini_read == 1;
    const std::string s = "Program options";
    Ini_Readwrite_Boolean(s, "GeoFactor save exact", Options_GeoFactor_save_exact, false);
    Ini_Readwrite_Integer(s, "Pseudo depth calculation", Electrode_pZ_Type, 0);
    // The flag travels through a local copy because it must not change without its companions;
    // after reading, the setter brings all of them into line.
    bool modified = Electrode_FRG_pZ_fac_MGA;
    Ini_Readwrite_Boolean(s, "Pseudo depth calculation FRG modified", modified, false);
    if (reading) Options_FRG_pZ_modified_Set(modified);
    Ini_Readwrite_Boolean(s, "ResXDInv save topography", Options_ResXDInv_save_topography, true);
    Ini_Readwrite_Boolean(s, "ResXDInv save phase", Options_ResXDInv_save_phase, false);
    Ini_Readwrite_Boolean(s, "ResXDInv general array data format", Options_ResXDInv_general_array, false);
    Ini_Readwrite_Boolean(s, "Res2DInv save remote electrode positions", Options_Res2DInv_save_remote, false);
    Ini_Readwrite_Boolean(s, "CSV save header", Options_CSV_save_header, true);
    // Stored as the character code.
    int32_t delimiter = static_cast<unsigned char>(Options_CSV_delimiter);
    // The cast to unsigned char keeps codes above 127 positive. The default 59 is the semicolon.
    Ini_Readwrite_Integer(s, "CSV delimiter", delimiter, 59);
    // A stored 44 becomes a comma, while 0 or 300 falls back to the semicolon. A code in range but
    // not in the delimiter list, such as 65, is kept here; the options window then shows it as
    // item 0.
    if (reading) Options_CSV_delimiter = (delimiter >= 1 && delimiter <= 255) ? char(delimiter) : ';';
    Ini_Readwrite_Integer(s, "Color scale", pSection_Farbskala, 1);
    // An unknown scale becomes the default 1, not the nearest valid one, so a stored 12 gives 1
    // and not 8.
    if (reading && (pSection_Farbskala < 1 || pSection_Farbskala > pSection_Farbskala_count)) pSection_Farbskala = 1;
    Ini_Readwrite_Boolean(s, "Color scale interpolated", FarbenStufenlos, true);
    Ini_Readwrite_Boolean(s, "Show pseudo section labels", pSection_show_OnMouseMoveOK, true);
    Ini_Readwrite_Boolean(s, "Show pseudo section", ProgrammShowpSection, true);
    Ini_Readwrite_Boolean(s, "Show data grid", ProgrammShowDataTable, true);
    Ini_Readwrite_Boolean(s, "Show data grid with XYZ", Programm_mData_ary_mitXYZ, true);
    Ini_Readwrite_Boolean(s, "Show status area", ProgrammShowStatusRechts, true);
    Ini_Readwrite_Boolean(s, "Show ABMN", ProgrammShowABMN, true);
    Ini_Readwrite_Boolean(s, "Show frequency", ProgrammShowFrequency, false);
    Ini_Readwrite_Boolean(s, "Show transmitter", ProgrammShowTransmitter, false);
    Ini_Readwrite_Boolean(s, "Show receiver", ProgrammShowReceiver, false);
    Ini_Readwrite_Boolean(s, "Show transmitter2", ProgrammShowTransmitter2, true);
    Ini_Readwrite_Boolean(s, "Show receiver2", ProgrammShowReceiver2, true);
    Ini_Readwrite_Boolean(s, "Show measurement", ProgrammShowMeasurement, true);
    Ini_Readwrite_Boolean(s, "Show device", ProgrammShowDevice, false);
    Ini_Readwrite_Boolean(s, "Show battery device", ProgrammShowBatteryDevice, true);
    Ini_Readwrite_Boolean(s, "Show battery ext", ProgrammShowBatteryExt, true);
    Ini_Readwrite_Boolean(s, "Show battery computer", ProgrammShowBatteryComputer, true);
    Ini_Readwrite_Boolean(s, "Show Sonar", ProgrammShowSonar, false);
    Ini_Readwrite_Boolean(s, "Show GPS", ProgrammShowGPS, false);
    Ini_Readwrite_Boolean(s, "Show date and time", ProgrammShowDateTime, true);
    // The number is read into a local first, so that anything but 1 can be turned into 0 before it
    // reaches ProgrammSprache. The language is not applied here.
    int32_t language = ProgrammSprache;
    Ini_Readwrite_Integer(s, "Language", language, 0);
    if (reading) ProgrammSprache = language == 1 ? 1 : 0;
    Ini_Readwrite_Integer(s, "Measurement sound", Programm_MeasurementSound, 0);
    // A sound number out of range means no sound; it is not pulled to the nearest one.
    if (reading && (Programm_MeasurementSound < 0 || Programm_MeasurementSound > 4)) Programm_MeasurementSound = 0;
    Ini_Readwrite_Boolean(s, "Automatic data backup", Programm_BackupData_do, true);
    Ini_Readwrite_Integer(s, "Automatic data backup min", Programm_BackupData_minute, 1);
    // Here the limits do apply: 90 minutes become 60 and a negative value becomes 0.
    if (reading) Programm_BackupData_minute = std::clamp(Programm_BackupData_minute, 0, 60);
}

// Only these export options travel with a data file, so reading one replaces them in memory; the
// INI file is not written here. The key names match those of the INI section.
void Setup_Options_Readwrite_To_File(int mode) {
    if (mode != 0 && mode != 1) return;
    // The section header is needed only when writing; reading goes straight to the keys.
    if (mode == 0) FileIO_write_Section_Header("Program options");
    FileIO_Readwrite_Boolean(mode, "GeoFactor save exact", Options_GeoFactor_save_exact, false);
    FileIO_Readwrite_Boolean(mode, "ResXDInv save topography", Options_ResXDInv_save_topography, true);
    FileIO_Readwrite_Boolean(mode, "ResXDInv save phase", Options_ResXDInv_save_phase, false);
    FileIO_Readwrite_Boolean(mode, "ResXDInv general array data format", Options_ResXDInv_general_array, false);
    FileIO_Readwrite_Boolean(mode, "Res2DInv save remote electrode positions", Options_Res2DInv_save_remote, false);
}

// Works on the window state alone; the settings variables change only when Setup_Options_Set takes
// the state over. It can be called again after each change of a control or of the mode.
void Setup_Options_Export_Rules() {
    Setup_Options_Form_State& f = Setup_Options_Form;
    // Sets only whether the choice is offered; an exact choice already made stays as it is.
    f.RadioButton_Electrode_GeoExact_Enabled = Any_Remote_Active();
    const bool mapping = Profiling_or_Mapping == 1;
    // The mode is tested as well, because Electrode_MeasurementType belongs to profiling and may
    // still hold 5 while a mapping grid, which has its own type, is in use.
    if (!mapping && Electrode_MeasurementType == 5) {
        // A sounding has no section: nothing of it goes to the inversion formats.
        f.CheckBox_ResXDInv_save_topography = false;
        f.CheckBox_ResXDInv_general_array = false;
        f.CheckBox_Res2DInv_save_remote = false;
        f.RadioGroup_ResXDInv_Data_format = 0;
        f.CheckBox_ResXDInv_save_topography_Enabled = false;
        f.CheckBox_ResXDInv_general_array_Enabled = false;
        f.CheckBox_Res2DInv_save_remote_Enabled = false;
        f.RadioGroup_ResXDInv_Data_format_Enabled = false;
        // Leaves before the lines below, which would enable the switches again.
        return;
    }
    // Set explicitly, since an earlier call for a sounding may have disabled them. The values
    // cleared then do not come back here; refilling the state from the settings does that.
    f.CheckBox_ResXDInv_general_array_Enabled = true;
    f.RadioGroup_ResXDInv_Data_format_Enabled = true;
    // In profiling this is enabled whatever the array format. In mapping, choosing the general
    // format disables it but leaves its value as it is.
    f.CheckBox_ResXDInv_save_topography_Enabled = !mapping || !f.CheckBox_ResXDInv_general_array;
    f.CheckBox_Res2DInv_save_remote_Enabled = !mapping;
}

void Setup_Options_Settings_to_Form() {
    Setup_Options_Form_State& f = Setup_Options_Form;
    f.RadioButton_Electrode_GeoExact = Options_GeoFactor_save_exact;
    // Values outside the list are shown as a valid item: a pseudo-depth type of 5 appears as item
    // 0. The variable itself is not corrected here.
    f.RadioGroup_Electrode_pZ_Type = Electrode_pZ_Type == 1 ? 1 : 0;
    f.RadioGroup_FRG_pZ = Electrode_FRG_pZ_fac_MGA ? 1 : 0;
    f.CheckBox_ResXDInv_save_topography = Options_ResXDInv_save_topography;
    f.CheckBox_ResXDInv_general_array = Options_ResXDInv_general_array;
    f.CheckBox_Res2DInv_save_remote = Options_Res2DInv_save_remote;
    f.RadioGroup_ResXDInv_Data_format = Options_ResXDInv_save_phase ? 1 : 0;
    f.CheckBox_CSV_save_header = Options_CSV_save_header;
    f.RadioGroup_CSV_delimiter = Options_CSV_Delimiter_Index(Options_CSV_delimiter);
    f.RadioGroup_Language = ProgrammSprache == 1 ? 1 : 0;
    f.ComboBox_MeasurementSound = std::clamp(Programm_MeasurementSound, 0, 4);
    f.CheckBox_BackupData_do = Programm_BackupData_do;
    f.SpinEdit_BackupData_minute = std::clamp(Programm_BackupData_minute, 0, 60);
    // For display only; Setup_Options_Set does not take the name back.
    f.Edit_BackupData_Name = Programm_BackupData_Name;
    // Has to come last, because the rules read and may clear switches filled above.
    Setup_Options_Export_Rules();
}

void Setup_Options_Set(bool display_page_active) {
    // A reference to the live state, not a copy: the refill further down changes what f shows, so
    // every control has to be read before it.
    const Setup_Options_Form_State& f = Setup_Options_Form;
    Options_GeoFactor_save_exact = f.RadioButton_Electrode_GeoExact;
    Electrode_pZ_Type = f.RadioGroup_Electrode_pZ_Type == 1 ? 1 : 0;
    Options_FRG_pZ_modified_Set(f.RadioGroup_FRG_pZ == 1);
    Options_ResXDInv_save_topography = f.CheckBox_ResXDInv_save_topography;
    Options_ResXDInv_general_array = f.CheckBox_ResXDInv_general_array;
    Options_Res2DInv_save_remote = f.CheckBox_Res2DInv_save_remote;
    Options_ResXDInv_save_phase = f.RadioGroup_ResXDInv_Data_format == 1;
    Options_CSV_save_header = f.CheckBox_CSV_save_header;
    // The clamp keeps the array index valid: a group with no selection, -1, takes the semicolon.
    Options_CSV_delimiter = Options_CSV_Delimiters[std::clamp(f.RadioGroup_CSV_delimiter, 0, 3)];
    const uint8_t language = f.RadioGroup_Language == 1 ? 1 : 0;
    Programm_MeasurementSound = std::clamp(f.ComboBox_MeasurementSound, 0, 4);
    Programm_BackupData_do = f.CheckBox_BackupData_do;
    Programm_BackupData_minute = std::clamp(f.SpinEdit_BackupData_minute, 0, 60);
    // Must precede the INI write, which stores ProgrammSprache, since nothing else in this routine
    // assigns the chosen language.
    Sprache_Set(language);
    Call(Setup_Options_Backup_Menu_Enable_hook, Programm_BackupData_do);
    // Selects writing for the call below; the direction stays at 0 afterwards. If that call throws
    // Ini_Error, the variables already hold the new values, but the refill and the window updates
    // do not take place.
    Ini_read = 0;
    Setup_Options_Readwrite_INI();
    // Shows the values as accepted, for example 75 backup minutes as 60, and applies the export
    // rules once more.
    Setup_Options_Settings_to_Form();
    if (display_page_active) Call(Setup_Options_Main_Layout_hook);
    Call(Setup_Options_Show_Status_Panel_hook, true);
}

bool Setup_Options_Reset() {
    if (!Message_Confirm_EN_DE("Overwrite actual values with defaults", "Aktuelle Einstellungen überschreiben"))
        return false;
    // The variables come first, then the language, then the state, so that the refilled window
    // shows the defaults. They hold in memory; a later Set writes them to the INI file.
    Setup_Options_Defaults();
    Apply_Language_Keeping_INI(0);
    Setup_Options_Settings_to_Form();
    Call(Setup_Options_Main_Layout_hook);
    return true;
}

void Options_Quit_for_Restart() {
    if (!Message_Confirm_EN_DE("You have to quit the program now and subsequently restart it",
                               "Sie müssen jetzt das Programm schließen und danach neu starten"))
        return;
    // Must be set before File/Exit runs, because the close handler looks at it.
    Options_Restart_pending = true;
    Call(Setup_Options_File_Exit_hook);
}

// Each step depends on the one before: a declined question or a failed deletion ends the routine,
// and only a deleted file leads on to the serial question and the restart.
void Setup_Options_Factory_Reset() {
    if (!Message_Confirm_EN_DE("Factory reset = Reset all settings to factory defaults",
                               "Werkseinstellung = Alle Einstellungen zurücksetzen auf Standardwerte"))
        return;
    const std::string path = Ini_File_Name();
    // No INI file is as good as a deleted one; a folder of that name is not deleted.
    bool deleted = false;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        // Looking up a file that does not exist may leave an error in ec, which must not be taken
        // for a failed deletion.
        ec.clear();
        fs::remove(path, ec);
        // remove reports an absent file as no error, so success is judged by the error code and by
        // the file being gone, not by the return value.
        deleted = !ec && !fs::exists(path, ec);
    }
    if (!deleted) {
        Message_Problem_EN_DE("File >" + path + "< cannot be deleted", "Datei >" + path + "< kann nicht gelöscht werden");
        return;
    }
    if (!Message_Confirm_EN_DE("Delete serial interface (COM) parameters too",
                               "Einstellungen der seriellen Schnittstelle (COM) ebenfalls löschen")) {
        // The deletion took the serial settings along, so keeping them means writing them anew
        // from memory. The hook writes, hence the direction 0.
        Ini_read = 0;
        Call(Setup_Options_Device_Options_Write_INI_hook);
    }
    Options_Quit_for_Restart();
}

void Options_Play_Measurement_Sound() {
    // The output can be replaced from outside, even by nullptr, which keeps every sound silent.
    if (!Options_Sound_Output) return;
    switch (Programm_MeasurementSound) {
        case 1: Options_Sound_Output("SystemAsterisk", false); break;
        case 2: Options_Sound_Output("SystemExclamation", false); break;
        // The one choice that passes async as true; the others pass false. Beep_Sound_Output
        // ignores both the name and this flag.
        case 3: Options_Sound_Output("SystemNotification", true); break;
        case 4: Options_Sound_Output("", false); break;
        default: break;
    }
}

void Setup_Options_Show_XYZ(bool on) {
    Programm_mData_ary_mitXYZ = on;
    mDataShow_Refresh_Grids(true, 0);
}

void Setup_Options_InCaseOf(int32_t item) {
    // The item goes into DevSettings before both sections are redrawn, limited to 0..3: a group
    // with no selection, -1, becomes 0.
    DevSettings.RadioGroup_pSection_InCaseOf = std::clamp(item, 0, 3);
    Call(Setup_Options_pSection_Draw_All_hook);
}

void Setup_Options_pZ_Type(int32_t item) {
    Electrode_pZ_Type = item == 1 ? 1 : 0;
    // The window state follows at once; otherwise a later Setup_Options_Set would copy the old
    // item back over the new method.
    Setup_Options_Form.RadioGroup_Electrode_pZ_Type = Electrode_pZ_Type;
}

void Setup_Options_GettingStarted_Language(int32_t language) { Sprache_Set(language == 1 ? 1 : 0); }

void Setup_Options_GettingStarted_Device() { Call(Setup_Options_Device_Window_Modal_hook); }

void Setup_Options_GettingStarted_Cables() { eCable_New_Setup_Wizard(); }

// The presets go into the settings before the window opens, because it is filled from them.
// Nothing here restores the earlier values afterwards.
void Setup_Options_GettingStarted_Profile() {
    Message_Info_EN_DE("In the next form: Standard settings will be done. Please Click 'Set'.",
                       "Im nächsten Formular: Standard-Werte werden voreingestellt. Bitte 'Setzen' drücken.");
    Profile_Name = "test";
    Electrode_MeasurementType = 0;
    Electrodes_Equidistant = true;
    Electrode_mDataSortBy = 7;
    Electrode_Level_1st = 1;
    Electrode_Level_last = 16;
    Electrode_DipoleFactor_1st = 1;
    Electrode_DipoleFactor_last = 1;
    // Appears as item 2 of the spread group in the profile window, which shows this setting plus
    // one.
    Electrode_DipDip_SpreadType = 1;
    Electrode_SpreadDirection = 0;
    Call(Setup_Options_Profile_Window_Modal_hook);
}

void Setup_Options_GettingStarted_Parameters() {
    Message_Info_EN_DE("In the next form: Standard pre-settings will be done. Please click 'Set'.",
                       "Im nächsten Formular: Standard-Einstellungen werden gesetzt. Bitte 'Setzen' drücken.");
    // The defaults of preset 1 are loaded first and the same number is handed to the window, so
    // that its selection agrees with the values.
    mParameter_default(1);
    Call(Setup_Options_mParameters_Window_Modal_hook, 1);
}

// Each depth group ends with exactly one flag on. An item that is not listed selects the original
// factor: frg_z 2 gives DipDip, while -1 gives the original.
void Setup_Options_MGA_FRG_Set(int32_t mga_x, int32_t mga_z, int32_t frg_x, int32_t frg_z) {
    Electrode_MGA_x_is_midpoint_MN = mga_x == 0;
    Electrode_MGA_pZ_fac_original = mga_z != 1;
    Electrode_MGA_pZ_fac_WennerSchlumberger = mga_z == 1;
    Electrode_FRG_x_is_midpoint_MN = frg_x == 0;
    Electrode_FRG_pZ_fac_original = frg_z != 1 && frg_z != 2;
    Electrode_FRG_pZ_fac_MGA = frg_z == 1;
    Electrode_FRG_pZ_fac_DipDip = frg_z == 2;
}

void Setup_Options_MGA_FRG_Recalculate() {
    {
        // Lives in its own block so that it ends before the tables and the main window are
        // refreshed.
        mData_List_Build_Scope scope;
        // The smaller of the two counts limits the loop; points are numbered from 1. With no
        // points the loop is skipped and only the refresh runs.
        const int32_t last = std::min(mData_ary_max, mData_ary_maxTotal);
        for (int32_t i = 1; i <= last; ++i) {
            // mData_calc_geometry works on the global record mData, so each point is copied in,
            // calculated and copied back. Without the last copy the new geometry would be lost
            // with the next point.
            mData = mData_ary[i];
            mData_calc_geometry(true, false);
            mData_ary[i] = mData;
        }
    }
    mDataShow_Refresh_Grids(true, 0);
    Call(Setup_Options_Main_Redraw_hook);
}

// Restores what is defined in this unit, including the beep as sound output. The hooks and the
// options held in the settings variables keep their values; Setup_Options_Defaults sets the
// latter.
void Setup_Options_Reset_State() {
    pSection_Farbskala = 1;
    FarbenStufenlos = true;
    pSection_show_OnMouseMoveOK = true;
    Options_Restart_pending = false;
    Setup_Options_Form = Setup_Options_Form_State{};
    Options_Sound_Output = Beep_Sound_Output;
}
