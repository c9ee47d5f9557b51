// The contact-resistance run: a calibration on three electrodes finds the reference electrode's own
// resistance, then every electrode of the range is measured against it through the transmitter and
// the reference's share subtracted; afterwards the remote electrodes and, on demand, single electrodes.
// Runs on the window thread inside the command that started it and processes window messages between
// device steps; the run flag is mParameter.measuring, shared with the survey run and the cable tests.
#pragma once
#include <cstdint>

// Button_Go: with the caption "&Start ..." a whole run, with any other caption only the stop request
// (the run ends at its next check). Monitoring and the GPS run call it after showing the window.
void MeasureR_Button_GoClick();
// Escape on Button_Go during a run: the stop request.
void MeasureR_Button_GoKeyDown(bool escape);

// The circuit resistance of the pair e1, e2 in ohm (or missing), averaged over num readings; the pair's
// current and transmitter voltage come back. MissingValue_int for e1 or e2 is the remote terminal.
float MeasureR_Measure_Pair(int32_t e1, int32_t e2, int32_t num, bool& no_contact, float& I_mA, float& U_V);
// One electrode against the reference after a calibration; e = MissingValue_int with remoteA or remoteB
// set for a remote electrode (its record after Electrode_num_last).
void MeasureR_Measure_One_Electrode(bool remoteA, bool remoteB, int32_t e);
// The grid's or graph's request for electrode e (the remote records for the rows after the last
// electrode); nothing while anything is measured.
void MeasureR_Measure_on_Demand(int64_t e);
// The inner steps of a run: everything off, the run flag cleared; the driver's time-out since the start.
void MeasureR_Stop();
bool MeasureR_COM_Timeout();

// The grid's row was pressed (row 1 = Electrode_num_1st): cursor 1 goes to that electrode, and the right
// button measures it once a calibration was made.
void MeasureR_StringGrid_RMouseDown(int32_t row, bool rightButton);
// The graph was pressed: the right button measures the electrode nearest to cursor 1.
void MeasureR_CWGraph_RMouseDown(bool rightButton);
