// Opening and closing the instrument, the device status with its reconnection, the port search.
#include "measure/adevice.h"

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

// These values repeat the initialisers in measure/adevice_link.cpp for the link's variables; a
// changed start value belongs in both places.
void aDevice_Reset() {
    aDevice_first_open = true;
    aDevice_COM_port_is_open = aDevice_was_connected = false;
    Simulation_wait_ms = 110;
    Simulation_U_Sender_V = 80.0f;
    aDevice_Exit = Timer_Device_COM_status_UV_Battery_active = false;
    Timer_Device_COM_status_UV_Battery_ueberspringen = false;
    aDevice_Status_Check_Depth = 0;
    // 2 is the "nothing received" code of aDevice_AutoTomo_ControlFile_Data_Save.
    AutoTomo_status = 2;
    aDevice_Timeout_Count_reported = 0;
}

namespace {

// The tables are indexed from 1, and a positive first frequency and first current are taken as the
// sign that both have been filled.
bool Tables_Loaded() { return aDevice_f_num_Max >= 1 && aDevice_f_Hz[1] > 0.0f && aDevice_I_uA[1] > 0.0f; }

// The parameters' refresh of the instrument tables. A simulated run keeps the loaded tables, so it
// never reaches the library; without tables it takes them once.
void Tables_Refresh() {
    if (!ProgrammSimulation || !Tables_Loaded()) aDevice_initialisiere_Frequenzen_und_Stroeme();
    // In simulation the call returns this same variable, so the assignment changes nothing.
    aDevice_allow_AB_on = aDevice_allow_AB_eingeschaltet_lassen();
}

}  // namespace

void aDevice_Install_Model_Hooks() {
    ErrorMessages_Timeout_Count_hook = aDevice_Timeout_Count;
    mParameter_Device_Tables_Refresh_hook = Tables_Refresh;
}

// --- Instrument link and status --------------------------------------------------------------------------

void aDevice(bool on, bool withMessage) {
    // This blocks closing as well as opening, so a last aDevice(false) has to come before
    // aDevice_Exit is set.
    if (aDevice_Exit) return;
    if (on) {
        Test_Memo_Log_Add("aDevice(true)");
        DEVICE_CALL(Device_Open, aDevice_first_open, withMessage, &aDevice_COM_port_is_open);
        // An open port does not prove that an instrument answers, so the tables are loaded only
        // after the firmware check succeeds.
        if (aDevice_COM_port_is_open && aDevice_check_if_connected()) aDevice_initialisiere_Frequenzen_und_Stroeme();
    } else {
        Test_Memo_Log_Add("aDevice(false)");
        // The transmitter is switched off through the port and therefore before Device_Close;
        // without an answering instrument the step is skipped.
        if (aDevice_check_if_connected() && mParameter.Sender_on) aDevice_Sender_onoff_wait(false);
        DEVICE_CALL(Device_Close, withMessage);
    }
}

