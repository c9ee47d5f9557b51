// The measurement list as text: table rows, the data file's "Data" and "Averaged data" sections, reading
// the "Data" section back, and the CSV files.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/tools_datetime.h"
#include "core/tools_fileio.h"
#include "core/tools_number.h"
#include "model/adevice_tables.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "platform/decimal_separator.h"
#include "platform/text_codec.h"
#include "survey/file_write.h"
#include "survey/mdatashowreadwrite.h"
#include "tests/support/scripted_boxes.h"

namespace {

// X stands for a float column without a value and R for an electrode without a number, which is a
// remote one. Both are written as "-", and a "-" reads back as the same marker. The double columns
// x, y and z use MissingValue instead.
constexpr float X = MissingValue_single;
constexpr int32_t R = MissingValue_int;

const std::string kHead1 =
    "* num    A    B    M    N        I         U      dU       U90    dU90       rho     phi     f   n nAB  Profile "
    "  Spread  PseudoZ            X            Y           Z       Date        Time  U(Tx)";
const std::string kHead2 =
    "*                               mA        mV       %        mV       %      Ohmm    mrad    Hz   -   -        m "
    "       m        m            m            m           m yyyy.mm.dd hh:mm:ss.ss      V";
const std::string kLine1 =
    "    1    1    4    2    3  12.5000 345.62500   0.125  -1.25000   2.500   123.500  -3.500  4.25   5   2    7.500 "
    "  15.000    2.500        7.500        0.000      -2.500 2025.06.16 12:30:45.12  48.25";

// One point with every column set; values a float holds exactly, so the texts are known.
struct Point_Values {
    int32_t A = 1, B = 4, M = 2, N = 3;
    float I = 12.5f, U = 345.625f, dU = 0.125f, U90 = -1.25f, dU90 = 2.5f, rho = 123.5f, phi = -3.5f, f = 4.25f;
    int32_t n = 5, nAB = 2;
    float p = 7.5f, spread = 15, pZ = 2.5f;
    // The same position the reader derives from profile and pseudo depth: x = p = 7.5, y = 0, z =
    // -pZ = -2.5. A line with its x, y and z dashed out must therefore still give these three
    // numbers.
    double x = 7.5, y = 0, z = -2.5;
    TDateTime t = DateTime_Encode(2025, 6, 16, 12, 30, 45, 120);
    float UTx = 48.25f;
    float depth = 3.25f;
    std::string TimeGPS = "12:30:44.00";
};

// Writes straight into the global list, whose points count from 1. Only the columns of the text
// line, depth and GPS time are set; num2, R_Ohm and measured_OK stay as they were, so a test that
// needs them sets them itself. mData_ary_max only grows here: putting point 1 again does not
// shorten the list.
void Put(int32_t i, const Point_Values& v) {
    mData_type& d = mData_ary[i];
    d.A = v.A, d.B = v.B, d.M = v.M, d.N = v.N;
    d.I_mA = v.I, d.U_mV = v.U, d.dU_proz = v.dU, d.U90_mV = v.U90, d.dU90_proz = v.dU90;
    d.rho_ohmm = v.rho, d.phi_mrad = v.phi, d.f_Hz = v.f;
    d.n_mean = v.n, d.n_ABMN = v.nAB;
    d.p_m = v.p, d.Auslage_m = v.spread, d.pZ_m = v.pZ;
    d.mData_Position.x_m = v.x, d.mData_Position.y_m = v.y, d.mData_Position.z_m = v.z;
    d.DateTime = v.t;
    d.U_Sender_V = v.UTx;
    d.depth_m = v.depth;
    d.TimeGPS = v.TimeGPS;
    mData_ary_max = std::max(mData_ary_max, i);
}

// Splits at CR LF only, so a lone LF would stay inside its line and fail the comparison there. The
// bytes are taken from code page 1252 to UTF-8 to compare with the literals of the tests.
std::vector<std::string> File_Lines(const std::string& path) {
    std::string bytes;
    platform::Read_File_Bytes(path, bytes);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(platform::Cp1252_to_Utf8(bytes.substr(start, p - start)));
    // After the loop start stands just behind the last CR LF. It equals the file size only if
    // nothing follows that line end; an empty file passes with no lines.
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return lines;
}

// Binary mode keeps the CR LF as given. In text mode Windows would turn the LF into another CR LF
// and the line would end in CR CR LF.
void Put_Text_File(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream f(path, std::ios::binary);
    for (const std::string& l : lines) f << l << "\r\n";
}

// The measurement list, the tables, the parameters and the hooks are globals, so each test starts
// from the state SetUp makes. A round trip goes through Put, Write_Data_Section and Read_Data;
// tests of the reader alone build their file with Data_File.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        mData_ary_reset();
        mDataShow_Grids_Reset();
        mParameter = mParameter_Type{};
        GPS_MovingArray_Default(GPS_MovingArray);
        Sonar_Settings_Default(Sonar_Settings);
    }
    // Runs also when an ASSERT has left the test early, so a file still open is closed here. The
    // hooks go back to null because a hook left behind would be called by the reads and refreshes
    // of the next test.
    void TearDown() override {
        FileIO_close();
        mDataShow_f_num_of_Hz_hook = nullptr;
        mDataShow_Select_Frequency_hook = nullptr;
        mDataShow_Focus_Main_Table_hook = nullptr;
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void. The path is the same on each call, so a second section in one test replaces
    // the first.
    std::string Write_Data_Section(bool part = false, int32_t type = 0) {
        const std::string path = Path("data.tx0");
        EXPECT_TRUE(File_Write_Complete(path, [&] { mData_write_StriGri_or_mData_ary_To_File(true, part, type); }));
        return path;
    }
    // The reader works on the file opened here as number 1, so the open comes first. The result is
    // kept in a variable so that the file is closed again for refused files too, and a test can
    // read several files in turn.
    static bool Read_Data(const std::string& path) {
        bool ok = false;
        FileIO_open(1, false, path, ok);
        EXPECT_TRUE(ok);
        const bool read = mData_Read_File_To_mData();
        FileIO_close();
        return read;
    }
    // A data section from text lines: the section line, two heads, then the lines.
    std::string Data_File(const std::vector<std::string>& data) {
        std::vector<std::string> lines = {"* Data file >x<", "* Data " + std::string(190, '*'), kHead1, kHead2};
        lines.insert(lines.end(), data.begin(), data.end());
        const std::string path = Path("given.tx0");
        Put_Text_File(path, lines);
        return path;
    }
    // Googletest makes a new fixture object for each test, so each has a directory of its own,
    // removed with its files when the object goes.
    QTemporaryDir dir;
};

