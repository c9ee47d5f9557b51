/*
 * Saves the survey in foreign formats. The named exports look up their format and go through
 * Export, which asks Choose for a name per file and calls that file's writer; the two CSV commands
 * call Choose and their writers directly. The save dialog is shared with other commands, so its
 * filter is restored after the choices, also after a cancel.
 */
#include "app/form_main_commands_export.h"

#include "app/loaddata_tx0_filedialog.h"
#include "core/constvar.h"
#include "core/tools_message.h"
#include "core/tools_text.h"
#include "measure/measure_hooks.h"
#include "survey/export_formats.h"
#include "survey/mdatashowreadwrite.h"

namespace {

// An unset hook counts as no monitoring.
bool Monitoring() { return Measure_Hooks.Moni_Active && Measure_Hooks.Moni_Active(); }

// The save dialog with `filter` and the proposed name; the chosen name, or empty after Cancel. While
// monitoring runs (or without dialog) the data folder and the proposed name without asking.
std::string Choose(bool dialog, const std::string& filter, int32_t filter_index, const std::string& extension,
                   const std::string& proposed) {
    // A bare name gets the data folder in front, joined without a separator, so ProgrammPfadDaten
    // has to end with one. A name that already contains a slash or backslash is taken as it is.
    if (!dialog || Monitoring())
        return proposed.find_first_of("/\\") == std::string::npos ? ProgrammPfadDaten + proposed : proposed;
    _Form_main_SaveDialog_Set_Filter(filter);
    SaveDialog.FilterIndex = filter_index;
    SaveDialog.DefaultExt = extension;
    SaveDialog.FileName = proposed;
    return File_Dialog_Execute_Save(SaveDialog) ? SaveDialog.FileName : std::string();
}

bool Export(const Export_Format& format, bool dialog) {
    bool all = true;
    for (const Export_File_Kind& kind : format.files) {
        const std::string extension = Export_File_Extension(kind);
        const std::string name =
            Choose(dialog, kind.filter, 1, extension, String_to_FileName(Profile_Name + kind.name_suffix) + extension);
        if (name.empty()) {
            // A cancelled file makes the result false, but the remaining files are still offered.
            all = false;
            continue;
        }
        // The writer stands left of &&, so it runs even when an earlier file failed; the other way
        // round, one failure would skip all later files.
        all = kind.write(name) && all;
    }
    _Form_main_SaveDialog_Restore_Filter();
    return all;
}

bool Export_Named(const char* name, bool dialog) {
    const Export_Format* format = Export_Format_Find(name);
    return format && Export(*format, dialog);
}

}  // namespace

bool _Form_main_Save_ResXDInv(bool dialog) {
    // The value 1 stands for mapping data here; the Res3DInv export tests the same value the other
    // way round.
    if (Profiling_or_Mapping == 1) {
        Message_Problem_EN_DE("There is no profiling data to save", "Keine Profildaten zum Sichern vorhanden");
        return false;
    }
    return Export_Named(Electrode_MeasurementType == 5 ? "Res1D" : "Res2DInv", dialog);
}

bool _Form_main_Save_Res3DInv(bool dialog) {
    if (Profiling_or_Mapping != 1) {
        Message_Problem_EN_DE("No mapping data to save", "Keine Mapping-Daten zum Sichern vorhanden");
        return false;
    }
    return Export_Named("Res3DInv", dialog);
}

bool _Form_main_Save_SensInv2D(bool dialog) { return Export_Named("SensInv2D", dialog); }

bool _Form_main_Save_DC2dTree(bool dialog) { return Export_Named("DC2dTree", dialog); }

bool Form_Main_Export(const std::string& format_name) {
    const Export_Format* format = Export_Format_Find(format_name);
    // An unknown name gives false before a dialog appears.
    return format && Export(*format, true);
}

bool MainMenu_File_Save_CSVClick() {
    // Index 2 preselects the second filter pair, *.csv.
    const std::string name = Choose(true, "CSV text data|*.txt;|CSV data|*.csv", 2, ".csv",
                                    ProgrammPfadDaten + String_to_FileName(Profile_Name) + ".csv");
    _Form_main_SaveDialog_Restore_Filter();
    return !name.empty() && mDataShow_Export_CSV(name, Options_CSV_save_header, Options_CSV_delimiter);
}

bool MainMenu_File_Save_R_CSV_TXTClick() {
    // Checked before Choose, which while monitoring would return a name without asking and let the
    // file be written.
    if (Monitoring()) return false;
    const std::string name =
        Choose(true, "CSV text data|*.txt;|CSV data|*.csv", 2, ".csv", String_to_FileName(Profile_Name) + ".csv");
    _Form_main_SaveDialog_Restore_Filter();
    return !name.empty() && mDataShow_Export_Contact_Resistances(name, Options_CSV_save_header);
}
