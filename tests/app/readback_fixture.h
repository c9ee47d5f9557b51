// A measured survey with a value in every field that a data file carries, saved by the writer, and a
// program that starts afresh to read it back.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_filedialog.h"
#include "app/wiring.h"
#include "core/constvar.h"
#include "core/tools_datetime.h"
#include "core/tools_errormessages.h"
#include "core/tools_fileio.h"
#include "measure/adevice_link.h"
#include "model/electrode_positions.h"
#include "model/geofactor.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mdata_coincident.h"
#include "model/mgrid.h"
#include "model/sonar_settings.h"
#include "platform/text_codec.h"
#include "survey/electrode_positions_window.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_cables_checks.h"
#include "tests/model/test_generators_fixture.h"

inline std::vector<std::string> File_Lines(const std::string& path) {
    std::string bytes;
    platform::Read_File_Bytes(path, bytes);
    return platform::Split_Lines(platform::Cp1252_to_Utf8(bytes));
}

inline void Put_Lines(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(platform::Write_File_Atomic(path, platform::Lines_to_File_Bytes(lines)));
}

inline std::string File_Bytes(const std::string& path) {
    std::string bytes;
    platform::Read_File_Bytes(path, bytes);
    return bytes;
}

// The lines of a data file that a save of the same survey repeats: all but the "* Data file >" line
// (name and date) and the version blocks, which name the program, the computer and the original file.
inline std::vector<std::string> Lasting_Lines(const std::string& path) {
    std::vector<std::string> kept;
    bool in_version = false;
    for (const std::string& l : File_Lines(path)) {
        if (l.rfind("* Data file >", 0) == 0) continue;
        if (FileIO_Is_Section_Header(l)) in_version = l.rfind("* Version info ", 0) == 0;
        if (!in_version) kept.push_back(l);
    }
    return kept;
}

// The index of the first line that begins with `head`, -1 when none.
inline long Line_Index(const std::vector<std::string>& lines, const std::string& head) {
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k].rfind(head, 0) == 0) return long(k);
    return -1;
}

// What File/New leaves behind for the reads here: an empty list, no positions, no version info, an
// empty error log, data counted as saved.
inline void Test_File_New() {
    mData_ary_reset();
    Electrodes_Reset_Positions();
    FileIO_Clear_Version_Info();
    ErrorMessages_Add("");
    mData_saved = mDataR_saved = true;
}