// ---- data lines and the section ---------------------------------------------------------------------

TEST_F(DataFileTest, DataSectionHasItsHeaderTheTwoColumnHeadsAndFixedWidthLines) {
    Put(1, Point_Values{});
    Point_Values m;
    // A remote electrode is written as "-", while -1000 is a plain number. With its separating
    // blank -1000 takes six places instead of five, so the rest of this line stands one place
    // further right than in kLine1.
    m.A = R, m.B = -1000, m.M = 10, m.N = 1000;
    m.U = m.dU = m.U90 = m.dU90 = m.rho = m.phi = m.UTx = X;
    // Counts have no missing marker here: a zero is written as 0 and not as "-".
    m.n = m.nAB = 0;
    m.x = m.y = m.z = MissingValue;
    m.t = mData_DateTime_missing();
    Put(2, m);
    const std::vector<std::string> lines = File_Lines(Write_Data_Section());
    ASSERT_EQ(lines.size(), 5u);
    // The seven characters of the title and 190 stars make 197, the width of a data line.
    EXPECT_EQ(lines[0], "* Data " + std::string(190, '*'));
    EXPECT_EQ(lines[1], kHead1);
    EXPECT_EQ(lines[2], kHead2);
    EXPECT_EQ(lines[3], kLine1);
    EXPECT_EQ(lines[4],
              "    2    - -1000   10 1000  12.5000         -       -         -       -         -       -  4.25   0   0"
              "    7.500   15.000    2.500            -            -           -          -           -      -");
}

TEST_F(DataFileTest, HydroModeAddsDepthAndGpsTimeAndGpsModeWritesDegreesWithEightDecimals) {
    Sonar_Settings.used = true;
    GPS_MovingArray.used = true;
    Point_Values v;
    v.x = 48.1173;
    v.y = 11.516666666;
    Put(1, v);
    const std::vector<std::string> lines = File_Lines(Write_Data_Section());
    ASSERT_EQ(lines.size(), 4u);
    // The cuts at 129 and 155 take out the two coordinate columns of 13 characters each and keep
    // everything around them. GPS mode changes only what stands between the cuts, x as La and y as
    // Lo; the sonar setting adds the two columns at the end.
    EXPECT_EQ(lines[1], kHead1.substr(0, 129) + "           La           Lo" + kHead1.substr(155) + "  depth     TimeGPS");
    EXPECT_EQ(lines[2], kHead2.substr(0, 129) + "          deg          deg" + kHead2.substr(155) + "      m hh:mm:ss.ss");
    EXPECT_EQ(lines[3], kLine1.substr(0, 129) + "  48.11730000  11.51666667" + kLine1.substr(155) + "   3.25 12:30:44.00");
}

TEST_F(DataFileTest, PointsRoundTripFieldByField) {
    // Missing values, negative and remote electrodes, the electrode -1000, extreme widths.
    std::vector<Point_Values> table(6);
    // Electrode -1000 pushes all later columns of this line one place to the right. The field
    // checks below hold for this point too, so the reader has to follow the separators and not
    // count on fixed positions.
    table[1].A = -1000, table[1].B = -999, table[1].M = -1, table[1].N = 0;
    table[2].A = R, table[2].B = R, table[2].M = 17, table[2].N = 18;
    table[2].U = table[2].U90 = table[2].dU = table[2].dU90 = table[2].phi = X;
    table[3].I = X, table[3].f = X, table[3].p = X, table[3].pZ = X, table[3].spread = X;
    table[3].x = table[3].y = table[3].z = MissingValue, table[3].n = 0, table[3].nAB = 0, table[3].UTx = X;
    table[3].t = mData_DateTime_missing();
    table[4].U = -0.00125f, table[4].rho = 98765.5f, table[4].phi = 999.5f, table[4].x = -1234.5, table[4].y = 1e5;
    table[4].z = 1234.25, table[4].A = 1000, table[4].t = DateTime_Encode(2024, 2, 29, 23, 59, 59, 990);
    table[5].n = 123, table[5].nAB = 45, table[5].dU = 99.875f, table[5].UTx = -0.5f;
    for (size_t k = 0; k < table.size(); ++k) Put(int32_t(k + 1), table[k]);
    ScriptedBoxes boxes;
    // Point 4 has a voltage, so it counts as measured, and its missing frequency differs from the
    // 4.25 Hz of the others. The reader reports that and still returns true. The box is announced
    // before the read that brings it up.
    boxes.Expect(BoxKind::Problem, "more than one measured frequency");  // point 4 has none
    ASSERT_TRUE(Read_Data(Write_Data_Section()));
    ASSERT_EQ(mData_ary_max, 6);
    // A missing value must come back as missing. Otherwise eps is half a unit of the last written
    // decimal, such as 5e-5 for the four decimals of I. The factor adds room for the rounding of a
    // single at large values: for rho = 98765.5 the limit grows from 5e-4 to about 5.5e-4.
    auto near = [](float got, float want, double eps) {
        if (Is_Missing(double(want))) return Is_Missing(double(got));
        return std::fabs(double(got) - double(want)) <= eps * (1 + std::fabs(double(want)) * 1e-6);
    };
    for (size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const Point_Values& v = table[k];
        const mData_type& d = mData_ary[int32_t(k + 1)];
        EXPECT_EQ(d.A, v.A);
        EXPECT_EQ(d.B, v.B);
        EXPECT_EQ(d.M, v.M);
        EXPECT_EQ(d.N, v.N);
        EXPECT_TRUE(near(d.I_mA, v.I, 5e-5));
        EXPECT_TRUE(near(d.U_mV, v.U, 5e-6));
        EXPECT_TRUE(near(d.dU_proz, v.dU, 5e-4));
        EXPECT_TRUE(near(d.U90_mV, v.U90, 5e-6));
        EXPECT_TRUE(near(d.dU90_proz, v.dU90, 5e-4));
        EXPECT_TRUE(near(d.rho_ohmm, v.rho, 5e-4));
        EXPECT_TRUE(near(d.phi_mrad, v.phi, 5e-4));
        EXPECT_TRUE(near(d.f_Hz, v.f, 5e-3));
        EXPECT_EQ(d.n_mean, v.n);
        EXPECT_EQ(d.n_ABMN, v.nAB);
        EXPECT_TRUE(near(d.p_m, v.p, 5e-4));
        EXPECT_TRUE(near(d.Auslage_m, v.spread, 5e-4));
        EXPECT_TRUE(near(d.pZ_m, v.pZ, 5e-4));
        // Point 4 lacks profile and pseudo depth as well, so there is nothing to derive the
        // position from.
        if (Is_Missing(v.x)) {
            // Without x, y, z the position comes from profile and pseudo depth, when they are there.
            EXPECT_TRUE(Is_Missing(d.mData_Position.x_m));
        } else {
            EXPECT_NEAR(d.mData_Position.x_m, v.x, 5e-4);
            EXPECT_NEAR(d.mData_Position.y_m, v.y, 5e-4);
            EXPECT_NEAR(d.mData_Position.z_m, v.z, 5e-4);
        }
        EXPECT_EQ(mData_DateTime_Text(d.DateTime), mData_DateTime_Text(v.t));
        EXPECT_TRUE(near(d.U_Sender_V, v.UTx, 5e-3));
        // The flag is not in the file; the reader sets it from the voltage alone. Point 4 has no
        // current and still counts as measured.
        EXPECT_EQ(d.measured_OK, !Is_Missing(double(v.U)));
        // Derived on reading.
        EXPECT_TRUE(near(d.R_Ohm, Is_Missing(double(v.U)) || Is_Missing(double(v.I)) ? X : v.U / v.I, 1e-4));
    }
    EXPECT_EQ(mData_ary_JustNow, 6);
}

