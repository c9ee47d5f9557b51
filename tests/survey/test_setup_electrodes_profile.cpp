/*
 * Stores the profile settings in a data file or in the INI file, resets the program's globals,
 * reads the settings back and compares. Two lists of cases, one for each kind of storage, pair a
 * key with a function that sets its variable and one that checks it; parameterised tests walk
 * these lists by index. Further tests deal with what a single key cannot show: the order of the
 * sections, keys that begin alike, absent keys, older position lines and modes other than reading
 * and writing.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "model/gps_movingarray.h"
#include "model/mgrid.h"
#include "platform/text_codec.h"
#include "survey/setup_electrodes_profile.h"
#include "tests/model/test_generators_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// One stored key: what a non-default value looks like in memory, and whether it came back.
struct Key_Case {
    // The INI cases need it because a key such as "Start X (m)" occurs in two sections.
    std::string section;  // INI only
    std::string key;
    std::function<void()> set;
    std::function<bool()> is_set;
};

// T is deduced from the variable and from the value, so the two types must agree exactly: a float
// needs 2.5f, a uint8_t needs uint8_t(1) and text needs std::string. The variable is captured by
// reference and must stay at its address for as long as the case list lives; the value is copied
// into both functions.
template <typename T>
Key_Case Case(std::string key, T& var, T value) {
    return {"", std::move(key), [&var, value] { var = value; }, [&var, value] { return var == value; }};
}

template <typename T>
Key_Case Ini_Case(std::string section, std::string key, T& var, T value) {
    Key_Case c = Case(std::move(key), var, value);
    c.section = std::move(section);
    return c;
}

// A remote electrode that is used, with one coordinate or its number set.
Key_Case Remote_Case(std::string key, Electrode_Role role, std::function<void(Electrode_Position_Type&)> set,
                     std::function<bool(const Electrode_Position_Type&)> is_set) {
    return {"", std::move(key),
            [role, set] {
                // An unused remote electrode writes no keys, so used has to be set along with the
                // coordinate.
                Electrode_Remote_of(role).used = true;
                set(Electrode_Remote_of(role));
            },
            [role, is_set] { return is_set(Electrode_Remote_of(role)); }};
}

// The file is stored in code page 1252; its text is turned into UTF-8 before it is split, so
// comparisons run on UTF-8.
std::vector<std::string> File_Lines(const std::string& path) {
    std::string bytes;
    platform::Read_File_Bytes(path, bytes);
    return platform::Split_Lines(platform::Cp1252_to_Utf8(bytes));
}

// The match starts at the first character and includes the " = " after the key. Without that,
// "Mapping L" would also be found in the "Mapping Level 1st" line.
bool Has_Key_Line(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& l : lines)
        if (l.rfind("* " + key + " = ", 0) == 0) return true;
    return false;
}

// A test name from the case's place and its section and key.
std::string Case_Name(size_t index, const Key_Case& c) {
    // GoogleTest wants names that are unique and made of letters, digits and underscores. The
    // index keeps them unique even where two keys turn into the same text: index 7 with "Electrode
    // start (m)" gives k07_Electrode_start__m_.
    std::string name = (index < 10 ? "k0" : "k") + std::to_string(index) + "_";
    const std::string what = c.section.empty() ? c.key : c.section + " " + c.key;
    // isalnum is undefined for negative values, which a plain char can have.
    for (char ch : what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// Gives a test an INI file and a data file in a temporary folder of its own. Start_Values stands
// for a program restart, so a test can store something, forget it and read it back.
class ProfileSettingsTest : public ProfileFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Start_Values saves and restores this path, so it has to be set first.
        ProgrammPfadIniName = dir.filePath("Velmora.INI").toStdString();
        Start_Values();
    }
    void TearDown() override { GPS_MovingArray_Default(GPS_MovingArray); }

    // What a freshly started program holds.
    void Start_Values() {
        // The path is kept over ConstVar_Reset, because the reading half of an INI test must find
        // the file that the writing half left.
        const std::string ini = ProgrammPfadIniName;
        Profile_Data_Folder_of_File.clear();
        GPS_MovingArray_Default(GPS_MovingArray);
        ConstVar_Reset();
        ProgrammPfadIniName = ini;
        // Comes last, so that what it sets is not undone by the reset. SetUp reaches it through
        // here, which lets a test repeat the whole start.
        ProfileFixture::SetUp();
    }

    // Mode 0 writes, and mode 1 in Read_File reads. The same number goes to FileIO_open and to the
    // section routine, and the two must agree.
    void Write_File() {
        bool ok = false;
        FileIO_open(0, true, file, ok);
        ASSERT_TRUE(ok);
        Setup_Electrodes_Profile_Readwrite_To_File(0);
        FileIO_close();
    }

    void Read_File() {
        bool ok = false;
        FileIO_open(1, true, file, ok);
        ASSERT_TRUE(ok);
        Setup_Electrodes_Profile_Readwrite_To_File(1);
        FileIO_close();
    }

    void Put_File(const std::vector<std::string>& lines) {
        ASSERT_TRUE(platform::Write_File_Atomic(file, platform::Lines_to_File_Bytes(lines)));
    }

    // Members are initialised in the order they are declared, and file is built from dir, so dir
    // has to stay above it.
    QTemporaryDir dir;
    const std::string file = dir.filePath("profile.tx0").toStdString();
};

// Every key of the data-file sections, each with a value other than its start value.
const std::vector<Key_Case>& File_Cases() {
    // Built once, at the first call, and handed out by reference, so an index keeps its meaning
    // through the run. The data folder comes back in another variable than it left: it is written
    // from ProgrammPfadDaten and read into Profile_Data_Folder_of_File, while ProgrammPfadDaten
    // stays empty.
    static const std::vector<Key_Case> cases = {
        Case("Profile name", Profile_Name, std::string("Line 4 north")),
        Case("Profile direction", Profile_Direction, std::string("N 30 E")),
        Case("User", Profile_User, std::string("Crew B")),
        Case("Comment", Profile_Comment, std::string("wet meadow, = sign")),
        {"", "Data folder", [] { ProgrammPfadDaten = "/data/survey/"; },
         [] { return Profile_Data_Folder_of_File == "/data/survey/" && ProgrammPfadDaten.empty(); }},
        Case("Configuration Profiling or Mapping", Profiling_or_Mapping, uint8_t(1)),
        Case("Electrode start num", Electrode_num_start, 3),
        Case("Electrode start (m)", Electrode_start_m, 12.5f),
        Case("Electrode separation (m)", Electrode_m, 2.5f),
        Case("Electrode 1st num", Electrode_num_1st, 5),
        Case("Electrode 1st (m)", Electrode_1st_m, -7.5f),
        Case("Electrode last num", Electrode_num_last, 48),
        Case("Electrode Roll on OK", electrode_rollon, true),
        Case("Electrode Roll back OK", electrode_rollback, true),
        Case("Electrode Roll on 1st", Electrode_num_1stRollOn, 41),
        Case("Level 1st", Electrode_Level_1st, 2),
        Case("Level last", Electrode_Level_last, 9),
        Case("Level 102 1st", Electrode_Level102_1st, 3),
        Case("Level 102 last", Electrode_Level102_last, 4),
        Case("SP type", Electrode_SP_type, 17),
        Case("Dipole factor 1st", Electrode_DipoleFactor_1st, 2),
        Case("Dipole factor last", Electrode_DipoleFactor_last, 6),
        Case("FRG step", Electrode_FRG_sStep, 7),
        Case("FRG Kmax (m)", Electrode_FRG_KMax, 2500.25f),
        Case("FRG configuration NM_A_B", Electrode_FRG_NM_A_B, false),
        Case("FRG configuration A_MN_B", Electrode_FRG_A_MN_B, false),
        Case("FRG configuration A_B_NM", Electrode_FRG_A_B_NM, false),
        Case("Measurement type", Electrode_MeasurementType, 102),
        Case("Spread Direction", Electrode_SpreadDirection, 4),
        Case("Spread Type", Electrode_DipDip_SpreadType, -1),
        Case("Sort by", Electrode_mDataSortBy, 7),
        Case("Sort increasing", Electrode_mDataSortInc, false),
        Case("Pseudodepth confine", mData_ary_resort_reduce_to, true),
        Case("Pseudodepth min (m)", mData_ary_resort_reduce_z_min, 1.5f),
        Case("Pseudodepth max (m)", mData_ary_resort_reduce_z_max, 22.75f),
        Case("Pseudodepth between min and max", mData_ary_resort_reduce_inside, true),
        Case("Pseudodepth reduction to (%)", mData_ary_resort_reduce_percent, 40),
        Case("Profiling Start X (m)", Electrode_Positions[1].x_m, 1234.5),
        Case("Profiling Start Y (m)", Electrode_Positions[1].y_m, -88.125),
        Case("Profiling Start Z (m)", Electrode_Positions[1].z_m, 310.25),
        Case("Profiling Direction", Profiling_Direction, 3),
        Case("Mapping Grid Size x", mGrid.xsize, 8),
        Case("Mapping Grid Size y", mGrid.ysize, 3),
        Case("Mapping Grid spacing x (m)", mGrid.xspacing_m, 2.5f),
        Case("Mapping Grid spacing y (m)", mGrid.yspacing_m, 7.5f),
        Case("Mapping Loops", mGrid.Loops, false),
        Case("Mapping List", mGrid.List, true),
        Case("Mapping L", mGrid.L, true),
        Case("Mapping U", mGrid.U, true),
        Case("Mapping R", mGrid.R, true),
        Case("Mapping C", mGrid.C, true),
        Case("Mapping x0y0", mGrid.x0y0, false),
        Case("Mapping Measurement type", mGrid.MeasurementType, 20),
        Case("Mapping Spread type", mGrid.SpreadType, 4),
        Case("Mapping Level 1st", mGrid.Level_1st, 2),
        Case("Mapping Level last", mGrid.Level_last, 5),
        {"", "Electrode [  7] x y z (m)",
         [] {
             // One line carries five things: three coordinates, whether the electrode is used, and
             // its borehole. Setting used to false together with borehole 2 shows that neither
             // mark hides the other.
             Electrode_Position_Type& p = Electrode_Positions[7];
             p.x_m = 30.5;
             p.y_m = -2.25;
             p.z_m = -12;
             p.used = false;
             p.borehole = 2;
         },
         [] {
             const Electrode_Position_Type& p = Electrode_Positions[7];
             return p.x_m == 30.5 && p.y_m == -2.25 && p.z_m == -12 && !p.used && p.borehole == 2;
         }},
        Remote_Case("Electrode remote A X (m)", Electrode_Role::A, [](auto& r) { r.x_m = -500.5; },
                    [](const auto& r) { return r.x_m == -500.5; }),
        Remote_Case("Electrode remote A Y (m)", Electrode_Role::A, [](auto& r) { r.y_m = 20.25; },
                    [](const auto& r) { return r.y_m == 20.25; }),
        Remote_Case("Electrode remote A Z (m)", Electrode_Role::A, [](auto& r) { r.z_m = 101; },
                    [](const auto& r) { return r.z_m == 101; }),
        Remote_Case("Electrode remote A used", Electrode_Role::A, [](auto&) {}, [](const auto& r) { return r.used; }),
        Remote_Case("Electrode remote A num", Electrode_Role::A, [](auto&) { Electrode_Remote_A_num = 61; },
                    [](const auto&) { return Electrode_Remote_A_num == 61; }),
        Remote_Case("Electrode remote B x (m)", Electrode_Role::B, [](auto& r) { r.x_m = 900; },
                    [](const auto& r) { return r.x_m == 900; }),
        Remote_Case("Electrode remote M y (m)", Electrode_Role::M, [](auto& r) { r.y_m = -40; },
                    [](const auto& r) { return r.y_m == -40; }),
        Remote_Case("Electrode remote N z (m)", Electrode_Role::N, [](auto& r) { r.z_m = 3.5; },
                    [](const auto& r) { return r.z_m == 3.5; }),
        Remote_Case("Electrode remote N num", Electrode_Role::N, [](auto&) { Electrode_Remote_N_num = 0; },
                    [](const auto&) { return Electrode_Remote_N_num == 0; }),
    };
    return cases;
}

// Every INI key, each with a value other than its start value.
const std::vector<Key_Case>& Ini_Cases() {
    // Unlike in the data file, the data folder returns to ProgrammPfadDaten, and remote
    // coordinates are stored even while the electrode is unused. The coordinates of electrode 1
    // appear under "Mapping" and under "Electrode positions profiling", bound to the same
    // variables; the last electrode, 60 by default, is stored as the end of the line.
    static const std::vector<Key_Case> cases = {
        Ini_Case("Profile", "Name", Profile_Name, std::string("Dam crest")),
        Ini_Case("Profile", "Direction", Profile_Direction, std::string("W-E")),
        Ini_Case("Profile", "User", Profile_User, std::string("Crew A")),
        Ini_Case("Profile", "Comment", Profile_Comment, std::string("after rain")),
        Ini_Case("Profile", "Data folder", ProgrammPfadDaten, std::string("/data/dam/")),
        Ini_Case("Configuration", "Profiling or Mapping", Profiling_or_Mapping, uint8_t(1)),
        Ini_Case("Configuration", "Level 1st", Electrode_Level_1st, 3),
        Ini_Case("Configuration", "Level last", Electrode_Level_last, 8),
        Ini_Case("Configuration", "Level 102 1st", Electrode_Level102_1st, 2),
        Ini_Case("Configuration", "Level 102 last", Electrode_Level102_last, 5),
        Ini_Case("Configuration", "SP type", Electrode_SP_type, -1),
        Ini_Case("Configuration", "Dip factor 1st", Electrode_DipoleFactor_1st, 2),
        Ini_Case("Configuration", "Dip factor last", Electrode_DipoleFactor_last, 5),
        Ini_Case("Configuration", "FRG step", Electrode_FRG_sStep, 6),
        Ini_Case("Configuration", "FRG Kmax (m)", Electrode_FRG_KMax, 7000.5f),
        Ini_Case("Configuration", "FRG NM_A_B", Electrode_FRG_NM_A_B, false),
        Ini_Case("Configuration", "FRG A_MN_B", Electrode_FRG_A_MN_B, false),
        Ini_Case("Configuration", "FRG A_B_NM", Electrode_FRG_A_B_NM, false),
        Ini_Case("Configuration", "Type", Electrode_MeasurementType, 9),
        Ini_Case("Configuration", "Spread Type", Electrode_DipDip_SpreadType, 2),
        Ini_Case("Configuration", "Spread Direction", Electrode_SpreadDirection, 3),
        Ini_Case("Configuration", "Sort by", Electrode_mDataSortBy, 5),
        Ini_Case("Configuration", "Sort increasing", Electrode_mDataSortInc, false),
        Ini_Case("Configuration", "Pseudodepth confine", mData_ary_resort_reduce_to, true),
        Ini_Case("Configuration", "Pseudodepth min (m)", mData_ary_resort_reduce_z_min, 2.5f),
        Ini_Case("Configuration", "Pseudodepth max (m)", mData_ary_resort_reduce_z_max, 30.25f),
        Ini_Case("Configuration", "Pseudodepth between min and max", mData_ary_resort_reduce_inside, true),
        Ini_Case("Configuration", "Pseudodepth reduction to (%)", mData_ary_resort_reduce_percent, 25),
        Ini_Case("Electrodes", "Start num", Electrode_num_start, -20),
        Ini_Case("Electrodes", "Start (m)", Electrode_start_m, -100.5f),
        Ini_Case("Electrodes", "Separation (m)", Electrode_m, 1.25f),
        Ini_Case("Electrodes", "1st num", Electrode_num_1st, 3),
        Ini_Case("Electrodes", "1st (m)", Electrode_1st_m, 4.5f),
        Ini_Case("Electrodes", "Last num", Electrode_num_last, 72),
        Ini_Case("Electrodes", "Roll on", electrode_rollon, true),
        Ini_Case("Electrodes", "Roll back", electrode_rollback, true),
        Ini_Case("Electrodes", "Roll on 1st", Electrode_num_1stRollOn, 21),
        Ini_Case("Mapping", "Start X (m)", Electrode_Positions[1].x_m, 350.5),
        Ini_Case("Mapping", "Start Y (m)", Electrode_Positions[1].y_m, -12.25),
        Ini_Case("Mapping", "Start Z (m)", Electrode_Positions[1].z_m, 99.0),
        Ini_Case("Mapping", "Grid Size x", mGrid.xsize, 9),
        Ini_Case("Mapping", "Grid Size y", mGrid.ysize, 4),
        Ini_Case("Mapping", "Grid spacing x (m)", mGrid.xspacing_m, 2.5f),
        Ini_Case("Mapping", "Grid spacing y (m)", mGrid.yspacing_m, 10.0f),
        Ini_Case("Mapping", "Loops", mGrid.Loops, false),
        Ini_Case("Mapping", "List", mGrid.List, true),
        Ini_Case("Mapping", "L", mGrid.L, true),
        Ini_Case("Mapping", "U", mGrid.U, true),
        Ini_Case("Mapping", "R", mGrid.R, true),
        Ini_Case("Mapping", "C", mGrid.C, true),
        Ini_Case("Mapping", "x0y0", mGrid.x0y0, false),
        Ini_Case("Mapping", "Measurement type", mGrid.MeasurementType, 0),
        Ini_Case("Mapping", "Spread type", mGrid.SpreadType, 3),
        Ini_Case("Mapping", "Level 1st", mGrid.Level_1st, 2),
        Ini_Case("Mapping", "Level last", mGrid.Level_last, 6),
        Ini_Case("Electrode positions profiling", "Start X (m)", Electrode_Positions[1].x_m, -75.25),
        Ini_Case("Electrode positions profiling", "Start Y (m)", Electrode_Positions[1].y_m, 8.5),
        Ini_Case("Electrode positions profiling", "Start Z (m)", Electrode_Positions[1].z_m, 201.0),
        Ini_Case("Electrode positions profiling", "Direction", Profiling_Direction, 4),
        Ini_Case("Electrode positions profiling", "End X (m)", Electrode_Positions[60].x_m, 410.5),
        Ini_Case("Electrode positions profiling", "End Y (m)", Electrode_Positions[60].y_m, 33.0),
        Ini_Case("Electrode positions profiling", "End Z (m)", Electrode_Positions[60].z_m, 187.25),
        Ini_Case("Electrodes remote A", "x (m)", Electrode_Remote_A.x_m, -400.0),
        Ini_Case("Electrodes remote A", "used", Electrode_Remote_A.used, true),
        Ini_Case("Electrodes remote A", "num", Electrode_Remote_A_num, 61),
        Ini_Case("Electrodes remote B", "y (m)", Electrode_Remote_B.y_m, 250.5),
        Ini_Case("Electrodes remote B", "used", Electrode_Remote_B.used, true),
        Ini_Case("Electrodes remote B", "num", Electrode_Remote_B_num, 0),
        Ini_Case("Electrodes remote M", "z (m)", Electrode_Remote_M.z_m, -3.0),
        Ini_Case("Electrodes remote M", "used", Electrode_Remote_M.used, true),
        Ini_Case("Electrodes remote M", "num", Electrode_Remote_M_num, 7),
        Ini_Case("Electrodes remote N", "x (m)", Electrode_Remote_N.x_m, 1000.0),
        Ini_Case("Electrodes remote N", "used", Electrode_Remote_N.used, true),
        Ini_Case("Electrodes remote N", "num", Electrode_Remote_N_num, 62),
        Ini_Case("Program options", "GeoFactor save exact", Options_GeoFactor_save_exact, true),
    };
    return cases;
}

// Each key in a file of its own: write, back to the start values, read, compare.
class ProfileFileKey : public ProfileSettingsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ProfileFileKey, ComesBack) {
    const Key_Case& c = File_Cases()[GetParam()];
    SCOPED_TRACE(c.key);
    c.set();
    Write_File();
    // Checks the key's spelling in the file. The round trip alone would pass with a misspelt key,
    // as long as writer and reader agree on it.
    EXPECT_TRUE(Has_Key_Line(File_Lines(file), c.key));
    Start_Values();
    // If the value equalled the start value, the last check would hold even when nothing was read.
    ASSERT_FALSE(c.is_set());
    Read_File();
    EXPECT_TRUE(c.is_set());
}

// The parameter is an index into the list, so a new entry there becomes a test without further
// changes here.
INSTANTIATE_TEST_SUITE_P(EveryDataFileKey, ProfileFileKey, ::testing::Range(size_t(0), File_Cases().size()),
                         [](const auto& info) { return Case_Name(info.param, File_Cases()[info.param]); });

TEST_F(ProfileSettingsTest, SectionsComeInTheirOrderWithTheTypeLines) {
    Electrode_MeasurementType = 1;
    mGrid.MeasurementType = 20;
    Write_File();
    const std::vector<std::string> lines = File_Lines(file);
    std::vector<std::string> headers;
    // Takes the text between the leading "* " and the next " *". In "* Mapping settings *" the
    // second mark is at 18, which leaves 16 characters from position 2.
    for (const std::string& l : lines)
        if (FileIO_Is_Section_Header(l)) headers.push_back(l.substr(2, l.find(" *") - 2));
    EXPECT_EQ(headers, (std::vector<std::string>{"Profile and data file settings", "Profiling settings",
                                                 "Mapping settings", "Electrode positions",
                                                 "Remote electrode positions"}));
    auto after = [&lines](const std::string& key, size_t k) {
        for (size_t i = 0; i + k < lines.size(); ++i)
            if (lines[i].rfind("* " + key + " = ", 0) == 0) return lines[i + k];
        return std::string("<none>");
    };
    EXPECT_EQ(after("Measurement type", 0), "* Measurement type =   1");
    EXPECT_EQ(after("Measurement type", 1), "* Dipole-Dipole * A.B.....N.M *");
    // The line under a type holds its name and electrode layout. Square takes two such lines,
    // which is why it is looked up with 1 and with 2.
    EXPECT_EQ(after("Mapping Measurement type", 1), "* Square * A.B *");
    EXPECT_EQ(after("Mapping Measurement type", 2), "*        * M.N *");
    EXPECT_EQ(after("Electrode [  1] x y z (m)", 0),
              "* Electrode [  1] x y z (m) =       0.000       0.000       0.000");
    // Electrode 60 is 59 separations of 5 m past electrode 1, and 59 * 5 = 295.
    EXPECT_EQ(after("Electrode [ 60] x y z (m)", 0),
              "* Electrode [ 60] x y z (m) =     295.000       0.000       0.000");
}

TEST_F(ProfileSettingsTest, MappingLIsReadFromItsOwnLine) {
    // "Mapping L" is a prefix of the Loops and List keys before it and of the Level keys after it; a plain
    // lookup would take the last "Mapping Level" line and read its tail.
    for (bool l : {true, false}) {
        SCOPED_TRACE(l);
        Start_Values();
        mGrid.L = l;
        // Loops and List hold the opposite of L, so a value taken from one of their lines gives
        // the wrong answer.
        mGrid.Loops = !l;
        mGrid.List = !l;
        Write_File();
        Start_Values();
        // L is turned round before reading. Without this the false case would pass with the line
        // ignored, since false is also the start value.
        mGrid.L = !l;
        Read_File();
        EXPECT_EQ(mGrid.L, l);
        EXPECT_EQ(mGrid.Loops, !l);
        EXPECT_EQ(mGrid.List, !l);
    }
}

TEST_F(ProfileSettingsTest, AnUnusedRemoteElectrodeLeavesNoKeysAndReadsAsMissing) {
    Electrode_Remote_B.used = true;
    Electrode_Remote_B.x_m = 700;
    Electrode_Remote_B_num = 61;
    Write_File();
    for (const std::string& l : File_Lines(file)) {
        EXPECT_EQ(l.find("Electrode remote A"), std::string::npos) << l;
        EXPECT_EQ(l.find("Electrode remote M"), std::string::npos) << l;
    }
    // What the program held before the read must not survive it.
    Electrode_Remote_A.used = true;
    // Real numbers in the place of missing ones, so that a reader which merely skips absent keys
    // is noticed: x and z must come back as missing and the number as MissingValue_int.
    Electrode_Remote_A.x_m = Electrode_Remote_A.y_m = Electrode_Remote_A.z_m = 5;
    Electrode_Remote_A_num = 3;
    Read_File();
    EXPECT_FALSE(Electrode_Remote_A.used);
    EXPECT_TRUE(Is_Missing(Electrode_Remote_A.x_m));
    EXPECT_TRUE(Is_Missing(Electrode_Remote_A.z_m));
    EXPECT_EQ(Electrode_Remote_A_num, MissingValue_int);
    EXPECT_TRUE(Electrode_Remote_B.used);
    EXPECT_EQ(Electrode_Remote_B.x_m, 700);
    EXPECT_EQ(Electrode_Remote_B_num, 61);
}

TEST_F(ProfileSettingsTest, PositionKeysOfOlderFilesAndTheirTypes) {
    // The first keys describe a line from electrode 4 at 10 m to electrode 7, in steps of 2 m; the
    // position lines then place single electrodes. After the coordinates, B with a number names
    // the borehole and X marks an electrode as unused.
    Put_File({"* Electrode 1st num =   4", "* Electrode last num =   7", "* Electrode separation (m) =   2.000",
              "* Electrode start num =   4", "* Electrode start (m) =  10.000",
              "* Electrode [  4] x y z (m) = 10.000 0.000 0.000",
              "* Electrode [ 5] x y z (m) = 12,000 1.500 -0.250 B3",  // width 2, decimal comma
              "* Electrode [6] x y z (m) = 14.000 0.000 0.000 X",     // no blanks
              "* Electrode [  7] x y z (m) = 16.000"});               // y and z absent
    // Cleared first, so that the true checked below has to come from the B3 of electrode 5.
    Electrodes_Borehole_present = false;
    Read_File();
    ASSERT_EQ(Electrode_num_1st, 4);
    const Electrode_Position_Type& p5 = Electrode_Positions[5];
    EXPECT_DOUBLE_EQ(p5.x_m, 12.0);
    EXPECT_DOUBLE_EQ(p5.y_m, 1.5);
    EXPECT_DOUBLE_EQ(p5.z_m, -0.25);
    EXPECT_EQ(p5.borehole, 3);
    EXPECT_TRUE(p5.used);
    EXPECT_FALSE(Electrode_Positions[6].used);
    EXPECT_DOUBLE_EQ(Electrode_Positions[6].x_m, 14.0);
    // Absent y and z read as 0, and with no X the electrode counts as used.
    EXPECT_DOUBLE_EQ(Electrode_Positions[7].x_m, 16.0);
    EXPECT_DOUBLE_EQ(Electrode_Positions[7].y_m, 0.0);
    EXPECT_TRUE(Electrode_Positions[7].used);
    EXPECT_TRUE(Electrodes_Borehole_present);
    // Along the line by numbering: electrode 6 is two separations past the reference electrode 4.
    EXPECT_DOUBLE_EQ(Electrode_Positions[6].p_m, 14.0);
    // Electrode 5 stands off the line, so the positions are not equidistant in plan.
    EXPECT_FALSE(Electrodes_Equidistant);
}

TEST_F(ProfileSettingsTest, TheMovingArrayBlockIsWrittenByItsOwnEntryAndReadWithTheProfile) {
    // Static, so that the lambda can count without a capture. It is set to 0 again in a statement
    // of its own because the initialiser runs just once per process.
    static int refills = 0;
    refills = 0;
    Setup_Electrodes_Profile_Settings_to_Form_hook = [] { ++refills; };
    GPS_MovingArray.used = true;
    GPS_MovingArray.SaveFilenameAll = "combined.tx0";
    Write_File();
    for (const std::string& l : File_Lines(file)) EXPECT_EQ(l.find("Moving array settings"), std::string::npos) << l;
    // The data-file writer puts the block right after the profile sections.
    bool ok = false;
    FileIO_open(0, true, file, ok);
    Setup_Electrodes_Profile_Readwrite_To_File(0);
    // Runs before FileIO_close, since it takes no file of its own and writes to the one that is
    // open.
    GPS_Readwrite_To_File(0);
    FileIO_close();
    // Back to the defaults, so that the values checked below come from the file.
    GPS_MovingArray_Default(GPS_MovingArray);
    // Writing does not refill the form; the read that follows does so once, for the profile and
    // the block together.
    EXPECT_EQ(refills, 0);
    Read_File();
    EXPECT_TRUE(GPS_MovingArray.used);
    EXPECT_EQ(GPS_MovingArray.SaveFilenameAll, "combined.tx0");
    EXPECT_EQ(refills, 1);
}

class ProfileIniKey : public ProfileSettingsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ProfileIniKey, ComesBack) {
    const Key_Case& c = Ini_Cases()[GetParam()];
    SCOPED_TRACE(c.section + " / " + c.key);
    c.set();
    // Ini_read selects the direction: 0 stores and 1 loads. It has to be set before the call, as
    // the routine takes no argument.
    Ini_read = 0;
    Setup_Electrodes_Profile_Readwrite_INI();
    // Looks the key up directly, so that a wrong section or spelling is found even if both
    // directions agree on it.
    EXPECT_NE(Ini_Read_String(c.section, c.key, "<absent>"), "<absent>");
    // Leaves the INI path as it is, so the file just written is found again.
    Start_Values();
    ASSERT_FALSE(c.is_set());
    Ini_read = 1;
    Setup_Electrodes_Profile_Readwrite_INI();
    EXPECT_TRUE(c.is_set());
}

INSTANTIATE_TEST_SUITE_P(EveryIniKey, ProfileIniKey, ::testing::Range(size_t(0), Ini_Cases().size()),
                         [](const auto& info) { return Case_Name(info.param, Ini_Cases()[info.param]); });

// Numbers are raised to -1000 at the least: a start and a first number of -5000 both become that,
// while the last number 20 lies above it and stays.
TEST_F(ProfileSettingsTest, IniElectrodeNumbersBelowTheTableAreRaised) {
    Ini_Write_Integer("Electrodes", "Start num", -5000);
    Ini_Write_Integer("Electrodes", "1st num", -5000);
    Ini_Write_Integer("Electrodes", "Last num", 20);
    Ini_read = 1;
    Setup_Electrodes_Profile_Readwrite_INI();
    EXPECT_EQ(Electrode_num_1st, -1000);
    EXPECT_EQ(Electrode_num_start, -1000);
    EXPECT_EQ(Electrode_num_last, 20);
}

TEST_F(ProfileSettingsTest, IniWithoutKeysGivesTheDefaults) {
    // These are moved off their defaults, so that the defaults seen afterwards come from the read.
    // The last electrode goes from 12 to 60 and the mapping type from 0 to 3.
    Profile_Name = "old";
    Electrode_num_last = 12;
    mGrid.MeasurementType = 0;
    Electrode_Remote_A.used = true;
    Ini_read = 1;
    Setup_Electrodes_Profile_Readwrite_INI();
    EXPECT_EQ(Profile_Name, "test");
    EXPECT_EQ(Electrode_num_last, 60);
    EXPECT_EQ(mGrid.MeasurementType, 3);
    EXPECT_FALSE(Electrode_Remote_A.used);
    EXPECT_EQ(Electrode_Remote_A_num, MissingValue_int);
    EXPECT_TRUE(Is_Missing(Electrode_Positions[60].x_m));  // no stored end of a straight line
}

TEST_F(ProfileSettingsTest, OtherModesTouchNothing) {
    Profile_Name = "kept";
    Write_File();
    // The file holds "kept", so a read that took place in mode 2 would show as the old name put
    // back.
    Profile_Name = "changed";
    bool ok = false;
    FileIO_open(1, true, file, ok);
    Setup_Electrodes_Profile_Readwrite_To_File(2);
    FileIO_close();
    EXPECT_EQ(Profile_Name, "changed");
    // No INI file has been written in the fresh folder yet, so its absence afterwards shows that
    // nothing was stored, and the name shows that nothing was loaded.
    Ini_read = 2;
    Setup_Electrodes_Profile_Readwrite_INI();
    EXPECT_FALSE(std::filesystem::exists(ProgrammPfadIniName));
    EXPECT_EQ(Profile_Name, "changed");
}

}  // namespace
