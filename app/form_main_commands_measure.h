// The main window's Measure commands: the contact-resistance measurement, Start and Stop of a run, and
// the opening of the Measure menu; with the simplified transmitter and receiver values they clear.
// The run itself is measure/measure.h; it runs inside the Start click while window messages are
// processed, so the Stop click is a second, nested call of the same command.
#pragma once
#include <string>

// Opening the Measure menu: the driver's time-out messages are off for 10 s.
void MainMenu_MeasureClick();

// Measure/Contact resistance: the cable addresses checked, not while a measurement runs; after the
// status poll the address length goes to the instrument and the contact-resistance window is shown.
void MainMenu_Measure_ContactResistanceClick();

// T_Form_Main.MainMenu_measure_GoClick: Start when the item reads "Start ...", Stop when it reads
// "... Stop". Also the click on the status panel's measurement box, its slider and its label.
void MainMenu_measure_GoClick();

// The Start/Stop item reads `caption` (the run's state, Form_Main_Measure.MainMenu_measure_Go).
void Form_Main_Go_Caption(const std::string& caption);

// _Form_main_Clear_Device_Values: the receiver's caption by the measurement parameters' choice of U
// or U90; the transmitter's two values and the receiver's value emptied by the flags.
void _Form_main_Clear_Device_Values(bool transmitter, bool receiver);