TEST_F(DataFileTest, DecimalCommasReadBackAsTheSameNumbers) {
    Put(1, Point_Values{});
    // The comma is in force only while the file is written. The point is set back before the read,
    // so the reader meets commas that do not match the system separator and must accept them all
    // the same.
    platform::DecimalSeparator_Set(',');
    const std::string path = Write_Data_Section();
    EXPECT_NE(File_Lines(path)[3].find("345,62500"), std::string::npos);
    platform::DecimalSeparator_Set('.');
    ASSERT_TRUE(Read_Data(path));
    EXPECT_FLOAT_EQ(mData_ary[1].U_mV, 345.625f);
    EXPECT_FLOAT_EQ(mData_ary[1].U_Sender_V, 48.25f);
    EXPECT_EQ(mData_DateTime_Text(mData_ary[1].DateTime), "2025.06.16 12:30:45.12");
}

TEST_F(DataFileTest, PartFileOfAMixedArrayKeepsThePointsOfItsType) {
    // Wenner 1 4 2 3, Schlumberger 1 6 3 4, Wenner with M N apart 1 7 3 5, dipole-dipole 1 2 3 4,
    // Wenner beta 2 1 3 4.
    const int32_t quads[5][4] = {{1, 4, 2, 3}, {1, 6, 3, 4}, {1, 7, 3, 5}, {1, 2, 3, 4}, {2, 1, 3, 4}};
    for (int32_t k = 0; k < 5; ++k) {
        Point_Values v;
        v.A = quads[k][0], v.B = quads[k][1], v.M = quads[k][2], v.N = quads[k][3];
        Put(k + 1, v);
    }
    struct Case {
        int32_t type;
        std::vector<std::string> nums;
    };
    // A point can belong to more than one type. Point 1 with equal spacings of 1 comes out for
    // type 0 and type 2, point 3 with equal spacings of 2 for type 0, point 2 for type 2, and the
    // dipole points 4 and 5 for type 1.
    for (const Case& c : {Case{0, {"1", "3"}}, Case{1, {"4", "5"}}, Case{2, {"1", "2"}}}) {
        SCOPED_TRACE(c.type);
        const std::vector<std::string> lines = File_Lines(Write_Data_Section(true, c.type));
        ASSERT_EQ(lines.size(), 3 + c.nums.size());
        // The part file keeps the numbers the points have in the whole list; it does not count
        // them anew. The first three lines are the section line and the two heads.
        for (size_t k = 0; k < c.nums.size(); ++k) EXPECT_EQ(lines[3 + k].substr(0, 5), "    " + c.nums[k]);
    }
}

TEST_F(DataFileTest, FromGridTakesTheMainTableRowsWithTheirNumbers) {
    Put(1, Point_Values{});
    Put(2, Point_Values{});
    // The table has to be filled before the switch below, since the writer then takes its rows and
    // not the list. Shifting the numbers by 100 makes the source visible in the file: rows 101 and
    // 102 can come only from the table.
    mDataShow_Refresh_Grids(true, 0);
    mDataShow_Shift_Numbers(100);
    DevSettings.RadioGroup_mData_write_StriGri_or_mData_ary_To_File = 1;
    Put(3, Point_Values{});  // in the list, not yet in the table
    const std::vector<std::string> lines = File_Lines(Write_Data_Section());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "  101" + kLine1.substr(5));
    EXPECT_EQ(lines[4].substr(0, 5), "  102");
}

// ---- averaged data --------------------------------------------------------------------------------

TEST_F(DataFileTest, AveragedDataPairsCoincidentPointsByTheirMeasuredValues) {
    for (int32_t i = 1; i <= 8; ++i) Put(i, Point_Values{});
    // A point that names itself in num2 has no coincident partner. Such points, here 1 and 8, give
    // no averaged line.
    for (int32_t i = 1; i <= 8; ++i) mData_ary[i].num2 = i;
    // 3 and 7 coincident, both measured; 2 and 5 coincident, only 5 measured; 4 and 6 neither.
    mData_ary[3].num2 = 7, mData_ary[7].num2 = 3;
    mData_ary[7].rho_ohmm = 200.5f, mData_ary[7].phi_mrad = -5.5f, mData_ary[7].n_mean = 3;
    mData_ary[7].mData_Position.x_m = 9.5;
    mData_ary[2].num2 = 5, mData_ary[5].num2 = 2;
    // A point with n_mean = 0 is left out of the mean, so the line of this pair takes rho, phi and
    // the profile from point 5 alone. Points 4 and 6 below keep their rho of 123.5 and still give
    // no line, since n_mean decides.
    mData_ary[2].n_mean = 0, mData_ary[2].rho_ohmm = X;
    mData_ary[5].rho_ohmm = 50.25f, mData_ary[5].p_m = 12.5f, mData_ary[5].pZ_m = X;
    mData_ary[4].num2 = 6, mData_ary[6].num2 = 4;
    mData_ary[4].n_mean = mData_ary[6].n_mean = 0;
    const std::string path = Path("avg.tx0");
    ASSERT_TRUE(File_Write_Complete(path, mDataShow_Write_Averaged_Data));
    const std::vector<std::string> lines = File_Lines(path);
    // Four head lines and one line for each pair with a measured point. A pair is written once,
    // under its lower number: 2 for 2 and 5, 3 for 3 and 7.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "* Averaged data " + std::string(108, '*'));
    EXPECT_EQ(lines[1], "* rho = arithmetric mean, phi = arithmetic mean");
    EXPECT_EQ(lines[2],
              "*  #       rho     phi     f   n nAB  Profile   Spread  PseudoZ           X           Y           Z");
    EXPECT_EQ(lines[3],
              "*         Ohmm    mrad    Hz                m        m        m           m           m           m");
    EXPECT_EQ(lines[4], "*  2    50.250   -3.50  4.25   5   4   12.500   15.000        - 7.500 0.000 -2.500");
    // Both points measured: rho = (123.5 + 200.5) / 2 = 162, phi = (-3.5 - 5.5) / 2 = -4.5, x =
    // (7.5 + 9.5) / 2 = 8.5. The counts are added and not averaged: n = 5 + 3 = 8, nAB = 2 + 2 =
    // 4.
    EXPECT_EQ(lines[5], "*  3   162.000   -4.50  4.25   8   4    7.500   15.000   2.5000 8.500 0.000 -2.500");
}

