// Reading one data file back: every field and setting the writer stored comes back, a second save repeats
// the file, refused files change nothing, the data folder follows the file, and the views are told.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_filedialog.h"
#include "core/ini.h"
#include "measure/measure_views.h"
#include "model/mparameter.h"
#include "model/psection_geometry.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/setup_electrodes_profile.h"
#include "tests/app/readback_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

using ReadBack = ReadBackFixture;

// One field of a data point, and how closely the file gives it back: half a unit of the last decimal
// the file writes (0 for the fields that must come back exactly).
struct Point_Field {
    const char* name;
    // Takes the whole data point instead of a member pointer, so that integers, floats, the flag
    // and the nested position all arrive as one double and a single comparison serves the table.
    std::function<double(const mData_type&)> get;
    // Absolute, in the unit of the field itself. Even with 0 here, Near adds a millionth of the
    // saved value, so a float is compared to about six digits, while a small integer still has to
    // match exactly.
    double tolerance;
};

const std::vector<Point_Field>& Point_Fields() {
    // DateTime counts in days, hence the division by 86400: the file may move a point's time by up
    // to 6 ms. The table is built on the first call and shared afterwards.
    static const std::vector<Point_Field> fields = {
        {"A", [](const mData_type& d) { return double(d.A); }, 0},
        {"B", [](const mData_type& d) { return double(d.B); }, 0},
        {"M", [](const mData_type& d) { return double(d.M); }, 0},
        {"N", [](const mData_type& d) { return double(d.N); }, 0},
        {"I_mA", [](const mData_type& d) { return double(d.I_mA); }, 0},
        {"U_mV", [](const mData_type& d) { return double(d.U_mV); }, 0},
        {"dU_proz", [](const mData_type& d) { return double(d.dU_proz); }, 0},
        {"U90_mV", [](const mData_type& d) { return double(d.U90_mV); }, 0},
        {"dU90_proz", [](const mData_type& d) { return double(d.dU90_proz); }, 0},
        {"rho_ohmm", [](const mData_type& d) { return double(d.rho_ohmm); }, 0},
        {"phi_mrad", [](const mData_type& d) { return double(d.phi_mrad); }, 0},
        {"f_Hz", [](const mData_type& d) { return double(d.f_Hz); }, 0},
        {"n_mean", [](const mData_type& d) { return double(d.n_mean); }, 0},
        {"n_ABMN", [](const mData_type& d) { return double(d.n_ABMN); }, 0},
        {"p_m", [](const mData_type& d) { return double(d.p_m); }, 0.0005},
        {"Auslage_m", [](const mData_type& d) { return double(d.Auslage_m); }, 0.0005},
        {"pZ_m", [](const mData_type& d) { return double(d.pZ_m); }, 0.0005},
        {"x", [](const mData_type& d) { return d.mData_Position.x_m; }, 0.0005},
        {"y", [](const mData_type& d) { return d.mData_Position.y_m; }, 0.0005},
        {"z", [](const mData_type& d) { return d.mData_Position.z_m; }, 0.0005},
        {"DateTime", [](const mData_type& d) { return d.DateTime; }, 0.006 / 86400.0},
        {"U_Sender_V", [](const mData_type& d) { return double(d.U_Sender_V); }, 0},
        {"R_Ohm", [](const mData_type& d) { return double(d.R_Ohm); }, 1e-4},
        {"R90_Ohm", [](const mData_type& d) { return double(d.R90_Ohm); }, 1e-6},
        {"K_m", [](const mData_type& d) { return double(d.K_m); }, 1e-3},
        {"measured_OK", [](const mData_type& d) { return double(d.measured_OK); }, 0},
        {"num2", [](const mData_type& d) { return double(d.num2); }, 0},
    };
    return fields;
}

bool Near(double a, double b, double tolerance) {
    // A missing value matches only another missing value. Without this line the marker would enter
    // the subtraction as if it were a measured number.
    if (Is_Missing(a) || Is_Missing(b)) return Is_Missing(a) == Is_Missing(b);
    return std::fabs(a - b) <= tolerance + 1e-6 * std::fabs(b);
}

