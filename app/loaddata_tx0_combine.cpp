/*
 * Joins several data files, picked in one dialog, into a single survey. Each file is read into the
 * program's ordinary global tables, checked against what has been gathered so far and merged into
 * private tables of Combination, because the next file overwrites the globals. Only after the last
 * file does Take_Over copy the private tables back and refresh the views. The order of the files
 * matters: the first sets the positions and the range, later ones must agree with it or extend it.
 * A file that cannot be read or does not fit ends the whole command.
 */
#include "app/loaddata_tx0_combine.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_dialog.h"
#include "app/loaddata_tx0_filedialog.h"
#include "app/loaddata_tx0_snapshot.h"
#include "core/constvar.h"
#include "core/tools_message.h"
#include "core/tools_number.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mgrid_layout.h"
#include "model/mparameter.h"
#include "survey/electrode_positions_window.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_options.h"

namespace {

std::string Name_without_Folder(const std::string& file_name) {
    // The folder is an exact prefix of the name, so cutting its length leaves the bare name:
    // "data/a.tx0" gives "a.tx0". A name without a folder stays whole.
    return file_name.substr(LoadData_Folder_of(file_name).size());
}

class Combination {
public:
    Combination()
        : list_(std::make_unique<mData_List>()),
          positions_(std::make_unique<Electrode_Position_Table>()),
          resistances_(std::make_unique<mDataR_Table>()),
          count_(mData_ary_max),
          first_(Electrode_num_1st),
          last_(Electrode_num_last) {
        // MissingValue marks a place that no file has named yet; Positions_Fit relies on this to
        // tell new electrodes from conflicting ones.
        for (Electrode_Position_Type& p : *positions_) p.x_m = p.y_m = p.z_m = MissingValue;
        Electrodes_Reset_Positions();
        mDataR_ary_reset();
        *resistances_ = mDataR_ary;
    }

    bool Run(const std::vector<std::string>& files) {
        for (size_t k = 0; k < files.size(); ++k)
            if (!Read_One(int32_t(k) + 1, files[k])) return false;
        Take_Over();
        return true;
    }

private:
    // File i of the selection into the private tables; false when the command ends with it.
    bool Read_One(int32_t i, const std::string& file_name) {
        OpenDialog.FileName = file_name;
        bool cut_off = false;
        const LoadData_Open_Result opened = LoadData_Open(file_name, cut_off);
        Message_Info_EN_DE("Read file >" + file_name + "<", "Datei lesen >" + file_name + "<");
        if (opened != LoadData_Open_Result::Opened) return false;
        // Builds the later profile comment, for example "Data combined from files : a.tx0 +
        // b.tx0".
        comment_ += (i > 1 ? " + " : "") + Name_without_Folder(file_name);

        // A file refused half-way leaves the settings as the files before it left them.
        LoadData_Settings_Snapshot before;
        before.Take();
        auto refuse = [&before] {
            LoadData_Close();
            before.Restore();
            return false;
        };
        if (!Setup_Electrodes_Profile_Readwrite_To_File(1)) return refuse();
        // Runs directly after the profile reader, whose positions and electrode range it compares.
        if (!Positions_Fit(i)) {
            Message_Problem_EN_DE("Electrode positions do not fit in file(" + std::to_string(i) + ")=" + file_name +
                                      " at electrode[" + std::to_string(misfit_) + "]",
                                  "Elektrodenpositionen passen nicht in Datei(" + std::to_string(i) + ")=" + file_name +
                                      " bei Elektrode[" + std::to_string(misfit_) + "]");
            // A misfit takes another way than refuse: the snapshot is not restored, and the point
            // count is set to 0.
            mData_ary_max = 0;
            LoadData_Close();
            return false;
        }
        // Comparing with the file just before is enough: if no neighbours differ, all files have
        // the same type. The flag is never taken back.
        if (i > 1 && Electrode_MeasurementType != last_type_) types_differ_ = true;
        last_type_ = Electrode_MeasurementType;

        Setup_Electrodes_Profile.CheckBox_Electrodes_Equidistant = false;
        Setup_Options_Readwrite_To_File(1);
        if (LoadData_Hook.mParameter_Readwrite_To_File) LoadData_Hook.mParameter_Readwrite_To_File(1);
        // A file without data adds no points (the list still holds the file before it).
        const bool has_data = LoadData_Has_Data_Section();
        const bool data_read = mData_Read_File_To_mData();
        if (!data_read && has_data) return refuse();
        mData_ary_check();
        if (LoadData_Hook.MeasureR_Readwrite_To_File) LoadData_Hook.MeasureR_Readwrite_To_File(1, true);
        LoadData_Close();
        mData_saved = mDataR_saved = true;
        if (cut_off) LoadData_Cut_Off_Message(file_name);
        // With 0 points a later file adds nothing in Merge, while a first file still sets the
        // range.
        Merge(i, data_read ? mData_ary_max : 0);
        return true;
    }

