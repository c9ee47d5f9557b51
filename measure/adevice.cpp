// The instrument link, the device status with its reconnection, and the plain forwarders.
#include "measure/adevice.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/tools.h"
#include "core/tools_errormessages.h"
#include "measure/adevice_library.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_options_cva.h"
#include "model/adevice_tables.h"
#include "model/mdata.h"
#include "model/mparameter.h"

using adevice_library::Short_Text;

bool aDevice_first_open = true;
bool aDevice_COM_port_is_open = false;
bool aDevice_was_connected = false;
int32_t Simulation_wait_ms = 110;
float Simulation_U_Sender_V = 80.0f;
bool aDevice_Exit = false;
bool Timer_Device_COM_status_UV_Battery_active = false;
int32_t AutoTomo_status = 2;
int32_t aDevice_Timeout_Count_reported = 0;

void aDevice_Reset() {
    aDevice_first_open = true;
    aDevice_COM_port_is_open = aDevice_was_connected = false;
    Simulation_wait_ms = 110;
    Simulation_U_Sender_V = 80.0f;
    aDevice_Exit = Timer_Device_COM_status_UV_Battery_active = false;
    AutoTomo_status = 2;
    aDevice_Timeout_Count_reported = 0;
}

namespace {

bool Tables_Loaded() { return aDevice_f_num_Max >= 1 && aDevice_f_Hz[1] > 0.0f && aDevice_I_uA[1] > 0.0f; }

// The parameters' refresh of the instrument tables. A simulated run keeps the loaded tables, so it
// never reaches the library; without tables it takes them once.
void Tables_Refresh() {
    if (!ProgrammSimulation || !Tables_Loaded()) aDevice_initialisiere_Frequenzen_und_Stroeme();
    aDevice_allow_AB_on = aDevice_allow_AB_eingeschaltet_lassen();
}

}  // namespace

void aDevice_Install_Model_Hooks() {
    ErrorMessages_Timeout_Count_hook = aDevice_Timeout_Count;
    mParameter_Device_Tables_Refresh_hook = Tables_Refresh;
}

// --- Instrument link and status --------------------------------------------------------------------------

void aDevice(bool on, bool withMessage) {
    if (aDevice_Exit) return;
    if (on) {
        Test_Memo_Log_Add("aDevice(true)");
        DEVICE_CALL(Device_Open, aDevice_first_open, withMessage, &aDevice_COM_port_is_open);
        if (aDevice_COM_port_is_open && aDevice_check_if_connected()) aDevice_initialisiere_Frequenzen_und_Stroeme();
    } else {
        Test_Memo_Log_Add("aDevice(false)");
        if (aDevice_check_if_connected() && mParameter.Sender_on) aDevice_Sender_onoff_wait(false);
        DEVICE_CALL(Device_Close, withMessage);
    }
}

void aDevice_initialisiere_Frequenzen_und_Stroeme() {
    const int32_t hw = Programm_Orvane_HardwareVersion;
    RangeArray<float, 1, 10>& f = aDevice_f_Hz;
    DEVICE_CALL(Device_initialisiere_Frequenzen_Hz, hw, &aDevice_f_num_Min, &aDevice_f_num_Max, &aDevice_f_num_default,
                &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10]);
    RangeArray<float, 1, 10>& I = aDevice_I_uA;
    DEVICE_CALL(Device_initialisiere_Stroeme_uA, hw, &aDevice_i_num_Min, &aDevice_i_num_Max, &aDevice_i_num_default,
                &I[1], &I[2], &I[3], &I[4], &I[5], &I[6], &I[7], &I[8], &I[9], &I[10]);
}

bool aDevice_check_if_connected() {
    if (ProgrammSimulation) {
        aDevice_was_connected = false;
        return false;
    }
    DEVICE_CALL(Device_Firmware_Version_Name_read);
    Short_Text fw;
    DEVICE_CALL(Device_Firmware_Version, fw.data());
    aDevice_was_connected = fw.Text() != "0.00";
    return aDevice_was_connected;
}