// Round trip of the point list: build, save, clear the program, read, compare. Fresh_Program
// between save and read matters, since otherwise a field the reader skips would still hold its old
// value and pass.
TEST_F(ReadBack, EveryFieldOfTheListComesBack) {
    Build_Survey();
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    const int32_t count = mData_ary_max;
    // Taken before Fresh_Program, because the points in the program are the only record of what
    // was handed to the writer.
    const mData_List saved = mData_ary;
    Fresh_Program();

    ASSERT_TRUE(_Form_main_Read_File(file, false));
    ASSERT_EQ(mData_ary_max, count);
    EXPECT_EQ(mData_ary_JustNow, count - 1);  // the last point is not measured
    for (const Point_Field& f : Point_Fields())
        for (int32_t i = 1; i <= count; ++i)
            EXPECT_TRUE(Near(f.get(mData_ary[i]), f.get(saved[i]), f.tolerance))
                << f.name << " of point " << i << ": " << f.get(mData_ary[i]) << " read, " << f.get(saved[i])
                << " saved";
    // Near is content when both sides are missing; this pins the integer marker itself for the
    // point without a B electrode, the last but one of the survey.
    EXPECT_EQ(mData_ary[count - 1].B, MissingValue_int);
    EXPECT_TRUE(mData_saved);
    EXPECT_TRUE(mDataR_saved);
}

// One setting a section of the file carries, as text.
struct Setting {
    const char* name;
    // Reads the program's settings at the moment it is called, so the same entry yields the text
    // before the save, after the clearing and after the read.
    std::function<std::string()> text;
};

// Adding +0.0 turns -0.0 into +0.0, which would otherwise print as \"-0.000000\" and differ as
// text from an equal value. The text has six decimals, so smaller differences go unnoticed.
std::string T(double v) { return std::to_string(v + 0.0); }  // -0 as 0
// One electrode position as a single string, so that one comparison covers coordinates, lock and
// borehole. A used electrode at 2, 0, 1.5 in borehole 0 gives \"2.000000 0.000000 1.500000 used
// B0\".
std::string Position_Text(int64_t n) {
    const Electrode_Position_Type& p = Electrode_Positions[n];
    return T(p.x_m) + " " + T(p.y_m) + " " + T(p.z_m) + (p.used ? " used" : " locked") + " B" +
           std::to_string(p.borehole);
}

// Every entry needs a value from Build_Survey that differs from the one Fresh_Program leaves, or
// EverySettingOfItsSectionComesBack stops at its first check. An added setting therefore usually
// needs a value in the survey as well.
const std::vector<Setting>& Settings() {
    static const std::vector<Setting> settings = {
        {"cables", [] {
             // The cable count followed by the first three table entries, whatever the count is. A
             // used cable over electrodes 1 to 30 adds \" 1-30u\", an unused one over 31 to 60
             // adds \" 31-60-\".
             std::string s = std::to_string(eCable_numMax);
             for (int64_t i = 1; i <= 3; ++i)
                 s += " " + std::to_string(eCable[i].eNum_1st) + "-" + std::to_string(eCable[i].eNum_last) +
                      (eCable[i].used ? "u" : "-");
             return s;
         }},
        {"Profile name", [] { return Profile_Name; }},
        {"Profile direction", [] { return Profile_Direction; }},
        {"User", [] { return Profile_User; }},
        {"Comment", [] { return Profile_Comment; }},
        {"Measurement type", [] { return std::to_string(Electrode_MeasurementType); }},
        {"Levels", [] { return std::to_string(Electrode_Level_1st) + ".." + std::to_string(Electrode_Level_last); }},
        {"Dipole factor last", [] { return std::to_string(Electrode_DipoleFactor_last); }},
        {"Spread Direction", [] { return std::to_string(Electrode_SpreadDirection); }},
        {"Sort", [] { return std::to_string(Electrode_mDataSortBy) + (Electrode_mDataSortInc ? "+" : "-"); }},
        {"Roll on 1st", [] { return std::to_string(Electrode_num_1stRollOn); }},
        {"Pseudodepth reduction", [] { return std::to_string(mData_ary_resort_reduce_percent); }},
        {"Mapping grid", [] { return std::to_string(mGrid.xsize) + (mGrid.L ? " L" : " -"); }},
        {"position 3", [] { return Position_Text(3); }},
        {"position 7 (locked)", [] { return Position_Text(7); }},
        {"position 60 (borehole)", [] { return Position_Text(60); }},
        {"remote B", [] {
             return T(Electrode_Remote_B.x_m) + " " + T(Electrode_Remote_B.y_m) + " " + T(Electrode_Remote_B.z_m) +
                    (Electrode_Remote_B.used ? " used" : " -");
         }},
        {"moving array", [] {
             return std::string(GPS_MovingArray.do_R ? "R " : "- ") + T(GPS_MovingArray.antenna_height_m) + " " +
                    std::to_string(GPS_MovingArray.Z_index) + " " + GPS_MovingArray.SaveFilenameAll;
         }},
        {"export options", [] {
             // Three switches in fixed places, so that the text shows which one differs:
             // topography and remote on with the general array off give \"T-R\".
             return std::string(Options_ResXDInv_save_topography ? "T" : "-") +
                    (Options_ResXDInv_general_array ? "G" : "-") + (Options_Res2DInv_save_remote ? "R" : "-");
         }},
        {"error messages", [] {
             // The bar closes each line, so that the division into lines counts too: \"a\" and
             // \"b\" give \"a|b|\", a single line \"ab\" gives \"ab|\".
             std::string s;
             for (const std::string& l : ErrorMessages_Lines) s += l + "|";
             return s;
         }},
    };
    return settings;
}

