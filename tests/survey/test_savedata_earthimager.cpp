// EarthImager URF and TRN files, byte for byte.
#include <gtest/gtest.h>

#include "platform/decimal_separator.h"
#include "survey/savedata_earthimager.h"
#include "tests/survey/export_fixture.h"

namespace {

// Writes URF and TRN files from a small pole-dipole line and compares the whole text with expected
// files. SetUp extends the base fixture with four points, of which two reach the URF data. URF()
// builds the expected file around a list of geometry rows, and Geometry_Rows() supplies the chain
// electrodes followed by the remote rows a test passes in. A test therefore changes the global
// electrode records and options first, saves, and states only the dimension and the remote rows it
// expects. The TRN test spells out its own text, because that format keeps heights that URF
// flattens.
class EarthImager : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        Electrode_MeasurementType = 4;
        Z(12, 2.5);
        // The expected row follows from these arguments: 50 / 100 gives R = 0.5, the 1.5 appears
        // as dU, and phase 5.25 / 1.36 gives a chargeability of 3.86029. The missing B becomes
        // electrode -2.
        Measured(Point(1, 11, MissingValue_int, 12, 13, 2.0f, 4.0f), 50, 100, 100.5f, 5.25f, 1.5f, 2.5f);
        Measured(Point(2, 11, MissingValue_int, 13, 14, 3.0f, 6.0f), 40, 0, 110.25f, 4.75f, 0.5f, 1.25f);  // no current
        Point(3, 11, MissingValue_int, 14, 15, 4.0f, 8.0f);  // not measured
        Measured(Point(4, 12, MissingValue_int, 14, 15, 5.0f, 6.0f), 25, 100, 95.125f, 6.5f, 2.25f, 3.5f);
    }
    // The ten chain electrodes stand 2 m apart from x = 0. Electrode 12 has a height of 2.5 from
    // SetUp but is listed with z = 0.000, which is how the rule for positive heights gets tested.
    static std::vector<std::string> Geometry_Rows(const std::vector<std::string>& remote_rows) {
        std::vector<std::string> rows = {
            "  11,      0.000,      0.000,      0.000", "  12,      2.000,      0.000,      0.000",
            "  13,      4.000,      0.000,      0.000", "  14,      6.000,      0.000,      0.000",
            "  15,      8.000,      0.000,      0.000", "  16,     10.000,      0.000,      0.000",
            "  17,     12.000,      0.000,      0.000", "  18,     14.000,      0.000,      0.000",
            "  19,     16.000,      0.000,      0.000", "  20,     18.000,      0.000,      0.000"};
        rows.insert(rows.end(), remote_rows.begin(), remote_rows.end());
        return rows;
    }
    // The header quotes the full path of the file, so a test using this helper has to save to the
    // same Path("e.urf").
    std::string URF(const std::string& dimension, const std::vector<std::string>& geometry) {
        const std::string name = Path("e.urf");
        std::string s = Lines({dimension + " AGI Advanced Geosciences Inc. EarthImager Universal Resistivity data File (*.URF)",
                               "Top 2 lines are comments and the 3rd line defines the length unit", "Unit: meters", "",
                               ";  URF data file >" + name + "< created by Velmora on 16.06.25",
                               ";  Profile name = >Line 1<", "", ":Geometry", ";  Electrode geometry", ";  ID,X,Y,Z",
                               ";  negative ID = remote electrode",
                               ";  All original electrode Z coordinates > 0 are set to 0"});
        // These rows bypass Lines(), so the CR LF has to be added here for the byte comparison to
        // hold.
        for (const std::string& row : geometry) s += row + "\r\n";
        return s + Lines({"", ":Measurements", ";  Measurement data",
                          ";  A,B,M,N,R=U/I(Ohm),I(mA),dU(%),chargeability(mV/V)",
                          ";  negative A,B,M,N = remote electrode", ";  chargeability(mV/V) = phase(mrad)/1.36",
                          "  11,  -2,  12,  13, 0.500000000,100.0000,   1.50000,   3.86029",
                          "  12,  -2,  14,  15, 0.250000000,100.0000,   2.25000,   4.77941"});
    }
};

