// The driver library's exported interface, as the program includes it. C linkage; integer = int32_t,
// Boolean = one-byte bool, real = float, a var parameter is a pointer, a short string is a pointer to a
// 256-byte buffer (a length byte, then up to 255 Windows-1252 characters). A bounded text is followed
// by the buffer's maximum text length.
#pragma once
#include <cstdint>

#define SONDRIX_API extern "C" __attribute__((visibility("default")))

typedef uint8_t Sondrix_ShortString[256];

SONDRIX_API int32_t Device_Search_COM_port_and_open();
SONDRIX_API void Device_Close(bool showMessage);
SONDRIX_API void Device_Open(bool createForms, bool showMessage, bool* opened);
SONDRIX_API void Device_wait_ms_after_switching_current(const uint8_t* direction, const uint8_t* firmware);
SONDRIX_API int32_t Device_wait_ms_before_measurement_Read();
SONDRIX_API void Device_wait_ms_before_measurement_U_Sender_V_while_measuring_R(const uint8_t* firmware);
SONDRIX_API void Device_wait_ms_before_measurement_f(bool UTx, float f_Hz);
SONDRIX_API void Device_set_ABMN_on_ABMN_off(int32_t A, int32_t B, int32_t M, int32_t N, int32_t Aold, int32_t Bold,
                                             int32_t Mold, int32_t Nold);
SONDRIX_API void Device_resetABMN_setBooster_setAB_setMN(bool reset, bool booster, bool setAB, int32_t A, int32_t B,
                                                         int32_t M, int32_t N);
SONDRIX_API void Device_resetABMN_setBooster_setMN_setAB(bool reset, bool booster, bool setAB, int32_t A, int32_t B,
                                                         int32_t M, int32_t N);
SONDRIX_API bool Device_allow_AB_eingeschaltet_lassen();
SONDRIX_API void Device_reset_set_Booster(bool booster, bool waitDelay);
SONDRIX_API void Device_set_ABMN(bool on, int32_t A, int32_t B, int32_t M, int32_t N);
SONDRIX_API void Device_set_Booster(bool on);
SONDRIX_API void Device_set_MN(bool on, int32_t M, int32_t N);
SONDRIX_API void Device_set_AB(bool on, int32_t A, int32_t B);
SONDRIX_API void Device_set_electrode(int32_t address, char electrode, bool on);
SONDRIX_API void Device_ShowForm_ABMN(bool enabled);
SONDRIX_API void Device_addresses_min_max_aus_DLL(int32_t* min, int32_t* max);
SONDRIX_API void Device_AutoTomo_ControlFile_Data_Save(bool* received, bool* isTOM, bool* saveDirectly);
SONDRIX_API void Device_AutoTomo_ControlFile_List_Read();
SONDRIX_API void Device_AutoTomo_ControlFile_Data_Name(uint8_t* name);
SONDRIX_API void Device_AutoTomo_ControlFile_List_Name(uint8_t* name);
SONDRIX_API void Device_Timeout_factor_set(int32_t factor);
SONDRIX_API void Device_Timeout_factor_read(int32_t* factor);
SONDRIX_API void Device_Timeout_Messages_zeitweise_ausschalten();
SONDRIX_API bool Device_Timeout_aktuell();
SONDRIX_API int32_t Device_Timeout_Count(bool reset);
SONDRIX_API void Sondrix_CorvenaL_Write_to_INI();
SONDRIX_API void Device_read_firmware_set_default_parameters(bool* newFirmware);
SONDRIX_API void Device_Name(uint8_t* name);
SONDRIX_API void Device_Firmware_Version_Name_read();
SONDRIX_API void Device_Firmware_Version(uint8_t* version);
SONDRIX_API void Device_DLL_Version(uint8_t* version);
SONDRIX_API bool Device_Measure1_UmV_U90mV_OK(float* U_mV, float* U90_mV, bool* overload, bool* open, bool* timeout);
SONDRIX_API void Device_measure1_UV_BatteryExt(float* U_V);
SONDRIX_API void Device_measure1_UV_Battery(float* U_V);
SONDRIX_API bool Device_Sender_OPEN_from_U_mV();
SONDRIX_API void Device_measure1_UV_Sender(float* U_V);
SONDRIX_API void Device_measure1_UV_SP(float* U_V, bool* timeout);
SONDRIX_API void Device_Sender_off_einstellbar(bool* switchedOff);
SONDRIX_API void Device_Sender(bool on);
SONDRIX_API void Device_set_current_mA(int32_t index, float* I_mA, bool* ok, bool* open, bool* intBatteryLow,
                                       bool* extBatteryLow);
SONDRIX_API void Device_set_frequency_Hz(int32_t index, float* f_Hz);
SONDRIX_API void Device_CVA_ein_ausschalten(bool on);
SONDRIX_API void Device_Zelkor_Booster(bool on, bool booster);
SONDRIX_API void Device_initialisiere_Stroeme_uA(int32_t hw, int32_t* low, int32_t* high, int32_t* def, float* I1,
                                                 float* I2, float* I3, float* I4, float* I5, float* I6, float* I7,
                                                 float* I8, float* I9, float* I10);
SONDRIX_API bool Device_set_current_using_sender_open_flags();
SONDRIX_API bool Device_set_mains_frequency_allow_by_RMT();
SONDRIX_API void Device_set_mains_frequency(int32_t f, bool* ok);
SONDRIX_API void Device_initialisiere_Frequenzen_Hz(int32_t hw, int32_t* low, int32_t* high, int32_t* def, float* f1,
                                                    float* f2, float* f3, float* f4, float* f5, float* f6, float* f7,
                                                    float* f8, float* f9, float* f10);
SONDRIX_API void Device_CloseForm_Zelkor();
SONDRIX_API void Device_CloseForm_CVA();
SONDRIX_API void Device_CloseForm_CVA_Zelkor();
SONDRIX_API void Device_ShowForm_I_U(bool enabled);
SONDRIX_API void Device_Zelkor_12byte_set_addresses_and_tellCVA(bool twoByte, bool tell, int32_t* minAddr,
                                                                int32_t* maxAddr);
SONDRIX_API bool Device_DLL_Formular_sichtbar();
SONDRIX_API bool Device_Options_CVA_fromDLL(int32_t* hw, uint8_t* firmware, int32_t firmwareMax, int32_t* port,
                                            int32_t* baudIndex, uint8_t* baudText, int32_t baudTextMax, bool* twoByte,
                                            bool* twoByteAllowed, bool* multiChannel);
SONDRIX_API void Device_Options_CVA_toDLL(int32_t hw, int32_t port, int32_t baudIndex, const uint8_t* baudText,
                                          bool twoByte, bool twoByteAllowed, bool multiChannel);
