#include "app/form_main_commands_file.h"

#include <cstdint>
#include <string>

#include "app/form_main.h"
#include "app/form_main_enable_file_menu.h"
#include "app/form_main_startup.h"
#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_filedialog.h"
#include "core/constvar.h"
#include "core/form_tools_warnung_auffaellig_close.h"
#include "core/ini.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "core/tools_message.h"
#include "core/tools_text.h"
#include "measure/adevice_link.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "model/electrode_positions.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_draw.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "survey/setup_electrodes_profile_set.h"

namespace {

bool Monitoring() { return Measure_Hooks.Moni_Active && Measure_Hooks.Moni_Active(); }

// Clearing the survey under a running measurement would pull the points from under the run.
bool Refused_While_Measuring() {
    if (!mParameter.measuring) return false;
    Message_Problem_EN_DE("Measurement is running", "Messung läuft gerade");
    return true;
}

std::string Proposed(const std::string& suffix) {
    return ProgrammPfadDaten + String_to_FileName(Profile_Name + suffix) + ".tx0";
}

// The save dialog on a proposed name; false on Cancel.
bool Choose(const std::string& proposed) {
    SaveDialog.DefaultExt = "*.tx0";
    SaveDialog.FilterIndex = 1;
    SaveDialog.FileName = proposed;
    return File_Dialog_Execute_Save(SaveDialog);
}

// Writes the profile's INI sections (with the data folder).
void Profile_to_INI() {
    try {
        Ini_read = 0;
        Setup_Electrodes_Profile_Readwrite_INI();
    } catch (const std::exception& e) {
        Message_Problem(e.what());
    }
}

// The part files of a mixed profile, each only with its own points; a cancelled one is skipped.
void Save_Mixed_Parts() {
    for (const SaveData_Part& part : SaveData_Mixed_Parts()) {
        if (!Choose(Proposed(part.suffix))) continue;
        SaveData_tx0(SaveDialog.FileName, false, false, true, part.type);
    }
}

bool Save_Steps(bool& chosen) {
    if (GPS_MovingArray.used && (GPS_MovingArray.do_save_File1 || GPS_MovingArray.do_save_FileAll) &&
        !Message_Confirm_EN_DE("'GPS - Automatic saving of data files' is active. Nevertheless save now",
                               "'GPS - Dateien automatisch speichern' ist aktiv. Trotzdem jetzt speichern"))
        return false;
    _Form_main_SaveDialog_Set_Filter("Program data|*.tx0");
    // Cancel ends the command: nothing is written and the data stay unsaved.
    if (!Choose(Proposed(""))) return false;
    chosen = true;
    const std::string file_name = SaveDialog.FileName;
    const std::string folder_before = ProgrammPfadDaten;
    ProgrammPfadDaten = LoadData_Folder_of(file_name);
    if (Profile_Check_Data_Folder()) {
        Message_Problem_EN_DE("Data not saved", "Daten sind nicht gespeichert");
        // The data folder stays one the user may keep data in.
        ProgrammPfadDaten = folder_before;
        return false;
    }
    if (!SaveData_tx0(file_name, false, true)) return false;
    Save_Mixed_Parts();
    return true;
}

}  // namespace

bool MainMenu_File_NewClick() {
    if (Refused_While_Measuring()) return false;
    // A refused New leaves the caption with the file whose data are still there.
    if (!Monitoring() && !_Form_main_Frage_ob_alle_Daten_gesichert_sind()) return false;
    _Form_main_Caption_and_Menus("", false);
    Light_Measure.Label_Light_running.clear();

    mData_saved = mDataR_saved = true;
    if (Measure_Hooks.Battery_Reset) Measure_Hooks.Battery_Reset();
    Warnung_close_Reset();
    FileIO_Clear_Version_Info();
    ErrorMessages_Add("");
    ErrorMessages_Reset();

    eCable_Update_Used_Addresses();
    pSection_Clear_All();
    mData_ary_reset();
    mData_ary_f_init();
    mData_ary_JustNow = 0;
    mDataR_ary_reset();
    if (!Profile_Keep_Positions) Electrodes_Reset_Positions();

    mParameter.time_set = false;
    mParameter.count = 0;
    Slide_View& slide = Form_Main_Measure.CWSlide_num;
    slide.Min = 0;
    slide.Max = 1;
    slide.Value = 0;
    slide.Caption = " ";
    Light_Measure.ProgressBar_ProgrammModus_Light = 0;
    mDataShow_Refresh_Grids(true, 0);

    AutoTomo_status = 2;
    mParameter.point_measured = false;
    _Form_main_Enable_File_Menu(false);
    Measure_Views_Changed();
    return true;
}

bool MainMenu_File_SaveClick() {
    bool chosen = false;
    const bool saved = Save_Steps(chosen);
    _Form_main_SaveDialog_Restore_Filter();
    if (chosen) Profile_to_INI();
    return saved;
}

void MainMenu_File_ExitProgramClick() {
    if (Message_Confirm_EN_DE("Exit Program", "Programm beenden") && _Form_Main) _Form_Main->close();
}
