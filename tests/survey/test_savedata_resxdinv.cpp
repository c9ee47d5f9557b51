// Res2DInv, Res1D, Res3DInv and the Res2DInv time-lapse file, compared byte for byte with files written
// by hand from the formats' documentation.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/tools_fileio.h"
#include "core/constvar.h"
#include "model/moni_timelapse.h"
#include "platform/decimal_separator.h"
#include "survey/savedata_resxdinv.h"
#include "tests/support/scripted_boxes.h"
#include "tests/survey/export_fixture.h"

namespace {

// Saves small synthetic surveys through the inversion exporters and compares the resulting text
// with files spelled out in the tests. The base fixture fills global point and electrode tables;
// the helpers here add typical arrays, remote poles and a shortened save call. The grid and
// time-lapse fixtures derive from this one and run its SetUp first, then replace the layout or add
// monitoring data. Since the exporters read global state, a test sets the measurement type,
// electrodes and points before saving. Message boxes are scripted beforehand, in the order in
// which the exporter is expected to open them.
class Res2DInv : public ExportFixture {
protected:
    // Four Wenner points; the third is not measured.
    void Wenner() {
        // Electrodes stand 2 m apart with number 11 at x = 0. Point 1 therefore has A at 0 and B
        // at 6, which gives its midpoint 3 and length 6, and its spacing a is the 2 m between M
        // and N. Point 4 skips electrodes, so its a is 4.
        Electrode_MeasurementType = 0;
        Measured(Point(1, 11, 14, 12, 13, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        Measured(Point(2, 12, 15, 13, 14, 5.0f, 6.0f), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
        Point(3, 11, 17, 13, 15, 6.0f, 12.0f);
        Measured(Point(4, 13, 19, 15, 17, 10.0f, 12.0f), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
    }
    // Dipole-dipole points (A B before M N and reversed); the third has no phase.
    void DipoleDipole() {
        Electrode_MeasurementType = 1;
        // For these points a is the length A-B and n is the gap between A and M divided by a.
        // Point 1 has A at 2 m and M at 4 m, so n = 1; point 2 has M at 6 m, so n = 2. Point 5 has
        // dipoles of 4 m and a gap of 4 m, so n is 1 again.
        Measured(Point(1, 12, 11, 13, 14, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        Measured(Point(2, 12, 11, 14, 15, 4.0f, 8.0f), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
        Measured(Point(3, 13, 12, 15, 16, 6.0f, 8.0f), 30, 60, 120.75f, MissingValue_single, 1, 1);
        Measured(Point(4, 16, 17, 14, 13, 8.0f, 8.0f), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
        Measured(Point(5, 13, 11, 15, 17, 6.0f, 12.0f), 20, 50, 88.375f, 7.125f, 1.75f, 2.75f);
        mData.f_Hz = 12.5f;
    }
    // Setting used along with the position matters: a record that only has coordinates still
    // counts as not in use.
    static void Remote(Electrode_Position_Type& r, double x, double y, double z) {
        r.x_m = x, r.y_m = y, r.z_m = z;
        r.used = true;
    }
    // general is a reference because the exporter may switch it on after a question. The tests
    // check its value after the call as well as the file.
    bool Save(bool phase, bool& general, bool remote, bool exact, bool topo, bool boreholes) {
        return Save_Res2DInv(Path("r.dat"), phase, general, remote, exact, topo, boreholes);
    }
    std::string File() { return Read(Path("r.dat")); }
};

TEST_F(Res2DInv, StandardWennerLinesEndInABlankWithoutPhase) {
    Wenner();
    bool general = false;
    // The unmeasured third point is missing from both the rows and the count line "3". With phase
    // off, a row still ends in the blank that would come before the phase column.
    ASSERT_TRUE(Save(false, general, false, false, false, false));
    EXPECT_EQ(File(), Lines({"Line 1", "  2.000", "1", "3", "1", "0",
                             "  3.000   2.000   100.500 ",
                             "  5.000   2.000   110.250 ",
                             " 10.000   4.000    95.125 ",
                             "0", "0", "0", "0"}));
}

TEST_F(Res2DInv, DipoleDipoleWithPhaseAndTopography) {
    DipoleDipole();
    // Heights rise by 0.25 m per electrode, from 0 at number 11 to 2.25 at number 20, so a swapped
    // or skipped row in the topography list would show.
    for (int32_t n = 11; n <= 20; ++n) Z(n, 0.25 * (n - 11));
    bool general = false;
    ASSERT_TRUE(Save(true, general, false, false, true, false));
    // The point without phase is not written and not counted; the frequency row has one blank.
    EXPECT_EQ(File(), Lines({"Line 1", "  2.000", "3", "4", "1",
                             "1", "Phase Angle", "mrad", "0.0 12.50",
                             "  3.000   2.000 1   100.500     5.250",
                             "  4.000   2.000 2   110.250     4.750",
                             "  8.000   2.000 2    95.125     6.500",
                             "  6.000   4.000 1    88.375     7.125",
                             "2", "10",
                             "    0.000     0.000", "    2.000     0.250", "    4.000     0.500",
                             "    6.000     0.750", "    8.000     1.000", "   10.000     1.250",
                             "   12.000     1.500", "   14.000     1.750", "   16.000     2.000",
                             "   18.000     2.250",
                             "1", "0", "0", "0", "0"}));
}

// The frequency row is "0.0 " and the frequency without its padding: readers split the row on one blank.
TEST_F(Res2DInv, FrequencyRowOfTheIPBlockHasOneBlank) {
    DipoleDipole();
    struct Case {
        float f_Hz;
        const char* row;
    } cases[] = {{0.26f, "0.0 0.26"}, {4.16f, "0.0 4.16"}, {12.5f, "0.0 12.50"}, {100.0f, "0.0 100.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        mData.f_Hz = c.f_Hz;
        bool general = false;
        ASSERT_TRUE(Save(true, general, false, false, false, false));
        // The search text includes the line ends on both sides, so an extra blank or a padded
        // number makes it fail. Only this row is looked at, which lets one loop cover both the 2D
        // and the 3D writer.
        EXPECT_NE(File().find("\r\nmrad\r\n" + std::string(c.row) + "\r\n"), std::string::npos) << File();
        general = true;
        ASSERT_TRUE(Save_Res3DInv(Path("g.dat"), true, general, false));
        EXPECT_NE(Read(Path("g.dat")).find("\r\nmrad\r\n" + std::string(c.row) + "\r\n"), std::string::npos);
    }
}

TEST_F(Res2DInv, PoleDipoleWithRemoteElectrodeRows) {
    Electrode_MeasurementType = 4;
    Remote(Electrode_Remote_B, -100, 0, 0);
    Measured(Point(1, 11, MissingValue_int, 12, 13, 2.0f, 4.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    Measured(Point(2, 11, MissingValue_int, 13, 14, 3.0f, 6.0f), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
    // A behind M: negative n.
    Measured(Point(3, 20, MissingValue_int, 19, 18, 16.0f, 4.0f), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
    bool general = false;
    // The remote flag inserts a block between the array code and the point count, so the count is
    // no longer the fourth line. The exact flag only selects the wording of the geometric factor
    // line.
    ASSERT_TRUE(Save(false, general, true, true, false, false));
    EXPECT_EQ(File(), Lines({"Line 1", "  2.000", "6",
                             "Remote electrodes included", "C2 remote electrode X, Y and Z location",
                             "-100.000,0.000,0.000", "Exact Geometric factor used",
                             "3", "1", "0",
                             "  2.000   2.000 1   100.500 ",
                             "  3.000   2.000 2   110.250 ",
                             " 16.000   2.000 -1    95.125 ",
                             "0", "0", "0", "0"}));
}

TEST_F(Res2DInv, PolePoleWithBothRemoteElectrodes) {
    Electrode_MeasurementType = 3;
    Remote(Electrode_Remote_B, -100, 0, 0);
    // With pole-pole both B and N are remote, so the block holds a C2 and a P2 position. Their
    // rows use commas between the coordinates, unlike the data rows.
    Remote(Electrode_Remote_N, 250.5, -20, 0.5);
    Measured(Point(1, 11, MissingValue_int, 12, MissingValue_int, 1.0f, 2.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    Measured(Point(2, 11, MissingValue_int, 13, MissingValue_int, 2.0f, 4.0f), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
    bool general = false;
    // Without exact factors the recorded positions are still written, and only the closing line
    // changes to "Approximate". The data rows hold x, a and the value, with no n column.
    ASSERT_TRUE(Save(false, general, true, false, false, false));
    EXPECT_EQ(File(), Lines({"Line 1", "  2.000", "2",
                             "Remote electrodes included", "C2 remote electrode X, Y and Z location",
                             "-100.000,0.000,0.000", "P2 remote electrode X, Y and Z location",
                             "250.500,-20.000,0.500", "Approximate Geometric factor used",
                             "2", "1", "0",
                             "  1.000   2.000   100.500 ",
                             "  2.000   4.000   110.250 ",
                             "0", "0", "0", "0"}));
}

TEST_F(Res2DInv, GeneralArrayLeavesOutPointsItCannotHoldAndCountsWhatItWrites) {
    Electrode_MeasurementType = 6;
    // In the general layout a row starts with the number of electrodes it holds, followed by an x
    // and z pair for each of them in the order A, B, M, N. This point has all four and gives a "4"
    // row; the next two drop their remote poles and give "3" and "2" rows.
    Measured(Point(1, 11, 14, 12, 13, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    Measured(Point(2, 11, MissingValue_int, 12, 13, 2.0f, 4.0f), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
    Measured(Point(3, 11, MissingValue_int, 12, MissingValue_int, 1.0f, 2.0f), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
    // A remote while B is on the line: none of the general-array layouts.
    Measured(Point(4, MissingValue_int, 14, 12, 13, 4.0f, 2.0f), 25, 100, 90.5f, 6.5f, 2.25f, 3.5f);
    bool general = true;
    {
        // The user is told how many points were dropped, but the save still succeeds. The count
        // line has to be 3 and not 4, or a reader would expect one row too many.
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "1 data point(s) left out");
        ASSERT_TRUE(Save(false, general, false, false, true, false));
    }
    // All electrodes at z = 0: the topography comes as a separate list.
    EXPECT_EQ(File(), Lines({"Line 1 * non-conventional or general array", "  2.000", "11", "0",
                             "Type of measurement (0=app. resistivity,1=resistance)", "0",
                             "3", "2", "0",
                             "4 0.000 0.000 6.000 0.000 2.000 0.000 4.000 0.000   100.500",
                             "3 0.000 0.000 2.000 0.000 4.000 0.000   110.250",
                             "2 0.000 0.000 2.000 0.000    95.125",
                             "Topography in separate list", "2", "10",
                             "    0.000     0.000", "    2.000     0.000", "    4.000     0.000",
                             "    6.000     0.000", "    8.000     0.000", "   10.000     0.000",
                             "   12.000     0.000", "   14.000     0.000", "   16.000     0.000",
                             "   18.000     0.000",
                             "1", "0", "0", "0", "0"}));
}

TEST_F(Res2DInv, GeneralArrayWithPhaseCarriesTheTopographyInItsLines) {
    Electrode_MeasurementType = 0;
    // With real heights the second number of a pair carries them: electrode 14 gives 6.000 0.750.
    // The separate topography list seen with a flat line is then left out, although topography is
    // requested in both cases.
    for (int32_t n = 11; n <= 20; ++n) Z(n, 0.25 * (n - 11));
    Measured(Point(1, 11, 14, 12, 13, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    mData.f_Hz = 12.5f;
    bool general = true;
    ASSERT_TRUE(Save(true, general, false, false, true, false));
    EXPECT_EQ(File(), Lines({"Line 1 * non-conventional or general array", "  2.000", "11", "1",
                             "Type of measurement (0=app. resistivity,1=resistance)", "0",
                             "1", "2", "1", "Phase Angle", "mrad", "0.0 12.50",
                             "4 0.000 0.000 6.000 0.750 2.000 0.250 4.000 0.500   100.500     5.250",
                             "0", "0", "0", "0"}));
}

TEST_F(Res2DInv, GeneralArrayTakesTheRemotePoleFromItsRecord) {
    Electrode_MeasurementType = 4;
    Remote(Electrode_Remote_B, -100, 0, 0);
    Measured(Point(1, 11, MissingValue_int, 12, 13, 2.0f, 4.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    bool general = true;
    // Asking for remote electrodes turns a row that would hold three electrodes into one with
    // four: B enters as -100.000 0.000 between A and M. The 6 in the header is the same code that
    // the standard pole-dipole layout uses.
    ASSERT_TRUE(Save(false, general, true, true, false, false));
    // The remote block belongs to the standard pole arrays; here B is in the line itself.
    EXPECT_EQ(File(), Lines({"Line 1 * non-conventional or general array", "  2.000", "11", "6",
                             "Type of measurement (0=app. resistivity,1=resistance)", "0",
                             "1", "2", "0",
                             "4 0.000 0.000 -100.000 0.000 2.000 0.000 4.000 0.000   100.500",
                             "0", "0", "0", "0"}));
}

TEST_F(Res2DInv, BoreholesWriteResistancesAndTheElectrodesDownEachHole) {
    Electrode_MeasurementType = 6;
    for (int32_t n = 15; n <= 17; ++n) {
        Electrode_Positions[n].x_m = 10;
        // Hole 1 goes down from -1 to -3 as the numbers rise. The file lists depths as positive
        // values, so these become 1.000 to 3.000.
        Electrode_Positions[n].z_m = -(n - 14);
        Electrode_Positions[n].borehole = 1;
    }
    // Borehole 2 numbered from the bottom up.
    for (int32_t n = 18; n <= 20; ++n) {
        Electrode_Positions[n].x_m = 14;
        // Here electrode 18 is the deepest at -3 and electrode 20 the highest at -1. The expected
        // list still runs from 1.000 to 3.000, so electrodes have to be ordered by depth and not
        // by number.
        Electrode_Positions[n].z_m = n - 21;
        Electrode_Positions[n].borehole = 2;
    }
    Measured(Point(1, 11, 12, 15, 16, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    Measured(Point(2, 15, 17, 18, 20, 5.0f, 6.0f), 25, 100, 110.25f, 4.75f, 0.5f, 1.25f);
    bool general = false;
    // The file takes the general heading although general is false on entry. Boreholes force that
    // layout for this one file, without changing the caller's option.
    ASSERT_TRUE(Save(false, general, false, false, true, true));
    EXPECT_FALSE(general);  // the option itself stays as it was
    EXPECT_EQ(File(), Lines({"Line 1 * non-conventional or general array", "  2.000", "13",
                             "2", "2", "0",
                             "Topography present", "Topography information mode (0=wrt to surface electrodes)", "0",
                             "Type of x-distances", "2",
                             "Surface Electrodes", "4", "0.000 0.000", "2.000 0.000", "4.000 0.000", "6.000 0.000",
                             "Number of boreholes", "2",
                             "Borehole 1 Electrodes", "3", "10.000 1.000", "10.000 2.000", "10.000 3.000",
                             "Borehole 2 Electrodes", "3", "14.000 1.000", "14.000 2.000", "14.000 3.000",
                             "Measured Data",
                             "4 0.000 0.000 2.000 0.000 10.000 1.000 10.000 2.000     0.500",
                             "4 10.000 1.000 10.000 3.000 14.000 3.000 14.000 1.000     0.250",
                             "0", "0", "0", "0"}));
}

TEST_F(Res2DInv, SchlumbergerWithMEqualNCountsAsTheRunningIndex) {
    Electrode_MeasurementType = 2;
    Measured(Point(1, 11, 16, 13, 14, 5.0f, 10.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    // M and N are the same electrode, so a is 0 and A-M divided by a has no value. The row carries
    // 100002 in the place of n, ending in the 2 of this second point, while the first point has
    // the ordinary n = 4 / 2 = 2.
    Measured(Point(2, 11, 15, 13, 13, 4.0f, 8.0f), 50, 100, 110.25f, 5.25f, 1.5f, 2.5f);
    bool general = false;
    ASSERT_TRUE(Save(false, general, false, false, false, false));
    EXPECT_EQ(File(), Lines({"Line 1", "  2.000", "7", "2", "1", "0",
                             "  5.000   2.000 2   100.500 ",
                             "  4.000   0.000 100002   110.250 ",
                             "0", "0", "0", "0"}));
}

// The table pairs a measurement type and flags with the boxes that must appear, the answers given,
// and the outcome. Outright refusals show one Problem box; a question that is declined is followed
// by a "not saved" box. The general flag changes in a single case, when the general array is
// accepted for a custom array, and declining leaves it as it was.
TEST_F(Res2DInv, RefusalsAndQuestionsBeforeWriting) {
    struct Case {
        const char* name;
        int32_t type;
        bool general, remote, exact;
        std::vector<std::pair<BoxKind, std::string>> boxes;
        std::vector<bool> answers;  // of the question boxes, in order
        bool written;
        bool general_after;
    } cases[] = {
        {"self potential", 91, true, true, true, {{BoxKind::Problem, "Not possible in this mode"}}, {}, false, true},
        {"gradient without exact factors", 30, true, true, false, {{BoxKind::Problem, "Not possible in this mode"}}, {},
         false, true},
        {"custom, general array refused", 6, false, false, false,
         {{BoxKind::Confirm, "\"Generalized array\" data format"}, {BoxKind::Problem, "not saved"}}, {false}, false, false},
        {"custom, general array accepted", 6, false, false, false,
         {{BoxKind::Confirm, "\"Generalized array\" data format"}}, {true}, true, true},
        {"gradient, remote positions refused", 30, true, false, true,
         {{BoxKind::Confirm, "remote electrode positions also"}, {BoxKind::Problem, "not saved"}}, {false}, false, true},
        {"gradient, remote positions accepted", 30, true, false, true,
         {{BoxKind::Confirm, "remote electrode positions also"}}, {true}, true, true},
    };
    // Both records are in use from the start, so the gradient cases depend on the flags and the
    // answers, not on missing positions.
    Remote(Electrode_Remote_A, -50, 0, 0);
    Remote(Electrode_Remote_B, 60, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by an accepted case would make a later refusal look as if it had written
        // something, so the old one goes first.
        std::remove(Path("r.dat").c_str());
        Electrode_MeasurementType = c.type;
        // Starts the point list over, since the array changes between cases and a point of the
        // previous type must not remain.
        mData_ary_max = 0;
        if (c.type == 30)
            Measured(Point(1, MissingValue_int, MissingValue_int, 12, 13, 3.0f, 2.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        else
            Measured(Point(1, 11, 14, 12, 13, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        bool general = c.general;
        {
            ScriptedBoxes boxes;
            size_t q = 0;
            for (const auto& [kind, text] : c.boxes) {
                BoxAnswer a;
                // Only question boxes use up an answer. q must not advance for Problem boxes, or
                // the answers would no longer match their questions.
                if (kind == BoxKind::Confirm) a.ok = c.answers[q++];
                boxes.Expect(kind, text, a);
            }
            EXPECT_EQ(Save(false, general, c.remote, c.exact, false, false), c.written);
        }
        EXPECT_EQ(general, c.general_after);
        // Read() returns "<no file>" for a file that does not exist, so this checks that a refusal
        // leaves nothing on disk, not even an empty file.
        EXPECT_EQ(File() != "<no file>", c.written);
    }
    // The accepted gradient file takes both current electrodes from their records.
    EXPECT_NE(File().find("4 -50.000 0.000 60.000 0.000 2.000 0.000 4.000 0.000   100.500\r\n"), std::string::npos);
}

TEST_F(Res2DInv, DecimalCommaOfTheSystemStillWritesPoints) {
    DipoleDipole();
    bool general = false;
    // No remote electrodes are requested here, and that matters for the last check: the remote
    // rows contain commas of their own, so the search for a comma would fail with them.
    ASSERT_TRUE(Save(true, general, false, false, true, false));
    const std::string with_point = File();
    platform::DecimalSeparator_Set(',');
    ASSERT_TRUE(Save(true, general, false, false, true, false));
    EXPECT_EQ(File(), with_point);
    EXPECT_EQ(with_point.find(','), std::string::npos);
}

TEST_F(Res2DInv, UnwritableFileRaises) {
    Wenner();
    bool general = false;
    const std::string folder = Path("no such folder") + "/r.dat";
    // The 2D writer reports a file it cannot open by an exception, not by returning false. Callers
    // need to handle both outcomes, as false is what a refusal gives.
    EXPECT_THROW(Save_Res2DInv(folder, false, general, false, false, false, false), FileIO_Error);
}

using Res1D = Res2DInv;

TEST_F(Res1D, SoundingWritesThePointsWithResistivityAndCountsThem) {
    Electrode_MeasurementType = 5;
    Profile_Name = "VES 3";
    // The first column is half the distance A-B and the second is M-N. Here A and B are 18 m
    // apart, which gives 9.000, and M and N are 2 m apart. Point 3 runs from electrode 12 to 19,
    // 14 m, which gives 7.000.
    Measured(Point(1, 11, 20, 15, 16, 9.0f, 18.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    Point(2, 11, 19, 15, 16, 8.0f, 16.0f);
    Measured(Point(3, 12, 19, 15, 16, 7.0f, 14.0f), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
    ASSERT_TRUE(Save_Res1D(Path("v.dat"), false));
    EXPECT_EQ(Read(Path("v.dat")),
              Lines({"VES 3", "Array Type (Wenner or Schlumbeger)", "Schlumberger", "Number of data points", "2",
                     "Data Type (Resistivity,IP,SIP)", "Resistivity", "Error in measurements included (Yes,No)", "No",
                     "Data section",
                     "  9.000   2.000   100.500",
                     "  7.000   2.000   110.250",
                     "User Starting Model Available (Yes/No)", "No", "Fix Parameters (Yes/No)", "No",
                     "Number of model layers", "0", "0", "0", "0"}));
}

TEST_F(Res1D, PhaseModeIsRefused) {
    Electrode_MeasurementType = 5;
    Measured(Point(1, 11, 20, 15, 16, 9.0f, 18.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Saving not possible in IP (rho + phi) data mode");
    // The refusal has to come before the file is opened, as the next check expects no file at all.
    // The point is a valid one, so the phase flag alone causes it.
    EXPECT_FALSE(Save_Res1D(Path("v.dat"), true));
    EXPECT_EQ(Read(Path("v.dat")), "<no file>");
}

// A 4 x 2 grid at 2 m by 3 m: electrodes 11..14 on the first row, 15..18 on the second.
class Res3DInv : public Res2DInv {
protected:
    // Replaces the straight line of the base fixture with a grid, so the base SetUp has to run
    // first. The measurement type of a grid is read from mGrid, and the tests set it there.
    void SetUp() override {
        Res2DInv::SetUp();
        Profiling_or_Mapping = 1;
        Electrode_num_last = 18;
        mGrid.xsize = 4, mGrid.ysize = 2;
        // The spacing in y is negative, yet the files show 3.000: the header takes its size
        // without the sign. The electrode positions below use positive y.
        mGrid.xspacing_m = 2.0f, mGrid.yspacing_m = -3.0f;
        // The remainder of k / 4 gives the column and the quotient gives the row. For k = 5 that
        // is electrode 16 at x = 2, y = 3, stored in cell (2, 2), since the grid indices count
        // from 1.
        for (int32_t k = 0; k < 8; ++k) {
            Electrode_Position_Type& p = Electrode_Positions[11 + k];
            p.x_m = 2.0 * (k % 4), p.y_m = 3.0 * (k / 4), p.z_m = 0;
            mGrid.xy(1 + k % 4, 1 + k / 4) = 11 + k;
        }
    }
    bool Save3D(bool phase, bool& general, bool topo) { return Save_Res3DInv(Path("g.dat"), phase, general, topo); }
};

TEST_F(Res3DInv, WennerGridWithTopographyRows) {
    mGrid.MeasurementType = 0;
    Z(11, 0.5);
    Z(15, 1.0);
    Z(18, -0.25);
    // The two zeros are position and length, which the grid files do not use: a row lists the x
    // and y of A, B, M and N taken from the electrode table.
    Measured(Point(1, 11, 14, 12, 13, 0, 0), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    Measured(Point(2, 15, 18, 16, 17, 0, 0), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
    Point(3, 11, 18, 12, 17, 0, 0);
    bool general = false;
    ASSERT_TRUE(Save3D(false, general, true));
    EXPECT_EQ(Read(Path("g.dat")),
              Lines({"Line 1", "4", "2", "  2.000", "  3.000", "1", "2",
                     "0.000 0.000 6.000 0.000 2.000 0.000 4.000 0.000   100.500",
                     "0.000 3.000 6.000 3.000 2.000 3.000 4.000 3.000   110.250",
                     "Topography", "2",
                     "   0.500   1.000", "   0.000   0.000", "   0.000   0.000", "   0.000  -0.250",
                     "0", "0", "0", "0"}));
}

TEST_F(Res3DInv, GradientNeedsTheGeneralArrayAndTakesTheRemoteCurrentElectrodes) {
    mGrid.MeasurementType = 30;
    Remote(Electrode_Remote_A, -50, 0, 0);
    Remote(Electrode_Remote_B, 60, 0, 0);
    Measured(Point(1, MissingValue_int, MissingValue_int, 12, 13, 0, 0), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    mData.f_Hz = 12.5f;
    bool general = false;
    {
        ScriptedBoxes boxes;
        // The only question is the one about the general array. The 3D writer has no flags for
        // remote or exact positions, so it takes A and B from their records without asking.
        boxes.Expect(BoxKind::Confirm, "\"Generalized array\" data format");
        ASSERT_TRUE(Save3D(true, general, true));
    }
    EXPECT_TRUE(general);
    // The heading has two blanks before the asterisk, where the 2D file has one. The phase block
    // also differs, with an extra "IP present" line after the count.
    EXPECT_EQ(Read(Path("g.dat")),
              Lines({"Line 1  * non-conventional or general array", "4", "2", "  2.000", "  3.000",
                     "11", "0", "Type of data (0=apparent resistivity,1=resistance)", "0",
                     "1", "IP present", "Phase Angle", "mrad", "0.0 12.50",
                     "4 -50.000 0.000 60.000 0.000 2.000 0.000 4.000 0.000   100.500     5.250",
                     "0", "0", "0", "0"}));
}

TEST_F(Res3DInv, CustomPointsByTheSignsOfTheirElectrodes) {
    mGrid.MeasurementType = 6;
    Measured(Point(1, 11, 14, 12, 13, 0, 0), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    Measured(Point(2, 11, MissingValue_int, 12, 13, 0, 0), 40, 80, 110.25f, 4.75f, 0.5f, 1.25f);
    Measured(Point(3, 11, MissingValue_int, 15, MissingValue_int, 0, 0), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
    // Three electrodes on the grid with only N remote fit none of the row types, so this point is
    // left out and reported. The remaining ones give rows of four, three and two electrodes.
    Measured(Point(4, 11, 14, 12, MissingValue_int, 0, 0), 25, 100, 90.5f, 6.5f, 2.25f, 3.5f);
    bool general = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "1 data point(s) left out");
        ASSERT_TRUE(Save3D(false, general, true));
    }
    EXPECT_EQ(Read(Path("g.dat")),
              Lines({"Line 1  * non-conventional or general array", "4", "2", "  2.000", "  3.000",
                     "11", "0", "Type of data (0=apparent resistivity,1=resistance)", "0",
                     "3",
                     "4 0.000 0.000 6.000 0.000 2.000 0.000 4.000 0.000   100.500",
                     "3 0.000 0.000 2.000 0.000 4.000 0.000   110.250",
                     "2 0.000 0.000 0.000 3.000    95.125",
                     "0", "0", "0", "0"}));
}

// Adds a monitoring record with three sections to two dipole-dipole points. The points have no
// measured values, because the time-lapse writer takes its values from the record.
class TimeLapse : public Res2DInv {
protected:
    void SetUp() override {
        Res2DInv::SetUp();
        ProgrammPfadDaten = dir.path().toStdString() + "/";
        Electrode_MeasurementType = 1;
        Point(1, 12, 11, 13, 14, 3.0f, 6.0f);
        Point(2, 13, 11, 16, 18, 7.0f, 14.0f);
        Moni_TimeLapse_Type& t = Moni_TimeLapse;
        t.timelapse_count = 3;
        const float values[2][3] = {{100.5f, 101.25f, 102.0f}, {88.375f, 89.5f, 90.75f}};
        // The record counts points and sections from 1, while the local table counts from 0.
        for (int32_t i = 1; i <= 2; ++i)
            for (int32_t s = 1; s <= 3; ++s) t.timelapse_values[i][s] = values[i - 1][s - 1];
        t.timelapse_hours.Fill(1.5f);
        // The file name is built from these two times, with dashes in place of the colons, so
        // changing them changes the path the tests read.
        t.timelapse_first = DateTime_Encode(2025, 6, 16, 10, 0, 0);
        t.timelapse_last = DateTime_Encode(2025, 6, 16, 13, 0, 0);
    }
};

TEST_F(TimeLapse, SectionsSideBySideWithTheStandardSpacing) {
    const std::string name = dir.path().toStdString() + "/2025-06-16_10-00-00_to_2025-06-16_13-00-00.dat";
    EXPECT_EQ(Save_Res2DInv_TimeLapse_Name(), name);
    // The intervals add up from the first section, which has no entry itself: 1.5 hours for the
    // second and 2 x 1.5 = 3 for the third. The file's first line repeats its own full name in
    // place of the profile name.
    ASSERT_TRUE(Save_Res2DInv_TimeLapse(1, 2));
    // a of a dipole-dipole point is the dipole length A-B, as in the standard layout.
    EXPECT_EQ(Read(name), Lines({name, "  2.000", "3", "2", "1", "0", "Time sequence data", "Number of time sections", "3",
                                 "Time unit", "Hours",
                                 "2. time section interval", " 1.500000",
                                 "3. time section interval", " 3.000000",
                                 "  3.000   2.000 1   100.500   101.250   102.000",
                                 "  7.000   4.000 1    88.375    89.500    90.750",
                                 "0", "0", "0", "0", "0"}));
}

// A time-lapse line starts with the x and a of the point's line in the standard layout, whatever the
// array type: a is the dipole length A-B of the dipole-dipole types and M-N of Schlumberger and
// pole-dipole, not A-M.
TEST_F(TimeLapse, LinesCarryTheStandardPositionAndSpacingOfEveryArrayType) {
    const int32_t R = MissingValue_int;
    struct Case {
        int32_t type, A, B, M, N;
    } cases[] = {
        {0, 11, 17, 13, 15}, {1, 12, 11, 15, 16}, {7, 13, 11, 15, 17}, {2, 11, 18, 14, 15},
        {3, 11, R, 14, R},   {4, 11, R, 12, 14},  {8, 11, R, 13, 15},
    };
    // With a single section there are no interval rows, so the data line directly follows "Hours"
    // and can be found by that text.
    Moni_TimeLapse.timelapse_count = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Electrode_MeasurementType = c.type;
        mData_ary_max = 0;
        Measured(Point(1, c.A, c.B, c.M, c.N, 7.0f, 14.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        bool general = false;
        ASSERT_TRUE(Save(false, general, false, false, false, false));
        ASSERT_TRUE(Save_Res2DInv_TimeLapse(1, 1));
        const std::string standard = File(), timelapse = Read(Save_Res2DInv_TimeLapse_Name());
        // The one data line: behind the header's "0" (no IP), behind "Hours" (one section).
        const size_t s = standard.find("\r\n0\r\n") + 5, t = timelapse.find("\r\nHours\r\n") + 9;
        // The first 15 characters are x in 7 places and a in 8. For type 4, A is at 0, M at 2 and
        // N at 6, so a must be 4; using A-M would give 2 and fail here.
        EXPECT_EQ(timelapse.substr(t, 15), standard.substr(s, 15));
    }
}

TEST_F(TimeLapse, ThirtySectionsAndALongListStayInsideTheBuffer) {
    Moni_TimeLapse.timelapse_count = Moni_TimeLapse_Sections_max;
    mData_ary_max = 1200;
    // The request covers 1200 points, but the buffer holds 1000 and the count line has to say so.
    // The save still returns true, so a caller cannot tell from the result that the list was cut.
    ASSERT_TRUE(Save_Res2DInv_TimeLapse(1, 1200));
    const std::string file = Read(Save_Res2DInv_TimeLapse_Name());
    EXPECT_NE(file.find("\r\n1000\r\n"), std::string::npos);  // the count line: the buffer's 1000 points
    // 29 steps of 1.5 hours give 43.5. The number fills its field here, while smaller ones get a
    // leading blank.
    EXPECT_NE(file.find("30. time section interval\r\n43.500000\r\n"), std::string::npos);
    Save_Res2DInv_TimeLapse_Clear();
    EXPECT_EQ(Moni_TimeLapse.timelapse_count, 0);
    // SetUp put 100.5 into this cell, so the zero shows that clearing also wipes the values and
    // not just the section count.
    EXPECT_EQ(Moni_TimeLapse.timelapse_values[1][1], 0.0f);
    EXPECT_EQ(Moni_TimeLapse.timelapse_values[1000][30], 0.0f);
}

// The hook below is a lambda without captures, so the list it fills has to live outside the test.
// It outlasts a test and is therefore emptied before use.
std::vector<std::string> g_memo;

TEST_F(TimeLapse, UnwritableFileGoesToTheMonitoringList) {
    g_memo.clear();
    Monitoring_MemoAdd_hook = [](const std::string& line) { g_memo.push_back(line); };
    ProgrammPfadDaten = Path("no such folder") + "/";
    // Unlike the standard 2D export, a failed time-lapse save returns false and adds one line to
    // the monitoring list, with no exception.
    EXPECT_FALSE(Save_Res2DInv_TimeLapse(1, 2));
    // Removed before the checks, because a failing ASSERT leaves the test at once and the hook
    // would stay set for the tests that follow.
    Monitoring_MemoAdd_hook = nullptr;
    ASSERT_EQ(g_memo.size(), 1u);
    EXPECT_EQ(g_memo[0], "File not written >" + Save_Res2DInv_TimeLapse_Name() + "<");
}

}  // namespace
