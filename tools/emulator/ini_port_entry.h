// Points a COM number at a device path in Velmora.INI: key "COM<n>" of section "[Serial port devices]".
#pragma once
#include <string>

namespace emulator {

// Sets the key, keeping every other line byte for byte; the file is written with CR LF line ends
// through a temporary file, so a failed write leaves the old file. False when it cannot be written.
bool Ini_Set_Serial_Device(const std::string& ini_path, int com, const std::string& device);

}  // namespace emulator