TEST_F(ReadBack, EverySettingOfItsSectionComesBack) {
    Build_Survey();
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    std::vector<std::string> saved;
    for (const Setting& s : Settings()) saved.push_back(s.text());
    Fresh_Program();
    // Proves first that the cleared program differs from the saved survey in every entry. A
    // setting equal on both sides would pass the comparison after the read even if its section
    // were never read.
    for (size_t k = 0; k < Settings().size(); ++k)
        ASSERT_NE(Settings()[k].text(), saved[k]) << Settings()[k].name << " is not a changed setting";

    ASSERT_TRUE(_Form_main_Read_File(file, false));
    for (size_t k = 0; k < Settings().size(); ++k) EXPECT_EQ(Settings()[k].text(), saved[k]) << Settings()[k].name;
    // The version info names the file as the original of every later save.
    EXPECT_TRUE(Version_Info.present);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
    // line starts with this text, the full path included.
    EXPECT_EQ(Version_Info.lines[0].rfind("* Original data file >" + file + "<", 0), 0u) << Version_Info.lines[0];
}

// The "Averaged data" section writes the pseudo depth with one decimal more than the data lines keep, so
// after a read that one column of it may differ in its last place; everything else must repeat.
std::vector<std::string> Averaged_PseudoZ_Masked(std::vector<std::string> lines) {
    // A negative index means that the section is absent. The loop condition then keeps it from
    // running, and the max keeps the negative number out of the conversion to size_t.
    const long head = Line_Index(lines, "* Averaged data *");
    // The four lines skipped are the section header and the three after it; the first averaged
    // point stands at header + 4, where ASecondSaveRepeatsTheSectionsAndTheDataLines also looks
    // for it.
    for (size_t k = size_t(std::max(head, 0L)) + 4; head >= 0 && k < lines.size(); ++k) {
        // The masking ends at the next section, whose tenth word is none of its business and must
        // still be compared.
        if (FileIO_Is_Section_Header(lines[k])) break;
        // Splitting at blanks and joining with one blank also evens out the column padding, so
        // within this section the words are compared and not their spacing. Both files pass
        // through here, which keeps the comparison fair.
        std::istringstream in(lines[k]);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        // Words count from 0 and the leading \"*\" is word 0: in \"* 30 ...\" the point number is
        // word 1 and the pseudo depth word 9. Lines with fewer words keep all of theirs.
        if (words.size() > 9) words[9] = "~";
        std::string masked;
        for (const std::string& w : words) masked += w + " ";
        lines[k] = masked;
    }
    return lines;
}

// Save, clear, read, save again, then compare the two files line by line. This also covers what
// the field and setting tables leave out, as long as the writer puts it into the file.
TEST_F(ReadBack, ASecondSaveRepeatsTheSectionsAndTheDataLines) {
    Build_Survey();
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    Fresh_Program();
    ASSERT_TRUE(_Form_main_Read_File(file, true));
    const std::string again = Path("again.tx0");
    ASSERT_TRUE(SaveData_tx0(again, false, true));

    const std::vector<std::string> first = Averaged_PseudoZ_Masked(Lasting_Lines(file)),
                                   second = Averaged_PseudoZ_Masked(Lasting_Lines(again));
    // Checks that both sections are there before anything is compared; two files that both lacked
    // them would otherwise agree.
    ASSERT_GT(Line_Index(first, "* Data *"), 0);
    const long averaged = Line_Index(first, "* Averaged data *");
    ASSERT_GT(averaged, 0);
    EXPECT_EQ(first[size_t(averaged) + 4].rfind("* 30 ", 0), 0u);  // points 30 and 42 coincide
    EXPECT_EQ(second.size(), first.size());
    // Bounded by the shorter file, so that with unequal lengths the loop stays inside both lists
    // and still reports the first lines that differ.
    for (size_t k = 0; k < std::min(first.size(), second.size()); ++k) EXPECT_EQ(second[k], first[k]) << "line " << k;
    // What the second save adds: the first file's version lines as those of the original.
    const std::vector<std::string> lines = File_Lines(again);
    const long original = Line_Index(lines, "* Version info of original tx0 file *");
    ASSERT_GT(original, 0);
    EXPECT_EQ(lines[size_t(original) + 1].rfind("* Original data file >" + file + "<", 0), 0u);
    EXPECT_EQ(lines[size_t(original) + 2].rfind("* Program * >Velmora.EXE<", 0), 0u);
}

