// The program's device options (Options_CVA), exchanged with the driver library as a parameter list,
// and the instrument options window's port controls that the device status shows. The window itself
// and the INI keys of the record are built with the options window.
#pragma once
#include <cstdint>
#include <string>

struct Options_CVA_Type {
    int32_t Orvane_HardwareVersion = 2;  // 0, 1 hp; 2 10 W 50 Hz; 3 10 W 60 Hz
    std::string Orvane_Firmware = "0.00";
    int32_t COM_port = 1;     // 1..128
    int32_t COM_baud = 9;     // 1-based index into the driver's 15 rates
    std::string COM_baud_text = "19200";
    bool Orvane_ENum_address_2byte = false;
    bool Device_allow_Zelkor2byte = false;
    bool multi_channel = false;
};
extern Options_CVA_Type Options_CVA;
// "COM port checking while idle": the idle timer keeps the link.
extern bool Options_CVA_COMcheck_while_idle;

// The options window's port controls.
struct Setup_Options_CVA_Controls {
    bool CheckBox_Device_Comx = false;
    std::string CheckBox_Device_Comx_Caption;
    bool CheckBox_Device_Comx_Enabled = true;
    bool SpinEdit_port_Enabled = true;
    bool ComboBox_baud_Enabled = true;
    std::string Button_Com_on_off = "connect";
    bool Button_Com_on_off_Enabled = true;
    bool BitBtn_Check_Enabled = true;
    bool Button_AutoSearch_Enabled = true;
    bool Button_WinDeviceManager_Enabled = true;
    bool CheckBox_Options_CVA_COMcheck_while_idle = false;
};
extern Setup_Options_CVA_Controls Setup_Options_CVA;

void Options_CVA_Reset();