void aDevice_check_and_show_device_status() {
    Form_Main_Measure_View& v = Form_Main_Measure;
    // The full height is set anew on each call, so the subtraction below cannot add up over
    // repeated calls: the result is 139 or 87.
    v.GroupBox_DeviceRMT_Com_Height = 139;
    v.RadioGroup_Device_12_byte_ItemIndex = Options_CVA.Orvane_ENum_address_2byte ? 1 : 0;
    const bool twoBytePanel = Options_CVA.Device_allow_Zelkor2byte && Options_CVA.multi_channel;
    if (!twoBytePanel) v.GroupBox_DeviceRMT_Com_Height -= 52;
    v.Panel_DeviceRMT_3_Visible = twoBytePanel;
    if (!ProgrammSimulation) {
        bool newFirmware = false;
        // This fills Options_CVA.Orvane_Firmware, which the next line tests; "0.00" there means
        // that no instrument answered.
        aDevice_read_firmware_set_default_parameters(newFirmware);
        const bool connected = Options_CVA.Orvane_Firmware != "0.00";
        aDevice_was_connected = connected;
        aDevice_show_COM_status(connected);
    } else {
        // Simulation sets its own captions and disables the port search instead of calling
        // aDevice_show_COM_status, whose texts speak of a real link.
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
    // Port and baud rate can be edited only while disconnected; the on/off button shows the action
    // it will perform, not the present state.
    o.SpinEdit_port_Enabled = o.ComboBox_baud_Enabled = o.CheckBox_Device_Comx_Enabled = !connected;
    o.Button_Com_on_off = connected ? Sprache_Text("disconnect", "trennen") : Sprache_Text("connect", "verbinden");
    o.Button_Com_on_off_Enabled = true;
    o.BitBtn_Check_Enabled = true;
    o.Button_AutoSearch_Enabled = o.Button_WinDeviceManager_Enabled = !connected;
    o.CheckBox_Options_CVA_COMcheck_while_idle = Options_CVA_COMcheck_while_idle;
    // This block must stay after the assignments above, because it overrides the enabled states
    // they derive from the connection.
    if (Options_CVA_COMcheck_while_idle) {
        // The idle timer keeps the link; the window must not fight it.
        o.SpinEdit_port_Enabled = o.ComboBox_baud_Enabled = o.CheckBox_Device_Comx_Enabled = false;
        o.Button_Com_on_off_Enabled = o.BitBtn_Check_Enabled = false;
        o.Button_AutoSearch_Enabled = o.Button_WinDeviceManager_Enabled = false;
    }
    // A manual check is also barred during a measurement, when it would add its own exchanges to
    // the same link.
    v.BitBtn_Device_RMT_check_Enabled = !Options_CVA_COMcheck_while_idle && !mParameter.measuring;
    Measure_Views_Changed();
}

void aDevice_check_and_show_device_status_and_batteries() {
    // The object needs a name to live until the function returns; an unnamed temporary would be
    // destroyed at once.
    const aDevice_Status_Check_Scope check;
    // aDevice_Wait_Status_Check_Finished loops on this flag. It is cleared only near the end, so
    // an early return added in between would leave that loop waiting.
    Timer_Device_COM_status_UV_Battery_active = true;
    aDevice_check_and_show_device_status();
    // The status call above has just refreshed aDevice_was_connected, so the instrument is not
    // asked again. The battery hooks are optional and may be empty.
    if (aDevice_was_connected) {
        if (Measure_Hooks.Battery_Orvane_internal) Measure_Hooks.Battery_Orvane_internal();
        if (Measure_Hooks.Battery_Orvane_external) Measure_Hooks.Battery_Orvane_external();
    } else {
        Form_Main_Measure.Edit_UV_Battery = Form_Main_Measure.Edit_UV_BatteryExt = "- - -";
        if (!ProgrammSimulation) {
            // Closing before opening makes the attempt start from a fresh port. There is one
            // attempt per call; the timer brings the next.
            aDevice(false, false);
            aDevice(true, false);
            if (aDevice_check_if_connected()) {
                // A link regained during a measurement gets its transmitter and frequency back,
                // except when U_SP_V is set. The value returned in f is not used.
                if (mParameter.measuring && !mParameter.U_SP_V) {
                    aDevice_Sender_onoff_wait(true);
                    float f = 0;
                    aDevice_set_Frequency_Hz(mParameter.f_num, f);
                }
                Form_Main_Measure.Timer_Device_COM_status_UV_Battery_while_measuring_Interval = 30000;
            } else {
                // The shorter interval, 10000 against 30000, brings the next attempt sooner while
                // the instrument stays silent.
                Form_Main_Measure.Timer_Device_COM_status_UV_Battery_while_measuring_Interval = 10000;
            }
            // The first status call showed the link as lost, so the display is brought up to date
            // after the attempt, whatever its result.
            aDevice_check_and_show_device_status();
        }
    }
    if (Measure_Hooks.Battery_Notebook) Measure_Hooks.Battery_Notebook();
    Timer_Device_COM_status_UV_Battery_active = false;
    Measure_Views_Changed();
}

int32_t aDevice_Search_COM_port() {
    if (ProgrammSimulation) {
        Message_Info_EN_DE("Not possible in simulation modus", "Im Simulationsmodus nicht möglich");
        return -1;
    }
    Message_Info_EN_DE("Be sure that the Corvena instrument is connected, switched on and in RMT mode",
                       "Bitte sicherstellen, dass das Corvena Instrument verbunden ist, eingeschaltet und im RMT Modus");
    const int32_t n = DEVICE_CALL(Device_Search_COM_port_and_open);
    // Zero and negative results both count as not found and are returned to the caller unchanged.
    if (n <= 0)
        Message_Problem_EN_DE("No COM port with Corvena instrument found", "Keinen COM Port mit Corvena Instrument gefunden");
    else
        Message_Info_EN_DE("COM port = " + std::to_string(n) + " is now ready",
                           "COM port = " + std::to_string(n) + " ist nun bereit");
    // Runs after success and failure alike, so the display and the connected flag match what the
    // search left behind.
    aDevice_check_and_show_device_status();
    return n;
}