// ---- reading ---------------------------------------------------------------------------------------

TEST_F(DataFileTest, FileWithoutDataIsReportedAndTheListStays) {
    Put(1, Point_Values{});
    const std::string path = Path("nodata.tx0");
    Put_Text_File(path, {"* Data file >x<", "* Cable settings ***"});
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "This file contains no data");
    EXPECT_FALSE(Read_Data(path));
    EXPECT_EQ(mData_ary_max, 1);
    EXPECT_FLOAT_EQ(mData_ary[1].U_mV, 345.625f);
}

TEST_F(DataFileTest, IndexColumnIsIgnoredAndPositionComesFromProfileWhenXYZAreMissing) {
    const std::string rest = kLine1.substr(5);
    std::string no_xyz = kLine1;
    // The three dashed columns take 13 + 13 + 12 = 38 characters, as many as the coordinates they
    // replace, so the date behind them keeps its place.
    no_xyz.replace(129, 38, " " + String_PadLeft(12, "-") + " " + String_PadLeft(12, "-") + " " + String_PadLeft(11, "-"));
    ASSERT_EQ(no_xyz.size(), kLine1.size());
    ASSERT_TRUE(Read_Data(Data_File({"    5" + rest, "", "    6" + no_xyz.substr(5), "    7" + rest})));
    ASSERT_EQ(mData_ary_max, 3);
    const Electrode_Position_Type& p = mData_ary[2].mData_Position;
    EXPECT_DOUBLE_EQ(p.x_m, 7.5);
    EXPECT_DOUBLE_EQ(p.y_m, 0.0);
    EXPECT_DOUBLE_EQ(p.z_m, -2.5);
    // The point numbered 6 in the file is the second data line, so it becomes point 2. Neither the
    // number column nor the empty line before it counts.
    EXPECT_EQ(mData_ary[2].num2, 2);
    EXPECT_FLOAT_EQ(mData_ary[3].U_mV, 345.625f);
}

TEST_F(DataFileTest, LineWithoutDateGetsTheYear1900AndItsTimeFromTheSamePlace) {
    // z, then the time straight away: the eleven characters hold no date.
    const std::string line = kLine1.substr(0, 167) + " 12:30:45.12  48.25";
    ASSERT_TRUE(Read_Data(Data_File({line})));
    EXPECT_EQ(mData_DateTime_Text(mData_ary[1].DateTime), "1900.01.01 12:30:45.12");
    EXPECT_FLOAT_EQ(mData_ary[1].U_Sender_V, 48.25f);
    // Contact resistance is the transmitter voltage over the current in ampere: 48.25 V / 0.0125 A
    // = 3860 Ohm. It shows that U(Tx) was still found behind the time although the date column is
    // gone.
    EXPECT_NEAR(mData_ary[1].R_contact_Ohm, 48.25 / 0.0125, 0.01);
}

TEST_F(DataFileTest, ElectrodeFieldsReadTheirTextNotTheRoundedValue) {
    // "-" is a remote electrode; -1000 and 1000 are electrodes; 2.6 is taken to 3.
    std::string line = kLine1;
    // The new text has 21 characters for the 20 it replaces, because -1000 needs one more place.
    // It is the same shift the writer makes for such an electrode.
    line.replace(5, 20, "    - -1000 1000  2.6");
    ASSERT_TRUE(Read_Data(Data_File({line})));
    EXPECT_EQ(mData_ary[1].A, R);
    EXPECT_EQ(mData_ary[1].B, -1000);
    EXPECT_EQ(mData_ary[1].M, 1000);
    EXPECT_EQ(mData_ary[1].N, 3);
}

TEST_F(DataFileTest, FieldTextsReadAsTheToolsConversionReadsThem) {
    struct Case {
        const char* text;
        float value;
    };
    // Comma and point both serve as decimal sign. A text that is no number, an infinity or a value
    // above about 3.4E38 becomes missing, so no infinity gets into the list.
    const Case cases[] = {{"1,5", 1.5f},   {"+2.5", 2.5f}, {"+-5", X},  {"1.2.3", X}, {"1E3", 1000.0f},
                          {".5", 0.5f},    {"5.", 5.0f},   {"-", X},    {"1E", X},    {"--7", -7.0f},
                          {"INF", X},      {"-INF", X},    {"NAN", X},  {"1E999", X}, {"-.25", -0.25f},
                          {"1E39", X},     {"-4E38", X}};  // beyond what a single holds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text stands in the current's column; the columns behind it stay in their places.
        std::string line = kLine1;
        line.replace(25, 9, String_PadLeft(9, c.text));
        // The list is emptied for each case, so a value left by the case before cannot pass for
        // the one just read.
        mData_ary_reset();
        ASSERT_TRUE(Read_Data(Data_File({line})));
        const float got = mData_ary[1].I_mA;
        if (Is_Missing(double(c.value)))
            EXPECT_TRUE(Is_Missing(double(got))) << got;
        else
            EXPECT_FLOAT_EQ(got, c.value);
        // The voltage right behind the current and U(Tx) at the end of the line show that an
        // unreadable current costs only its own field.
        EXPECT_FLOAT_EQ(mData_ary[1].U_mV, 345.625f);
        EXPECT_FLOAT_EQ(mData_ary[1].U_Sender_V, 48.25f);
    }
}

