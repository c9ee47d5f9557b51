/*
 * Turns each received byte into the bytes the instrument would answer. Receive hands the byte to
 * the handler of the current mode: a command letter either answers at once or opens a longer
 * sequence, whose handler returns to command mode when the sequence is complete. Commands change
 * state_, and Measure computes a reading from that state, the options and the faults whenever a
 * reply needs one. Replies to received bytes pass through Emit, which applies the communication
 * faults. Continuous_Line is polled separately and bypasses Emit.
 */
#include "tools/emulator/protocol_engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace emulator {

namespace {

constexpr double kLow_Battery_V = 10.5;
constexpr double kBinary_Overload = 1e8;  // the driver reads > 1e7 as overload, < -1e7 as open
// Raw "N" readings of versions 0 and 1 at 0 V and 180 V (the factory calibration).
constexpr double kRaw_At_0V = 10716.0;
constexpr double kRaw_At_180V = 5142191.0;

// The bytes are first brought into little-endian order on whatever host runs this, then reversed
// if big-endian is wanted. For 1.0f that gives 00 00 80 3F or 3F 80 00 00.
std::string Float_Bytes(float value, bool little_endian) {
    unsigned char b[4];
    std::memcpy(b, &value, 4);
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + 4);
    if (!little_endian) std::reverse(b, b + 4);
    return std::string(reinterpret_cast<char*>(b), 4);
}

std::string Format(const char* fmt, double a, double b = 0.0) {
    char buf[64];
    // A format with one placeholder ignores b. Text beyond 63 characters would be cut off, not
    // overflow the buffer.
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

}  // namespace

// Addresses start at 1 while positions start at 0: three electrodes 5 m apart are 1 at 0 m, 2 at 5
// m and 3 at 10 m. A count of zero gives an empty table.
Electrode_Table Line_Of_Electrodes(int count, double spacing_m) {
    Electrode_Table table;
    for (int i = 1; i <= count; ++i) table[static_cast<uint32_t>(i)] = Point3{(i - 1) * spacing_m, 0.0, 0.0};
    return table;
}

// The initializers depend on each other: features_ reads firmware_, and handshake_ reads
// features_. Members are initialized in declaration order, so the header must keep these in this
// sequence. An explicit handshake option overrides the one derived from the firmware.
Protocol_Engine::Protocol_Engine(const Emulator_Options& options)
    : options_(options),
      firmware_(options.firmware.empty() ? Default_Firmware(options.hardware_version) : options.firmware),
      features_(Features_Of(options.hardware_version, firmware_)),
      handshake_(options.handshake.value_or(features_.handshake)) {
    state_.two_byte = options.two_byte_addresses;
    state_.frequency_step = options.hardware_version < 2 ? 7 : 6;
    for (const auto& [address, position] : options.electrodes) state_.electrodes.push_back({address, position});
}

Answer Protocol_Engine::Receive(uint8_t byte) {
    switch (mode_) {
        case Mode::Address: return Address_Byte(byte);
        case Mode::Readdress: return Readdress_Byte(byte);
        case Mode::Parameter_Load: return Parameter_Byte(byte);
        case Mode::Command: break;
    }
    // "S" followed at once by a carriage return starts a parameter file, not the transmitter.
    if (last_was_S_ && byte == '\r') {
        last_was_S_ = false;
        // The "S" was already carried out and echoed when it arrived, so its effect on the
        // transmitter is taken back here.
        state_.transmitter_on = transmitter_before_S_;
        Ready_For_Parameter_File();
        // Must follow Ready_For_Parameter_File, which empties loading_. The "S" becomes the first
        // line of the file.
        loading_.push_back("S");
        return {};
    }
    // Any other byte ends the chance of a parameter file, so a carriage return counts only
    // directly after "S".
    last_was_S_ = false;
    if (!state_.on) {
        // While switched off, all other commands are swallowed without an answer, and the wake-up
        // itself is silent too.
        if (byte == 'U') state_.on = true;
        return {};
    }
    return Command(byte);
}

// Faults apply while comm_count is not zero: a positive count drops by one per answer, a negative
// one never runs out. Commands that answer nothing return early and use up no count. A suppressed
// echo takes precedence over a wrong one, and garbage goes in front of whatever is left.
Answer Protocol_Engine::Emit(std::string echo, std::string line) {
    if (echo.empty() && line.empty()) return {};
    Answer answer;
    if (faults_.comm_count != 0) {
        if (faults_.no_echo) echo.clear();
        else if (faults_.wrong_echo && !echo.empty()) echo = "%";
        if (faults_.dropped_line) line.clear();
        if (faults_.garbage) answer.bytes.assign(kGarbage_Bytes, kGarbage_Length);
        answer.delay_ms = faults_.delay_ms;
        if (faults_.comm_count > 0) --faults_.comm_count;
    }
    answer.bytes += echo + line;
    return answer;
}

