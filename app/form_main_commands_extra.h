// The main window's Extra commands: the simulation switch, the language, and the items whose work comes
// with a later version (monitoring, the light mode, the developer's test mode), which say so.
#pragma once
#include <string>

// Extra/Simulation mode: after the question (none in test mode) the instrument, GPS and sonar are all
// simulated or all real; the instrument is switched off or on, its status shown, the caption and menus
// renewed and "Program mode" stored. Not while a measurement runs.
void MainMenu_SimulationClick();

// The text of the simulation question: what is simulated, in the user's language.
std::string Simulation_Parts_Text();

// Extra/Deutsch and Extra/English.
void MainMenu_GermanClick();
void MainMenu_EnglishClick();

void MainMenu_MonitoringClick();
void MainMenu_ProgrammModus_LightClick();
void MainMenu_ProgrammTestModusClick();
