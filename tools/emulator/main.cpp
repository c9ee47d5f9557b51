// velmora-emulator: serves the emulated instrument on a pseudo-terminal until SIGINT or SIGTERM.
// SIGUSR1 sends the stored autonomous data set, SIGUSR2 a monitoring series.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tools/emulator/ini_port_entry.h"
#include "tools/emulator/instrument_emulator.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: velmora-emulator [--hardware N] [--firmware TEXT] [--rho R] [--two-layer R1 H R2]\n"
                 "         [--electrodes N] [--spacing M] [--two-byte] [--contact OHM] [--phase MRAD]\n"
                 "         [--link PATH] [--ini FILE --com N]\n"
                 "         [--no-echo] [--wrong-echo] [--garbage] [--delay MS] [--drop-line]\n"
                 "         [--overload] [--open] [--low-battery] [--low-external-battery]\n"
                 "  --firmware ? answers the firmware request as an old instrument does.\n"
                 "  SIGUSR1: send the autonomous data set (TOM); SIGUSR2: a monitoring series (MON).\n");
}

// The whole text must be a number: "5" passes, while "5m" and an empty text fail.
bool Number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

// Turns the options into an emulator, publishes its terminal path, then waits for signals. It
// returns 2 for a bad command line, 1 when the terminal, link or INI file cannot be set up, and 0
// after SIGINT or SIGTERM.
int main(int argc, char** argv) {
    emulator::Emulator_Options options;
    emulator::Faults faults;
    int electrodes = 64;
    double spacing = 5.0;
    std::string link, ini;
    int com = 0;
    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        std::string a = argv[i];
        // Takes the next argument as a number and moves i onto it. A missing or malformed one
        // clears ok, which drops the option to the final else and ends the loop. "--two-layer 100
        // 5 10" calls it three times, left to right, giving v = 100, h = 5 and r2 = 10.
        auto value = [&](double& v) { return ok = (i + 1 < argc && Number(argv[++i], v)); };
        double v = 0, h = 0, r2 = 0;
        if (a == "--hardware" && value(v)) options.hardware_version = static_cast<int>(v);
        else if (a == "--firmware" && i + 1 < argc) options.firmware = argv[++i];
        else if (a == "--rho" && value(v)) options.ground = emulator::Ground_Model::Half_Space(v);
        else if (a == "--two-layer" && value(v) && value(h) && value(r2))
            options.ground = emulator::Ground_Model::Two_Layer(v, h, r2);
        else if (a == "--electrodes" && value(v)) electrodes = static_cast<int>(v);
        else if (a == "--spacing" && value(v)) spacing = v;
        else if (a == "--two-byte") options.two_byte_addresses = true;
        else if (a == "--contact" && value(v)) options.contact_resistance_Ohm = v;
        else if (a == "--phase" && value(v)) options.phase_mrad = v;
        else if (a == "--link" && i + 1 < argc) link = argv[++i];
        else if (a == "--ini" && i + 1 < argc) ini = argv[++i];
        else if (a == "--com" && value(v)) com = static_cast<int>(v);
        else if (a == "--no-echo") faults.no_echo = true;
        else if (a == "--wrong-echo") faults.wrong_echo = true;
        else if (a == "--garbage") faults.garbage = true;
        else if (a == "--delay" && value(v)) faults.delay_ms = static_cast<int>(v);
        else if (a == "--drop-line") faults.dropped_line = true;
        else if (a == "--overload") faults.overload = true;
        else if (a == "--open") faults.open_transmitter = true;
        else if (a == "--low-battery") faults.low_battery = true;
        else if (a == "--low-external-battery") faults.low_external_battery = true;
        else ok = false;
    }
    // --ini needs --com as well, because com starts at 0, outside 1 to 128.
    if (!ok || options.hardware_version < 0 || options.hardware_version > 3 || electrodes < 1 ||
        (!ini.empty() && (com < 1 || com > 128))) {
        Usage();
        return 2;
    }
    // The line is built after the loop so that --electrodes and --spacing work in either order.
    options.electrodes = emulator::Line_Of_Electrodes(electrodes, spacing);

    // Signals go to sigwait below, not to the serving thread.
    sigset_t signals;
    sigemptyset(&signals);
    for (int s : {SIGINT, SIGTERM, SIGUSR1, SIGUSR2}) sigaddset(&signals, s);
    // A new thread inherits the signal mask, so the signals must be blocked before Start() creates
    // the serving thread. One that arrives during the setup stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    emulator::Instrument_Emulator instrument(options);
    // Set before Start(), the faults already apply to the first answer.
    instrument.Set_Faults(faults);
    if (!instrument.Start()) {
        std::fprintf(stderr, "velmora-emulator: %s\n", instrument.Error().c_str());
        return 1;
    }
    const std::string path = instrument.Slave_Path();
    // symlink fails on a name that exists, so a link left by an earlier run is removed first.
    if (!link.empty()) {
        ::unlink(link.c_str());
        if (::symlink(path.c_str(), link.c_str()) != 0) {
            std::fprintf(stderr, "velmora-emulator: cannot link %s: %s\n", link.c_str(), std::strerror(errno));
            return 1;
        }
    }
    if (!ini.empty() && !emulator::Ini_Set_Serial_Device(ini, com, path)) {
        std::fprintf(stderr, "velmora-emulator: cannot write %s\n", ini.c_str());
        return 1;
    }
    // The path is printed after the link and the INI entry are in place, so a script that waits
    // for this line can use both.
    std::printf("%s\n", path.c_str());
    // Output to a pipe is buffered, and the program now waits for signals; without the flush the
    // reader might not see the path until the end.
    std::fflush(stdout);

    for (;;) {
        int s = 0;
        // sigwait returns the signal in the main thread, not in a handler, so the calls below may
        // lock and allocate memory.
        if (sigwait(&signals, &s) != 0) continue;
        if (s == SIGUSR1) instrument.Output_Autonomous_Data(emulator::Autonomous_Kind::Data_Set);
        else if (s == SIGUSR2) instrument.Output_Autonomous_Data(emulator::Autonomous_Kind::Monitoring);
        else break;
    }
    instrument.Stop();
    if (!link.empty()) ::unlink(link.c_str());
    return 0;
}