TEST_F(DataFileTest, LinesOfBlanksAreNoPoints) {
    // The blank lines include one of 197 characters, the width of a real data line, and one with a
    // tab. Width alone must not make a point, and the line after them becomes point 2.
    ASSERT_TRUE(Read_Data(Data_File({kLine1, "      ", std::string(197, ' '), " \t ", kLine1})));
    EXPECT_EQ(mData_ary_max, 2);
    EXPECT_FLOAT_EQ(mData_ary[2].U_mV, 345.625f);
}

TEST_F(DataFileTest, ResistancesOfACurrentOfZeroOrNoneAreMissing) {
    struct Case {
        const char* current;
        bool derived;  // R, R90 and the contact resistance are numbers
    };
    // 1E-40 is a single, but the voltage over it is none.
    const Case cases[] = {{"12.5000", true}, {"0.0000", false}, {"-0.0000", false}, {"-", false},
                          {"1E-40", false},  {"1E39", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        std::string line = kLine1;
        line.replace(25, 9, String_PadLeft(9, c.current));
        mData_ary_reset();
        ASSERT_TRUE(Read_Data(Data_File({line})));
        const mData_type& d = mData_ary[1];
        for (float r : {d.R_Ohm, d.R90_Ohm, d.R_contact_Ohm}) {
            // The missing marker is itself a finite number, so this holds for the missing results
            // too. For 1E-40 the quotient 345.625 / 1E-40 is about 3.5E42, more than a single
            // holds, and it must end as missing and not as infinity.
            EXPECT_TRUE(std::isfinite(r)) << r;
            EXPECT_EQ(Is_Missing(double(r)), !c.derived) << r;
        }
        if (c.derived) {
            EXPECT_FLOAT_EQ(d.R_Ohm, 345.625f / 12.5f);
            EXPECT_FLOAT_EQ(d.R90_Ohm, -1.25f / 12.5f);
            EXPECT_NEAR(d.R_contact_Ohm, 48.25 / 0.0125, 0.01);
        }
        EXPECT_FLOAT_EQ(d.U_mV, 345.625f);
    }
}

TEST_F(DataFileTest, DateAndTimeColumnsAreThePointsDateTexts) {
    // Days from year 1 to beyond the missing date, and times close to the next hundredth.
    const double days[] = {-693593.0, -1.5, 0.0, 0.25, 45824.999999, 45824.5 + 0.994999 / 86400.0,
                           45824.5 + 0.995001 / 86400.0, 401768.0, 401766.999, 1e9};
    uint32_t seed = 7;
    std::vector<double> times(std::begin(days), std::end(days));
    for (int k = 0; k < 300; ++k) {
        // The fixed seed gives the same 300 times in each run, and the unsigned arithmetic wraps
        // around by definition. The next line turns each number into a day from -400000 to 399999
        // plus a part of a day below 1.
        seed = seed * 1664525u + 1013904223u;
        times.push_back(double(seed % 800000u) - 400000.0 + double(seed % 86400u) / 86400.0);
    }
    for (double t : times) {
        SCOPED_TRACE(t);
        Point_Values v;
        v.t = t;
        Put(1, v);
        const std::string line = mDataShow_Data_Line(1, " ");
        ASSERT_EQ(line.size(), 197u);
        // A date or time text that comes back empty is shown as a right-aligned "-". The line must
        // agree with the two text functions, so rounding near a hundredth has to come out the same
        // on both ways.
        auto shown = [](const std::string& text, size_t width) {
            return String_PadLeft(int(width), text.empty() ? std::string("-") : text);
        };
        // Character 167 is the separator and the date fills 168 to 177; after the next separator
        // the time fills 179 to 189.
        EXPECT_EQ(line.substr(168, 10), shown(mData_Date_Text(t), 10));
        EXPECT_EQ(line.substr(179, 11), shown(mData_Time_Text(t), 11));
    }
}

TEST_F(DataFileTest, OnlyThePointWithAVoltageIsTheLastMeasured) {
    std::string unmeasured = kLine1;
    unmeasured.replace(34, 10, "         -");
    ASSERT_TRUE(Read_Data(Data_File({kLine1, unmeasured, unmeasured})));
    EXPECT_EQ(mData_ary_max, 3);
    // The last measured point is the last one with a voltage. The two lines behind it count as
    // points but do not move it.
    EXPECT_EQ(mData_ary_JustNow, 1);
    EXPECT_TRUE(mData_ary[1].measured_OK);
    EXPECT_FALSE(mData_ary[2].measured_OK);
}

TEST_F(DataFileTest, CountsAgainstTheParameterLimitsSetTheirFlags) {
    mParameter.n_mean_max = 5;
    mParameter.n_ABMN_MAX = 3;
    ASSERT_TRUE(Read_Data(Data_File({kLine1})));
    // The flag is set when the count reaches its limit, 5 of 5. The 2 injections of the line stay
    // below the limit of 3, so the second flag stays off.
    EXPECT_TRUE(mData_ary[1].measured_N_meanMax);
    EXPECT_FALSE(mData_ary[1].measured_N_ABMNMax);
}

// Files the reader refuses, each with the line it names; the list loaded before stays.
TEST_F(DataFileTest, FilesBeyondTheTablesAreRefusedAndTheLoadedListStays) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool sounding;
        const char* message;
    };
    std::string e1001 = kLine1;
    // The electrode texts fill exactly the five places of their column, so only the number is at
    // fault and not the layout. 1001 is the first number refused; 1000 is still read as an
    // electrode.
    e1001.replace(5, 5, " 1001");
    std::string e_big = kLine1;
    e_big.replace(10, 5, " 1E30");
    std::vector<std::string> eleven;
    for (int k = 0; k < 11; ++k) {
        std::string l = kLine1;
        l.replace(88, 6, " " + Real_to_String(1.0 + k, 5, 2));
        eleven.push_back(l);
    }
    const Case cases[] = {
        {"electrode 1001", {kLine1, e1001}, false, "Line 6 of the data file: electrode number 1001"},
        {"electrode 1E30", {e_big}, false, "Line 5 of the data file: electrode number 1E30"},
        {"eleven frequency blocks", eleven, true, "Line 15 of the data file: the frequency 11.00 Hz starts frequency list 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mData_ary_reset();
        Put(1, Point_Values{});
        // No line of the files has this rho; theirs is 123.5. If it is still there after the
        // refusal, the old list was not overwritten, not even by good lines before the bad one.
        mData_ary[1].rho_ohmm = 777.0f;
        mParameter.f_sounding = c.sounding;
        mParameter.f_num_sounding_min = 1, mParameter.f_num_sounding_max = 10;
        aDevice_f_Hz[1] = 1.0f;
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, c.message);
        EXPECT_FALSE(Read_Data(Data_File(c.lines)));
        EXPECT_EQ(mData_ary_max, 1);
        EXPECT_FLOAT_EQ(mData_ary[1].rho_ohmm, 777.0f);
        EXPECT_NE(boxes.shown.back().text.find("unchanged"), std::string::npos);
    }
}