TEST_F(ReadBack, HydroModeReadsTheSonarSectionAndTheDepthsAndReplays) {
    Build_Survey(5);
    Sonar_Settings.used = true;
    for (int32_t i = 1; i <= 5; ++i) mData_ary[i].depth_m = 2.5f + float(i);
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    Fresh_Program();
    // Static so that the hook's lambda can count without a capture. It is set to 0 separately
    // because a static keeps its value when the test runs again in the same process.
    static int replays;
    replays = 0;
    LoadData_Hook.Hydro_Replay = [] { ++replays; };
    LoadData_Hook.Show_Tabs = [] { ADD_FAILURE() << "the Hydro mode shows its own displays"; };
    ASSERT_TRUE(_Form_main_Read_File(file, true));
    EXPECT_TRUE(Sonar_Settings.used);
    // Point 3 was given 2.5 + 3 = 5.5 before the save.
    EXPECT_FLOAT_EQ(mData_ary[3].depth_m, 5.5f);
    EXPECT_EQ(replays, 1);

    // A file without the sonar section switches the Hydro mode off again.
    Build_Survey(5);
    // Off for the save, so that the file carries no sonar section, then on again before the read:
    // the mode found off afterwards can only have been switched by the reader.
    Sonar_Settings.used = false;
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    Sonar_Settings.used = true;
    LoadData_Hook = LoadData_Hooks{};
    ASSERT_TRUE(_Form_main_Read_File(file, false));
    EXPECT_FALSE(Sonar_Settings.used);
}

// ---- refusals ------------------------------------------------------------------------------------------

// A file that the program must not take, made from a good one.
struct Refusal_Case {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits without blanks.
    const char* name;
    std::function<void(std::vector<std::string>&)> spoil;
    // A part of the text the problem box must show, with the offending number where there is one,
    // so that a refusal for some other reason does not pass.
    const char* message;
};

// A failed ASSERT leaves only this helper, not the test that called it. The lines then stay good,
// and the number -1 is never used as an index.
void Replace_Line(std::vector<std::string>& lines, const std::string& head, const std::string& with) {
    const long k = Line_Index(lines, head);
    ASSERT_GE(k, 0) << head;
    lines[size_t(k)] = with;
}

// The data line of point n (the lines after the "Data" header and its two column heads).
std::string& Data_Line(std::vector<std::string>& lines, int32_t n) {
    // The header is line k and the column heads are k + 1 and k + 2, so point 1 is line k + 3 and
    // point 4 line k + 6. The section must exist and n must be at least 1, as neither is checked
    // here.
    const long k = Line_Index(lines, "* Data *");
    return lines[size_t(k + 2 + n)];
}

const std::vector<Refusal_Case>& Refusal_Cases() {
    static const std::vector<Refusal_Case> cases = {
        {"NoDataFileLine", [](std::vector<std::string>& l) { l[0] = "Station;Time;Value"; },
         "is not a data file of Velmora"},
        {"EmptyFile", [](std::vector<std::string>& l) { l.clear(); }, "is not a data file of Velmora"},
        {"LastElectrodePastTheTable",
         [](std::vector<std::string>& l) { Replace_Line(l, "* Electrode last num =", "* Electrode last num = 1200"); },
         "the last electrode number 1200 lies outside -1000 .. 1000"},
        {"FirstElectrodeBelowTheTable",
         [](std::vector<std::string>& l) { Replace_Line(l, "* Electrode 1st num =", "* Electrode 1st num = -1005"); },
         "the first electrode number -1005 lies outside -1000 .. 1000"},
        {"DataElectrodePastTheTable",
         [](std::vector<std::string>& l) {
             // Five characters are replaced by five, so the columns behind the electrode number
             // keep their places and the number out of range is the only thing wrong with the
             // line.
             std::string& d = Data_Line(l, 4);
             d.replace(5, 5, " 2000");
         },
         "electrode number 2000 lies outside -1000 .. 1000"},
        {"FrequencyIndexPastTheTable",
         [](std::vector<std::string>& l) { Replace_Line(l, "* f (num) =", "* f (num) =  11"); },
         "of the data file: the frequency index 11 lies outside the frequency table 1 .. 10"},
        {"FrequencyIndexBelowTheTable",
         [](std::vector<std::string>& l) { Replace_Line(l, "* f (num) =", "* f (num) =   0"); },
         "the frequency index 0 lies outside"},
    };
    return cases;
}

class RefusedFile : public ReadBackFixture, public ::testing::WithParamInterface<size_t> {};

