// The five SensInv2D files and the ResistivityImager2D data and topography files of a small pole-dipole
// profile, byte for byte.
#include <gtest/gtest.h>

#include "platform/decimal_separator.h"
#include "survey/savedata_sensinv2d.h"
#include "tests/support/scripted_boxes.h"
#include "tests/survey/export_fixture.h"

namespace {

// Two measured pole-dipole points with an unmeasured one between them, on electrodes 11 to 20,
// which stand 2 m apart. The writers work from the program's global tables, so a test sets those
// first, then calls a Save function and compares the file it left.
class SensInv2D : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        Electrode_MeasurementType = 4;
        // 50 over 100 gives the 0.500 in p.imp, while the 100.5 goes unchanged into p.ars.
        Measured(Point(1, 11, MissingValue_int, 12, 13, 2.0f, 4.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        // It still gets its row in p.sen, and a row of missing values in p.ui, p.ars and p.imp, so
        // that a row number means the same point in these files.
        Point(2, 11, MissingValue_int, 13, 14, 3.0f, 6.0f);  // not measured
        // The current electrode lies at the far end and M and N count downwards, so the writers
        // may not assume rising numbers within a point.
        Measured(Point(3, 20, MissingValue_int, 19, 18, 16.0f, 4.0f), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
    }
};

TEST_F(SensInv2D, FiveFilesOfOneProfile) {
    struct Case {
        const char* file;
        bool (*write)(const std::string&);
        std::string expected;
    } cases[] = {
        {"p.gem", Save_SensInv2D_Geometry,
         Lines({"  11    0.00    0.00", "  12    2.00    0.00", "  13    4.00    0.00", "  14    6.00    0.00",
                "  15    8.00    0.00", "  16   10.00    0.00", "  17   12.00    0.00", "  18   14.00    0.00",
                "  19   16.00    0.00", "  20   18.00    0.00"})},
        // B on the instrument terminal is "0", also negated.
        {"p.sen", Save_SensInv2D_Config,
         Lines({"   3   11    0   12   13", "   3   11    0   13   14", "   3   20    0   19   18"})},
        // Points not measured keep their place with missing values.
        {"p.ui", Save_SensInv2D_UI, Lines({" 50.00000 100.0000", "-999.99900 -999.9990", " 25.00000 100.0000"})},
        {"p.ars", Save_SensInv2D_Rho, Lines({" 100.500", "-999.999", "  95.125"})},
        {"p.imp", Save_SensInv2D_R, Lines({"   0.500", "-999.999", "   0.250"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.write(Path(c.file)));
        EXPECT_EQ(Read(Path(c.file)), c.expected);
        // A comma as separator must not reach the files, so the same bytes are expected a second
        // time. The point is restored before the next case starts.
        platform::DecimalSeparator_Set(',');
        ASSERT_TRUE(c.write(Path(c.file)));
        EXPECT_EQ(Read(Path(c.file)), c.expected);
        platform::DecimalSeparator_Set('.');
    }
}

// The first column counts the electrodes: 2, 3 and 4 for types 3, 8 and 1. A missing electrode is
// written as 0, and a B that is present is negated, so 20 becomes -20.
TEST_F(SensInv2D, ElectrodeCountOfTheTypes) {
    struct Case {
        int32_t type, A, B, M, N;
        const char* line;
    } cases[] = {
        {3, 11, MissingValue_int, 12, MissingValue_int, "   2   11    0   12    0"},
        {8, 11, MissingValue_int, 12, 13, "   3   11    0   12   13"},
        {1, 12, 11, 13, 14, "   4   12  -11   13   14"},
        // Beyond the standard types: the electrodes on the line.
        {30, MissingValue_int, MissingValue_int, 12, 13, "   2    0    0   12   13"},
        {9, 11, 20, 15, 16, "   4   11  -20   15   16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Electrode_MeasurementType = c.type;
        // Without this the points from SetUp would stay in the table and the file would have more
        // than the one expected line.
        mData_ary_max = 0;
        Point(1, c.A, c.B, c.M, c.N, 0, 0);
        ASSERT_TRUE(Save_SensInv2D_Config(Path("p.sen")));
        EXPECT_EQ(Read(Path("p.sen")), Lines({c.line}));
    }
}

TEST_F(SensInv2D, UnwritableFileIsReportedByTheFileLayer) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "can not be written");
    EXPECT_FALSE(Save_SensInv2D_Rho(Path("no such folder") + "/p.ars"));
}

using ResistivityImager2D = SensInv2D;

std::string Version() { return "3.42 ~ 16.6.2025"; }

// The count line starts with 10 electrodes and 2 points, as the unmeasured point is left out here
// instead of holding a row. An index is the electrode number less 10, so 20, 19 and 18 become 10,
// 9 and 8.
TEST_F(ResistivityImager2D, DataFileListsElectrodesAndThePointsWithResistivity) {
    Program_Version_Text_hook = Version;
    Z(15, -0.5);
    const std::string name = Path("ri.dat");
    ASSERT_TRUE(Save_ResistivityImager2D(name));
    Program_Version_Text_hook = nullptr;
    // Electrode 11 is index 1; the remote pole is 0.
    EXPECT_EQ(Read(name), Lines({"Filename >" + name + "<",
                                 "ResistivityImager2D data file saved on 16.06.25 with Velmora version 3.42 ~ 16.6.2025",
                                 "Profile >Line 1<", "10 2 1", "0",
                                 "0.000 0.000 0.000", "2.000 0.000 0.000", "4.000 0.000 0.000", "6.000 0.000 0.000",
                                 "8.000 0.000 -0.500", "10.000 0.000 0.000", "12.000 0.000 0.000", "14.000 0.000 0.000",
                                 "16.000 0.000 0.000", "18.000 0.000 0.000",
                                 "  1   0   2   3 0.500000  5.250  1.500  2.500 1",
                                 " 10   0   9   8 0.250000  6.500  2.250  3.500 1"}));
}

// Rows hold x and height. A missing height leaves a dash behind the x, so electrode 20 still keeps
// its row.
TEST_F(ResistivityImager2D, TopographyFile) {
    Z(12, 1.25);
    Electrode_Positions[20].z_m = MissingValue;
    ASSERT_TRUE(Save_ResistivityImager2D_Topo(Path("ri_topo.dat")));
    EXPECT_EQ(Read(Path("ri_topo.dat")),
              Lines({"0.000 0.000", "2.000 1.250", "4.000 0.000", "6.000 0.000", "8.000 0.000", "10.000 0.000",
                     "12.000 0.000", "14.000 0.000", "16.000 0.000", "18.000 -"}));
}

TEST_F(ResistivityImager2D, MappingDataWriteNothing) {
    Profiling_or_Mapping = 1;
    // Both writers refuse before a file is created: Read returns its text for an absent file.
    EXPECT_FALSE(Save_ResistivityImager2D(Path("ri.dat")));
    EXPECT_FALSE(Save_ResistivityImager2D_Topo(Path("ri_topo.dat")));
    EXPECT_EQ(Read(Path("ri.dat")), "<no file>");
    EXPECT_EQ(Read(Path("ri_topo.dat")), "<no file>");
}

}  // namespace