Answer Protocol_Engine::Command(uint8_t byte) {
    const std::string echo(1, static_cast<char>(byte));
    const int hw = options_.hardware_version;
    switch (byte) {
        case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G': case 'H':
            mode_ = Mode::Address;
            pending_code_ = static_cast<char>(byte);
            // Nothing is echoed yet; the answer, if any, comes after the last address byte.
            pending_bytes_ = state_.two_byte ? 2 : 1;
            pending_value_ = 0;
            return {};
        case 'I':
            state_.roles = Roles{};
            state_.booster = false;
            return handshake_ ? Emit(echo) : Answer{};
        case 'J': case 'K':
            mode_ = Mode::Readdress;
            readdress_all_ = byte == 'K';
            readdress_second_seen_ = false;
            readdress_new_.clear();
            readdress_old_ = 0;
            pending_bytes_ = 0;
            pending_value_ = 0;
            // "J" is followed by the old address in the current width, 1 or 2 bytes. "K" has one
            // such byte in one-byte mode and none in two-byte mode; Readdress ignores its value
            // because all electrodes are meant.
            readdress_old_left_ = (!readdress_all_ || !state_.two_byte) ? (state_.two_byte ? 2 : 1) : 0;
            return {};
        case 'Y': state_.two_byte = false; return {};
        case 'Z': state_.two_byte = true; return {};
        case 'M': return Emit(echo, Measurement_Reply(Measure()));
        case 'N': {
            double v = Measure().transmitter_V;
            // Linear between the two calibration points: 90 V becomes 10716 + 0.5 * 5131475 =
            // 2576453.5.
            if (hw < 2) v = kRaw_At_0V + v / 180.0 * (kRaw_At_180V - kRaw_At_0V);
            return Emit(echo, One_Value_Reply(v));
        }
        case 'O': return Emit(echo, One_Value_Reply(faults_.low_battery ? kLow_Battery_V : options_.battery_V));
        case 'P': return Emit(echo, One_Value_Reply(options_.self_potential_V));
        case 'w':
            if (hw < 2) return {};
            return Emit(echo, One_Value_Reply(faults_.low_external_battery ? kLow_Battery_V
                                                                            : options_.external_battery_V));
        case 'Q': state_.continuous = true; return Emit(echo);
        case 'R': state_.continuous = false; return Emit(echo);
        case 'S':
            // Must be saved before the next lines overwrite it; Receive restores it if a carriage
            // return follows.
            transmitter_before_S_ = state_.transmitter_on;
            last_was_S_ = true;
            state_.transmitter_on = true;
            return Emit(echo);
        case 'T': state_.transmitter_on = false; return Emit(echo);
        case 'U': state_.on = true; return {};
        // Continuous measuring is cancelled as well, so waking up with "U" does not resume it.
        case 'V': state_.on = false; state_.continuous = false; return {};
        case 'W': state_.chain_mode = true; return Emit(echo);
        case 'X': state_.chain_mode = false; return Emit(echo);
        case 'v':
            if (features_.old_reply) return Emit("?");
            return Emit(echo, firmware_ + "\r");
        case 'y': state_.ascii = true; return Emit(echo);
        case 'z': state_.ascii = false; return {};
        case 'i':
            // The same letter has two meanings: the mains frequency where that can be set,
            // otherwise the ninth frequency step, provided the hardware's table is that long.
            if (features_.mains_settable) state_.mains_Hz = 50;
            else if (Frequency_Steps_Hz(hw).size() >= 9) state_.frequency_step = 9;
            return Emit(echo);
        case 'j':
            if (!features_.mains_settable) return {};
            state_.mains_Hz = 60;
            return Emit(echo);
        default: break;
    }
    if (byte >= 'a' && byte <= 'h') {
        // "a" selects step 1 and "h" step 8.
        state_.frequency_step = byte - 'a' + 1;
        return Emit(echo);
    }
    if (byte >= 'm' && byte <= 't') return Current_Step(byte);
    return {};
}

