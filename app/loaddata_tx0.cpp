/*
 * Reads one stored file into the program's global tables and brings the views up to date. Both
 * entry functions build a File_Read, whose Run opens the file, takes a snapshot of the present
 * state, lets the section readers fill the globals in a fixed order, closes the file and then
 * shows the result. The readers share one open file in the line I/O, so LoadData_Open and
 * LoadData_Close must enclose each use of it. A reader's refusal restores the snapshot; an
 * exception does so only while no data section has been taken. Steps that belong to other units go
 * through LoadData_Hook and are skipped while unset.
 */
#include "app/loaddata_tx0.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "app/loaddata_tx0_filedialog.h"
#include "app/loaddata_tx0_snapshot.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "core/tools_message.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mparameter.h"
#include "model/psection_geometry.h"
#include "model/setup_electrodes_cables.h"
#include "model/sonar_settings.h"
#include "platform/text_codec.h"
#include "survey/electrode_positions_window.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_draw.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_options.h"

LoadData_Hooks LoadData_Hook;

namespace {

void Log(const std::string& line) {
    if (LoadData_Hook.Monitoring_MemoAdd_Test) LoadData_Hook.Monitoring_MemoAdd_Test(line);
}

// The copy of a cut-off file that is being read in its place.
std::unique_ptr<QTemporaryFile> g_cut_copy;

// The writer ends every line with CR LF: a file whose last byte ends no line was cut off while written.
bool Ends_Mid_Line(const std::string& file_name) {
    std::ifstream in(file_name, std::ios::binary | std::ios::ate);
    // Opening with ios::ate puts the position at the end, so tellg gives the size. An empty or
    // unreadable file counts as not cut off here; an empty one is left to the header check.
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    char last = 0;
    in.get(last);
    // Either character counts as a line end, so a file cut between CR and LF keeps its last line,
    // which is complete.
    return bool(in) && last != '\n' && last != '\r';
}

// A copy of the file without its incomplete last line; the path of the copy, or empty when it could not
// be made.
std::string Complete_Lines_Copy(const std::string& file_name) {
    std::string bytes;
    if (!platform::Read_File_Bytes(file_name, bytes)) return {};
    // Keeps everything up to the last line end: in "ab\r\ncd" it is found at index 3, the size
    // becomes 4 and "cd" is dropped. Without any line end the copy is empty and has no header line
    // to be found.
    const size_t end = bytes.find_last_of("\r\n");
    bytes.resize(end == std::string::npos ? 0 : end + 1);
    auto copy = std::make_unique<QTemporaryFile>();
    if (!copy->open()) return {};
    // The flush belongs to the test, because a full disk may show only when the buffered bytes are
    // written out.
    const bool written = copy->write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && copy->flush();
    copy->close();
    if (!written) return {};
    // QTemporaryFile deletes its file when destroyed, so the copy must be owned beyond this
    // function for the returned path to stay valid. The early returns above delete an unfinished
    // copy in the same way.
    g_cut_copy = std::move(copy);
    return g_cut_copy->fileName().toStdString();
}

// Rewinds the open file and judges the first line that is not empty; leading empty lines are
// skipped. The rfind with position 0 is a prefix test, so whatever follows the marker on that line
// does not matter.
bool First_Line_Is_Header() {
    FileIO_reset();
    std::string line;
    while (!FileIO_eof()) {
        FileIO_readln(line);
        if (!line.empty()) return line.rfind("* Data file >", 0) == 0;
    }
    return false;
}

// The profile's INI sections with the data folder now in force.
void Store_Data_Folder() {
    // The profile function is steered by this global; 0 makes it store, so it must be set before
    // the call.
    Ini_read = 0;
    try {
        Setup_Electrodes_Profile_Readwrite_INI();
    } catch (const Ini_Error& e) {
        // An INI file that cannot be written costs only a message, and the read goes on.
        // Exceptions of other types pass through to the caller.
        Message_Problem_EN_DE(std::string("The data folder could not be stored in the INI file:\r") + e.what(),
                              std::string("Der Datenordner konnte nicht in der INI-Datei gespeichert werden:\r") +
                                  e.what());
    }
}

void Show_Read_Data() {
    Log("Show data");
    // In Hydro mode the replay takes the place of the ordinary views; the steps below the branch
    // run in both modes.
    if (Hydro_Mode()) {
        if (LoadData_Hook.Hydro_Replay) LoadData_Hook.Hydro_Replay();
    } else {
        _Form_main_eingeleseneDatenAnzeigen();
    }
    Log("Electrodes_Custom_Memo_write");
    if (LoadData_Hook.Electrodes_Custom_Memo_write) LoadData_Hook.Electrodes_Custom_Memo_write();
    if (LoadData_Hook.mDataEdit_Window_Reload) LoadData_Hook.mDataEdit_Window_Reload();
    Log("Set rho scale");
    if (LoadData_Hook.Rho_Scale_Update) LoadData_Hook.Rho_Scale_Update();
}

// One read of one file, from the open to the display.
class File_Read {
public:
    File_Read(const std::string& file_name, bool show, bool keep_folder)
        : name_(file_name), show_(show), keep_folder_(keep_folder) {}