void aDevice_check_and_show_device_status() {
    Form_Main_Measure_View& v = Form_Main_Measure;
    v.GroupBox_DeviceRMT_Com_Height = 139;
    v.RadioGroup_Device_12_byte_ItemIndex = Options_CVA.Orvane_ENum_address_2byte ? 1 : 0;
    const bool twoBytePanel = Options_CVA.Device_allow_Zelkor2byte && Options_CVA.multi_channel;
    if (!twoBytePanel) v.GroupBox_DeviceRMT_Com_Height -= 52;
    v.Panel_DeviceRMT_3_Visible = twoBytePanel;
    if (!ProgrammSimulation) {
        bool newFirmware = false;
        aDevice_read_firmware_set_default_parameters(newFirmware);
        const bool connected = Options_CVA.Orvane_Firmware != "0.00";
        aDevice_was_connected = connected;
        aDevice_show_COM_status(connected);
    } else {
        v.CheckBox_Device_Comx = false;
        v.CheckBox_Device_Comx_Caption = "- - -";
        v.Label_Device_fw = "Simulation";
        v.Label_Device_fw_Color = Label_Colour::Face;
        aDevice_was_connected = false;
        Setup_Options_CVA.CheckBox_Device_Comx = false;
        Setup_Options_CVA.CheckBox_Device_Comx_Caption = "Simulation";
        Setup_Options_CVA.Button_AutoSearch_Enabled = false;
        Setup_Options_CVA.Button_WinDeviceManager_Enabled = false;
    }
    Measure_Views_Changed();
}

void aDevice_show_COM_status(bool connected) {
    Form_Main_Measure_View& v = Form_Main_Measure;
    Setup_Options_CVA_Controls& o = Setup_Options_CVA;
    v.CheckBox_Device_Comx = connected;
    o.CheckBox_Device_Comx = connected;
    if (connected) {
        v.CheckBox_Device_Comx_Caption = "COM " + std::to_string(Options_CVA.COM_port);
        v.Label_Device_fw = Sprache_Text("connected", "verbunden");
        v.Label_Device_fw_Color = Label_Colour::Green;
    } else {
        v.CheckBox_Device_Comx_Caption = "- - -";
        v.Label_Device_fw = Sprache_Text("not connected", "nicht verbunden");
        v.Label_Device_fw_Color = Label_Colour::Face;
    }
    o.SpinEdit_port_Enabled = o.ComboBox_baud_Enabled = o.CheckBox_Device_Comx_Enabled = !connected;
    o.Button_Com_on_off = connected ? Sprache_Text("disconnect", "trennen") : Sprache_Text("connect", "verbinden");
    o.Button_Com_on_off_Enabled = true;
    o.BitBtn_Check_Enabled = true;
    o.Button_AutoSearch_Enabled = o.Button_WinDeviceManager_Enabled = !connected;
    o.CheckBox_Options_CVA_COMcheck_while_idle = Options_CVA_COMcheck_while_idle;
    if (Options_CVA_COMcheck_while_idle) {
        // The idle timer keeps the link; the window must not fight it.
        o.SpinEdit_port_Enabled = o.ComboBox_baud_Enabled = o.CheckBox_Device_Comx_Enabled = false;
        o.Button_Com_on_off_Enabled = o.BitBtn_Check_Enabled = false;
        o.Button_AutoSearch_Enabled = o.Button_WinDeviceManager_Enabled = false;
    }
    v.BitBtn_Device_RMT_check_Enabled = !Options_CVA_COMcheck_while_idle && !mParameter.measuring;
    Measure_Views_Changed();
}

void aDevice_check_and_show_device_status_and_batteries() {
    Timer_Device_COM_status_UV_Battery_active = true;
    aDevice_check_and_show_device_status();
    if (aDevice_was_connected) {
        if (Measure_Hooks.Battery_Orvane_internal) Measure_Hooks.Battery_Orvane_internal();
        if (Measure_Hooks.Battery_Orvane_external) Measure_Hooks.Battery_Orvane_external();
    } else {
        Form_Main_Measure.Edit_UV_Battery = Form_Main_Measure.Edit_UV_BatteryExt = "- - -";
        if (!ProgrammSimulation) {
            aDevice(false, false);
            aDevice(true, false);
            if (aDevice_check_if_connected()) {
                if (mParameter.measuring && !mParameter.U_SP_V) {
                    aDevice_Sender_onoff_wait(true);
                    float f = 0;
                    aDevice_set_Frequency_Hz(mParameter.f_num, f);
                }
                Form_Main_Measure.Timer_Device_COM_status_UV_Battery_while_measuring_Interval = 30000;
            } else {
                Form_Main_Measure.Timer_Device_COM_status_UV_Battery_while_measuring_Interval = 10000;
            }
            aDevice_check_and_show_device_status();
        }
    }
    if (Measure_Hooks.Battery_Notebook) Measure_Hooks.Battery_Notebook();
    Timer_Device_COM_status_UV_Battery_active = false;
    Measure_Views_Changed();
}