// The survey in memory, the saved flags, the data folder (memory and INI) and the dialog are as they
// were; a save afterwards writes the survey that was there.
TEST_P(RefusedFile, LeavesTheSurveyAsItWas) {
    // The parameter is an index into Refusal_Cases. Each case starts from a good file and spoils
    // one thing, so the refusal can be traced to it.
    const Refusal_Case& c = Refusal_Cases()[GetParam()];
    Build_Survey();
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    std::vector<std::string> lines = File_Lines(file);
    c.spoil(lines);
    // Put into another folder on purpose: if the data folder followed a refused file, the two
    // folder checks below would see it, which they could not with a file lying in Folder().
    const std::string spoilt = Other_Folder() + "spoilt.tx0";
    Put_Lines(spoilt, lines);
    // The survey as the user has it: read, then changed without saving.
    ASSERT_TRUE(_Form_main_Read_File(file, false));
    // The edit and the cleared flag set the program apart from the file on the disk. A read that
    // took the settings or marked the data as saved before refusing would show up in one of them.
    Profile_Comment = "edited";
    mData_saved = false;
    // With Ini_read at 0 the profile settings go into the INI file. Without that the key \"Data
    // folder\" would not be there, and the check after the refusal would get its default \"?\".
    Ini_read = 0;
    Setup_Electrodes_Profile_Readwrite_INI();
    // The reference for the last comparison, written before the refused read. The save must leave
    // mData_saved at false, since that is checked afterwards.
    const std::string before = Path("before.tx0");
    ASSERT_TRUE(SaveData_tx0(before, false, false));
    const Version_Info_Type version = Version_Info;
    static std::vector<std::string> captions;
    // The static list outlives each case of this parameterised test, so without the clearing the
    // captions of the case before would be judged as well.
    captions.clear();
    LoadData_Hook.Caption_and_Menus = [](const std::string& name, bool) { captions.push_back(name); };

    {
        // The block ends the life of the scripted answer right after the refused read, so it does
        // not reach into the saves and checks that follow.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, c.message);
        EXPECT_FALSE(_Form_main_Read_File(spoilt, true));
    }
    EXPECT_FALSE(mData_saved);
    EXPECT_EQ(ProgrammPfadDaten, Folder());
    EXPECT_EQ(Ini_Read_String("Profile", "Data folder", "?"), Folder());
    EXPECT_TRUE(OpenDialog.FileName.empty());
    // A file refused after its name was shown takes the name off the caption again.
    EXPECT_TRUE(captions.empty() || captions.back().empty());
    EXPECT_EQ(Version_Info.lines, version.lines);
    EXPECT_EQ(Profile_Comment, "edited");
    const std::string after = Path("after.tx0");
    ASSERT_TRUE(SaveData_tx0(after, false, false));
    // Compares the survey as a whole through the writer, which catches a changed point or setting
    // that none of the single checks above looks at.
    EXPECT_EQ(Lasting_Lines(after), Lasting_Lines(before));
}

// The end of the range is exclusive, so the indices run from 0 to the last case. A new row in
// Refusal_Cases becomes a test of its own without a change here.
INSTANTIATE_TEST_SUITE_P(Spoilt, RefusedFile, ::testing::Range(size_t(0), Refusal_Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(Refusal_Cases()[info.param].name);
                         });

// A fault inside a section reader (here the measurement settings, before the data, and the contact
// resistances, after them) ends the read with a message instead of leaving the command half done.
TEST_F(ReadBack, AFaultInAReaderEndsTheReadWithAMessage) {
    Build_Survey(3);
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    Fresh_Program();
    Profile_Name = "in memory";
    mData_saved = false;
    // Stands in for a reader that fails halfway. The profile section is read before the
    // measurement settings, so by the time this throws the read has already been through the
    // profile name.
    LoadData_Hook.mParameter_Readwrite_To_File = [](int) { throw std::out_of_range("index 11 outside 1..10"); };
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Reading the file >" + file +
                                           "< stopped: index 11 outside 1..10\rThe survey in the program is unchanged.");
        EXPECT_FALSE(_Form_main_Read_File(file, true));
    }
    // The file's name is \"Dyke 7\"; finding the old one shows that the settings read before the
    // fault were taken back.
    EXPECT_EQ(Profile_Name, "in memory");
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_FALSE(mData_saved);

    // After the data were taken they stay, with the settings they were read with; they count as unsaved.
    LoadData_Hook.mParameter_Readwrite_To_File = nullptr;
    // The first fault has been unhooked, so the read now gets past the measurement settings and
    // the points and fails only at the contact resistances.
    LoadData_Hook.MeasureR_Readwrite_To_File = [](int, bool) { throw FileIO_Error("File not open for input"); };
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "< stopped: File not open for input");
        EXPECT_FALSE(_Form_main_Read_File(file, true));
    }
    EXPECT_EQ(Profile_Name, "Dyke 7");
    // Build_Survey(3) makes five points, two more than its argument; Build_Survey(10) likewise
    // makes twelve.
    EXPECT_EQ(mData_ary_max, 5);
    EXPECT_FALSE(mData_saved);
}

