/*
 * Fixed tables and rules keyed by hardware version, with the firmware text read as two whole
 * numbers to decide which features are present.
 */
#include "tools/emulator/instrument_tables.h"

#include <cctype>

namespace emulator {

std::vector<double> Current_Steps_uA(int hw) {
    if (hw == 0) return {0.1, 1, 10, 100, 1000, 5000, 15000, 50000};
    return {1, 10, 100, 1000, 5000, 15000, 50000, 100000};
}

// The position is the step number, so the values must stay in this order although versions 0 and 1
// do not rise throughout.
std::vector<double> Frequency_Steps_Hz(int hw) {
    if (hw == 0 || hw == 1) return {1.25, 2.5, 5, 10, 1.04, 2.08, 4.16, 8.33, 8.34};
    if (hw == 3) return {0.315, 0.625, 1.25, 2.5, 5, 10, 15, 30};
    return {0.26, 0.52, 1.04, 2.08, 4.16, 8.33, 12.5, 25};
}

bool Binary_Little_Endian(int hw) { return hw >= 2; }

std::string Default_Firmware(int hw) { return hw < 2 ? "?" : "4.103"; }

namespace {

// Digits before and after the first "."; other characters are skipped.
void Parse_Version(const std::string& text, int& major, int& minor) {
    major = minor = 0;
    // A text of one or two characters counts as version 0.0.
    if (text.size() <= 2) return;
    int* part = &major;
    for (char c : text) {
        if (c == '.' && part == &major) {
            part = &minor;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            *part = *part * 10 + (c - '0');
        }
    }
}

}  // namespace

// Minor numbers compare as integers: "4.103" gives 103 and has the handshake, "4.40" gives 40 and
// has only the open-circuit echo, and "4.5" gives 5 and has neither.
Firmware_Features Features_Of(int hw, const std::string& firmware) {
    Firmware_Features f;
    if (firmware == "?") {
        f.old_reply = true;
        return f;
    }
    int major = 0, minor = 0;
    Parse_Version(firmware, major, minor);
    if (hw < 2) return f;
    const bool from_4_102 = major > 4 || (major == 4 && minor > 101);
    f.handshake = from_4_102;
    f.mains_settable = from_4_102;
    f.open_in_current_echo = major > 4 || (major == 4 && minor >= 40);
    return f;
}

}  // namespace emulator
