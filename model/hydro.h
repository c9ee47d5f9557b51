// The Hydro record: settings and run state of the Hydro mode's three streams (resistivity ".tx3", sonar
// ".tx4", GPS ".tx5"), its data files, template and start-stop window. The open stream files belong to
// the stream writer, not to this record.
//
// Plain data: the measurement run and the pseudo-section read it, the Hydro loop and windows (higher up)
// fill it.
#pragma once
#include <cstdint>
#include <string>

#include "core/range_array.h"

// Where a stream's graph sits and how its axes are scaled.
struct Hydro_Graph_Settings {
    bool pan = false;
    int32_t GroupBox_top = 0, GroupBox_height = 0;
    bool window_shown = false;  // the separate graph window
    int32_t window_left = 0, window_width = 0, window_top = 0, window_height = 0;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    int32_t x_scale_mode = 0, y_scale_mode = 0;
};

// One box of the pseudo section of cycles: corners normalised to 0..1, and its value.
struct Hydro_pSection_Box {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float value = 0;
};
using Hydro_Cycle_Boxes = RangeArray<RangeArray<Hydro_pSection_Box, 1, 100>, 1, 100>;  // cycle, point

struct Hydro_Rho_Type {
    bool show = false, show_options = false, measure = false, save = false;
    int32_t timeout_num = 0;  // instrument time-outs that stop the loop
    bool timeout_wait = false;
    std::string filename, extension = ".tx3";
    int32_t count = 0;  // lines made since the reset
    int32_t cycle = 0;  // geoelectric cycles since the reset
    std::string date, time;
    int32_t A = 0, B = 0, M = 0, N = 0;
    float I_mA = 0, U_mV = 0;
    Hydro_Graph_Settings graph;
    int32_t page = 0;
    int32_t cycle_slot = 1;
    int32_t cycle_last_point = 0;
    int32_t cycles_max = 0;
    int32_t cycles_full_option = 0;
    Hydro_Cycle_Boxes boxes;
};

struct Hydro_Sonar_Type {
    bool show = false, show_options = false, measure = false, save = false;
    std::string filename, extension = ".tx4";
    int32_t count = 0;
    std::string date, time;
    float depth_m = 0;
    Hydro_Graph_Settings graph;
    bool memo_page = false;
};

struct Hydro_Gps_Type {
    bool show = false, show_options = false, measure = false, save = false;
    std::string filename, extension = ".tx5";
    int32_t count = 0;
    std::string date, time;
    double Lat = 0, Lon = 0, Alt = 0;
    Hydro_Graph_Settings graph;
    bool memo_page = false;
    std::string plot_unit = "deg";  // "deg" or "m"
    int32_t cursor_size_m = 0;
    int32_t x_offset = 0, y_offset = 0;
};

struct Hydro_Combined_Type {
    bool saveall = false;
    bool name_confirmed = false;  // the user confirmed the name, so an existing file is overwritten
    std::string filename, extension = ".tx0";
    bool save1 = false;
    std::string filename1, extension1 = ".tx0";
};

struct Hydro_Template_Type {
    std::string folder, filename, extension = ".tx0";
    bool read_ok = false;
};

struct Hydro_Type {
    Hydro_Rho_Type rho;
    Hydro_Sonar_Type sonar;
    Hydro_Gps_Type gps;
    Hydro_Combined_Type combined;
    bool status_panel_show = false;
    Hydro_Template_Type templ;  // "template"
    bool running = false;       // the Hydro loop is active
    bool startstop_shown = false;
    int32_t startstop_left = 0, startstop_width = 0, startstop_top = 0, startstop_height = 0;
};

extern Hydro_Type Hydro;

// The record's start values.
void Hydro_Record_Reset();
// Data files and template ".tx0" (the template folder := the data folder), name not confirmed, streams
// ".tx3", ".tx5", ".tx4".
void Hydro_Set_Default_Extensions();
