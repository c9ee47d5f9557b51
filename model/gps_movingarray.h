// The GPS link and moving-electrode record GPS_MovingArray: what the GPS delivered last, the moving-array
// options of a stop-and-go run, and the GPS port settings, with their defaults, the coordinate text the
// data tables and streams share, and the data-file block "Moving array settings".
//
// Plain data: the data tables, the data-file writer and the measurement run read it, the GPS window and
// the NMEA reader (higher up) fill it.
#pragma once
#include <cstdint>
#include <string>


struct GPS_MovingArray_Type {
    bool used = false;       // GPS and moving electrodes in use
    bool do_R = false;       // contact resistances before each stop-and-go measurement
    bool do_single = false;  // one position per data point (else one per geoelectric cycle)
    bool is_GPS = true;      // the profile window's radio button "GPS"; stored and shown only
    double Lat = -999.999;   // latitude in degrees, or northing in m
    double Lon = -999.999;   // longitude in degrees, or easting in m
    double Alt = -999.999;   // altitude in m
    std::string Time_NMEA = "000000";  // UTC time field of the last accepted sentence, as sent
    double dLat = 0, dLon = 0;         // offsets; nothing sets them
    double antenna_height_m = 0;
    int32_t Z_index = 1;   // 0: Z = altitude - antenna; 1: also minus the point's pseudo depth
    int32_t NMEA_set = 0;  // 0 GGA, 1 GLL, 2 RMC, 3 LLQ
    bool degrees = true;   // coordinates in degrees (false after a metric LLQ sentence)
    std::string NMEA_last;
    int32_t COM_port = 3;
    int32_t COM_baudrate = 4;  // 1..11 into the rate table (4 = 9600)
    int32_t COM_endchar = 13;
    int32_t COM_inbuf = 2048, COM_outbuf = 2048;
    bool do_restart = false;
    bool do_save_File1 = false;
    bool do_save_FileAll = true;
    bool do_continue = false;
    std::string SaveFileName1;  // the date-time text of the reset
    std::string SaveFilenameAll = "test.tx0";
    int32_t num_SavedAll = 0;
    bool do_pressed = false;
    bool stop = false;
    int32_t Timeout_s = 2;
    bool timed_out = true;
    bool Timeout_and_continue = true;
};

extern GPS_MovingArray_Type GPS_MovingArray;

// Every field to its default; SaveFileName1 becomes the date-time text of now.
void GPS_MovingArray_Default(GPS_MovingArray_Type& record);
// Lat, Lon, Alt missing, Time_NMEA "000000", NMEA_last empty.
void GPS_Position_Reset();

// The sentence name of NMEA_set ("GGA", "GLL", "RMC", "LLQ"), and the rate of COM_baudrate as text
// (1200 ... 256000 bit/s); "?" outside the tables.
std::string GPS_NMEA_Name(int32_t nmea_set);
std::string GPS_Baud_Text(int32_t baud_index);

// Width 11, 8 decimals, leading blanks removed; "-" for the missing value.
std::string GPS_Coordinate_to_Text(double x);

// The data tables title X and Y "La"/"Lo" in degrees.
bool GPS_Degrees_Shown();

// The data-file block "Moving array settings": 0 writes, 1 reads (with the record's defaults), anything
// else does nothing.
void GPS_Readwrite_To_File(int direction);