// The new step is stored before measuring, so the reading already uses the new current. "m" is
// step 1 and "t" step 8. A problem replaces the echo by one letter, with an open circuit ranking
// before a low internal battery and that before a low external one.
Answer Protocol_Engine::Current_Step(uint8_t code) {
    state_.current_step = code - 'm' + 1;
    const Reading r = Measure();
    std::string echo(1, static_cast<char>(code));
    if (r.open && features_.open_in_current_echo) echo = "j";
    else if (faults_.low_battery) echo = "k";
    else if (faults_.low_external_battery) echo = "l";
    return Emit(echo);
}

// The high byte comes first: 0x01 then 0x2C gives 300. With the handshake on, only the last byte
// is echoed, here 0x2C.
Answer Protocol_Engine::Address_Byte(uint8_t byte) {
    pending_value_ = (pending_value_ << 8) | byte;
    if (--pending_bytes_ > 0) return {};
    mode_ = Mode::Command;
    Switch(pending_code_, pending_value_);
    return handshake_ ? Emit(std::string(1, static_cast<char>(byte))) : Answer{};
}

// "A" to "D" switch on and "E" to "H" switch off, with the role repeating every four letters: "F"
// gives (5 % 4) = 1, so it takes an electrode off role B. The booster address in role A sets a
// flag and never enters the list.
void Protocol_Engine::Switch(char code, uint32_t address) {
    const bool on = code <= 'D';
    const int role = (code - 'A') % 4;
    if (role == 0 && address == Booster_Address()) {
        state_.booster = on;
        return;
    }
    auto& list = state_.roles[role];
    auto it = std::find(list.begin(), list.end(), address);
    // An address is kept once per role. A duplicate would be counted twice in Contact_Ohm, and one
    // "off" would not remove it. Switching off an absent address does nothing.
    if (on && it == list.end()) list.push_back(address);
    if (!on && it != list.end()) list.erase(it);
}

Answer Protocol_Engine::Readdress_Byte(uint8_t byte) {
    if (!readdress_second_seen_) {
        if (byte != (readdress_all_ ? 'L' : 'U')) {
            // Not a re-addressing after all: take the byte as a command.
            mode_ = Mode::Command;
            // The mode must be back at Command before this call, or Receive would lead straight
            // here again.
            return Receive(byte);
        }
        readdress_second_seen_ = true;
        return {};
    }
    if (readdress_old_left_ > 0) {
        readdress_old_ = (readdress_old_ << 8) | byte;
        --readdress_old_left_;
        return {};
    }
    // The new address three times, each 1 or 2 bytes.
    const int length = state_.two_byte ? 2 : 1;
    // The first byte of each copy starts from zero; a second one shifts it up, as in Address_Byte.
    pending_value_ = (pending_bytes_ == 0 ? 0 : pending_value_ << 8) | byte;
    if (++pending_bytes_ < length) return {};
    pending_bytes_ = 0;
    readdress_new_.push_back(pending_value_);
    if (readdress_new_.size() < 3) return {};
    mode_ = Mode::Command;
    // The address changes only if all three copies agree. The handshake echo below is sent in
    // either case.
    if (readdress_new_[0] == readdress_new_[1] && readdress_new_[1] == readdress_new_[2])
        Readdress(readdress_old_, readdress_new_[0], readdress_all_);
    return handshake_ ? Emit(std::string(1, static_cast<char>(byte))) : Answer{};
}

void Protocol_Engine::Readdress(uint32_t old_address, uint32_t new_address, bool all) {
    for (auto& e : state_.electrodes)
        if (all || e.address == old_address) e.address = new_address;
}

// The last complete file in parameter_file_ stays readable until a new one has ended.
void Protocol_Engine::Ready_For_Parameter_File() {
    mode_ = Mode::Parameter_Load;
    line_.clear();
    loading_.clear();
}

Answer Protocol_Engine::Parameter_Byte(uint8_t byte) {
    // Dropped so that lines ending in CR LF and in CR alone give the same text.
    if (byte == '\n') return {};
    if (byte != '\r') {
        line_ += static_cast<char>(byte);
        return {};
    }
    loading_.push_back(line_);
    const bool stop = line_ == "E";
    line_.clear();
    if (stop) {
        // Published only once the line "E" has arrived, and that line is part of the result. Until
        // then parameter_file_ holds the previous file.
        parameter_file_ = loading_;
        loading_.clear();
        mode_ = Mode::Command;
    }
    return {};
}