TEST_F(ReadBack, AFileThatCannotBeOpenedChangesNothingButTheDialogName) {
    Build_Survey(3);
    // Given a name beforehand, so that the empty name after the failed read is a change and not
    // the state the test began with.
    OpenDialog.FileName = file;
    const std::string missing = Path("missing.tx0");
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "File >" + missing + "< does not exist");
    EXPECT_FALSE(_Form_main_Read_File(missing, true));
    EXPECT_TRUE(OpenDialog.FileName.empty());
    EXPECT_EQ(mData_ary_max, 5);
    EXPECT_EQ(Profile_Name, "Dyke 7");
}

TEST_F(ReadBack, AFileWithoutDataIsATemplateOfItsSettings) {
    Build_Survey(3);
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    std::vector<std::string> lines = File_Lines(file);
    // Everything from the data header on is dropped, which leaves the sections written before it.
    lines.resize(size_t(Line_Index(lines, "* Data *")));
    const std::string settings = Path("settings.tx0");
    Put_Lines(settings, lines);
    Fresh_Program();
    mData_saved = false;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "This file contains no data");
    // The box is a notice here and not a refusal: the read still returns true, the settings are
    // taken and the empty survey counts as saved.
    EXPECT_TRUE(_Form_main_Read_File(settings, false));
    EXPECT_EQ(Profile_Name, "Dyke 7");
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_TRUE(mData_saved);
}

// ---- data folder ---------------------------------------------------------------------------------------

TEST_F(ReadBack, TheDataFolderIsWhereTheFileLiesNeverWhatTheFileNames) {
    Build_Survey(3);
    // A folder that does not exist, stored in the file by the save. If the reader adopted it,
    // ProgrammPfadDaten would show it; it may turn up only in Profile_Data_Folder_of_File.
    ProgrammPfadDaten = "/nowhere/stored/";  // the "Data folder" key inside the file
    const std::string elsewhere = Other_Folder() + "dyke.tx0";
    ASSERT_TRUE(SaveData_tx0(elsewhere, false, true));

    // A file in the data folder: nothing to change, nothing written.
    Fresh_Program();
    ProgrammPfadDaten = Other_Folder();
    ASSERT_TRUE(_Form_main_Read_File(elsewhere, false));
    EXPECT_EQ(ProgrammPfadDaten, Other_Folder());
    // The default \"(none)\" comes back only when the key is absent, so this tells \"not written\"
    // from \"written with the same folder\".
    EXPECT_EQ(Ini_Read_String("Profile", "Data folder", "(none)"), "(none)");

    // A file elsewhere: its folder becomes the data folder, in memory and in the INI file.
    Fresh_Program();
    ProgrammPfadDaten = Folder();
    ASSERT_TRUE(_Form_main_Read_File(elsewhere, false));
    EXPECT_EQ(ProgrammPfadDaten, Other_Folder());
    EXPECT_EQ(Ini_Read_String("Profile", "Data folder", "(none)"), Other_Folder());
    EXPECT_EQ(Profile_Data_Folder_of_File, "/nowhere/stored/");
}

// ---- steps, views and switches ------------------------------------------------------------------------

std::vector<std::string> g_log;

// Compares the whole log, so a step added, dropped or moved fails here. The order matters to other
// tests: AFaultInAReaderEndsTheReadWithAMessage relies on the measurement settings coming before
// the data and the contact resistances after them.
TEST_F(ReadBack, EveryStepIsLoggedInItsOrder) {
    Build_Survey(3);
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    g_log.clear();
    LoadData_Hook.Monitoring_MemoAdd_Test = [](const std::string& line) { g_log.push_back(line); };
    ASSERT_TRUE(_Form_main_Read_File(file, true));
    const std::vector<std::string> expected = {
        "Open file = " + file, "Open file = " + file + " -> ok", "Show filename", "Read version info",
        "Read cable settings", "Read profile and electrode settings", "Read sonar", "Read options",
        "Read measurement settings", "Read error messages", "Read mData", "Check mData ...",
        "Read contact resistances", "File close", "Show data", "  1", "  2", "  3", "  4", "  5", "  6", "  7a",
        "  7b", "  7c", "  8", "  9", "  10", "  11", "  12", "  13 _Form_main_eingeleseneDatenAnzeigen fertig",
        "Electrodes_Custom_Memo_write", "Set rho scale"};
    EXPECT_EQ(g_log, expected);
}

// What the views were told.
struct Views_Seen {
    std::vector<std::string> calls;
    int32_t first = 0, last = 0, points = 0;
    // Each starts as the opposite of what showing this survey must give, so a hook that is never
    // called fails the test as surely as one called with the wrong value.
    bool depth_panel = true, file_menu = false, frequency_choice = true;
    std::vector<std::string> captions;
};
Views_Seen g_seen;