    bool Run() {
        Log("Open file = " + name_);
        bool cut_off = false;
        const LoadData_Open_Result opened = LoadData_Open(name_, cut_off);
        if (opened != LoadData_Open_Result::Opened) {
            // Nothing has been changed yet at this point, so clearing the dialog's name is enough
            // and no snapshot is needed.
            OpenDialog.FileName.clear();
            Log("Open file = " + name_ + (opened == LoadData_Open_Result::Not_Opened ? " -> NOT OK" : " -> refused"));
            return false;
        }
        OpenDialog.FileName = name_;
        Log("Open file = " + name_ + " -> ok");
        Log("Show filename");
        if (LoadData_Hook.Caption_and_Menus) LoadData_Hook.Caption_and_Menus(name_, true);
        // Must come before Read_Sections, since the readers write straight into the globals and
        // Refuse can only bring back what was taken here.
        before_.Take();
        try {
            if (!Read_Sections()) return Refuse();
        } catch (const std::exception& e) {
            return Stopped(e.what());
        }
        // Reached only when every section reader has finished; a refused or stopped read returns
        // earlier and does not set the flags.
        mData_saved = mDataR_saved = true;
        if (cut_off) LoadData_Cut_Off_Message(name_);
        if (show_) Show_Guarded();
        return true;
    }

private:
    // The sections in their order; false when a reader refused the file.
    bool Read_Sections() {
        // Worked out from the path before any reader runs, because the profile reader below may
        // overwrite ProgrammPfadDaten.
        const std::string folder = LoadData_Folder_of(name_);
        // The data folder is where the file lies, and the INI file keeps it.
        if (!keep_folder_ && ProgrammPfadDaten != folder) {
            ProgrammPfadDaten = folder;
            // Set before the INI file is written, so that a later refusal knows it has to write
            // the old folder back.
            folder_stored_ = true;
            Store_Data_Folder();
        }
        Log("Read version info");
        FileIO_Read_Version_Info();
        Log("Read cable settings");
        eCable_Readwrite_To_File('r');
        Log("Read profile and electrode settings");
        if (!Setup_Electrodes_Profile_Readwrite_To_File(1)) return false;
        // The file's own "Data folder" key never becomes the data folder.
        if (!keep_folder_) ProgrammPfadDaten = folder;
        Log("Read sonar");
        Sonar_Readwrite_To_File(1);
        Log("Read options");
        Setup_Options_Readwrite_To_File(1);
        Log("Read measurement settings");
        if (LoadData_Hook.mParameter_Readwrite_To_File) LoadData_Hook.mParameter_Readwrite_To_File(1);
        // Has to follow the measurement settings, which bring f_num, and to precede
        // LoadData_Close, because its message looks up the line in the open file.
        if (!LoadData_Frequency_Index_in_Table()) return false;
        Log("Read error messages");
        ErrorMessages_Readwrite_To_File(true);
        Log("Read mData");
        // A file without a data section keeps its settings (a template of settings); a data section the
        // reader refuses refuses the file.
        const bool has_data = LoadData_Has_Data_Section();
        if (!mData_Read_File_To_mData() && has_data) return false;
        // From here on an exception no longer restores the snapshot, as the new points are already
        // in the tables. For a file without a data section this stays false, so a later fault
        // still brings the old state back.
        data_taken_ = has_data;
        Log("Check mData ...");
        mData_ary_check();
        Log("Read contact resistances");
        if (LoadData_Hook.MeasureR_Readwrite_To_File) LoadData_Hook.MeasureR_Readwrite_To_File(1, show_);
        const bool all_measured =
            LoadData_Hook.MeasureR_all_Electrodes_measured && LoadData_Hook.MeasureR_all_Electrodes_measured();
        // Asked after the contact resistances were read, since the answer depends on them. The
        // switch is only ever turned off here; when all electrodes are measured, the value from
        // the file stays.
        if (!all_measured) mParameter.I_num_useMaxPossible = false;
        Log("File close");
        LoadData_Close();
        return true;
    }

