// A data file for the ZOND inversion programs (".z2d" profiles, ".z3d" mapping data): a header line, one
// line per point measured with current, and optionally the electrodes' topography. Which electrodes a
// line carries follows the array type; y and z columns, the phase and the topography are switches.
#pragma once
#include <cstdint>
#include <string>

struct mData_type;

// Returns true when the file was written; a file that cannot be written raises FileIO_Error.
bool Save_ZOND(const std::string& fileName, bool y, bool z, bool phase, bool topography);
// ".z3d" for mapping data, ".z2d" for a profile.
std::string ZOND_Extension();

std::string ZOND_Header_Line(bool y, bool z, bool phase);
std::string ZOND_Electrodes_Text(const mData_type& d, bool y, bool z);
std::string ZOND_Values_Text(const mData_type& d, bool phase);
