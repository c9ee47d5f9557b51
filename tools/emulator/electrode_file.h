// Electrode positions from a text file: one electrode a line, "address x y z" in metres;
// blank lines and lines starting with "#" are skipped.
#pragma once
#include <string>

#include "tools/emulator/emulator_options.h"

namespace emulator {

// False with `error` naming the line when the file cannot be read or a line is not four numbers.
bool Read_Electrode_File(const std::string& path, Electrode_Table& table, std::string& error);

}  // namespace emulator
