// The electrode-switching steps of the measurement run and the reaction to low instrument power, which
// both the run and the current control of one configuration use.
#pragma once
#include <cstdint>

// Whether the current is lowered before and raised after switching the electrodes of point num.
bool MeasureGo_OK_Current_switch_before_after_ABMN(bool measureSP, bool senderOn, int32_t nI, int32_t num,
                                                   int32_t nI_Switch);
// Switches the electrodes of mData, M and N before A and B; without switchAB and with the reset option
// the old M and N go off one by one and the new set is switched without a reset.
void Measure_go_ABMN(bool switchAB, int32_t oldM, int32_t oldN);
// Switches the transmitter on when the run's rule says so.
void Measure_Sender_on_rule(int32_t num, int32_t start);
// Low instrument power: down to the lowest current, transmitter on again, the electrodes switched anew.
void aDevice_CurrentPowerLow_Handle();
