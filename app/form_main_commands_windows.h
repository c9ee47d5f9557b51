// The main window's items that show another window: the Set menu (cables, profile, measurement
// parameters, options), the Data menu (details, overview, error messages, data edit) and the Device
// menu (the driver's instrument and electrode windows; GPS and sonar come with a later version).
#pragma once

void MainMenu_Setup_CablesClick();
void MainMenu_Set_ProfileClick();
void MainMenu_Set_MeasurementParametersClick();
void MainMenu_Set_OptionsClick();

void MainMenu_Data_ShowDetailsClick();
void MainMenu_Data_ShowOverviewClick();
// The error-message window shown when hidden; its timer stops.
void MainMenu_Data_ShowErrorMessagesClick();
void MainMenu_DataEditClick();

// Set at start, and again by the light window's device controls: the next Device/Measuring device
// closes the driver's window once and shows it anew.
extern bool Device_Form_reopen;
// Not in simulation: the driver's instrument window, or its electrode window.
void MainMenu_Device_UIClick();
void MainMenu_Device_ABMNClick();
void MainMenu_Device_GPSClick();
void MainMenu_Device_SonarClick();