void aDevice_read_firmware_set_default_parameters(bool& newFirmware) {
    if (ProgrammSimulation) {
        newFirmware = false;
        Options_CVA.Device_allow_Zelkor2byte = true;
        Options_CVA.Orvane_Firmware = "0.00";
        return;
    }
    DEVICE_CALL(Device_read_firmware_set_default_parameters, &newFirmware);
    Options_CVA_Type& o = Options_CVA;
    aDevice_Options_CVA_fromDLL(o.Orvane_HardwareVersion, o.Orvane_Firmware, o.COM_port, o.COM_baud, o.COM_baud_text,
                                o.Orvane_ENum_address_2byte, o.Device_allow_Zelkor2byte, o.multi_channel);
}

void aDevice_Options_CVA_toDLL(int32_t hw, int32_t port, int32_t baudIndex, const std::string& baudText, bool twoByte,
                               bool twoByteAllowed, bool multiChannel) {
    Short_Text baud(baudText);
    DEVICE_CALL(Device_Options_CVA_toDLL, hw, port, baudIndex, baud.data(), twoByte, twoByteAllowed, multiChannel);
}

void aDevice_Options_CVA_fromDLL(int32_t& hw, std::string& firmware, int32_t& port, int32_t& baudIndex,
                                 std::string& baudText, bool& twoByte, bool& twoByteAllowed, bool& multiChannel) {
    Short_Text fw, baud;
    DEVICE_CALL(Device_Options_CVA_fromDLL, &hw, fw.data(), 255, &port, &baudIndex, baud.data(), 255, &twoByte,
                &twoByteAllowed, &multiChannel);
    firmware = ProgrammSimulation ? std::string("0.00") : fw.Text();
    baudText = baud.Text();
}

void aDevice_Write_to_INI() {
    if (!ProgrammSimulation) DEVICE_CALL(Sondrix_CorvenaL_Write_to_INI);
}

int32_t aDevice_Search_COM_port() {
    if (ProgrammSimulation) {
        Message_Info_EN_DE("Not possible in simulation modus", "Im Simulationsmodus nicht möglich");
        return -1;
    }
    Message_Info_EN_DE("Be sure that the Corvena instrument is connected, switched on and in RMT mode",
                       "Bitte sicherstellen, dass das Corvena Instrument verbunden ist, eingeschaltet und im RMT Modus");
    const int32_t n = DEVICE_CALL(Device_Search_COM_port_and_open);
    if (n <= 0)
        Message_Problem_EN_DE("No COM port with Corvena instrument found", "Keinen COM Port mit Corvena Instrument gefunden");
    else
        Message_Info_EN_DE("COM port = " + std::to_string(n) + " is now ready",
                           "COM port = " + std::to_string(n) + " ist nun bereit");
    aDevice_check_and_show_device_status();
    return n;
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
    AutoTomo_status = received ? (isTOM ? 0 : 1) : 2;
}

int32_t aDevice_Timeout_Count(bool reset) {
    const int32_t n = ProgrammSimulation ? 0 : DEVICE_CALL(Device_Timeout_Count, reset);
    ErrorMessages_Counters.device_timeout = n;
    return n;
}

void aDevice_Firmware_Version(std::string& text) {
    if (ProgrammSimulation) {
        text = "?";
        return;
    }
    Short_Text t;
    DEVICE_CALL(Device_Firmware_Version, t.data());
    text = t.Text();
}

void aDevice_Name(std::string& text) {
    if (ProgrammSimulation) {
        text = "?";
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
    int32_t found = aDevice_f_num_default;
    for (int32_t i = std::max(aDevice_f_num_Min, 1); i <= std::min(aDevice_f_num_Max, 10); ++i)
        if (std::fabs(double(aDevice_f_Hz[i]) - double(f_Hz)) <= 0.001) found = i;
    return found;
}

int32_t aDevice_i_num_of_mA(float I_mA) {
    int32_t found = aDevice_i_num_Min;
    for (int32_t i = std::max(aDevice_i_num_Min, 1); i <= std::min(aDevice_i_num_Max, 10); ++i)
        if (std::fabs(double(aDevice_I_uA[i]) * 0.001 - double(I_mA)) <= 0.001) found = i;
    return found;
}
