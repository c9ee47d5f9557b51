// DC2dInvRes, DC2dTree and DC3dInvRes files of a survey whose first electrode is 11: the data lines point
// into the electrode list above them.
#include <gtest/gtest.h>

#include "platform/decimal_separator.h"
#include "survey/savedata_dcxdinvres.h"
#include "tests/support/scripted_boxes.h"
#include "tests/survey/export_fixture.h"

namespace {

// The line runs from electrode 11 to 20, so an electrode's number and its place in the list always
// differ, and a writer that mixed them up would fail. The three points cover a complete
// measurement, one with no resistivity and one not measured.
class DCxDInvRes : public ExportFixture {
protected:
    void SetUp() override {
        // The base class sets up first, because the positions and points below are put on top of
        // its state.
        ExportFixture::SetUp();
        Electrode_MeasurementType = 4;
        // This gives 0 m for electrode 11 and 4.5 m for electrode 20, the y values in the DC2dTree
        // and DC3dInvRes lists.
        for (int32_t n = 11; n <= 20; ++n) Electrode_Positions[n].y_m = 0.5 * (n - 11);
        Z(13, -0.25);
        Electrode_Positions[20].z_m = MissingValue;
        Measured(Point(1, 11, MissingValue_int, 12, 13, 2.0f, 4.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        // A voltage but no resistivity (no geometric factor).
        Measured(Point(2, 12, MissingValue_int, 14, 15, 5.0f, 6.0f), 40, 80, MissingValue_single, 4.75f, 0.5f, 1.25f);
        // Appears in none of the three files and is not counted either.
        Point(3, 11, MissingValue_int, 13, 14, 3.0f, 6.0f);  // not measured
    }
    // EXPECT is used because ASSERT cannot leave a function that returns a value. The same file is
    // written each time, so a call replaces the result of the one before.
    std::string Write(const char* kind) {
        EXPECT_TRUE(Save_DCxDInvRes(Path("dc.dat"), kind));
        return Read(Path("dc.dat"));
    }
};

TEST_F(DCxDInvRes, ThreeKindsWithElectrodeIndices) {
    // Point 1 has A = 11, M = 12 and N = 13, which become 1, 2 and 3; the missing B becomes 0.
    // Point 2 has no row here, as it has no resistivity.
    const std::string rows = "  1   0   2   3   100.500    1.50     5.250    4.00";
    struct Case {
        const char* kind;
        std::string expected;
    } cases[] = {
        {"DC2dInvRes",
         Lines({"# DC2dInvRes data file >dc.dat< saved on 16.06.25 by Velmora", "10 # number of electrodes", "# x/m z/m",
                "      0.000       0.000", "      2.000       0.000", "      4.000      -0.250", "      6.000       0.000",
                "      8.000       0.000", "     10.000       0.000", "     12.000       0.000", "     14.000       0.000",
                "     16.000       0.000", "     18.000       0.000",
                "1 # number of measurements", "# A B M N rhoa/Ohmm err/% ip/mrad dPhi/%", rows})},
        // The points with a voltage, and as many in the count.
        {"DC2dTree",
         Lines({"# DC2dTree data file >dc.dat< saved on 16.06.25 by Velmora", "10 # number of electrodes", "# x/m y/m",
                "      0.000       0.000", "      2.000       0.500", "      4.000       1.000", "      6.000       1.500",
                "      8.000       2.000", "     10.000       2.500", "     12.000       3.000", "     14.000       3.500",
                "     16.000       4.000", "     18.000       4.500",
                "2 # number of measurements", "# A B M N I/mA U/mV",
                "  1   0   2   3 100.0000  50.00000", "  2   0   4   5  80.0000  40.00000"})},
        // A missing coordinate is written as 0.
        {"DC3dInvRes",
         Lines({"# DC3dInvRes data file >dc.dat< saved on 16.06.25 by Velmora", "10 # number of electrodes",
                "# x/m y/m z/m", "      0.000       0.000       0.000", "      2.000       0.500       0.000",
                "      4.000       1.000      -0.250", "      6.000       1.500       0.000",
                "      8.000       2.000       0.000", "     10.000       2.500       0.000",
                "     12.000       3.000       0.000", "     14.000       3.500       0.000",
                "     16.000       4.000       0.000", "     18.000       4.500       0.000",
                "1 # number of measurements", "# A B M N rhoa/Ohmm err/% ip/mrad dPhi/%", rows})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Write(c.kind), c.expected);
        // The same file is expected with a decimal comma set in the program, as the format needs
        // points. The point is set again afterwards, so that the next kind starts from it.
        platform::DecimalSeparator_Set(',');
        EXPECT_EQ(Write(c.kind), c.expected);
        platform::DecimalSeparator_Set('.');
    }
}

TEST_F(DCxDInvRes, ElectrodeIndexOfTheList) {
    // Counting starts at 1: 11 - 11 + 1 = 1, and 20 gives 10. The 0 is left for an electrode that
    // is missing or not in the list, such as 10, just before its start.
    EXPECT_EQ(DCxDInvRes_Electrode_Index(11), 1);
    EXPECT_EQ(DCxDInvRes_Electrode_Index(20), 10);
    EXPECT_EQ(DCxDInvRes_Electrode_Index(MissingValue_int), 0);
    EXPECT_EQ(DCxDInvRes_Electrode_Index(61), 0);  // a remote pole wired to a chain electrode off the line
    EXPECT_EQ(DCxDInvRes_Electrode_Index(10), 0);
}

TEST_F(DCxDInvRes, UnknownKindShowsTheErrorAndWritesNothing) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Error in procedure \"Save_DCxDInvRes\"");
    EXPECT_FALSE(Save_DCxDInvRes(Path("dc.dat"), "DC4d"));
    // Read gives this text when there is no file, so the kind must be checked before anything is
    // created.
    EXPECT_EQ(Read(Path("dc.dat")), "<no file>");
}

}  // namespace