// Calls without a value worth checking go into one list in the order they come; the others keep
// their last argument. Captions have their own list because they are also set when a file is
// loaded without being shown.
void Hook_All_Views() {
    LoadData_Hooks& h = LoadData_Hook;
    h.Caption_and_Menus = [](const std::string& n, bool) { g_seen.captions.push_back(n); };
    h.ComboBox_f_Enable = [](bool e) { g_seen.frequency_choice = e; };
    h.Show_Tabs = [] { g_seen.calls.push_back("tabs"); };
    h.Rho_Log_Checked = [] {
        g_seen.calls.push_back("log box");
        return false;
    };
    h.Details_Update = [] { g_seen.calls.push_back("details"); };
    h.MeasureR_Show_All_Rows = [] { g_seen.calls.push_back("contact rows"); };
    h.Sliders = [](int32_t f, int32_t l, int32_t p) { g_seen.first = f, g_seen.last = l, g_seen.points = p; };
    h.Developer_Statistics_Clear = [] { g_seen.calls.push_back("statistics label"); };
    h.Enable_File_Menu = [](bool d) { g_seen.file_menu = d; };
    h.pSection_Depth_Panel_Place = [](bool v) { g_seen.depth_panel = v; };
    h.mDataEdit_Update_StatusBar = [] { g_seen.calls.push_back("status bar"); };
    h.Electrodes_Custom_Memo_write = [] { g_seen.calls.push_back("custom memo"); };
    h.mDataEdit_Window_Reload = [] { g_seen.calls.push_back("edit window"); };
    h.Rho_Scale_Update = [] { g_seen.calls.push_back("rho scale"); };
}

// Reads the same file twice, first without and then with the display. The empty call list after
// the first read is what makes the full list after the second one belong to the display alone.
TEST_F(ReadBack, ShowTellsEveryViewAndLoadingAloneTellsNone) {
    Build_Survey(3);
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    Fresh_Program();
    g_seen = Views_Seen{};
    Hook_All_Views();
    ASSERT_TRUE(_Form_main_Read_File(file, false));
    EXPECT_TRUE(g_seen.calls.empty());
    EXPECT_EQ(g_seen.captions, std::vector<std::string>{file});
    // The profile window refills itself from the settings it read, shown or not.
    EXPECT_FALSE(Setup_Electrodes_Profile.StringGrid_Electrode.Cells.empty());

    ASSERT_TRUE(_Form_main_Read_File(file, true));
    const std::vector<std::string> expected = {"tabs", "log box", "details", "contact rows", "statistics label",
                                               "status bar", "custom memo", "edit window", "rho scale"};
    EXPECT_EQ(g_seen.calls, expected);
    EXPECT_EQ(g_seen.first, 1);
    EXPECT_EQ(g_seen.last, 60);
    EXPECT_EQ(g_seen.points, 5);
    EXPECT_TRUE(g_seen.file_menu);
    EXPECT_FALSE(g_seen.depth_panel);  // profiling data
    EXPECT_FALSE(g_seen.frequency_choice);
    // The pseudo sections are drawn from the points read, with the depth choice at "all".
    float deepest = mData_ary[1].pZ_m;
    // The expected depth is worked out from the points just read, not from a fixed number, so the
    // test keeps holding when Build_Survey changes its geometry.
    for (int32_t i = 2; i <= mData_ary_max; ++i) deepest = std::max(deepest, mData_ary[i].pZ_m);
    EXPECT_FLOAT_EQ(pSection_Geometry.pZ_max, deepest);
    EXPECT_EQ(pSection_pZ_Choice.ItemIndex, 0);
    // The tables, the positions of the profile window and the cable window show the survey read.
    EXPECT_EQ(mDataShow_Main_Grid.RowCount, 2 + 5);
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 1, 6), mDataShow_Value_Text(5, 1));
    // One entry more than the 60 electrodes.
    EXPECT_EQ(Setup_Electrodes_Profile.StringGrid_Electrode.Cells.size(), 61u);
    ASSERT_EQ(Setup_Electrodes_Cables.Cables.size(), 3u);
    // This list counts from 0, so index 1 is the second cable, the one the survey leaves unused.
    EXPECT_FALSE(Setup_Electrodes_Cables.Cables[1].CheckBox_used);
}

