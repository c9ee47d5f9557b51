// The echo-sounder record Sonar_Settings: the last depth, the port and line settings, and the used flag,
// which is the switch of the whole Hydro mode; with its defaults and the data-file section
// "Sonar settings".
//
// Plain data: the data tables, the data-file writer and the measurement run read it, the sonar window and
// readers (higher up) fill it.
#pragma once
#include <cstdint>
#include <string>

struct Sonar_Settings_Type {
    float depth_m = -999.999f;  // last depth in m
    bool used = false;          // sounder in use = Hydro mode
    bool timed_out = false;     // no reading for more than Timeout_s seconds
    int32_t Timeout_s = 2;
    bool Timeout_and_continue = true;  // on a time-out the run goes on with a missing depth
    int32_t COM_port = 7;
    bool RS232_used = true;  // read on the own port, else the NMEA sentence on the GPS port
    int32_t COM_endchar = 13;
    int32_t COM_bufsize = 1;
    std::string NMEA_sentence = "DBS";
    std::string line_last;
    int32_t data_column = 2;      // word of the depth in the line, from 1
    int32_t data_delimiter = 32;  // code of the character between the words
};

extern Sonar_Settings_Type Sonar_Settings;

void Sonar_Settings_Default(Sonar_Settings_Type& record);

// The Hydro mode is on.
bool Hydro_Mode();

// The data-file section "Sonar settings": 0 writes it when the sounder is used, 1 reads "Sonar used"
// (absent: 0, so a file without the section switches the Hydro mode off); anything else does nothing.
void Sonar_Readwrite_To_File(int direction);
