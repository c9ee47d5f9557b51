// The instrument's stored output of an autonomous measurement, measured on the emulated ground for
// the configurations of the parameter file it was loaded with.
#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "tools/emulator/protocol_engine.h"

namespace emulator {

enum class Autonomous_Kind { Data_Set, Monitoring };  // "TOM", "MON"

struct Autonomous_Context {
    int hardware_version = 2;
    std::string firmware = "4.103";
    std::time_t start = 0;      // date of the data set or of the first series
    int series = 3;             // monitoring series
    int interval_s = 3600;      // between monitoring series
};

using Measure_Function = std::function<Reading(const Roles&)>;

// Lines without line ends: header, data, and the closing "E".
std::vector<std::string> Autonomous_Output(const std::vector<std::string>& parameter_file,
                                           const Autonomous_Context& context, Autonomous_Kind kind,
                                           const Measure_Function& measure);

// A Wenner profile over addresses 1..count, for output without a loaded parameter file.
std::vector<std::string> Default_Parameter_File(int count, double spacing_m);

}  // namespace emulator
