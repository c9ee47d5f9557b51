// A second process for the tests that kill the writer with SIGKILL. It tells on stdout, one line each,
// what it has done, so the test knows when to strike:
//
//   datafile_child measure        the 60-electrode Wenner run (570 points) against the instrument emulator,
//                                 the backup file written after every point as the program writes it;
//                                 after each backup "saved <point> <its data line>".
//   datafile_child save <file>    a list of 45000 points saved to <file> again and again; "saving <n>"
//                                 before the n-th save begins, "saved <n>" after it is complete.
//
// The settings folder is the one VELMORA_APPDATA names; every box is answered with OK and told on stderr.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/wiring.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "core/tools_datetime.h"
#include "platform/decimal_separator.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/savedata.h"
#include "tests/measure/measure_fixture.h"

namespace {

class Tell_Boxes : public MessageResponder {
public:
    BoxAnswer Answer(const BoxRequest& r) override {
        std::fprintf(stderr, "box: %s\n", r.text.c_str());
        return BoxAnswer{true, {}};
    }
};

void Tell(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void Backup_and_Tell() {
    SaveData_tx0_Backup();
    const int32_t i = mData_ary_JustNow;
    if (i >= 1 && mParameter.measuring) Tell("saved " + std::to_string(i) + " " + mDataShow_Data_Line(i, " "));
}

int Measure() {
    Run_Clock clock;
    Wenner_Profile(19);
    emulator::Instrument_Emulator emu(Emulator_Line());
    if (!emu.Start()) {
        std::fprintf(stderr, "emulator: %s\n", emu.Error().c_str());
        return 2;
    }
    clock.Watch(&emu);
    const int com = 3;
    if (!emulator::Ini_Set_Serial_Device(Test_Ini_Path(), com, emu.Slave_Path())) return 2;
    {
        IniFile ini(Test_Ini_Path());
        ini.Write("Device Orvane CorvenaL", "COM port", std::to_string(com));
        ini.Write("Device Orvane CorvenaL", "Hardware version", "2");
        ini.Write("Device Orvane CorvenaL", "COM baudrate", "13");
    }
    Programm_Orvane_HardwareVersion = 2;
    aDevice_Options_CVA_toDLL(2, com, 13, "", false, false, false);
    aDevice(true, false);
    if (!aDevice_was_connected) return 3;
    mParameter_default(1);
    Measure_Hooks.SaveData_tx0_Backup = Backup_and_Tell;
    Programm_BackupData_do = true;
    Programm_BackupData_minute = 0;
    Run_All();
    aDevice(false, false);
    Tell("done");
    return 0;
}

int Save_Again_and_Again(const std::string& file) {
    const TDateTime t0 = DateTime_Encode(2025, 6, 16, 8, 0, 0);
    for (int32_t i = 1; i <= mData_ary_maxTotal; ++i) {
        mData_type& d = mData_ary[i];
        const int32_t a = 1 + i % 50;
        d.A = a, d.M = a + 1, d.N = a + 2, d.B = a + 3;
        d.I_mA = 12.5f, d.U_mV = 345.678f + float(i % 1000) * 0.1f, d.rho_ohmm = 100.0f + float(i % 500);
        d.f_Hz = 4.16f, d.n_mean = 5, d.n_ABMN = 2;
        d.DateTime = t0 + double(i) * 3.0 / 86400.0;
        d.measured_OK = true;
    }
    mData_ary_max = mData_ary_maxTotal;
    for (int n = 1;; ++n) {
        Tell("saving " + std::to_string(n));
        if (!SaveData_tx0(file, false, false)) return 4;
        Tell("saved " + std::to_string(n));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Tell_Boxes boxes;
    Message_Service_Install(&boxes);
    platform::DecimalSeparator_Set('.');
    Velmora_Wiring();
    Ini_Init();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "measure") return Measure();
    if (mode == "save" && argc > 2) return Save_Again_and_Again(argv[2]);
    std::fprintf(stderr, "usage: %s measure | save <file>\n", argv[0]);
    return 1;
}
