// The driver wrapper's link to the instrument: its state, the tables, the connection check, the device
// options exchanged with the library, and the plain forwarders of the exports. Part of the wrapper
// (measure/adevice.h).
#pragma once
#include <cstdint>
#include <string>

extern bool aDevice_first_open;        // Device_Open creates the library's windows; the main window clears it
extern bool aDevice_COM_port_is_open;  // the driver's answer of the last Device_Open
extern bool aDevice_was_connected;     // result of the last connection or status check

// Flags of the main window: the close handler sets aDevice_Exit (every later aDevice call does
// nothing); the status-check busy flag holds the idle poll and the measuring commands apart; while
// Timer_Device_COM_status_UV_Battery_ueberspringen is set no idle poll runs (set for good at close).
extern bool aDevice_Exit;
extern bool Timer_Device_COM_status_UV_Battery_active;
extern bool Timer_Device_COM_status_UV_Battery_ueberspringen;

// Status checks under way on the call stack (the idle poll, the device status with batteries). Their
// exchanges process window messages, so a click can be handled inside one of them.
extern int32_t aDevice_Status_Check_Depth;
struct aDevice_Status_Check_Scope {
    aDevice_Status_Check_Scope() { ++aDevice_Status_Check_Depth; }
    ~aDevice_Status_Check_Scope() { --aDevice_Status_Check_Depth; }
    aDevice_Status_Check_Scope(const aDevice_Status_Check_Scope&) = delete;
    aDevice_Status_Check_Scope& operator=(const aDevice_Status_Check_Scope&) = delete;
};
// What a command that uses the instrument does first: waits, processing window messages, until no
// status check holds the instrument (Timer_Device_COM_status_UV_Battery_active false), then true.
// Inside a status check's own exchange that wait could never end: the user is told to try again and
// the answer is false; the command must not start then.
bool aDevice_Wait_Status_Check_Finished();

// The autonomous-measurement transfer's outcome: 0 one data set, 1 a monitoring series, 2 nothing.
extern int32_t AutoTomo_status;

// The last driver time-out count that reached the error log ("communication timeout" once per count).
extern int32_t aDevice_Timeout_Count_reported;

void aDevice_initialisiere_Frequenzen_und_Stroeme();
bool aDevice_check_if_connected();
void aDevice_read_firmware_set_default_parameters(bool& newFirmware);
void aDevice_Options_CVA_toDLL(int32_t hw, int32_t port, int32_t baudIndex, const std::string& baudText, bool twoByte,
                               bool twoByteAllowed, bool multiChannel);
void aDevice_Options_CVA_fromDLL(int32_t& hw, std::string& firmware, int32_t& port, int32_t& baudIndex,
                                 std::string& baudText, bool& twoByte, bool& twoByteAllowed, bool& multiChannel);
void aDevice_Write_to_INI();

bool aDevice_DLL_Formular_sichtbar();
bool aDevice_Timeout_aktuell();
void aDevice_Timeout_Messages_zeitweise_ausschalten();
void aDevice_Timeout_factor_read(int32_t& factor);
void aDevice_Timeout_factor_set(int32_t factor);
void aDevice_Zelkor_12byte_set_addresses_and_tellCVA(bool twoByte, bool tell, int32_t& minAddr, int32_t& maxAddr);
void aDevice_ShowForm_I_U(bool enabled);
void aDevice_CloseForm_CVA();
void aDevice_ShowForm_ABMN(bool enabled);
void aDevice_set_mains_frequency(int32_t f, bool& ok);
bool aDevice_set_mains_frequency_allow_by_RMT();
bool aDevice_set_current_using_sender_open_flags();
bool aDevice_allow_AB_eingeschaltet_lassen();
int32_t aDevice_wait_ms_before_measurement_Read();
void aDevice_DLL_Version(std::string& text);
void aDevice_AutoTomo_ControlFile_List_Name(std::string& name);
void aDevice_AutoTomo_ControlFile_Data_Name(std::string& name);
void aDevice_AutoTomo_ControlFile_List_Read();
void aDevice_AutoTomo_ControlFile_Data_Save(bool& received, bool& saveDirectly);
// The driver's time-out count (reset first when asked); it also becomes the error log's counter.
int32_t aDevice_Timeout_Count(bool reset);
void aDevice_Firmware_Version(std::string& text);
void aDevice_Name(std::string& text);
void aDevice_Firmware_Version_Name_read();
