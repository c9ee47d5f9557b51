#include "app/loaddata_tx0_dialog.h"

#include <cstdint>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_filedialog.h"
#include "core/constvar.h"
#include "core/tools_text.h"
#include "model/electrode_positions.h"

namespace {

// False when the survey could not be cleared: nothing unsaved is replaced by a read.
bool File_New() { return !LoadData_Hook.File_New || LoadData_Hook.File_New(); }

// The light mode's picker, or the open dialog; false when nothing was chosen (the name is then empty).
bool Choose_File() {
    if (ProgrammModus_Light && LoadData_Hook.Light_ReadFile_Show) {
        LoadData_Hook.Light_ReadFile_Show();
        OpenDialog.Files = {OpenDialog.FileName};
        return !OpenDialog.FileName.empty();
    }
    if (File_Dialog_Execute_Open(OpenDialog)) return true;
    OpenDialog.FileName.clear();
    return false;
}

// Every electrode of the range whose position is not used is locked.
void Lock_Unused_Electrodes() {
    Electrodes_Clear_Locks();
    for (int64_t n = Electrode_num_1st; n <= Electrode_num_last; ++n)
        if (!Electrode_Positions[n].used) Electrode_Locked[n] = true;
}

}  // namespace

std::string LoadData_Proposed_File_Name() { return ProgrammPfadDaten + String_to_FileName(Profile_Name) + ".tx0"; }

bool _Form_main_Read_File_Dialog(bool show, bool& chosen) {
    chosen = false;
    if (!File_New()) return false;
    OpenDialog.FileName = LoadData_Proposed_File_Name();
    OpenDialog.DefaultExt = "*.tx0";
    OpenDialog.FilterIndex = 1;
    chosen = Choose_File();
    if (!chosen) return false;
    // Nothing read leaves the survey, its locks included, as it was.
    if (!_Form_main_Read_File(OpenDialog.FileName, show)) return false;
    if (LoadData_Hook.Show_Tabs) LoadData_Hook.Show_Tabs();
    if (LoadData_Hook.AutoTomo_Monitoring_check) LoadData_Hook.AutoTomo_Monitoring_check();
    Lock_Unused_Electrodes();
    return true;
}

bool LoadData_File_Read() {
    bool chosen = false;
    return _Form_main_Read_File_Dialog(true, chosen);
}

bool LoadData_File_Read_Template() {
    bool chosen = false;
    return _Form_main_Read_File_Dialog(false, chosen);
}

bool LoadData_File_Read_backup_file() {
    if (!File_New()) return false;
    const File_Dialog_State design = OpenDialog;
    const std::string data_folder = ProgrammPfadDaten;
    OpenDialog.Filter = "Program data|*.tx0|Backup data|*.bak|all files|*.*";
    OpenDialog.FilterIndex = 2;
    OpenDialog.FileName = Programm_BackupData_Name;
    OpenDialog.DefaultExt = "*.bak";
    if (!File_Dialog_Execute_Open(OpenDialog)) OpenDialog.FileName.clear();
    const bool read = !OpenDialog.FileName.empty() && LoadData_Read_File_Keep_Data_Folder(OpenDialog.FileName, true);
    OpenDialog.Filter = design.Filter;
    OpenDialog.FilterIndex = design.FilterIndex;
    OpenDialog.DefaultExt = design.DefaultExt;
    ProgrammPfadDaten = data_folder;
    // The next save proposes the survey's own name in the data folder, not the backup file.
    OpenDialog.FileName = SaveDialog.FileName = LoadData_Proposed_File_Name();
    return read;
}