TEST_F(DataFileTest, SoundingRangeOutsideTheFrequencyListsIsRefused) {
    mParameter.f_sounding = true;
    // The data line is a good one, so the refusal can come only from the range, whose lower end 0
    // lies before the first list.
    mParameter.f_num_sounding_min = 0, mParameter.f_num_sounding_max = 3;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "frequency sounding range 0 .. 3");
    EXPECT_FALSE(Read_Data(Data_File({kLine1})));
    EXPECT_EQ(mData_ary_max, 0);
}

TEST_F(DataFileTest, MoreThan45000PointsAreRefusedNamingTheLine) {
    Put(1, Point_Values{});
    mData_ary[1].rho_ohmm = 777.0f;
    std::vector<std::string> lines(45001, kLine1);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Line 45005 of the data file: it holds data point 45001");
    EXPECT_FALSE(Read_Data(Data_File(lines)));
    EXPECT_EQ(mData_ary_max, 1);
    EXPECT_FLOAT_EQ(mData_ary[1].rho_ohmm, 777.0f);
    // Without the last line the file holds exactly 45000 points and is read in full, so the limit
    // itself is still allowed.
    lines.pop_back();
    EXPECT_TRUE(Read_Data(Data_File(lines)));
    EXPECT_EQ(mData_ary_max, 45000);
}

TEST_F(DataFileTest, EachPointGoesToTheListOfItsFrequency) {
    // Stands in for the lookup of the list number: 4.25 Hz goes to list 3 and 1.00 Hz to list 2.
    mDataShow_f_num_of_Hz_hook = [](float f) { return f > 4.0f ? 3 : 2; };
    std::string low = kLine1;
    low.replace(88, 6, "  1.00");
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Data file contains more than one measured frequency");
    ASSERT_TRUE(Read_Data(Data_File({kLine1, low})));
    EXPECT_EQ(mData_ary_max, 2);  // the data stay
    EXPECT_FLOAT_EQ(mData_ary_f[3][1].f_Hz, 4.25f);
    // A point keeps its number from the file in the list of its frequency. The second line is
    // therefore point 2 of list 2, although it is the first one there.
    EXPECT_FLOAT_EQ(mData_ary_f[2][2].f_Hz, 1.0f);
    mDataShow_f_num_of_Hz_hook = [](float) { return 11; };
    boxes.Expect(BoxKind::Problem, "Line 5 of the data file: the frequency 4.25 Hz has no frequency list (index 11");
    EXPECT_FALSE(Read_Data(Data_File({kLine1})));
}

// A survey saved half measured (the backup of a run that stopped): the points not measured yet carry the
// frequency they were planned with, or none.
TEST_F(DataFileTest, OnlyMeasuredPointsCountForASecondFrequency) {
    // Both texts must have the width of what they replace, nine characters for U and six for f, or
    // the columns behind them move.
    auto line = [](const char* U, const char* f) {
        std::string l = kLine1;
        l.replace(35, 9, U);
        l.replace(88, 6, f);
        return l;
    };
    const std::string planned = line("        -", " -1.00"), unplanned = line("        -", "     -");
    // A point without voltage does not count, whether its frequency is -1.00 or missing and
    // whether it stands before or after the measured one. So neither read expects a box.
    ASSERT_TRUE(Read_Data(Data_File({kLine1, planned, kLine1, unplanned})));
    ASSERT_TRUE(Read_Data(Data_File({planned, kLine1})));
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Data file contains more than one measured frequency");
    // Now a measured point with 1.00 Hz stands beside the one with 4.25 Hz, and the box comes. It
    // is only a message: all four points are kept.
    ASSERT_TRUE(Read_Data(Data_File({planned, kLine1, unplanned, line("345.62500", "  1.00")})));
    EXPECT_EQ(mData_ary_max, 4);
}

TEST_F(DataFileTest, MultiFrequencyBlocksSplitIntoTheSoundingLists) {
    mParameter.f_sounding = true;
    mParameter.f_num_sounding_min = 2, mParameter.f_num_sounding_max = 4;
    // The first list of the range gets the frequency of the first block. The blocks of 2.00 and
    // 4.00 Hz then go to lists 3 and 4, one list further with each change of frequency.
    aDevice_f_Hz[2] = 1.0f;
    int32_t selected = 0;
    static int32_t* sel = &selected;
    mDataShow_Select_Frequency_hook = [](int32_t n) { *sel = n; };
    std::vector<std::string> lines;
    for (const char* f : {" 1.00", " 2.00", " 4.00"})
        for (int k = 0; k < 100; ++k) {
            std::string l = kLine1;
            l.replace(88, 6, std::string(" ") + f);
            // rho is the place within the block counted from 0, so point 100 of each list must
            // have rho = 99.
            l.replace(70, 10, std::string(" ").append(Real_to_String(k, 9, 3)));  // rho tells the place
            lines.push_back(l);
        }
    ASSERT_TRUE(Read_Data(Data_File(lines)));
    // The length is that of one list and not the 300 lines of the file. The numbers start again at
    // 1 in each list, which the num2 check below confirms.
    EXPECT_EQ(mData_ary_max, 100);
    for (int32_t list = 2; list <= 4; ++list) {
        SCOPED_TRACE(list);
        EXPECT_FLOAT_EQ(mData_ary_f[list][100].rho_ohmm, 99.0f);
        EXPECT_EQ(mData_ary_f[list][37].num2, 37);
    }
    EXPECT_FLOAT_EQ(mData_ary_f[3][1].f_Hz, 2.0f);
    EXPECT_FLOAT_EQ(mData_ary[1].f_Hz, 4.0f);  // the last list
    // mData is left holding the last point read, point 100 of the last list, so its rho is 99.
    EXPECT_FLOAT_EQ(mData.f_Hz, 4.0f);
    EXPECT_FLOAT_EQ(mData.rho_ohmm, 99.0f);
    EXPECT_TRUE(ProgrammShowFrequency);
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(mData_ary_JustNow, 100);
}

// ---- tables ----------------------------------------------------------------------------------------

