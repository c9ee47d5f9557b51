/*
 * Holds the one global record of moving-array settings and the last GPS position, with functions
 * to reset it, turn its choices into text and pass its settings through the settings file.
 * Resetting the position leaves the settings untouched.
 */
#include "model/gps_movingarray.h"

#include <array>

#include "core/missing_values.h"
#include "core/tools_datetime.h"
#include "core/tools_fileio.h"
#include "core/tools_number.h"
#include "platform/clock.h"

GPS_MovingArray_Type GPS_MovingArray;

namespace {

// The order is the meaning of the stored index: 0 is GGA, 2 is RMC.
constexpr std::array<const char*, 4> kNMEA_Names = {"GGA", "GLL", "RMC", "LLQ"};
constexpr std::array<int32_t, 11> kBaud_Rates = {1200,  2400,  4800,   9600,   19200, 38400,
                                                 56000, 57600, 115200, 128000, 256000};

}  // namespace

void GPS_MovingArray_Default(GPS_MovingArray_Type& record) {
    // Replaces the whole record, position included, and then names the file after the current
    // time, so a later call gives a new name.
    record = GPS_MovingArray_Type{};
    record.SaveFileName1 = DateTime_to_FileName(platform::Now_DateTime());
}

void GPS_Position_Reset() {
    GPS_MovingArray.Lat = GPS_MovingArray.Lon = GPS_MovingArray.Alt = MissingValue;
    GPS_MovingArray.Time_NMEA = "000000";
    GPS_MovingArray.NMEA_last.clear();
}

std::string GPS_NMEA_Name(int32_t nmea_set) {
    if (nmea_set < 0 || nmea_set >= int32_t(kNMEA_Names.size())) return "?";
    return kNMEA_Names[size_t(nmea_set)];
}

std::string GPS_Baud_Text(int32_t baud_index) {
    // Baud indices count from 1, unlike the NMEA set, so 4 gives 9600 and 0 gives "?".
    if (baud_index < 1 || baud_index > int32_t(kBaud_Rates.size())) return "?";
    return std::to_string(kBaud_Rates[size_t(baud_index - 1)]);
}

std::string GPS_Coordinate_to_Text(double x) { return Real_to_String_Dash(x, 11, 8); }

bool GPS_Degrees_Shown() { return GPS_MovingArray.used && GPS_MovingArray.degrees; }

void GPS_Readwrite_To_File(int direction) {
    // 0 writes and 1 reads; anything else does nothing. One list of calls serves both directions,
    // which keeps labels and order the same. The position and SaveFileName1 are not part of it.
    if (direction != 0 && direction != 1) return;
    GPS_MovingArray_Type& g = GPS_MovingArray;
    // A fresh record supplies the default passed along with each setting except the file name.
    const GPS_MovingArray_Type d;
    if (direction == 0) FileIO_write_Section_Header("Moving array settings");
    FileIO_Readwrite_Boolean(direction, "used", g.used, d.used);
    FileIO_Readwrite_Boolean(direction, "do R", g.do_R, d.do_R);
    FileIO_Readwrite_Boolean(direction, "do single", g.do_single, d.do_single);
    FileIO_Readwrite_Boolean(direction, "is GPS", g.is_GPS, d.is_GPS);
    FileIO_Readwrite_Boolean(direction, "do restart", g.do_restart, d.do_restart);
    FileIO_Readwrite_Boolean(direction, "do continue", g.do_continue, d.do_continue);
    FileIO_Readwrite_Boolean(direction, "do save File 1", g.do_save_File1, d.do_save_File1);
    FileIO_Readwrite_Boolean(direction, "do save File all", g.do_save_FileAll, d.do_save_FileAll);
    FileIO_Readwrite_String(direction, "SaveFilenameAll", g.SaveFilenameAll, 0);
    FileIO_Readwrite_Real(direction, "GPS antenna height (m)", g.antenna_height_m, 11, 3, d.antenna_height_m);
    FileIO_Readwrite_Integer(direction, "GPS Z index", g.Z_index, 0, d.Z_index);
}