    // The file is read whatever a view meets (an INI file that cannot take the colour limits, say).
    void Show_Guarded() {
        // A fault in a view ends in a message; Run still returns true and the saved flags stay
        // set.
        try {
            Show_Read_Data();
        } catch (const std::exception& e) {
            Message_Problem_EN_DE("The data of >" + name_ + "< were read, but showing them stopped: " + e.what(),
                                  "Die Daten von >" + name_ + "< wurden gelesen, aber ihre Anzeige wurde abgebrochen: " +
                                      e.what());
        }
    }

    // Everything back as it was before the file was opened.
    bool Refuse() {
        LoadData_Close();
        // The order matters: the restore brings the old data folder back, and only then can
        // Store_Data_Folder write it to the INI file. The caption below likewise needs the
        // restored point count to tell whether data are present.
        before_.Restore();
        if (folder_stored_) Store_Data_Folder();
        OpenDialog.FileName.clear();
        if (LoadData_Hook.Caption_and_Menus) LoadData_Hook.Caption_and_Menus("", mData_ary_max > 0);
        Log("Open file = " + name_ + " -> refused");
        return false;
    }

    // A fault inside a reader (an I/O error, a table bound): before the data were taken the survey goes
    // back as it was; after, the data stay with the settings they were read with.
    bool Stopped(const std::string& what) {
        // Decides between the two outcomes and the matching message text. Both return false, so a
        // caller cannot conclude from false alone that the survey is unchanged.
        const bool data_taken = data_taken_;
        if (!data_taken) {
            Refuse();
        } else {
            LoadData_Close();
            Log("Open file = " + name_ + " -> stopped");
        }
        Message_Problem_EN_DE("Reading the file >" + name_ + "< stopped: " + what +
                                  (data_taken ? "" : "\rThe survey in the program is unchanged."),
                              "Das Lesen der Datei >" + name_ + "< wurde abgebrochen: " + what +
                                  (data_taken ? "" : "\rDie Messung im Programm ist unverändert."));
        return false;
    }

    const std::string name_;
    const bool show_, keep_folder_;
    LoadData_Settings_Snapshot before_;
    bool folder_stored_ = false;
    bool data_taken_ = false;
};

}  // namespace

std::string LoadData_Folder_of(const std::string& file_name) {
    // Accepts both separators and cuts after the rightmost: "data/a.tx0" gives "data/", while
    // "a.tx0" gives an empty text.
    const size_t sep = file_name.find_last_of("/\\");
    return sep == std::string::npos ? std::string() : file_name.substr(0, sep + 1);
}

LoadData_Open_Result LoadData_Open(const std::string& file_name, bool& cut_off) {
    cut_off = false;
    bool ok = false;
    // The original is opened first, so a message about a file that cannot be opened names the
    // user's file and not a temporary one.
    FileIO_open(1, true, file_name, ok);
    if (!ok) return LoadData_Open_Result::Not_Opened;
    if (Ends_Mid_Line(file_name)) {
        const std::string copy = Complete_Lines_Copy(file_name);
        if (copy.empty()) {
            Message_Problem_EN_DE("File >" + file_name + "< ends in the middle of a line and could not be read.",
                                  "Datei >" + file_name + "< endet mitten in einer Zeile und konnte nicht gelesen werden.");
            LoadData_Close();
            return LoadData_Open_Result::Not_Opened;
        }
        // From here the line I/O reads the shortened copy, while file_name stays the name used in
        // messages.
        FileIO_open(1, true, copy, ok);
        if (!ok) {
            LoadData_Close();
            return LoadData_Open_Result::Not_Opened;
        }
        // Can be true together with Refused, as the header is checked afterwards; callers look at
        // it only after Opened.
        cut_off = true;
    }
    if (!First_Line_Is_Header()) {
        LoadData_Close();
        Message_Problem_EN_DE("File >" + file_name +
                                  "< is not a data file of Velmora: its first line is not the line \"* Data file >\" "
                                  "that Velmora writes.\rThe file was not read; the survey in the program is unchanged.",
                              "Datei >" + file_name +
                                  "< ist keine Messdatei von Velmora: ihre erste Zeile ist nicht die Zeile \"* Data file >\", "
                                  "die Velmora schreibt.\rDie Datei wurde nicht gelesen; die Messung im Programm ist unverändert.");
        return LoadData_Open_Result::Refused;
    }
    return LoadData_Open_Result::Opened;
}

