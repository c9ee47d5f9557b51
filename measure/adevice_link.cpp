// The link to the instrument: state, tables, connection check, device options and plain forwarders.
#include "measure/adevice_link.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/tools.h"
#include "core/tools_errormessages.h"
#include "measure/adevice_library.h"
#include "measure/setup_options_cva.h"
#include "model/adevice_tables.h"

using adevice_library::Short_Text;

// aDevice_Reset sets these variables back to the same start values.
bool aDevice_first_open = true;
bool aDevice_COM_port_is_open = false;
bool aDevice_was_connected = false;
bool aDevice_Exit = false;
bool Timer_Device_COM_status_UV_Battery_active = false;
bool Timer_Device_COM_status_UV_Battery_ueberspringen = false;
int32_t aDevice_Status_Check_Depth = 0;
// 0 and 1 mean a control file was received, with and without the TOM mark; 2 means none was.
int32_t AutoTomo_status = 2;
int32_t aDevice_Timeout_Count_reported = 0;

bool aDevice_Wait_Status_Check_Finished() {
    // Called from inside a running check, the loop below could not end: the check sits further
    // down the same call stack and cannot clear its flag until this returns. So the user is told
    // to retry, and false tells the caller not to go on.
    if (aDevice_Status_Check_Depth > 0) {
        Message_Info_EN_DE("The instrument is being checked just now.\rPlease try again in a moment.",
                           "Das Messgerät wird gerade geprüft.\rBitte gleich noch einmal versuchen.");
        return false;
    }
    while (Timer_Device_COM_status_UV_Battery_active) QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

// Loads both tables for the hardware version. There is no simulation test here, so a caller that
// must not reach the library decides that beforehand, as the parameters' refresh does.
void aDevice_initialisiere_Frequenzen_und_Stroeme() {
    const int32_t hw = Programm_Orvane_HardwareVersion;
    RangeArray<float, 1, 10>& f = aDevice_f_Hz;
    // The library takes ten separate pointers, so each slot from 1 to 10 is passed on its own; the
    // limits and the default index are filled in the same call.
    DEVICE_CALL(Device_initialisiere_Frequenzen_Hz, hw, &aDevice_f_num_Min, &aDevice_f_num_Max, &aDevice_f_num_default,
                &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10]);
    RangeArray<float, 1, 10>& I = aDevice_I_uA;
    DEVICE_CALL(Device_initialisiere_Stroeme_uA, hw, &aDevice_i_num_Min, &aDevice_i_num_Max, &aDevice_i_num_default,
                &I[1], &I[2], &I[3], &I[4], &I[5], &I[6], &I[7], &I[8], &I[9], &I[10]);
}

// Asks the instrument anew on each call and also updates aDevice_was_connected, so it is more than
// a query. In simulation it clears the flag and returns false.
bool aDevice_check_if_connected() {
    if (ProgrammSimulation) {
        aDevice_was_connected = false;
        return false;
    }
    // The version must be read from the instrument first; the next call only fetches the text the
    // library then holds.
    DEVICE_CALL(Device_Firmware_Version_Name_read);
    Short_Text fw;
    DEVICE_CALL(Device_Firmware_Version, fw.data());
    // "0.00" is the version text that stands for no instrument.
    aDevice_was_connected = fw.Text() != "0.00";
    return aDevice_was_connected;
}

void aDevice_read_firmware_set_default_parameters(bool& newFirmware) {
    if (ProgrammSimulation) {
        newFirmware = false;
        // Two-byte addressing is allowed in simulation so that its settings can be used without an
        // instrument, while "0.00" keeps the link marked as not connected.
        Options_CVA.Device_allow_Zelkor2byte = true;
        Options_CVA.Orvane_Firmware = "0.00";
        return;
    }
    DEVICE_CALL(Device_read_firmware_set_default_parameters, &newFirmware);
    Options_CVA_Type& o = Options_CVA;
    // The read above changes the library's own options; this copies them into Options_CVA. Without
    // it the program would go on with the old version, port and address length.
    aDevice_Options_CVA_fromDLL(o.Orvane_HardwareVersion, o.Orvane_Firmware, o.COM_port, o.COM_baud, o.COM_baud_text,
                                o.Orvane_ENum_address_2byte, o.Device_allow_Zelkor2byte, o.multi_channel);
}

