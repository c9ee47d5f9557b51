// The GPS, sonar and Hydro records: their defaults, the coordinate text, and their data-file blocks.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/constvar.h"
#include "core/tools_fileio.h"
#include "model/gps_movingarray.h"
#include "model/hydro.h"
#include "model/sonar_settings.h"
#include "platform/clock.h"
#include "platform/text_codec.h"

namespace {

class HydroRecords : public ::testing::Test {
protected:
    void SetUp() override {
        GPS_MovingArray_Default(GPS_MovingArray);
        Sonar_Settings_Default(Sonar_Settings);
        Hydro_Record_Reset();
    }
    void TearDown() override { FileIO_close(); }
    // Writes with `write`, then reads the file back with `read` (after `between` changed the records).
    template <typename W, typename B, typename R>
    std::vector<std::string> Round_Trip(W write, B between, R read) {
        const std::string path = dir.filePath("r.tx0").toStdString();
        bool ok = false;
        FileIO_open(0, false, path, ok);
        EXPECT_TRUE(ok);
        write();
        FileIO_close();
        between();
        FileIO_open(1, false, path, ok);
        EXPECT_TRUE(ok);
        read();
        FileIO_close();
        std::string bytes;
        platform::Read_File_Bytes(path, bytes);
        return platform::Split_Lines(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(HydroRecords, DefaultsAreThoseTheRecordsStartWith) {
    platform::ScopedVirtualClock clock;
    clock.clock.Set_DateTime(46000.5);  // 2025-12-09 12:00
    GPS_MovingArray.Lat = 1;
    GPS_MovingArray_Default(GPS_MovingArray);
    const GPS_MovingArray_Type& g = GPS_MovingArray;
    EXPECT_FALSE(g.used);
    EXPECT_TRUE(g.is_GPS);
    EXPECT_TRUE(g.degrees);
    EXPECT_DOUBLE_EQ(g.Lat, -999.999);
    EXPECT_EQ(g.Time_NMEA, "000000");
    EXPECT_EQ(g.Z_index, 1);
    EXPECT_EQ(g.COM_port, 3);
    EXPECT_EQ(g.COM_baudrate, 4);
    EXPECT_EQ(g.COM_endchar, 13);
    EXPECT_TRUE(g.do_save_FileAll);
    EXPECT_EQ(g.SaveFilenameAll, "test.tx0");
    EXPECT_EQ(g.SaveFileName1, "2025-12-09_12-00-00");
    EXPECT_EQ(g.Timeout_s, 2);
    EXPECT_TRUE(g.timed_out);
    EXPECT_TRUE(g.Timeout_and_continue);
    const Sonar_Settings_Type& s = Sonar_Settings;
    EXPECT_FALSE(s.used);
    EXPECT_FALSE(Hydro_Mode());
    EXPECT_FLOAT_EQ(s.depth_m, -999.999f);
    EXPECT_EQ(s.COM_port, 7);
    EXPECT_TRUE(s.RS232_used);
    EXPECT_EQ(s.NMEA_sentence, "DBS");
    EXPECT_EQ(s.data_column, 2);
    EXPECT_EQ(s.data_delimiter, 32);
    EXPECT_TRUE(s.Timeout_and_continue);
}

TEST_F(HydroRecords, PositionResetClearsOnlyThePosition) {
    GPS_MovingArray.Lat = 48.1, GPS_MovingArray.Lon = 11.5, GPS_MovingArray.Alt = 540;
    GPS_MovingArray.Time_NMEA = "123519", GPS_MovingArray.NMEA_last = "$GPGGA,...";
    GPS_MovingArray.used = true;
    GPS_Position_Reset();
    EXPECT_DOUBLE_EQ(GPS_MovingArray.Lat, -999.999);
    EXPECT_DOUBLE_EQ(GPS_MovingArray.Lon, -999.999);
    EXPECT_DOUBLE_EQ(GPS_MovingArray.Alt, -999.999);
    EXPECT_EQ(GPS_MovingArray.Time_NMEA, "000000");
    EXPECT_EQ(GPS_MovingArray.NMEA_last, "");
    EXPECT_TRUE(GPS_MovingArray.used);
}

TEST_F(HydroRecords, CoordinateTextHasEightDecimalsWithoutLeadingBlanks) {
    EXPECT_EQ(GPS_Coordinate_to_Text(48.1173), "48.11730000");
    EXPECT_EQ(GPS_Coordinate_to_Text(-11.5), "-11.50000000");
    EXPECT_EQ(GPS_Coordinate_to_Text(-999.999), "-");
    EXPECT_EQ(GPS_Coordinate_to_Text(5432109.25), "5432109.25000000");  // metric
}

TEST_F(HydroRecords, SentenceAndRateTextsByIndex) {
    EXPECT_EQ(GPS_NMEA_Name(0), "GGA");
    EXPECT_EQ(GPS_NMEA_Name(3), "LLQ");
    EXPECT_EQ(GPS_NMEA_Name(4), "?");
    EXPECT_EQ(GPS_Baud_Text(1), "1200");
    EXPECT_EQ(GPS_Baud_Text(4), "9600");
    EXPECT_EQ(GPS_Baud_Text(11), "256000");
    EXPECT_EQ(GPS_Baud_Text(0), "?");
    EXPECT_EQ(GPS_Baud_Text(12), "?");
}

TEST_F(HydroRecords, MovingArrayBlockRoundTripsAndAbsentKeysGiveTheDefaults) {
    GPS_MovingArray_Type& g = GPS_MovingArray;
    g.used = g.do_R = g.do_single = g.do_restart = g.do_continue = g.do_save_File1 = true;
    g.is_GPS = g.do_save_FileAll = false;
    g.SaveFilenameAll = "cycles all.tx0";
    g.antenna_height_m = 1.5;
    g.Z_index = 0;
    const std::vector<std::string> lines = Round_Trip(
        [] { GPS_Readwrite_To_File(0); }, [] { GPS_MovingArray_Default(GPS_MovingArray); },
        [] { GPS_Readwrite_To_File(1); });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "* Moving array settings " + std::string(100, '*'), "* used = 1", "* do R = 1",
                         "* do single = 1", "* is GPS = 0", "* do restart = 1", "* do continue = 1",
                         "* do save File 1 = 1", "* do save File all = 0", "* SaveFilenameAll = cycles all.tx0",
                         "* GPS antenna height (m) =       1.500", "* GPS Z index = 0"}));
    EXPECT_TRUE(g.used && g.do_R && g.do_single && g.do_restart && g.do_continue && g.do_save_File1);
    EXPECT_FALSE(g.is_GPS || g.do_save_FileAll);
    EXPECT_EQ(g.SaveFilenameAll, "cycles all.tx0");
    EXPECT_DOUBLE_EQ(g.antenna_height_m, 1.5);
    EXPECT_EQ(g.Z_index, 0);
    // A file without the block: the defaults.
    g.used = true, g.Z_index = 0, g.is_GPS = false;
    Round_Trip([] { FileIO_writeln("* nothing"); }, [] {}, [] { GPS_Readwrite_To_File(1); });
    EXPECT_FALSE(g.used);
    EXPECT_TRUE(g.is_GPS);
    EXPECT_EQ(g.Z_index, 1);
}

TEST_F(HydroRecords, SonarSectionOnlyInHydroModeAndAFileWithoutItSwitchesHydroOff) {
    Sonar_Settings.used = true;
    const std::vector<std::string> lines = Round_Trip(
        [] { Sonar_Readwrite_To_File(0); }, [] { Sonar_Settings.used = false; }, [] { Sonar_Readwrite_To_File(1); });
    EXPECT_EQ(lines, (std::vector<std::string>{"* Sonar settings " + std::string(107, '*'), "* Sonar used = 1"}));
    EXPECT_TRUE(Hydro_Mode());
    const std::vector<std::string> none = Round_Trip(
        [] {
            Sonar_Settings.used = false;
            FileIO_writeln("* nothing");
            Sonar_Readwrite_To_File(0);
        },
        [] { Sonar_Settings.used = true; }, [] { Sonar_Readwrite_To_File(1); });
    EXPECT_EQ(none, std::vector<std::string>{"* nothing"});
    EXPECT_FALSE(Hydro_Mode());
}

TEST_F(HydroRecords, HydroExtensionsAndTemplateFolderByDefault) {
    ProgrammPfadDaten = "/survey/data/";
    Hydro.combined.name_confirmed = true;
    Hydro.rho.extension = Hydro.gps.extension = Hydro.sonar.extension = "";
    Hydro_Set_Default_Extensions();
    EXPECT_EQ(Hydro.combined.extension, ".tx0");
    EXPECT_EQ(Hydro.combined.extension1, ".tx0");
    EXPECT_EQ(Hydro.templ.extension, ".tx0");
    EXPECT_EQ(Hydro.templ.folder, "/survey/data/");
    EXPECT_FALSE(Hydro.combined.name_confirmed);
    EXPECT_EQ(Hydro.rho.extension, ".tx3");
    EXPECT_EQ(Hydro.gps.extension, ".tx5");
    EXPECT_EQ(Hydro.sonar.extension, ".tx4");
    EXPECT_EQ(Hydro.rho.cycle_slot, 1);
    EXPECT_FALSE(Hydro.running);
}

}  // namespace
