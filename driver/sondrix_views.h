// What the library's windows show, kept as plain state: the windows are views of it, and the routines
// that in the window toolkit read or set a control read or set these fields.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sondrix {

// Serial-port window: receive display, memos, search range, buffer fields.
struct ComX_View_Type {
    std::string Edit_Read, Edit_ReadSOrd, Edit_ReadOrd, Edit_Send;
    bool CheckBox_read = false;
    bool CheckBox_AddEndChar = false;
    std::vector<std::string> Memo_Send, Memo_Read, Memo_ComX;
    int Edit_Min = 1, Edit_Max = 128;
    int Edit_InBufSize = 2048, Edit_OutBufSize = 2048;
    std::function<void()> Changed;  // the window, when it exists, refreshes itself
};
extern ComX_View_Type ComX_View;
void ComX_View_Changed();

// Instrument window: radio groups, fields, memo and time-out controls.
struct CVA_View_Type {
    bool RadioGroup_Device_on = true;
    bool RadioGroup_Transmitter_on = false;
    bool RadioGroup_Zelkor_on = false;
    bool RadioGroup_Data_Format_ascii = true;
    std::vector<std::string> RadioGroup_Current_Items, RadioGroup_Frequency_Items;
    int RadioGroup_Current_Index = -1, RadioGroup_Frequency_Index = -1;
    int RadioGroup_Current_timing = 2;  // "CVA", "Velmora", "auto"
    std::string Edit_StriMeasure, Edit_U, Edit_U90, Edit_U_Sender, Edit_Firmware, Edit_Hardware_Version;
    std::vector<std::string> Memo_U_U90;
    bool CheckBox_Timeout_double = false, CheckBox_Timeout_x10 = false;
    int Edit_Timeout_s = 1;
    std::string Caption;
};
extern CVA_View_Type CVA_View;

// Firmware-dependent settings as the electrode window's settings controls hold them.
struct Zelkor_Settings_Type {
    bool Delay_use_T = true;
    int Delay_ms = 200;
    int Delay_UTx_ms = 200;
    int Command_Offset_ms = 0;
    bool M255_N255 = false;
    bool Allow_AB_On = false;
    bool Sender_Open_Flag = true;
    bool TwoByte_Allowed = false;
};

// Electrode window (and the re-addressing window's "Connected" box the addressing reads).
struct Zelkor_View_Type {
    int32_t Edit_A = 0, Edit_B = 0, Edit_M = 0, Edit_N = 0, Edit_Single = 0, Edit_Booster = 255;
    int32_t Address_Max = 255;
    bool CheckBox_A = false, CheckBox_B = false, CheckBox_M = false, CheckBox_N = false, CheckBox_Booster = false;
    bool Row_A = false, Row_B = false, Row_M = false, Row_N = false;
    std::string Label_Message;
    enum { Always_Read = 0, Use_This = 1, Individual = 2 };
    int RadioGroup_Firmware = Always_Read;
    std::string Edit_Firmware = "4.103XW";
    int Edit_Major = 0, Edit_Minor = 0;
    Zelkor_Settings_Type Settings_Controls;
    bool CheckBox_handshaking = false;
    bool CheckBox_Switch_off = false;
    int SpinEdit_Switch_off_ms = 500;
    bool ReAddress_Connected = true;
};
extern Zelkor_View_Type Zelkor_View;

// The red status window: text, shown until 10 s after the last message.
struct Status_View_Type {
    std::string Label;
    bool Visible = false;
    double Shown_at_ms = 0;
    int Shown_Count = 0;
};
extern Status_View_Type Status_View;

}  // namespace sondrix