TEST_F(EarthImager, URFGivesEveryRemoteElectrodeItNamesAGeometryRow) {
    // A is marked used but named by no point; B is named by the points but not marked used.
    Electrode_Remote_A.used = true;
    // This position must not show up in the file: the expected row for A holds -100000 in x and y
    // instead.
    Electrode_Remote_A.x_m = -30, Electrode_Remote_A.y_m = 5, Electrode_Remote_A.z_m = 0;
    ASSERT_TRUE(Save_AgiEarthImager_URF(Path("e.urf")));
    // Without exact geometric factors the remote electrodes stand far away.
    EXPECT_EQ(Read(Path("e.urf")),
              URF("2D", Geometry_Rows({"  -1,-100000.000,-100000.000,      0.000", "  -2,-200000.000,-200000.000,      0.000"})));
    // The same text is expected a second time, so a decimal comma in the system must not reach the
    // numbers, where commas separate the columns.
    platform::DecimalSeparator_Set(',');
    ASSERT_TRUE(Save_AgiEarthImager_URF(Path("e.urf")));
    EXPECT_EQ(Read(Path("e.urf")),
              URF("2D", Geometry_Rows({"  -1,-100000.000,-100000.000,      0.000", "  -2,-200000.000,-200000.000,      0.000"})));
}

TEST_F(EarthImager, URFWithExactFactorsTakesTheRemotePosition) {
    Options_GeoFactor_save_exact = true;
    Profiling_or_Mapping = 1;
    Electrode_Remote_B.used = true;
    // With exact factors x and y come from the record, while z = 3 is still written as 0.000. A is
    // neither marked used nor named by a point here, so it gets no row.
    Electrode_Remote_B.x_m = -150.5, Electrode_Remote_B.y_m = 10, Electrode_Remote_B.z_m = 3;
    ASSERT_TRUE(Save_AgiEarthImager_URF(Path("e.urf")));
    EXPECT_EQ(Read(Path("e.urf")), URF("3D", Geometry_Rows({"  -2,   -150.500,     10.000,      0.000"})));
}

TEST_F(EarthImager, TRNKeepsTheHeightsAboveZero) {
    const std::string name = Path("e.trn");
    const std::string head = "; TRN topography data file = >" + name + "< created by Velmora on 16.06.25 Profile name = >Line 1<";
    ASSERT_TRUE(Save_AgiEarthImager_TRN(name));
    EXPECT_EQ(Read(name), Lines({"; TRN File", "; 2D AGI Advanced Geosciences Inc. EarthImager topography data file (*.TRN)",
                                 head, "unit=meters", "1", "; profile(m),elevation z(m)",
                                 "      0.000,      0.000", "      2.000,      2.500", "      4.000,      0.000",
                                 "      6.000,      0.000", "      8.000,      0.000", "     10.000,      0.000",
                                 "     12.000,      0.000", "     14.000,      0.000", "     16.000,      0.000",
                                 "     18.000,      0.000"}));
    Profiling_or_Mapping = 1;
    // Ending the chain at electrode 12 leaves two rows. Mapping mode adds the y column, and the
    // height of 2.5 is kept.
    Electrode_num_last = 12;
    Electrode_Positions[12].y_m = 4;
    ASSERT_TRUE(Save_AgiEarthImager_TRN(name));
    EXPECT_EQ(Read(name), Lines({"; TRN File", "; 3D AGI Advanced Geosciences Inc. EarthImager topography data file (*.TRN)",
                                 head, "unit=meters", "1", "; x(m),y(m),elevation z(m)",
                                 "      0.000,      0.000,      0.000", "      2.000,      4.000,      2.500"}));
}

TEST_F(EarthImager, ElectrodeIDsAndChargeability) {
    EXPECT_EQ(EarthImager_Electrode_ID(-2, MissingValue_int), -2);
    EXPECT_EQ(EarthImager_Electrode_ID(-2, 11), 11);
    EXPECT_EQ(EarthImager_Electrode_ID(-2, 61), -2);  // a remote pole on a chain electrode off the line
    // 13.6 / 1.36 = 10. The marker for a missing phase has to come back unchanged and not divided,
    // or it would look like a real value.
    EXPECT_FLOAT_EQ(EarthImager_Chargeability(13.6f), 10.0f);
    EXPECT_FLOAT_EQ(EarthImager_Chargeability(MissingValue_single), MissingValue_single);
}

}  // namespace
