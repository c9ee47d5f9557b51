// The driver wrapper (Unit_aDevice): the one place of the program that calls the driver library. One
// routine per export, or per pair of exports, and the program's notions of connected, device status
// and switching the electrodes of a point. Each routine that talks to the instrument has a simulation
// branch: with ProgrammSimulation on it makes no library call, gives plausible values and waits
// Simulation_wait_ms with window messages processed. Results also go into mData, mParameter and the
// displays (measure/measure_views.h). Electrode numbers become chain addresses only here, at the last
// step before the driver. The wrapper's parts: the link and forwarders (adevice_link.h), the instrument
// operations and electrode switching (adevice_operations.h), the call seam (adevice_seam.h); this unit
// opens and closes the instrument and keeps the device status.
#pragma once
#include <cstdint>
#include <string>

#include "measure/adevice_link.h"
#include "measure/adevice_operations.h"
#include "measure/adevice_seam.h"

// Back to the start values (program start, tests).
void aDevice_Reset();
// Sets the hooks of the lower units that this wrapper serves: the error log's time-out count and the
// parameters' table refresh. Called once by the wiring.
void aDevice_Install_Model_Hooks();

// On: opens the port (creating the library's windows at the first open) and loads the tables from a
// connected instrument. Off: the transmitter off, the port closed. Nothing once the program closes.
void aDevice(bool on, bool withMessage);
// The device status: the main window's device box, the firmware read and the link shown.
void aDevice_check_and_show_device_status();
// The status with the batteries, and one reconnection attempt when the instrument does not answer.
void aDevice_check_and_show_device_status_and_batteries();
void aDevice_show_COM_status(bool connected);
// The automatic port search; the port found, or -1.
int32_t aDevice_Search_COM_port();