TEST_F(DataFileTest, MainTableHidesXYZUnlessTheOptionAndTheOverviewAlwaysShowsThem) {
    Programm_mData_ary_mitXYZ = false;
    mDataShow_Refresh_Grids(true, 0);
    EXPECT_EQ(mDataShow_Main_Grid.ColCount, 24);
    // With an empty list the table still has three rows: the two head rows and one blank row.
    EXPECT_EQ(mDataShow_Main_Grid.RowCount, 3);
    // Hidden columns stay in the table with width 0, so the column numbers are the same with and
    // without coordinates.
    EXPECT_EQ(mDataShow_Main_Grid.ColWidths[18], 0);
    EXPECT_EQ(mDataShow_Main_Grid.ColWidths[20], 0);
    EXPECT_EQ(mDataShow_Overview_Grid.ColWidths[18], 80);
    EXPECT_EQ(mDataShow_Overview_Grid.ColWidths[20], 60);
    Programm_mData_ary_mitXYZ = true;
    Sonar_Settings.used = true;
    // The header has to be written again for the changed options to take effect. It sets the
    // widths anew and adds depth and GPS time, 24 + 2 = 26 columns.
    mDataShow_Grid_Header(mDataShow_Main_Grid);
    EXPECT_EQ(mDataShow_Main_Grid.ColWidths[19], 80);
    EXPECT_EQ(mDataShow_Main_Grid.ColCount, 26);
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 25, 0), "TimeGPS");
    const std::vector<int32_t> widths = {30, 25, 25, 25, 25, 50, 50, 50, 50, 50, 50, 50, 50,
                                         40, 40, 50, 50, 50, 80, 80, 60, 65, 65, 40, 40, 65};
    EXPECT_EQ(mDataShow_Main_Grid.ColWidths, widths);
}

TEST_F(DataFileTest, RowsGrowTheTableAndMakeTheirRhoCellCurrent) {
    for (int32_t i = 1; i <= 3; ++i) Put(i, Point_Values{});
    mDataShow_Grid_Header(mDataShow_Main_Grid);
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 10, 2), "");  // not written yet
    // Point i stands in table row i + 1, below head rows 0 and 1. Writing point 3 alone makes it
    // row 4, grows the table to five rows and leaves the rows before it blank.
    mDataShow_Grid_Row(mDataShow_Main_Grid, 3);
    EXPECT_EQ(mDataShow_Main_Grid.RowCount, 5);
    EXPECT_EQ(mDataShow_Main_Grid.Row, 4);
    EXPECT_EQ(mDataShow_Main_Grid.Col, 10);
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 10, 4), "  123.500");
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 1, 4), "  1");
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 0, 0), "num");
    EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 5, 1), "mA");
    mDataShow_Main_Grid.Visible = false;
    mDataShow_Grid_Row(mDataShow_Main_Grid, 3);
    EXPECT_EQ(mDataShow_Main_Grid.RowCount, 5);
}

TEST_F(DataFileTest, RefreshOfOneRowTouchesNothingForAnEmptyListAndThenFocusesTheMainTable) {
    static int focus = 0;
    // The static keeps its value when the test is run again in the same process, so the count
    // starts from 0 here. The hook captures nothing and can reach it only because it is static.
    focus = 0;
    mDataShow_Focus_Main_Table_hook = [] { ++focus; };
    mDataShow_Refresh_Grids(true, 0);
    mDataShow_Refresh_Grids(false, 1);
    EXPECT_EQ(mDataShow_Overview_Grid.RowCount, 3);
    // The focus call also comes for the single-row refresh that had no point to write, so both
    // refreshes count.
    EXPECT_EQ(focus, 2);
    Put(1, Point_Values{});
    mDataShow_Refresh_Grids(false, 1);
    EXPECT_EQ(mDataShow_Overview_Grid.Rows_Written, 1);
    EXPECT_EQ(mDataShow_Light_Grid.ColCount, 0);  // hidden
}

TEST_F(DataFileTest, LightTableHasItsTwelveColumnsWithUTxCurrent) {
    Put(1, Point_Values{});
    // Put does not derive R, which otherwise happens on reading, so it is set by hand to 345.625 /
    // 12.5.
    mData_ary[1].R_Ohm = 27.65f;
    // Has to come before the refresh: a hidden light table is passed over and would have no
    // columns at all.
    mDataShow_Light_Grid.Visible = true;
    mDataShow_Refresh_Grids(true, 0);
    const mDataShow_Grid_State& g = mDataShow_Light_Grid;
    ASSERT_EQ(g.ColCount, 12);
    std::vector<std::string> names, units, cells;
    for (int32_t c = 0; c < 12; ++c) {
        names.push_back(mDataShow_Grid_Cell(g, c, 0));
        units.push_back(mDataShow_Grid_Cell(g, c, 1));
        cells.push_back(mDataShow_Grid_Cell(g, c, 2));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"num", "M", "N", "I", "U(Tx)", "U", "dU", "U90", "dU90", "n(U)",
                                               "n(Tx)", "R"}));
    EXPECT_EQ(units, (std::vector<std::string>{" ", " ", " ", "mA", "V", "mV", "%", "mV", "%", "", "", "Ohm"}));
    EXPECT_EQ(cells, (std::vector<std::string>{"   1", "   2", "   3", "12.5000", " 48.25", " 345.62500", "   0.125",
                                               "  -1.25000", "   2.500", "  5", "  2", "27.65000"}));
    EXPECT_EQ(g.Col, 4);
}

// ---- CSV -------------------------------------------------------------------------------------------

TEST_F(DataFileTest, TableCsvTrimsCellsAndLeavesOutPointsWithoutVoltage) {
    Put(1, Point_Values{});
    Point_Values none;
    none.U = X;
    Put(2, none);
    // This export takes the main table and not the list, so the points must be in the table first.
    // Point 2 gets its row there but no line in the file, since it has no voltage.
    mDataShow_Refresh_Grids(true, 0);
    const std::string path = Path("grid.csv");
    ASSERT_TRUE(mDataShow_Export_CSV(path, true, ';'));
    const std::vector<std::string> lines = File_Lines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\" num;A;B;M;N;I;U;dU;U90;dU90;rho;phi;f;n;nAB;Profile;Spread;PseudoZ;X;Y;Z;Date;Time;U(Tx)");
    EXPECT_EQ(lines[1], "\" ;;;;;mA;mV;%;mV;%;Ohmm;mrad;Hz;;;m;m;m;m;m;m;yyyy.mm.dd;hh:mm:ss.ss;V");
    EXPECT_EQ(lines[2], "1;1;4;2;3;12.5000;345.62500;0.125;-1.25000;2.500;123.500;-3.500;4.25;5;2;7.500;15.000;2.500;"
                        "7.500;0.000;-2.500;2025.06.16;12:30:45.12;48.25");
    Sonar_Settings.used = true;  // depth goes along, the GPS time does not
    mDataShow_Refresh_Grids(true, 0);
    ASSERT_TRUE(mDataShow_Export_CSV(path, false, '\t'));
    EXPECT_EQ(File_Lines(path), (std::vector<std::string>{
                                    "1\t1\t4\t2\t3\t12.5000\t345.62500\t0.125\t-1.25000\t2.500\t123.500\t-3.500\t4.25\t5\t2"
                                    "\t7.500\t15.000\t2.500\t7.500\t0.000\t-2.500\t2025.06.16\t12:30:45.12\t48.25\t3.25"}));
}

