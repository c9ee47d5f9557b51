// The measurement-parameter window's controls as plain state (T_Form_Setup_mParameters shows and edits
// it), and the voltage-measurement test window's results. The driver wrapper writes the selections that
// follow the instrument (the frequency, the current "now", the RPSU check box); the rules that fill and
// read this state are in measure/setup_mparameters.h and measure/mparameter_test.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A radio group: its items (item = step - 1 for the current and frequency groups) and the one chosen.
struct Radio_Group_State {
    std::vector<std::string> Items;
    int32_t ItemIndex = -1;
    bool Enabled = true;
};

struct Check_Box_State {
    bool Checked = false;
    bool Enabled = true;
};

struct Edit_State {
    std::string Text;
    bool Enabled = true;
};

struct Spin_Edit_State {
    int32_t Value = 1;
    int32_t Min = 1, Max = 1000;
    bool Enabled = true;
};

struct Combo_Box_State {
    std::vector<std::string> Items;
    int32_t ItemIndex = -1;
};

struct Setup_mParameters_Form_State {
    std::string Caption = "Setup measurement parameters";
    // "How to control current": 0 the voltage window, 1 the largest possible current.
    Radio_Group_State RadioGroup_I_num_useMaxPossible;
    // "Sequence": 0 control current, then the mean; 1 the mean, then control current.
    Radio_Group_State RadioGroup_n_mean_then_Current;
    // "Voltage used for controlling": 0 "U", 1 "U90".
    Radio_Group_State RadioGroup_mParameter_use_U_not_U90;
    // "Voltage U/U90 limits (mV)".
    bool GroupBox_U_Enabled = true;
    Edit_State Edit_U_mV_min, Edit_U_mV_MAX;
    // "Measurements / mean".
    Spin_Edit_State SpinEdit_n_mean_Min{2, 1, 1000, true};
    Spin_Edit_State SpinEdit_n_mean_Max{5, 1, 1000, true};
    Edit_State Edit_U_mV_FehlerMaxProzent;
    Radio_Group_State RadioGroup_Method;  // index = Method
    // "At each ABMN position ..". Reset electrodes only shows the flag.
    Check_Box_State CheckBox_useResetABMN{true, false};
    Check_Box_State CheckBox_SenderOn_switchOnBeforeEachMeas;
    Check_Box_State CheckBox_switchAB_during_measurement{true, true};
    Check_Box_State CheckBox_useBooster{true, true};
    Check_Box_State CheckBox_U_Sender_V{true, true};
    Check_Box_State CheckBox_I_reduce_when_battery_low{true, true};
    Spin_Edit_State SpinEdit_n_ABMN_Max{2, 1, 100, true};
    // "Current (mA)": self potential and the current steps "min", "now", "max".
    Check_Box_State CheckBox_U_SP_V;
    Radio_Group_State RadioGroup_I_min, RadioGroup_I_now, RadioGroup_I_max;
    // "Frequency (Hz)": "Standard" with one step, or "Sounding" from "start" to "stop".
    Check_Box_State CheckBox_notSounding{true, true};
    Check_Box_State CheckBox_Sounding;
    Radio_Group_State RadioGroup_f_Hz, RadioGroup_f_Hz_start, RadioGroup_f_Hz_stop;
    // "Default settings": the presets of mParameter_default.
    Combo_Box_State ComboBox_Presettings{{}, 1};
};
extern Setup_mParameters_Form_State Setup_mParameters_Form;

// T_Form_mParameter_Test: the results of the last reading of the current point.
struct mParameter_Test_Form_State {
    std::string Edit_Um, Edit_U90m;          // U, U90 (mV)
    std::string Edit_Up, Edit_U90p;          // dU, dU90 (%)
    std::string Edit_N_mean, Edit_N_ABMN;
    bool CheckBox_OK = false;
    bool CheckBox_N_mean_max = false;  // the mean took n max readings
    bool CheckBox_N_ABMN_max = false;  // the current control took n ABMN max rounds
    bool CheckBox_ovld = false, CheckBox_open = false;
    bool busy = false;  // a test reading is under way
};
extern mParameter_Test_Form_State mParameter_Test_Form;

// The windows that show this state repaint; each window sets its own when it is made (nullptr: none).
extern void (*Setup_mParameters_Form_Changed_hook)();
extern void (*mParameter_Test_Form_Changed_hook)();
void Setup_mParameters_Form_Changed();
void mParameter_Test_Form_Changed();

// Both records back to the start values (program start, tests); the windows' hooks stay.
void Setup_mParameters_Controls_Reset();
