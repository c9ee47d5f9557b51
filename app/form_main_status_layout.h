// Which boxes of the status panel show and where: the stacking from the top by the display switches,
// the date and time at the bottom, and the panel's starting values at the first show.
#pragma once

// Stacks the chosen boxes from the top (hide first: every box, the free-cables label and the date are
// hidden and the free-cables text emptied before), then the date and time. Every second by the
// housekeeping timer, after the display switches change, and by the run.
void _Form_main_Show_Status_Panel(bool hide_first);

// The stacking learns whether the hardware version is above 1 (the external battery's box needs it).
void _Form_main_Status_Panel_Hardware(bool above_1);
// The panel's controls get their starting values from mData, the parameters and the instrument tables.
void _Form_main_Status_Panel_Starting_Values();

// Start values of this unit (program start, tests).
void Form_Main_Status_Layout_Reset();
