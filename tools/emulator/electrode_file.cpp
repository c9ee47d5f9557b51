/*
 * Builds a separate table while reading and hands it over only after the last line has passed, so
 * a failed read leaves the caller's table as it was.
 */
#include "tools/emulator/electrode_file.h"

#include <fstream>
#include <sstream>

namespace emulator {

bool Read_Electrode_File(const std::string& path, Electrode_Table& table, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    Electrode_Table read;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first) || first[0] == '#') continue;
        // The first word only served to spot blank and comment lines; the line is now parsed again
        // from its start.
        fields.str(line);
        fields.clear();
        long address = -1;
        Point3 p;
        std::string rest;
        // A fifth word fails the line as well.
        if (!(fields >> address >> p.x >> p.y >> p.z) || (fields >> rest) || address < 0 || address > 65535) {
            error = path + ":" + std::to_string(number) + ": expected \"address x y z\"";
            return false;
        }
        // An address listed twice keeps its last position.
        read[static_cast<uint32_t>(address)] = p;
    }
    table = std::move(read);
    return true;
}

}  // namespace emulator
