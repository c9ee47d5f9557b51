// Everything the emulated instrument is started with, and the faults it can be told to show.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/emulator/ground_model.h"

namespace emulator {

// Electrode positions by chain address.
using Electrode_Table = std::map<uint32_t, Point3>;

// Addresses 1..count on the x axis, `spacing_m` apart, starting at x = 0.
Electrode_Table Line_Of_Electrodes(int count, double spacing_m);

struct Emulator_Options {
    int hardware_version = 2;
    std::string firmware;  // empty: the version's default; "?" = old instrument
    Electrode_Table electrodes = Line_Of_Electrodes(64, 5.0);
    Ground_Model ground = Ground_Model::Half_Space(100.0);
    bool two_byte_addresses = false;      // the chain's address length at power-on
    std::optional<bool> handshake;        // echo addresses; default from the firmware
    double contact_resistance_Ohm = 1000.0;  // per electrode, also the remote terminals
    // Electrodes (by address) and remote terminals whose contact differs from contact_resistance_Ohm.
    std::map<uint32_t, double> contact_Ohm;
    std::optional<double> remote_A_contact_Ohm, remote_B_contact_Ohm;
    double max_transmitter_V = 400.0;     // above it the transmitter circuit counts as open
    double receiver_limit_mV = 10000.0;   // above it the receiver is overloaded
    double phase_mrad = 0.0;              // U90 = U * phase
    double self_potential_V = 0.0;        // "P" reading
    double battery_V = 12.6;
    double external_battery_V = 12.4;
    int continuous_interval_ms = 100;     // one "Q" line per interval
};

// Faults on request. The communication faults apply to the next `comm_count` answers (-1: all).
struct Faults {
    bool no_echo = false;       // the echo byte is left out
    bool wrong_echo = false;    // the echo is "?" instead of the code
    bool garbage = false;       // garbage bytes go before the answer
    bool dropped_line = false;  // the reply line after the echo is left out
    int delay_ms = 0;           // every answer leaves this late
    int comm_count = -1;
    bool overload = false;           // receiver overload
    bool open_transmitter = false;   // transmitter circuit open
    bool low_battery = false;        // internal battery low
    bool low_external_battery = false;
};

inline constexpr const char* kGarbage_Bytes = "\xFF\x00#~";
inline constexpr int kGarbage_Length = 4;

}  // namespace emulator