void aDevice_Options_CVA_toDLL(int32_t hw, int32_t port, int32_t baudIndex, const std::string& baudText, bool twoByte,
                               bool twoByteAllowed, bool multiChannel) {
    // The buffer is a local variable because the library needs writable memory for the
    // length-prefixed text; it lasts until the call returns.
    Short_Text baud(baudText);
    DEVICE_CALL(Device_Options_CVA_toDLL, hw, port, baudIndex, baud.data(), twoByte, twoByteAllowed, multiChannel);
}

void aDevice_Options_CVA_fromDLL(int32_t& hw, std::string& firmware, int32_t& port, int32_t& baudIndex,
                                 std::string& baudText, bool& twoByte, bool& twoByteAllowed, bool& multiChannel) {
    Short_Text fw, baud;
    // 255 is the room for characters in each buffer, not counting the length byte.
    DEVICE_CALL(Device_Options_CVA_fromDLL, &hw, fw.data(), 255, &port, &baudIndex, baud.data(), 255, &twoByte,
                &twoByteAllowed, &multiChannel);
    // In simulation the version is fixed at "0.00" whatever the library returned, so tests for a
    // connected instrument fail.
    firmware = ProgrammSimulation ? std::string("0.00") : fw.Text();
    baudText = baud.Text();
}

void aDevice_Write_to_INI() {
    // A simulated run leaves the stored settings as they are.
    if (!ProgrammSimulation) DEVICE_CALL(Sondrix_CorvenaL_Write_to_INI);
}

// --- Plain forwarders ------------------------------------------------------------------------------------
// The library's state queries make no exchange with the instrument; in simulation the wrapper answers
// them itself (no time-out, the open flag comes with the simulated current), so a simulated run never
// reaches the library.

bool aDevice_DLL_Formular_sichtbar() { return DEVICE_CALL(Device_DLL_Formular_sichtbar); }

bool aDevice_Timeout_aktuell() { return ProgrammSimulation ? false : DEVICE_CALL(Device_Timeout_aktuell); }

void aDevice_Timeout_Messages_zeitweise_ausschalten() { DEVICE_CALL(Device_Timeout_Messages_zeitweise_ausschalten); }

void aDevice_Timeout_factor_read(int32_t& factor) { DEVICE_CALL(Device_Timeout_factor_read, &factor); }

void aDevice_Timeout_factor_set(int32_t factor) { DEVICE_CALL(Device_Timeout_factor_set, factor); }

void aDevice_Zelkor_12byte_set_addresses_and_tellCVA(bool twoByte, bool tell, int32_t& minAddr, int32_t& maxAddr) {
    DEVICE_CALL(Device_Zelkor_12byte_set_addresses_and_tellCVA, twoByte, tell, &minAddr, &maxAddr);
}

void aDevice_ShowForm_I_U(bool enabled) { DEVICE_CALL(Device_ShowForm_I_U, enabled); }

void aDevice_CloseForm_CVA() { DEVICE_CALL(Device_CloseForm_CVA); }

void aDevice_ShowForm_ABMN(bool enabled) { DEVICE_CALL(Device_ShowForm_ABMN, enabled); }

void aDevice_set_mains_frequency(int32_t f, bool& ok) { DEVICE_CALL(Device_set_mains_frequency, f, &ok); }

bool aDevice_set_mains_frequency_allow_by_RMT() { return DEVICE_CALL(Device_set_mains_frequency_allow_by_RMT); }

bool aDevice_set_current_using_sender_open_flags() {
    return ProgrammSimulation ? true : DEVICE_CALL(Device_set_current_using_sender_open_flags);
}

bool aDevice_allow_AB_eingeschaltet_lassen() {
    return ProgrammSimulation ? aDevice_allow_AB_on : DEVICE_CALL(Device_allow_AB_eingeschaltet_lassen);
}

int32_t aDevice_wait_ms_before_measurement_Read() { return DEVICE_CALL(Device_wait_ms_before_measurement_Read); }

