// ZOND files of profiles and of a mapping grid, byte for byte.
#include <gtest/gtest.h>

#include "platform/decimal_separator.h"
#include "survey/savedata_zond.h"
#include "tests/survey/export_fixture.h"

namespace {

class ZOND : public ExportFixture {
protected:
    // EXPECT rather than ASSERT, because a function that returns a value cannot hold a fatal
    // assertion.
    std::string Write(bool y, bool z, bool phase, bool topo) {
        EXPECT_TRUE(Save_ZOND(Path("z.z2d"), y, z, phase, topo));
        return Read(Path("z.z2d"));
    }
};

TEST_F(ZOND, DipoleDipoleWithPhaseAndTopographyWithoutYAndZ) {
    Electrode_MeasurementType = 1;
    Z(12, 0.5);
    // The topography stops at electrode 14, although points use electrode 15, whose x of 8.000 is
    // still written.
    Electrode_num_last = 14;
    // The weight is 1 - 1.5 / 100 = 0.985. The eta_a column turns the sign of the fourth number
    // and scales it: 5.25 gives -0.752 and 6.5 gives -0.931, the same factor for both.
    Measured(Point(1, 12, 11, 13, 14, 3.0f, 6.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    // It gets no row, so the file goes from the first point straight to the third.
    Measured(Point(2, 12, 11, 14, 15, 4.0f, 8.0f), 40, 0, 110.25f, 4.75f, 0.5f, 1.25f);  // no current
    // An error above 100 % weighs 0.
    Measured(Point(3, 13, 12, 14, 15, 5.0f, 6.0f), 25, 100, 95.125f, 6.5f, 150.0f, 3.5f);
    const std::string expected =
        Lines({"C1  C2  P1  P2 ro_a res eta_a weight",
               "      2.000         0.000         4.000         6.000   100.500000  0.500000 -0.752  0.985",
               "      4.000         2.000         6.000         8.000   95.125000  0.250000 -0.931  0.000",
               "topo", "    0.000     0.000", "    2.000     0.500", "    4.000     0.000", "    6.000     0.000"});
    EXPECT_EQ(Write(false, false, true, true), expected);
    platform::DecimalSeparator_Set(',');
    EXPECT_EQ(Write(false, false, true, true), expected);
}

TEST_F(ZOND, PoleDipoleWithYAndZ) {
    Electrode_MeasurementType = 4;
    for (int32_t n = 11; n <= 20; ++n) Electrode_Positions[n].y_m = 1;
    // Electrode 13 is the second potential electrode, so its height shows up as P2z. The missing B
    // takes the whole C2 triple out of header and row.
    Z(13, -0.25);
    Measured(Point(1, 11, MissingValue_int, 12, 13, 2.0f, 4.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    EXPECT_EQ(Write(true, true, false, false),
              Lines({"C1x C1y C1z P1x P1y P1z P2x P2y P2z ro_a res weight",
                     "      0.000       1.000       0.000       2.000       1.000       0.000       4.000       1.000"
                     "      -0.250 100.500000  0.500000  0.985"}));
}

// The type decides which electrodes get columns: four for 0, two for 3 and none for 10.
TEST_F(ZOND, HeaderShortFormsByType) {
    struct Case {
        int32_t type;
        const char* header;
    } cases[] = {
        {0, "C1  C2  P1  P2 ro_a res weight"}, {3, "C1 P1 ro_a res weight"}, {8, "C1  P1  P2 ro_a res weight"},
        {30, "P1  P2 ro_a res weight"},       {91, "P1 ro_a res weight"},    {10, "ro_a res weight"},
    };
    for (const Case& c : cases) {
        Electrode_MeasurementType = c.type;
        EXPECT_EQ(ZOND_Header_Line(false, false, false), c.header) << c.type;
    }
    // Without electrode columns the y and z flags have nothing to add, while the phase flag still
    // brings eta_a.
    Electrode_MeasurementType = 10;
    EXPECT_EQ(ZOND_Header_Line(true, true, true), "ro_a res eta_a weight");
}

TEST_F(ZOND, MappingGridTakesTheLongFormAndXYZTopography) {
    Profiling_or_Mapping = 1;
    mGrid.MeasurementType = 3;
    Electrode_MeasurementType = 10;  // the grid's type decides
    Electrode_num_last = 13;
    for (int32_t n = 11; n <= 13; ++n) Electrode_Positions[n].y_m = 3;
    // B and N are missing, so the row has C1 and P1, with x and y for both. Type 10 would have
    // left the electrodes out.
    Measured(Point(1, 11, MissingValue_int, 13, MissingValue_int, 0, 0), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
    EXPECT_EQ(Write(true, false, false, true),
              Lines({"C1x C1y P1x P1y ro_a res weight",
                     "      0.000       3.000        4.000       3.000  100.500000  0.500000  0.985",
                     "topo", "    0.000     3.000     0.000", "    2.000     3.000     0.000",
                     "    4.000     3.000     0.000"}));
    // A grid type of its own keeps the long form also without y.
    EXPECT_EQ(ZOND_Header_Line(false, false, false), "C1x P1x ro_a res weight");
    // One that is not: the profile type's columns.
    mGrid.MeasurementType = 92;
    Electrode_MeasurementType = 3;
    EXPECT_EQ(ZOND_Header_Line(false, false, false), "C1 P1 ro_a res weight");
    // The extension does not follow the columns: it is .z3d here although the header is that of a
    // profile type.
    EXPECT_EQ(ZOND_Extension(), ".z3d");
}

}  // namespace