    // The first file gives the positions of its range; a later one fits where it names the same places,
    // or places the combination has none for yet.
    bool Positions_Fit(int32_t i) {
        if (i == 1) {
            Take_Positions();
            return true;
        }
        for (int64_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
            const Electrode_Position_Type& p = Electrode_Positions[n];
            const Electrode_Position_Type& q = (*positions_)[n];
            // With 1..24 gathered and a file covering 13..36, electrodes 13..24 must lie at the
            // same places and 25..36 are accepted as new. A place the combination knows but the
            // file leaves invalid is a misfit unless the comparison treats the two as the same.
            if (Electrodes_Same_Position2(p, q) || (Electrodes_Position_valid(p) && !Electrodes_Position_valid(q)))
                continue;
            positions_fit_ = false;
            // The loop goes on after a misfit, but only the first electrode number is kept for the
            // message.
            if (misfit_ == -1) misfit_ = int32_t(n);
        }
        // Taken only when the whole range fits, so a conflicting file changes none of the gathered
        // positions.
        if (positions_fit_) Take_Positions();
        return positions_fit_;
    }

    void Take_Positions() {
        for (int64_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) (*positions_)[n] = Electrode_Positions[n];
    }

    // This file's range: its positions and every contact resistance it has measured.
    void Take_Range() {
        Take_Positions();
        for (int64_t n = Electrode_num_1st; n <= Electrode_num_last; ++n)
            if (mDataR_ary[n].measured) (*resistances_)[n] = mDataR_ary[n];
    }

    void Merge(int32_t i, int32_t points) {
        if (i == 1) {
            for (int32_t k = 1; k <= points; ++k) (*list_)[k] = mData_ary[k];
            count_ = points;
            first_ = Electrode_num_1st;
            last_ = Electrode_num_last;
            Take_Range();
            return;
        }
        bool appended = false;
        for (int32_t k = 1; k <= points; ++k) {
            // Points beyond the table's limit are left out, and the message appears once for the
            // whole command. The points already gathered stay, and the command goes on.
            if (count_ >= mData_ary_maxTotal) {
                if (!too_many_shown_) Message_Problem_EN_DE("Too many data points", "Zu viele Datenpunkte");
                too_many_shown_ = true;
                break;
            }
            (*list_)[++count_] = mData_ary[k];
            appended = true;
        }
        // A file that added no point widens neither the range nor the resistances.
        if (!appended) return;
        // Ranges are joined by their outer ends: 1..24 and 13..36 give 1..36.
        first_ = std::min(first_, Electrode_num_1st);
        last_ = std::max(last_, Electrode_num_last);
        Take_Range();
    }

