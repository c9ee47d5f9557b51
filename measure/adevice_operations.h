// The driver wrapper's instrument operations: frequency and current steps, the transmitter, readings,
// the settling waits and the electrode switching by electrode numbers. Part of the wrapper
// (measure/adevice.h); each routine has its simulation branch.
#pragma once
#include <cstdint>
#include <string>

void aDevice_set_Frequency_Hz(int32_t index, float& f_Hz);
void aDevice_set_current_mA(int32_t index, float& I_mA, bool& ok, bool& open, bool& intBatteryLow,
                            bool& extBatteryLow);
// One error line per raised flag for point num, and "communication timeout" once per new time-out.
void aDevice_current_mA_was_set_timeout_write_error(int32_t num, bool open, bool intBatteryLow, float I_mA,
                                                    bool extBatteryLow);
void aDevice_Sender_onoff_wait(bool on);
void aDevice_Sender_off_einstellbar(bool& switchedOff);
void aDevice_measure1_UV_Sender(float& U_V);
bool aDevice_measure1_SP_mV(bool& timeout);
bool aDevice_Measure1_UmV_U90mV_OK(bool& timeout);
bool aDevice_Sender_OPEN_from_U_mV(bool alreadyOpen);
void aDevice_measure1_UV_Battery(float& U_V);
void aDevice_measure1_UV_BatteryExt(float& U_V);
void aDevice_CVA_ein_ausschalten(bool on);

void aDevice_wait_before_measurement_f(bool UTx, float f_Hz);
void aDevice_wait_before_measurement_U_Sender_V_while_measuring_R(const std::string& firmware);
// direction "up" or "down".
void aDevice_wait_ms_after_switching_current(const std::string& direction, const std::string& firmware);

// Electrode switching by electrode numbers (MissingValue_int: a remote electrode at a terminal).
void aDevice_set_ABMN(bool reset, bool booster, bool setAB, int32_t A, int32_t B, int32_t M, int32_t N);
void aDevice_set_electrode(int32_t number, char letter, bool on);
void aDevice_set_AB(bool on, int32_t A, int32_t B);
void aDevice_set_MN(bool on, int32_t M, int32_t N);
void aDevice_reset_set_Booster(bool booster, bool waitDelay);
void aDevice_set_Booster(bool on);
void aDevice_Zelkor_Booster(bool on, bool booster);

// Step indices of a frequency and of a current (no library call).
int32_t aDevice_f_num_of_Hz(float f_Hz);
int32_t aDevice_i_num_of_mA(float I_mA);