void LoadData_Close() {
    // The file is closed before its copy is dropped, because Windows does not delete a file that
    // is still open. Without a copy the reset does nothing.
    FileIO_close();
    g_cut_copy.reset();
}

void LoadData_Cut_Off_Message(const std::string& file_name) {
    // Takes the count from the global table, so the message is right only after the data reader
    // has run.
    const std::string n = std::to_string(mData_ary_max);
    Message_Info_EN_DE("The file >" + file_name + "< ends in the middle of a line: it was cut off while it was being written.\r" +
                           "All " + n + " complete data points were read; the incomplete last line was left out.",
                       "Die Datei >" + file_name + "< endet mitten in einer Zeile: sie wurde beim Schreiben abgebrochen.\r" +
                           "Alle " + n + " vollständigen Datenpunkte wurden gelesen; die unvollständige letzte Zeile wurde weggelassen.");
}

bool LoadData_Frequency_Index_in_Table() {
    if (aDevice_f_Hz.Contains(mParameter.f_num)) return true;
    int line = 0;
    std::string value;
    FileIO_find_Key_Line(line, "f (num)", value);
    const std::string n = std::to_string(mParameter.f_num);
    Message_Problem_EN_DE("Line " + std::to_string(line) + " of the data file: the frequency index " + n +
                              " lies outside the frequency table 1 .. 10.\rThe file was not read; the survey in the "
                              "program is unchanged.",
                          "Zeile " + std::to_string(line) + " der Datei: der Frequenzindex " + n +
                              " liegt nicht in der Frequenztabelle 1 .. 10.\rDie Datei wurde nicht gelesen; die "
                              "Messung im Programm ist unverändert.");
    return false;
}

// Rewinds the file and leaves it just behind the heading, or at the end when there is none. Eight
// characters are compared, which keeps the header line apart: "* Data f" is not "* Data *".
// Shorter lines simply compare unequal.
bool LoadData_Has_Data_Section() {
    FileIO_reset();
    std::string line;
    while (!FileIO_eof()) {
        FileIO_readln(line);
        if (line.compare(0, 8, "* Data *") == 0) return true;
    }
    return false;
}

bool _Form_main_Read_File(const std::string& file_name, bool show) { return File_Read(file_name, show, false).Run(); }

bool LoadData_Read_File_Keep_Data_Folder(const std::string& file_name, bool show) {
    return File_Read(file_name, show, true).Run();
}

void _Form_main_eingeleseneDatenAnzeigen() {
    const LoadData_Hooks& h = LoadData_Hook;
    Log("  1");
    mDataShow_Refresh_Grids(true, 0);
    if (h.ComboBox_f_Enable) h.ComboBox_f_Enable(mParameter.f_sounding);
    Log("  2");
    if (h.Show_Tabs) h.Show_Tabs();
    Log("  3");
    // Handles pending events before the sections are drawn. Handlers of other windows or timers
    // can therefore run in the middle of this refresh, so the tables must be complete before it is
    // called.
    QCoreApplication::processEvents();
    Log("  4");
    pSection_Draw_All(h.Rho_Log_Checked && h.Rho_Log_Checked());
    Log("  5");
    if (h.Details_Update) h.Details_Update();
    Log("  6");
    if (h.MeasureR_Show_All_Rows) h.MeasureR_Show_All_Rows();
    Log("  7a");
    Electrodes_Show_Positions();
    Log("  7b");
    Electrodes_Draw_Map();
    Log("  7c");
    Electrodes_Show_Remote_Electrodes();
    Log("  8");
    if (h.Sliders) h.Sliders(Electrode_num_1st, Electrode_num_last, mData_ary_max);
    if (h.Developer_Statistics_Clear) h.Developer_Statistics_Clear();
    Log("  9");
    if (h.Enable_File_Menu) h.Enable_File_Menu(true);
    Log("  10");
    pSection_pZ_Choice.ItemIndex = 0;
    pSection_Geometry.level_selected = 0;
    // Called by hand once both the choice and the selected level are back at 0, so that its
    // receiver sees the two in agreement.
    if (pSection_pZ_Choice_changed_hook) pSection_pZ_Choice_changed_hook();
    if (h.pSection_Depth_Panel_Place) h.pSection_Depth_Panel_Place(Profiling_or_Mapping == 1);
    Log("  11");
    if (h.mDataEdit_Update_StatusBar) h.mDataEdit_Update_StatusBar();
    Log("  12");
    Setup_Electrodes_Cables_Paint();
    Log("  13 _Form_main_eingeleseneDatenAnzeigen fertig");
}
