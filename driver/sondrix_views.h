// What the library's windows show, kept as plain state: the windows are views of it, and the routines
// that in the window toolkit read or set a control read or set these fields.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sondrix {

// A traffic memo of the serial-port window: its newest lines only. The send memo takes a line for every
// byte sent, fifteen or so a measured point, so over a long survey an unbounded one would reach hundreds
// of thousands of lines; 1000 lines hold the last few dozen exchanges, which is what anyone looks at. The
// window keeps the same lines.
class Memo_Lines_Type {
public:
    static constexpr size_t kMax_Lines = 1000;
    void push_back(std::string line) {
        if (lines_.size() == kMax_Lines) lines_.pop_front();
        lines_.push_back(std::move(line));
        ++added_;
    }
    void clear() {
        lines_.clear();
        added_ = 0;
        ++clears_;
    }
    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](size_t i) const { return lines_[i]; }  // 0: the oldest kept
    const std::string& back() const { return lines_.back(); }
    std::deque<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::deque<std::string>::const_iterator end() const { return lines_.end(); }
    // Lines added since the last clear, and the clears so far: what a view has not shown yet.
    uint64_t Added() const { return added_; }
    uint64_t Clears() const { return clears_; }

private:
    std::deque<std::string> lines_;
    uint64_t added_ = 0, clears_ = 0;
};

// Serial-port window: receive display, memos, search range, buffer fields.
struct ComX_View_Type {
    std::string Edit_Read, Edit_ReadSOrd, Edit_ReadOrd, Edit_Send;
    bool CheckBox_read = false;
    bool CheckBox_AddEndChar = false;
    Memo_Lines_Type Memo_Send, Memo_Read;
    std::vector<std::string> Memo_ComX;
    int Edit_Min = 1, Edit_Max = 128;
    int Edit_InBufSize = 2048, Edit_OutBufSize = 2048;
    std::function<void()> Changed;  // the window, when it exists and is shown, refreshes itself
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
