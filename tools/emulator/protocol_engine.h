// The emulated instrument without any I/O: it takes the received bytes one at a time and returns
// the bytes it answers (echo, reply line or raw bytes), with the requested faults applied.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/emulator/emulator_options.h"
#include "tools/emulator/instrument_tables.h"

namespace emulator {

struct Chain_Electrode {
    uint32_t address = 0;
    Point3 position;
};

// Addresses switched on in the four roles; an empty role is not switched (remote terminal).
struct Roles {
    std::vector<uint32_t> A, B, M, N;
    std::vector<uint32_t>& operator[](int index) { return index == 0 ? A : index == 1 ? B : index == 2 ? M : N; }
    const std::vector<uint32_t>& operator[](int index) const { return const_cast<Roles&>(*this)[index]; }
};

struct Instrument_State {
    bool on = true;             // "V" switches off, "U" wakes up
    bool ascii = true;          // "y" text replies, "z" raw bytes
    bool two_byte = false;      // "Y" / "Z"
    bool chain_mode = false;    // "W" / "X"
    bool transmitter_on = false;  // "S" / "T"
    bool continuous = false;    // "Q" / "R"
    bool booster = false;       // the highest address switched as A
    int current_step = 4;       // 1..8
    int frequency_step = 1;     // 1..9
    int mains_Hz = 50;
    Roles roles;
    std::vector<Chain_Electrode> electrodes;
};

// One measurement of the switched configuration.
struct Reading {
    bool overload = false;
    bool open = false;
    double I_mA = 0;
    double U_mV = 0;
    double U90_mV = 0;
    double transmitter_V = 0;
};

// Bytes to send for one received byte, and how long to hold them back.
struct Answer {
    std::string bytes;
    int delay_ms = 0;
};

class Protocol_Engine {
public:
    explicit Protocol_Engine(const Emulator_Options& options);

    Answer Receive(uint8_t byte);
    // The next line of continuous measuring, or empty when it is off.
    std::string Continuous_Line();

    void Set_Faults(const Faults& faults) { faults_ = faults; }
    const Faults& Current_Faults() const { return faults_; }
    const Instrument_State& State() const { return state_; }
    const Emulator_Options& Options() const { return options_; }
    const Firmware_Features& Features() const { return features_; }
    const std::string& Firmware() const { return firmware_; }

    Reading Measure() const { return Measure_Roles(state_.roles); }
    Reading Measure_Roles(const Roles& roles) const;

    // The keypad's "Load": the next lines are a parameter file up to the line "E".
    void Ready_For_Parameter_File();
    bool Loading_Parameter_File() const { return mode_ == Mode::Parameter_Load; }
    // The last parameter file received completely (its lines without carriage returns).
    const std::vector<std::string>& Parameter_File() const { return parameter_file_; }

    uint32_t Booster_Address() const { return state_.two_byte ? 65535u : 255u; }

private:
    enum class Mode { Command, Address, Readdress, Parameter_Load };

    Answer Command(uint8_t byte);
    Answer Address_Byte(uint8_t byte);
    Answer Readdress_Byte(uint8_t byte);
    Answer Parameter_Byte(uint8_t byte);
    Answer Emit(std::string echo, std::string line = {});
    void Switch(char role_code, uint32_t address);
    void Readdress(uint32_t old_address, uint32_t new_address, bool all);
    std::string Measurement_Reply(const Reading& r) const;
    std::string One_Value_Reply(double value) const;
    Answer Current_Step(uint8_t code);
    const Chain_Electrode* Find(uint32_t address) const;
    // Contact resistance of the electrodes switched in one current role.
    double Contact_Ohm(const std::vector<uint32_t>& role, const std::optional<double>& terminal) const;

    Emulator_Options options_;
    std::string firmware_;
    Firmware_Features features_;
    bool handshake_;
    Faults faults_;
    Instrument_State state_;

    Mode mode_ = Mode::Command;
    // Electrode command in progress: its letter and the address bytes so far.
    char pending_code_ = 0;
    int pending_bytes_ = 0;
    uint32_t pending_value_ = 0;
    // Re-addressing in progress.
    bool readdress_all_ = false;
    bool readdress_second_seen_ = false;
    int readdress_old_left_ = 0;
    uint32_t readdress_old_ = 0;
    std::vector<uint32_t> readdress_new_;
    // Parameter file in progress.
    bool last_was_S_ = false;
    bool transmitter_before_S_ = false;
    std::string line_;
    std::vector<std::string> loading_;
    std::vector<std::string> parameter_file_;
};

}  // namespace emulator
