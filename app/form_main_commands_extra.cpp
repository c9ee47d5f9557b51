/*
 * Carries out the commands that change the simulation mode and the language, and answers the items
 * that are not available yet with a message. Switching the simulation runs in a fixed order:
 * checks and question first, then the mode flags, the instrument, the display and last the INI
 * file, so a refusal or a No leaves everything as it was.
 */
#include "app/form_main_commands_extra.h"

#include <QAction>

#include "app/form_main.h"
#include "app/form_main_notyet.h"
#include "app/form_main_startup.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/sprache_velmora.h"
#include "core/tools_message.h"
#include "measure/adevice.h"
#include "model/gps_movingarray.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"

namespace {

// The menu's check mark follows the mode, also where a command ends before changing it.
void Checks_Follow() {
    // Qt flips a checkable item before its command runs, so the mark is set back from the mode
    // flags. setChecked does not emit triggered, so this starts no command again.
    if (!_Form_Main) return;
    _Form_Main->MainMenu_Simulation->setChecked(ProgrammSimulation);
    _Form_Main->MainMenu_ProgrammModus_Light->setChecked(ProgrammModus_Light);
    _Form_Main->MainMenu_ProgrammTestModus->setChecked(ProgrammTestModus);
}

}  // namespace

std::string Simulation_Parts_Text() {
    // Each entry ends with its own line break; the break that opens the closing question then
    // makes an empty line between them.
    std::string list = Sprache_Text("- geoelectrical device Corvena\r- electrodes Zelkor\r",
                                    "- geoelektrisches Gerät Corvena\r- Elektroden Zelkor\r");
    if (GPS_MovingArray.used) list += "- GPS\r";
    if (Hydro_Mode()) list += "- Sonar\r";
    return list;
}

void MainMenu_SimulationClick() {
    // Comes before the checks below, so that the mark is right when a running measurement or a No
    // ends the command.
    Checks_Follow();
    // Switching the instrument off and on under a running measurement would cut it off.
    if (mParameter.measuring) {
        Message_Problem_EN_DE("Measurement is running", "Messung läuft gerade");
        return;
    }
    const std::string list = Simulation_Parts_Text();
    // Test mode skips the question but not the check for a running measurement.
    if (!ProgrammTestModus) {
        const bool asked =
            ProgrammSimulation
                ? Message_Confirm_EN_DE(
                      "Switch from simulation modus to the normal modus\r\rAll 'real' measurements are possible\r" + list +
                          "\rAre you sure?",
                      "Aus dem Simulationsmodus in den normalen Modus wechseln\r\rAlle 'echten' Messungen sind möglich\r" +
                          list + "\rSind Sie sicher?")
                : Message_Confirm_EN_DE("Switch into the simulation modus\r\rAll measurements will be simulated, no "
                                        "'real' measurements are possible\r" +
                                            list + "\rAre you sure?",
                                        "In den Simulationsmodus wechseln\r\rAlle Messungen werden simuliert, keine "
                                        "'echten' Messungen sind möglich\r" +
                                            list + "\rSind Sie sicher?");
        if (!asked) return;
    }
    // The new value comes from ProgrammSimulation alone and goes to all three flags, so they agree
    // afterwards even if they differed: with false, true, false before, all become true. This
    // precedes the aDevice call, whose argument is read from the new flag.
    ProgrammSimulation = ProgrammSimulationGPS = ProgrammSimulationSonar = !ProgrammSimulation;
    // The GPS and sonar ports come with their own units.
    aDevice(!ProgrammSimulation, false);
    aDevice_check_and_show_device_status_and_batteries();
    _Form_main_Caption_and_Menus_again();
    Message_Guarded([] {
        // The value 0 makes the read-write function store the mode instead of reading it.
        Ini_read = 0;
        _Form_main_Readwrite_INI_Program_mode();
    });
}

void MainMenu_GermanClick() {
    // Language 1 is German, 0 is English.
    Message_Guarded([] { Sprache_Set(1); });
}

void MainMenu_EnglishClick() {
    Message_Guarded([] { Sprache_Set(0); });
}

void MainMenu_MonitoringClick() { Form_Main_Not_Available_Yet("Monitoring", "Monitoring"); }

void MainMenu_ProgrammModus_LightClick() {
    // The mode does not change here, so the mark flipped by the click has to go back.
    Checks_Follow();
    Form_Main_Not_Available_Yet("The light mode", "Der Light-Modus");
}

void MainMenu_ProgrammTestModusClick() {
    Checks_Follow();
    Form_Main_Not_Available_Yet("The test mode with the developer window", "Der Testmodus mit dem Entwicklerfenster");
}