class ReadBackFixture : public ProfileFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
        ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
        Fresh_Program();
    }
    void TearDown() override {
        LoadData_Close();
        LoadData_Hook = LoadData_Hooks{};
        SaveData_Sections_Reset();
    }

    // The program as it starts: settings at their start values, an empty survey, the hooks as wired.
    void Fresh_Program() {
        const std::string ini = ProgrammPfadIniName;
        ConstVar_Reset();
        ProgrammPfadIniName = ini;
        ProfileFixture::SetUp();
        GPS_MovingArray_Default(GPS_MovingArray);
        Sonar_Settings_Default(Sonar_Settings);
        ErrorMessages_Lines.clear();
        ErrorMessages_Counters = ErrorMessages_Counters_Type{};
        FileIO_Clear_Version_Info();
        mDataShow_Grids_Reset();
        File_Dialogs_Reset();
        Setup_Electrodes_Profile = Setup_Electrodes_Profile_State{};
        mData_saved = mDataR_saved = true;
        LoadData_Hook = LoadData_Hooks{};
        Velmora_Wiring();
    }

    // A dipole-dipole survey on electrodes 1..60 with topography, a locked electrode, a borehole
    // electrode, remote electrode B, cables 1 and 3 used, the program options of the file changed, two
    // error lines, the moving-array block, and `points` measured points (every column holds a value), a
    // pole-dipole point on remote B and one point not measured yet at the end.
    void Build_Survey(int32_t points = 40) {
        ProgrammPfadDaten = Folder();
        Profile_Name = "Dyke 7";
        Profile_Direction = "N-S";
        Profile_User = "Crew B";
        Profile_Comment = "after rain";
        Electrode_MeasurementType = 1;
        Electrode_Level_1st = 2;
        Electrode_Level_last = 9;
        Electrode_DipoleFactor_last = 5;
        Electrode_SpreadDirection = 2;
        Electrode_mDataSortBy = 3;
        Electrode_mDataSortInc = false;
        Electrode_num_1stRollOn = 21;
        mData_ary_resort_reduce_percent = 80;
        mGrid.xsize = 7;
        mGrid.L = true;
        for (int64_t n = 1; n <= 60; ++n) Electrode_Positions[n].z_m = -0.25 * double(n % 4);
        Electrode_Positions[7].used = false;
        Electrode_Positions[60].borehole = 2;
        Electrode_Remote_B.used = true;
        Electrode_Remote_B.x_m = 700;
        Electrode_Remote_B.y_m = -25.5;
        Electrode_Remote_B.z_m = 3;
        Electrode_Remote_B_num = MissingValue_int;
        eCable[1] = eCable_Type{1, 20, true, "1"};
        eCable[2] = eCable_Type{21, 40, false, "2"};
        eCable[3] = eCable_Type{41, 60, true, "3"};
        eCable_numMax = 3;
        Options_ResXDInv_save_topography = false;
        Options_ResXDInv_general_array = true;
        Options_Res2DInv_save_remote = true;
        GPS_MovingArray.do_R = true;
        GPS_MovingArray.antenna_height_m = 1.75;
        GPS_MovingArray.Z_index = 0;
        GPS_MovingArray.SaveFilenameAll = "dyke.tx0";
        ErrorMessages_Lines = {"12 : Receiver OVLD", "30 : max amount of measurements exceeded"};

        const TDateTime t0 = DateTime_Encode(2025, 6, 16, 8, 0, 0);
        for (int32_t i = 1; i <= points; ++i) {
            const int32_t a = 1 + (i - 1) % 40, n = 1 + (i - 1) % 4;
            mData_ary_set_ABMN(a, a + 1, a + 1 + n, a + 2 + n, i);
            Measured(i, t0);
        }
        mData_ary_set_ABMN(2, MissingValue_int, 3, 4, points + 1);
        Measured(points + 1, t0);
        mData_ary_set_ABMN(30, 31, 33, 34, points + 2);
        mData_ary[points + 2].f_Hz = 4.16f;  // to be measured at the survey's frequency
        mData_ary_check();
        // As in the program after a run: the instrument's tables are loaded and the tables show the points.
        aDevice_initialisiere_Frequenzen_und_Stroeme();
        mDataShow_Refresh_Grids(true, 0);
    }

    // Point i with a value in every measured column.
    static void Measured(int32_t i, TDateTime t0) {
        mData_type& d = mData_ary[i];
        d.I_mA = 12.5f + float(i % 8) * 0.125f;
        d.U_mV = 100.0f + float(i) * 0.5f;
        d.dU_proz = 0.125f;
        d.U90_mV = -1.25f;
        d.dU90_proz = 2.5f;
        d.rho_ohmm = 50.0f + float(i) * 0.25f;
        d.phi_mrad = -3.5f;
        d.f_Hz = 4.16f;
        d.n_mean = 5;
        d.n_ABMN = 2;
        d.DateTime = t0 + double(i) * 3.0 / 86400.0;
        d.U_Sender_V = 48.25f;
        d.R_Ohm = d.U_mV / d.I_mA;
        d.R90_Ohm = d.U90_mV / d.I_mA;
        d.measured_OK = true;
    }

    std::string Folder() const { return dir.path().toStdString() + "/"; }
    std::string Other_Folder() const { return dir.filePath("other").toStdString() + "/"; }
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    QTemporaryDir dir;
    const std::string file = dir.filePath("dyke.tx0").toStdString();
};
