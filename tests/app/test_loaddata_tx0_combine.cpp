// Combining data files: points appended in the dialog's order up to 45000, the electrode range, positions
// and contact resistances merged, misfitting positions and unreadable files ending the command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_combine.h"
#include "app/loaddata_tx0_filedialog.h"
#include "tests/app/readback_fixture.h"
#include "tests/support/scripted_boxes.h"

namespace {

// Contact resistances each file "holds" (the section reader is not part of this program yet): by file
// name, the electrodes and their kOhm.
struct File_Resistances {
    std::string file;
    std::vector<std::pair<int32_t, float>> measured;
};
// Kept at namespace scope because the captureless hook lambdas can reach only such state. A test
// fills it before it starts the command; the hook looks the entries up by full path, as in
// OpenDialog.FileName.
std::vector<File_Resistances> g_resistances;
// Counts calls of the File_New hook. It is zeroed in SetUp alone, so a count of 1 after a test
// also shows that writing the input files did not add to it.
int g_news = 0;

class Combine : public ReadBackFixture {
protected:
    void SetUp() override {
        ReadBackFixture::SetUp();
        g_resistances.clear();
        g_news = 0;
        Hook();
    }
    static void Hook() {
        LoadData_Hook.File_New = [] {
            ++g_news;
            Test_File_New();
            return true;
        };
        // Writes only the electrodes listed for the current file and leaves the other entries as
        // they are. When two files list the same electrode, the one read later therefore
        // overwrites the earlier value.
        LoadData_Hook.MeasureR_Readwrite_To_File = [](int, bool) {
            for (const File_Resistances& f : g_resistances)
                if (f.file == OpenDialog.FileName)
                    for (const auto& [n, r] : f.measured) {
                        mDataR_ary[n].measured = true;
                        mDataR_ary[n].R_kOhm = r;
                    }
        };
    }

    // A file of `points` points of type `type` on electrodes first..last, each electrode n at x = 5 (n - 1);
    // point i has rho = rho0 + i.
    std::string Survey_File(const std::string& name, int32_t type, int32_t first, int32_t last, int32_t points,
                            float rho0) {
        // Starts from an empty program, so nothing of a file built earlier gets into this one. The
        // hooks are set again after each fresh start.
        Fresh_Program();
        Hook();
        ProgrammPfadDaten = Folder();
        Profile_Name = name;
        Electrode_MeasurementType = type;
        Electrode_num_1st = first;
        Electrode_num_last = last;
        for (int64_t n = first; n <= last; ++n) {
            Electrode_Position_Type& p = Electrode_Positions[n];
            p.x_m = 5.0 * double(n - 1), p.y_m = 0, p.z_m = 0, p.used = true;
        }
        // Number of start electrodes that leave room for a + 3. With electrodes 1 to 60 it is 57,
        // so a runs from 1 to 57, the highest electrode used is 60, and point 58 starts again at
        // 1. last must be at least first + 3, or the modulo below has no valid divisor.
        const int32_t span = last - first - 2;
        for (int32_t i = 1; i <= points; ++i) {
            const int32_t a = first + (i - 1) % span;
            // The pattern is the same for every type: A and B outside, M and N between them. Files
            // with different arrays differ here only in the type number stored with them.
            mData_ary_set_ABMN(a, a + 3, a + 1, a + 2, i);
            mData_ary[i].I_mA = 10, mData_ary[i].U_mV = 20, mData_ary[i].f_Hz = 4.16f, mData_ary[i].n_mean = 3;
            // The resistivity works as a label: with a different rho0 for each file, a value in
            // the combined list tells which file and which point it came from.
            mData_ary[i].rho_ohmm = rho0 + float(i);
        }
        const std::string path = Path(name + ".tx0");
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns a string.
        EXPECT_TRUE(SaveData_tx0(path, false, true));
        // Clears the tables just saved, so that a later check can find these points only if the
        // command has read them from the file.
        Fresh_Program();
        Hook();
        return path;
    }