// Electrodes in one role act as parallel resistors: 1000 and 1000 Ohm give 500 Ohm. Addresses
// without an electrode are skipped. If none is found the result is 0, and Measure_Roles reports
// that case as open by itself.
double Protocol_Engine::Contact_Ohm(const std::vector<uint32_t>& role, const std::optional<double>& terminal) const {
    // An unswitched role is the instrument's terminal; electrodes switched together share the current.
    if (role.empty()) return terminal.value_or(options_.contact_resistance_Ohm);
    double conductance = 0.0;
    for (uint32_t address : role) {
        if (!Find(address)) continue;
        const auto it = options_.contact_Ohm.find(address);
        conductance += 1.0 / (it == options_.contact_Ohm.end() ? options_.contact_resistance_Ohm : it->second);
    }
    return conductance > 0.0 ? 1.0 / conductance : 0.0;
}

// Returns the first match. The pointer goes into state_.electrodes, so it must not be kept across
// a change of that vector.
const Chain_Electrode* Protocol_Engine::Find(uint32_t address) const {
    for (const auto& e : state_.electrodes)
        if (e.address == address) return &e;
    return nullptr;
}

Reading Protocol_Engine::Measure_Roles(const Roles& roles) const {
    Reading r;
    const auto steps = Current_Steps_uA(options_.hardware_version);
    // Keeps the index inside the table when the hardware has fewer steps than the selected number.
    const int step = std::clamp(state_.current_step, 1, static_cast<int>(steps.size()));
    const double I_A = steps[static_cast<size_t>(step - 1)] * 1e-6;
    r.I_mA = I_A * 1e3;
    Quadrupole q;
    std::vector<Point3>* sets[4] = {&q.A, &q.B, &q.M, &q.N};
    for (int role = 0; role < 4; ++role)
        for (uint32_t address : roles[role])
            if (const Chain_Electrode* e = Find(address)) sets[role]->push_back(e->position);
    // A current role switched only to addresses nobody answers leaves the circuit open.
    const bool a_open = !roles.A.empty() && q.A.empty();
    const bool b_open = !roles.B.empty() && q.B.empty();
    // Ohm's law over both contacts in series: 0.01 A through 1000 and 500 Ohm needs 15 V. Needing
    // more than max_transmitter_V counts as open.
    r.transmitter_V = I_A * (Contact_Ohm(roles.A, options_.remote_A_contact_Ohm) +
                             Contact_Ohm(roles.B, options_.remote_B_contact_Ohm));
    r.open = faults_.open_transmitter || a_open || b_open || r.transmitter_V > options_.max_transmitter_V;
    // An open circuit ends here with the transmitter at its limit, zero voltages and no overload
    // flag.
    if (r.open) {
        r.transmitter_V = options_.max_transmitter_V;
        return r;
    }
    const auto U_V = Voltage_V(options_.ground, q, I_A);
    // No computable voltage is reported as an overload.
    if (!U_V) {
        r.overload = true;
        return r;
    }
    r.U_mV = *U_V * 1e3;
    // Milliradians to radians: 200 mV at 5 mrad gives 1 mV.
    r.U90_mV = r.U_mV * options_.phase_mrad * 1e-3;
    r.overload = faults_.overload || std::fabs(r.U_mV) > options_.receiver_limit_mV;
    return r;
}

// Open is tested before overload in both formats. Binary replies have no words for them, so the
// first float carries the sign-coded limit and the second is 0.
std::string Protocol_Engine::Measurement_Reply(const Reading& r) const {
    if (state_.ascii) {
        if (r.open) return "open\r";
        if (r.overload) return "ovld\r";
        return Format("%+.6f %+.6f\r", r.U_mV, r.U90_mV);
    }
    const bool le = Binary_Little_Endian(options_.hardware_version);
    double u = r.open ? -kBinary_Overload : r.overload ? kBinary_Overload : r.U_mV;
    double u90 = (r.open || r.overload) ? 0.0 : r.U90_mV;
    return Float_Bytes(static_cast<float>(u), le) + Float_Bytes(static_cast<float>(u90), le);
}

std::string Protocol_Engine::One_Value_Reply(double value) const {
    if (state_.ascii) return Format("%.4f\r", value);
    // Single values are big-endian on every hardware version, unlike measurement replies.
    return Float_Bytes(static_cast<float>(value), false);
}

// Binary lines get a leading "M", text lines do not. Only measurement faults show here, since the
// communication faults are applied in Emit.
std::string Protocol_Engine::Continuous_Line() {
    if (!state_.continuous || !state_.on) return {};
    std::string reply = Measurement_Reply(Measure());
    return state_.ascii ? reply : "M" + reply;
}

}  // namespace emulator