    // The combination becomes the program's survey.
    void Take_Over() {
        std::string name;
        // Cancel keeps the name the question proposed.
        if (Input_Query_EN_DE("Name for the combined data file", "Wie sollen die kombinierten Daten heißen?", Profile_Name,
                              name))
            Profile_Name = name;
        Profile_Comment = comment_;
        mData_ary_max = count_;
        for (int32_t k = 1; k <= count_; ++k) mData_ary[k] = (*list_)[k];
        Electrode_num_1st = first_;
        Electrode_num_last = last_;
        // Covers the joined range including gaps: after files with 1..24 and 49..72, electrodes
        // 25..48 get the missing positions and reset resistances from the constructor.
        for (int64_t n = first_; n <= last_; ++n) {
            Electrode_Positions[n] = (*positions_)[n];
            mDataR_ary[n] = (*resistances_)[n];
        }
        // The point measured last and the working record follow the combined list, as after a read.
        mData_ary_JustNow = 0;
        // Searches backwards for the last point that has a voltage: with five points of which the
        // last two lack one, the result is 3. It stays 0 when none has one.
        for (int32_t k = count_; k >= 1; --k)
            if (!Is_Missing(mData_ary[k].U_mV)) {
                mData_ary_JustNow = k;
                break;
            }
        if (count_ > 0) mData = mData_ary[count_];

        // Needs the joined positions, so it comes after they are copied and before the views are
        // drawn.
        if (Profiling_or_Mapping == 1) mGrid_Size_from_Positions();
        mData_ary_check();
        _Form_main_eingeleseneDatenAnzeigen();
        if (types_differ_) {
            Message_Info_EN_DE(
                "Files contain different electrode configurations.\r\rResXDInv format set to 'general array'",
                "Dateien enthalten unterschiedliche Elektrodenkonfigurationen.\r\rResXDInv Format geändert auf 'general array'");
            Options_ResXDInv_general_array = true;
            Electrode_MeasurementType = 100;
            QCoreApplication::processEvents();
        }
        // The display above has already called this hook; the second call comes after the
        // measurement type may have been changed to 100.
        if (LoadData_Hook.Show_Tabs) LoadData_Hook.Show_Tabs();
    }

    std::unique_ptr<mData_List> list_;
    std::unique_ptr<Electrode_Position_Table> positions_;
    std::unique_ptr<mDataR_Table> resistances_;
    int32_t count_;
    int32_t first_, last_;
    bool positions_fit_ = true;
    int32_t misfit_ = -1;
    std::string comment_ = "Data combined from files : ";
    bool types_differ_ = false;
    int32_t last_type_ = 0;
    bool too_many_shown_ = false;
};

}  // namespace

bool LoadData_File_Read_and_combine() {
    Message_Info_EN_DE(
        "Several data files will be combined to one data file.\rPlease select all files to be combined using "
        "\"multi-select\".",
        "Mehrere Messdateien werden zu einer Messdatei zusammengesetzt.\rBitte alle Dateien auswählen durch markieren "
        "mit \"Mehrfach-Auswahl\"");
    // A false answer ends the command before anything is read. Once the survey has been cleared
    // here, cancelling the file dialog does not bring it back.
    if (LoadData_Hook.File_New && !LoadData_Hook.File_New()) return false;
    OpenDialog.FileName = LoadData_Proposed_File_Name();
    OpenDialog.DefaultExt = "*.tx0";
    OpenDialog.FilterIndex = 1;
    OpenDialog.Multi_Select = true;  // for this one run
    const bool chosen = File_Dialog_Execute_Open(OpenDialog);
    // Switched back before the result is looked at, so a cancelled dialog does not leave
    // multi-select on for other users of OpenDialog.
    OpenDialog.Multi_Select = false;
    if (!chosen) {
        OpenDialog.FileName.clear();
        return false;
    }
    // A copy of its own, because Read_One writes to OpenDialog while the list is being walked.
    const std::vector<std::string> files = OpenDialog.Files;
    try {
        return Combination().Run(files);
    } catch (const std::exception& e) {
        // A fault inside a reader (an I/O error, a table bound) ends the command like a file that cannot
        // be read.
        LoadData_Close();
        Message_Problem_EN_DE(std::string("Combining the files stopped: ") + e.what(),
                              std::string("Das Zusammensetzen der Dateien wurde abgebrochen: ") + e.what());
        return false;
    }
}