TEST_F(DataFileTest, ListCsvKeepsTheValueWidthsAndWritesDashesForMissingValues) {
    // This export takes its delimiter from the options and its points straight from the list; no
    // table has to be refreshed.
    Options_CSV_delimiter = ';';
    Put(1, Point_Values{});
    Point_Values m;
    m.A = R, m.U = X;
    m.t = mData_DateTime_missing();
    Put(2, m);
    const std::string path = Path("list.csv");
    ASSERT_TRUE(mDataShow_Export_CSV_from_mData(path, true));
    const std::vector<std::string> lines = File_Lines(path);
    // Two heads and both points: unlike the export from the table, this one keeps the point
    // without a voltage.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "\" num;A;B;M;N;I;U;dU;U90;dU90;rho;phi;f;n;nAB;Profile;Spread;PseudoZ;X;Y;Z;Date;Time;U(Tx)");
    EXPECT_EQ(lines[2], "   1;  1;  4;  2;  3;12.5000;345.62500; 0.125; -1.25000; 2.500;  123.500; -3.500; 4.25;  5;  2;"
                        "   7.500;  15.000;  2.500;7.500;0.000;-2.500;2025.06.16;12:30:45.12; 48.25");
    // A missing value is a bare "-" without padding, also for the remote electrode A. Coordinates,
    // date and time have no padding in any line, while the other numbers keep their leading
    // blanks.
    EXPECT_EQ(lines[3], "   2;-;  4;  2;  3;12.5000;-; 0.125; -1.25000; 2.500;  123.500; -3.500; 4.25;  5;  2;"
                        "   7.500;  15.000;  2.500;7.500;0.000;-2.500;-;-; 48.25");
}

TEST_F(DataFileTest, ContactResistanceCsvNamesEveryElectrodeOfTheProfile) {
    Options_CSV_delimiter = ',';
    // The file runs over this range of electrodes. Electrode 2 is given no resistance and still
    // gets its line, with "no data".
    Electrode_num_1st = 1, Electrode_num_last = 3;
    mDataR_ary[1].R_kOhm = 1.5f;
    // Rounded to three decimals this takes eight characters, one more than the padded 1.500 has.
    // The field grows and no digit is cut off.
    mDataR_ary[3].R_kOhm = 1234.5678f;
    const std::string path = Path("r.csv");
    ASSERT_TRUE(mDataShow_Export_Contact_Resistances(path, true));
    EXPECT_EQ(File_Lines(path), (std::vector<std::string>{"\" electrode num, contact resistance (kOhm)", "  1,  1.500",
                                                           "  2,no data", "  3,1234.568"}));
}

TEST_F(DataFileTest, CsvNumbersHaveAPointWhateverTheSystemSeparator) {
    // The delimiter is a comma on purpose: a decimal comma in a number would split it into two
    // fields, and the field counts below would be too high.
    Options_CSV_delimiter = ',';
    Put(1, Point_Values{});
    GPS_MovingArray.used = true;  // coordinates with eight decimals
    mData_ary[1].mData_Position.x_m = 48.1173;
    Electrode_num_1st = 1, Electrode_num_last = 1;
    mDataR_ary[1].R_kOhm = 1.5f;
    mDataShow_Refresh_Grids(true, 0);
    auto fields = [](const std::string& line) { return std::count(line.begin(), line.end(), ',') + 1; };
    std::vector<std::vector<std::string>> by_separator;
    // The table is not refreshed between the two rounds. The comma comes first, so the point is in
    // force again when the loop ends.
    for (char sep : {',', '.'}) {
        SCOPED_TRACE(sep);
        platform::DecimalSeparator_Set(sep);
        const std::string grid = Path("grid.csv"), list = Path("list.csv"), r = Path("r.csv");
        ASSERT_TRUE(mDataShow_Export_CSV(grid, false, ','));
        ASSERT_TRUE(mDataShow_Export_CSV_from_mData(list, false));
        ASSERT_TRUE(mDataShow_Export_Contact_Resistances(r, false));
        std::vector<std::string> lines = {File_Lines(grid).at(0), File_Lines(list).at(0), File_Lines(r).at(0)};
        EXPECT_EQ(fields(lines[0]), mDataShow_Columns);
        EXPECT_EQ(fields(lines[1]), mDataShow_Columns);
        EXPECT_EQ(lines[2], "  1,  1.500");
        by_separator.push_back(lines);
        // The tables and the data file keep the system's separator.
        EXPECT_EQ(mDataShow_Grid_Cell(mDataShow_Main_Grid, 6, 2), sep == ',' ? "345,62500" : "345.62500");
        EXPECT_NE(mDataShow_Data_Line(1, " ").find(sep == ',' ? "345,62500" : "345.62500"), std::string::npos);
    }
    // The table export must give the same text for both separators, and the same goes for the
    // other two files. The checks after this one look at the text itself: where it starts and that
    // the eight decimals are there.
    EXPECT_EQ(by_separator[0], by_separator[1]);
    EXPECT_EQ(by_separator[1][0].rfind("1,1,4,2,3,12.5000,345.62500,0.125,", 0), 0u) << by_separator[1][0];
    EXPECT_NE(by_separator[1][1].find(",48.11730000,"), std::string::npos) << by_separator[1][1];
}

TEST_F(DataFileTest, CsvThatCannotBeWrittenSaysSoAndWritesNothing) {
    const std::string path = Path("locked.csv");
    Put_Text_File(path, {"old"});
    // A directory with the name of the temporary file keeps that file from being created. The
    // write fails before the target is touched, so the old text must still be there.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(platform::Temp_File_Path(path))));
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "can not be written");
    EXPECT_FALSE(mDataShow_Export_CSV_from_mData(path, true));
    EXPECT_EQ(File_Lines(path), std::vector<std::string>{"old"});
}

}  // namespace