    // The multi-select answer is one string with a newline after each path; the order of the paths
    // is the order in which the files are combined.
    static std::string Both(const std::vector<std::string>& files) {
        std::string s;
        for (const std::string& f : files) s += f + "\n";
        return s;
    }
    static void Expect_Start(ScriptedBoxes& boxes, const std::vector<std::string>& files) {
        boxes.Expect(BoxKind::Info, "Several data files will be combined to one data file.")
            .Expect(BoxKind::Dialog, "Open Program data|*.tx0|all files|*.* [1] *.tx0 multi-select",
                    BoxAnswer{true, Both(files)});
    }
};

TEST_F(Combine, TwoFilesOfOneProfileWithDifferentArrays) {
    const std::string a = Survey_File("wenner", 0, 1, 60, 10, 100);
    const std::string b = Survey_File("dipdip", 1, 31, 90, 8, 200);
    // Electrode 31 is listed in both files with different values, to show which one wins; 1 and 70
    // are each listed in one file only.
    g_resistances = {{a, {{1, 1.5f}, {2, 1.5f}, {31, 4.0f}}}, {b, {{31, 9.0f}, {70, 7.0f}}}};
    ProgrammPfadDaten = Folder();
    ScriptedBoxes boxes;
    Expect_Start(boxes, {a, b});
    boxes.Expect(BoxKind::Info, "Read file >" + a + "<")
        .Expect(BoxKind::Info, "Read file >" + b + "<")
        .Expect_Input(BoxKind::InputQuery, "Name for the combined data file", "levee")
        .Expect(BoxKind::Info, "Files contain different electrode configurations.\r\rResXDInv format set to 'general array'");
    EXPECT_TRUE(LoadData_File_Read_and_combine());
    EXPECT_EQ(boxes.shown[1].default_text, Folder() + "test.tx0");  // after File/New
    EXPECT_EQ(boxes.shown[4].default_text, "dipdip");              // the last file's name is proposed
    // Once for the whole combination, not once per file; a second call would drop the points
    // already gathered.
    EXPECT_EQ(g_news, 1);
    EXPECT_FALSE(OpenDialog.Multi_Select);

    // Fatal on a mismatch, since the checks below index the list up to 18 = 10 + 8.
    ASSERT_EQ(mData_ary_max, 18);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(mData_ary[i].rho_ohmm, 100.0f + float(i)) << i;
    for (int32_t i = 1; i <= 8; ++i) EXPECT_FLOAT_EQ(mData_ary[10 + i].rho_ohmm, 200.0f + float(i)) << i;
    // First point of the second file: electrode numbers are kept as they stand in their file, not
    // shifted behind those of the first.
    EXPECT_EQ(mData_ary[11].A, 31);
    EXPECT_EQ(Electrode_num_1st, 1);
    // The union of 1 to 60 and 31 to 90.
    EXPECT_EQ(Electrode_num_last, 90);
    EXPECT_DOUBLE_EQ(Electrode_Positions[5].x_m, 20.0);
    // Electrode 90 occurs in the second file only: 5 * (90 - 1) = 445.
    EXPECT_DOUBLE_EQ(Electrode_Positions[90].x_m, 445.0);
    EXPECT_FLOAT_EQ(mDataR_ary[1].R_kOhm, 1.5f);
    EXPECT_FLOAT_EQ(mDataR_ary[31].R_kOhm, 9.0f);  // the later file measured it again
    EXPECT_FLOAT_EQ(mDataR_ary[70].R_kOhm, 7.0f);
    EXPECT_FALSE(mDataR_ary[3].measured);
    EXPECT_EQ(Profile_Name, "levee");
    EXPECT_EQ(Profile_Comment, "Data combined from files : wenner.tx0 + dipdip.tx0");
    EXPECT_EQ(Electrode_MeasurementType, 100);
    EXPECT_TRUE(Options_ResXDInv_general_array);
    EXPECT_TRUE(mData_saved);
    // The views show the combination.
    EXPECT_EQ(mDataShow_Main_Grid.RowCount, 2 + 18);
}

TEST_F(Combine, CancelOnTheNameKeepsTheProposedName) {
    const std::string a = Survey_File("north", 0, 1, 60, 4, 100);
    const std::string b = Survey_File("south", 0, 1, 60, 4, 200);
    ScriptedBoxes boxes;
    Expect_Start(boxes, {a, b});
    boxes.Expect(BoxKind::Info, "Read file >" + a + "<")
        .Expect(BoxKind::Info, "Read file >" + b + "<")
        .Expect_Input(BoxKind::InputQuery, "Name for the combined data file", "", false);
    EXPECT_TRUE(LoadData_File_Read_and_combine());
    EXPECT_EQ(Profile_Name, "south");
    EXPECT_EQ(mData_ary_max, 8);
    EXPECT_EQ(Electrode_MeasurementType, 0);  // the same array in both
    EXPECT_FALSE(Options_ResXDInv_general_array);
}

TEST_F(Combine, AMisfittingPositionEndsWithNoDataPoints) {
    const std::string a = Survey_File("first", 0, 1, 60, 4, 100);
    Fresh_Program();
    std::vector<std::string> lines = File_Lines(a);
    const long k = Line_Index(lines, "* Electrode [  5] x y z (m) =");
    ASSERT_GT(k, 0);
    // Electrode 5 was saved at 5 * (5 - 1) = 20 m, so this copy contradicts the first file by one
    // metre at that electrode alone.
    lines[size_t(k)] = "* Electrode [  5] x y z (m) =      21.000       0.000       0.000";
    const std::string b = Path("moved.tx0");
    Put_Lines(b, lines);
    ScriptedBoxes boxes;
    Expect_Start(boxes, {a, b});
    boxes.Expect(BoxKind::Info, "Read file >" + a + "<")
        .Expect(BoxKind::Info, "Read file >" + b + "<")
        .Expect(BoxKind::Problem, "Electrode positions do not fit in file(2)=" + b + " at electrode[5]");
    EXPECT_FALSE(LoadData_File_Read_and_combine());
    // The four points of the first file go too, unlike after an unreadable file, where they stay.
    EXPECT_EQ(mData_ary_max, 0);
}

TEST_F(Combine, TheListIsCutAt45000WithOneMessage) {
    const std::string a = Survey_File("big", 0, 1, 60, 30000, 0);
    // 30000 + 20000 exceeds the limit by 5000, so the first 15000 points of this file are taken
    // and the last one kept has rho 100000 + 15000 = 115000.
    const std::string b = Survey_File("more", 0, 1, 60, 20000, 100000);
    const std::string c = Survey_File("wide", 0, 1, 80, 5, 200000);
    ScriptedBoxes boxes;
    Expect_Start(boxes, {a, b, c});
    boxes.Expect(BoxKind::Info, "Read file >" + a + "<")
        .Expect(BoxKind::Info, "Read file >" + b + "<")
        .Expect(BoxKind::Problem, "Too many data points")
        .Expect(BoxKind::Info, "Read file >" + c + "<")
        .Expect_Input(BoxKind::InputQuery, "Name for the combined data file", "all");
    EXPECT_TRUE(LoadData_File_Read_and_combine());
    ASSERT_EQ(mData_ary_max, 45000);
    EXPECT_FLOAT_EQ(mData_ary[30000].rho_ohmm, 30000.0f);
    EXPECT_FLOAT_EQ(mData_ary[30001].rho_ohmm, 100001.0f);
    EXPECT_FLOAT_EQ(mData_ary[45000].rho_ohmm, 115000.0f);
    // The file that gave no point does not widen the range.
    EXPECT_EQ(Electrode_num_last, 60);
}

enum class File2 { Missing, No_Data_File, Data_Outside_The_Tables };

struct End_Case {
    const char* name;
    File2 file2;
};

class CombineEnds : public Combine, public ::testing::WithParamInterface<End_Case> {};

TEST_P(CombineEnds, AtAFileThatCannotBeRead) {
    const std::string a = Survey_File("first", 0, 1, 60, 4, 100);
    const std::string b = Path("second.tx0");
    ScriptedBoxes boxes;
    // The first file is listed again at the end but has no second read message: the command must
    // stop at the bad file, which leaves 4 points and not 8.
    Expect_Start(boxes, {a, b, a});
    boxes.Expect(BoxKind::Info, "Read file >" + a + "<");
    switch (GetParam().file2) {
        case File2::Missing:
            // For a missing or foreign file the problem is reported before the read message; for
            // bad data rows it comes after it.
            boxes.Expect(BoxKind::Problem, "< does not exist").Expect(BoxKind::Info, "Read file >" + b + "<");
            break;
        case File2::No_Data_File:
            Put_Lines(b, {"x;y;z", "1;2;3"});
            boxes.Expect(BoxKind::Problem, "< is not a data file of Velmora").Expect(BoxKind::Info, "Read file >" + b + "<");
            break;
        case File2::Data_Outside_The_Tables: {
            std::vector<std::string> lines = File_Lines(a);
            // A different profile name makes it visible below that the header of the failed file
            // did not replace the first one's.
            lines[size_t(Line_Index(lines, "* Profile name ="))] = "* Profile name = second";
            // Five characters are replaced by five, so the columns behind the electrode number
            // keep their places.
            lines[size_t(Line_Index(lines, "* Data *") + 3)].replace(5, 5, " 2000");
            Put_Lines(b, lines);
            boxes.Expect(BoxKind::Info, "Read file >" + b + "<").Expect(BoxKind::Problem, "electrode number 2000");
            break;
        }
    }
    EXPECT_FALSE(LoadData_File_Read_and_combine());
    // What the first file left; no name question, the comment not taken.
    EXPECT_EQ(mData_ary_max, 4);
    EXPECT_EQ(Profile_Name, "first");
    // rfind with start 0 matches only at the beginning, so this says that the comment does not
    // start with that text.
    EXPECT_NE(Profile_Comment.rfind("Data combined", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(File2, CombineEnds,
                         ::testing::Values(End_Case{"Missing", File2::Missing},
                                           End_Case{"NoDataFile", File2::No_Data_File},
                                           End_Case{"DataOutsideTheTables", File2::Data_Outside_The_Tables}),
                         [](const ::testing::TestParamInfo<End_Case>& info) { return std::string(info.param.name); });

TEST_F(Combine, CancelInTheDialogCombinesNothing) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "Please select all files to be combined using \"multi-select\".")
        .Expect(BoxKind::Dialog, "multi-select", BoxAnswer{false, {}});
    EXPECT_FALSE(LoadData_File_Read_and_combine());
    EXPECT_TRUE(OpenDialog.FileName.empty());
    // The flag is reset on cancel as well as after a finished combination.
    EXPECT_FALSE(OpenDialog.Multi_Select);
}

}  // namespace
