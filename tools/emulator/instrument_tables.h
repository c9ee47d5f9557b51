// What the instrument offers for its hardware version and firmware: current and frequency steps,
// byte order of binary replies, and the features newer firmware adds.
#pragma once
#include <string>
#include <vector>

namespace emulator {

// Current steps 1..8 in microampere ("m".."t").
std::vector<double> Current_Steps_uA(int hardware_version);
// Frequency steps in Hz ("a".."i"; 9 steps for versions 0 and 1, 8 otherwise).
std::vector<double> Frequency_Steps_Hz(int hardware_version);
// Binary "M" values: least significant byte first for versions 2 and 3.
bool Binary_Little_Endian(int hardware_version);
// The firmware text a version comes with when none is given ("?" = an old instrument).
std::string Default_Firmware(int hardware_version);

struct Firmware_Features {
    bool old_reply = false;          // answers "v" with "?"
    bool handshake = false;          // echoes electrode addresses and "I" (from 4.102)
    bool mains_settable = false;     // "i"/"j" set 50/60 Hz (from 4.102)
    bool open_in_current_echo = false;  // current step answers "j" on an open circuit (from 4.40)
};

Firmware_Features Features_Of(int hardware_version, const std::string& firmware);

}  // namespace emulator