// Shown, a file read back sets the status panel's sliders to its electrodes and points, and the frequency
// choice to whether the file is a frequency sounding.
TEST_F(ReadBack, TheStatusPanelsSlidersAndFrequencyChoiceFollowTheFile) {
    Build_Survey(3);
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    Fresh_Program();
    Form_Main_Measure = Form_Main_Measure_View{};
    // Switched on first, since the file is no frequency sounding and the read has to switch it
    // off.
    Form_Main_Measure.ComboBox_f_Enabled = true;
    ASSERT_TRUE(_Form_main_Read_File(file, true));
    const Form_Main_Measure_View& v = Form_Main_Measure;
    EXPECT_EQ((std::vector<double>{v.CWSlide_ABMN.Min, v.CWSlide_ABMN.Max}), (std::vector<double>{1, 60}));
    EXPECT_EQ((std::vector<double>{v.CWSlide_num.Min, v.CWSlide_num.Max}), (std::vector<double>{0, 5}));
    EXPECT_EQ(v.CWSlide_num.Caption, " ");
    EXPECT_FALSE(v.ComboBox_f_Enabled);
}

struct Contact_Case {
    const char* name;
    bool (*all_measured)();  // nullptr: the contact-resistance unit is not there
    // The switch after the read, which begins as true in every case. When nobody can tell whether
    // the resistances are complete, they are treated like incomplete ones.
    bool switch_after;
};

class ContactResistances : public ReadBackFixture, public ::testing::WithParamInterface<Contact_Case> {};

TEST_P(ContactResistances, IncompleteOnesSwitchOffTheLargestCurrent) {
    Build_Survey(3);
    mParameter.I_num_useMaxPossible = true;  // the file's measurement settings carry it
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    static int reads;
    reads = 0;
    LoadData_Hook.MeasureR_Readwrite_To_File = [](int mode, bool show) {
        // Checked inside the hook, where the arguments are at hand; the counter then shows that
        // the hook ran once, as these checks would be silent if it were never called.
        EXPECT_EQ(mode, 1);
        EXPECT_FALSE(show);
        ++reads;
    };
    LoadData_Hook.MeasureR_all_Electrodes_measured = GetParam().all_measured;
    mParameter.I_num_useMaxPossible = true;
    ASSERT_TRUE(_Form_main_Read_File(file, false));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(mParameter.I_num_useMaxPossible, GetParam().switch_after);
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheRead, ContactResistances,
    ::testing::Values(Contact_Case{"AllMeasured", [] { return true; }, true},
                      Contact_Case{"SomeMissing", [] { return false; }, false},
                      Contact_Case{"NobodyCanTell", nullptr, false}),
    [](const ::testing::TestParamInfo<Contact_Case>& info) { return std::string(info.param.name); });

// ---- a file cut off while it was written ---------------------------------------------------------------

struct Cut_Case {
    const char* name;
    size_t cut_in_line;  // characters of the last data line that remain; npos: only its LF is missing
    int32_t points;      // points read
};

class CutOffFile : public ReadBackFixture, public ::testing::WithParamInterface<Cut_Case> {};

// Both outcomes of a cut: inside the last line that point is lost and a box says how many remain;
// with only the line feed gone the line is complete, all 12 points come back and no box is due.
TEST_P(CutOffFile, GivesEveryCompleteLineAndSaysSo) {
    const Cut_Case& c = GetParam();
    Build_Survey(10);  // 12 points
    ASSERT_TRUE(SaveData_tx0(file, false, true));
    std::string bytes = File_Bytes(file);
    // Cut inside the line of point 12.
    const size_t last_line = bytes.rfind("\r\n", bytes.size() - 3) + 2;
    // The search starts three bytes before the end, ahead of the closing CR LF, and so finds the
    // line end before it: in a file of 1000 bytes the last pair begins at 998 and the search at
    // 997. Two bytes further the last line begins. Without a cut position one byte goes, and the
    // CR stays.
    bytes.resize(c.cut_in_line == std::string::npos ? bytes.size() - 1 : last_line + c.cut_in_line);
    ASSERT_TRUE(platform::Write_File_Atomic(file, bytes));
    Fresh_Program();
    ScriptedBoxes boxes;
    if (c.points < 12)
        boxes.Expect(BoxKind::Info, "ends in the middle of a line: it was cut off while it was being written.\rAll " +
                                        std::to_string(c.points) + " complete data points were read");
    ASSERT_TRUE(_Form_main_Read_File(file, false));
    EXPECT_EQ(mData_ary_max, c.points);
    // Point 11 is the last line before the cut one, so its electrode shows that the damage did not
    // reach back into the complete lines.
    EXPECT_EQ(mData_ary[11].A, 2);  // the pole-dipole point
}

INSTANTIATE_TEST_SUITE_P(
    Cut, CutOffFile,
    ::testing::Values(Cut_Case{"InsideTheFirstColumn", 3, 11}, Cut_Case{"InsideTheValues", 40, 11},
                      Cut_Case{"BeforeTheLineFeed", std::string::npos, 12}),
    [](const ::testing::TestParamInfo<Cut_Case>& info) { return std::string(info.param.name); });

}  // namespace