void aDevice_DLL_Version(std::string& text) {
    // The library fills a fixed buffer, and Text() converts it to UTF-8 for the caller; the other
    // name and version routines work the same way.
    Short_Text t;
    DEVICE_CALL(Device_DLL_Version, t.data());
    text = t.Text();
}

void aDevice_AutoTomo_ControlFile_List_Name(std::string& name) {
    Short_Text t;
    DEVICE_CALL(Device_AutoTomo_ControlFile_List_Name, t.data());
    name = t.Text();
}

void aDevice_AutoTomo_ControlFile_Data_Name(std::string& name) {
    Short_Text t;
    DEVICE_CALL(Device_AutoTomo_ControlFile_Data_Name, t.data());
    name = t.Text();
}

void aDevice_AutoTomo_ControlFile_List_Read() { DEVICE_CALL(Device_AutoTomo_ControlFile_List_Read); }

void aDevice_AutoTomo_ControlFile_Data_Save(bool& received, bool& saveDirectly) {
    bool isTOM = false;
    DEVICE_CALL(Device_AutoTomo_ControlFile_Data_Save, &received, &isTOM, &saveDirectly);
    // isTOM counts only when something was received: received with the mark gives 0, received
    // without it 1, and nothing received 2 even if the mark is set.
    AutoTomo_status = received ? (isTOM ? 0 : 1) : 2;
}

// Serves the error log as its time-out hook and also stores the count in ErrorMessages_Counters.
// In simulation the count is 0 and reset has no effect.
int32_t aDevice_Timeout_Count(bool reset) {
    const int32_t n = ProgrammSimulation ? 0 : DEVICE_CALL(Device_Timeout_Count, reset);
    ErrorMessages_Counters.device_timeout = n;
    return n;
}

void aDevice_Firmware_Version(std::string& text) {
    // Simulation answers "?" here, not the "0.00" found in Options_CVA, so a test for "0.00" on
    // this text does not detect simulation.
    if (ProgrammSimulation) {
        text.assign(1, '?');  // (a literal here trips a false -Wrestrict of GCC 12 at -O3)
        return;
    }
    Short_Text t;
    DEVICE_CALL(Device_Firmware_Version, t.data());
    text = t.Text();
}

void aDevice_Name(std::string& text) {
    if (ProgrammSimulation) {
        text.assign(1, '?');  // (a literal here trips a false -Wrestrict of GCC 12 at -O3)
        return;
    }
    Short_Text t;
    DEVICE_CALL(Device_Name, t.data());
    text = t.Text();
}

void aDevice_Firmware_Version_Name_read() {
    if (!ProgrammSimulation) DEVICE_CALL(Device_Firmware_Version_Name_read);
}

// --- Index lookups ---------------------------------------------------------------------------------------

int32_t aDevice_f_num_of_Hz(float f_Hz) {
    // The default index is the answer when no table entry matches, so a caller cannot tell an
    // unknown frequency from the default one.
    int32_t found = aDevice_f_num_default;
    // The limits come from the library and are clamped to the table's 1 to 10. With empty tables,
    // a maximum of 0, the loop does not run. If several entries match, the last wins.
    for (int32_t i = std::max(aDevice_f_num_Min, 1); i <= std::min(aDevice_f_num_Max, 10); ++i)
        if (std::fabs(double(aDevice_f_Hz[i]) - double(f_Hz)) <= 0.001) found = i;
    return found;
}

int32_t aDevice_i_num_of_mA(float I_mA) {
    // Unlike the frequency lookup, an unknown current falls back to the lowest index, not to the
    // default.
    int32_t found = aDevice_i_num_Min;
    // The table is in µA and the argument in mA: an entry of 500 matches 0.5. The tolerance of
    // 0.001 mA equals 1 µA and absorbs float rounding.
    for (int32_t i = std::max(aDevice_i_num_Min, 1); i <= std::min(aDevice_i_num_Max, 10); ++i)
        if (std::fabs(double(aDevice_I_uA[i]) * 0.001 - double(I_mA)) <= 0.001) found = i;
    return found;
}
