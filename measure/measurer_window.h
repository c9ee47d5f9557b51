// The contact-resistance window's controls as plain state (MeasureR_Form), and the routines that fill
// and read them: one grid row per electrode, the graph of the resistances with its limit line and
// cursor, the settings' spin edits and edits, the transmitter display, and the window's commands
// (show, close, Clear, Show all, min + max, Reset, the graph's cursor). The run (measurer_run.h) reads
// its settings here; the window T_Form_MeasureR (form_measurer.h) shows this state and hands its events
// to these routines, so every command also runs without the window.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MeasureR_Spin_State {
    int32_t Min = 0, Max = 1000, Value = 0;
    bool Enabled = true;
};

struct MeasureR_Graph_Point {
    double x = 0, y = 0;
};

// CWGraph_R: plot 1 the resistances, plot 2 the limit line, cursor 1.
struct MeasureR_Graph_State {
    double X_min = 0, X_max = 10, Y_min = 0, Y_max = 15;
    std::vector<MeasureR_Graph_Point> Plot1, Plot2;
    double Cursor_x = 0, Cursor_y = 0;
    uint64_t revision = 0;  // counts every change, so a view redraws only what changed
};

struct MeasureR_Form_State {
    // StringGrid_R: row 0 the header, row r the electrode Electrode_num_1st + r - 1; columns electrode,
    // R (kOhm), OK ?, address.
    std::vector<std::array<std::string, 4>> StringGrid_R{2};
    int32_t StringGrid_R_Row = 1;  // the current row
    MeasureR_Graph_State CWGraph_R;

    int32_t PageControl_electrodes = 0;  // 0 "Electrodes", 1 "Calibration"
    int32_t PageControl_I_and_AB = 0;    // 0 "Current", 1 "Frequency", 2 "num"
    MeasureR_Spin_State SpinEdit_E1, SpinEdit_Ex;
    MeasureR_Spin_State SpinEdit_MeasureR_Eref, SpinEdit_MeasureR_Ecal2, SpinEdit_MeasureR_Ecal3;
    MeasureR_Spin_State SpinEdit_I{1, 10, 6, false};
    MeasureR_Spin_State SpinEdit_f{1, 10, 1, false};
    MeasureR_Spin_State SpinEdit_num{1, 100, 1, true};
    std::string Label_I, Label_f;
    bool CheckBox_Rue_I_auto = true;
    std::string Edit_mDataR_R_ue_kOhmMax = " 10.000";
    // "Active AB electrodes" and "Transmitter".
    std::string Edit_A, Edit_B, Edit_V, Edit_mA;
    bool CheckBox_open = false;
    bool GroupBox_U_Enabled = false;
    bool Button_Simulation_Visible = false;  // Button1 "+", Button2 "-", Button3 "x"
    std::string Button_Go = "&Start ...";
    bool CheckBox_R_details = true;  // "save details"

    bool first_show = true;
    int32_t shown_i_num = 1, shown_f_num = 1;  // mParameter's steps at show, back at close
};
extern MeasureR_Form_State MeasureR_Form;

// The captions of Button_Go: idle and while a run goes on.
inline constexpr const char* MeasureR_Go_Start = "&Start ...";
inline constexpr const char* MeasureR_Go_Stop = "... &Stop";

// The window follows the state after a change, and closes when asked; it sets these itself when it is
// made (nullptr: no window).
extern void (*MeasureR_Form_Changed_hook)();
extern void (*MeasureR_Form_Close_hook)();
void MeasureR_Form_Changed();

// The state as before the window was first made (tests).
void MeasureR_Form_Reset();
// Sets the model's hooks this measurement serves: the record reset runs the window's Reset, the cable
// table asks whether every electrode is measured. Called once by the wiring.
void MeasureR_Install_Model_Hooks();

// A spin edit's new value, kept in its range, and what its change handler does.
void MeasureR_Set_SpinEdit_E1(int32_t v);
void MeasureR_Set_SpinEdit_Ex(int32_t v);
void MeasureR_Set_SpinEdit_Eref(int32_t v);
void MeasureR_Set_SpinEdit_Ecal2(int32_t v);
void MeasureR_Set_SpinEdit_Ecal3(int32_t v);
void MeasureR_Set_SpinEdit_I(int32_t v);  // Label_I and MeasureR_I_step follow
void MeasureR_Set_SpinEdit_f(int32_t v);  // Label_f, mParameter.f_num and mData.f_Hz follow
void MeasureR_Set_SpinEdit_num(int32_t v);
// The limit edit's text: R_ue_kOhmMax follows (a text that is no number: a message, and 10).
void MeasureR_Set_Edit_R_ue_kOhmMax(const std::string& text);
void MeasureR_Set_CheckBox_Rue_I_auto(bool checked);
// Eref, Ecal2, Ecal3 into their spin edits, whose minimum is Electrode_num_1st.
void MeasureR_Show_Calibration_Electrodes();

// One grid row (growing the grid when needed) and its point in the graph; all rows anew from the records.
void MeasureR_Show_Row(int64_t e, bool OK, bool no_contact, const std::string& label, float R_kOhm);
void MeasureR_Show_All_Rows();
void MeasureR_Clear_Grid();
// The settings of MeasureR into the controls.
void MeasureR_Settings_to_Form();
// The transmitter display; cleared with `clear` or while nothing is measured.
void MeasureR_Show_Transmitter(bool open, bool clear, float I_mA, float U_V);
// A and B of mData in "Active AB electrodes".
void MeasureR_Show_AB();

void MeasureR_Graph_Reset();
void MeasureR_Graph_Redraw();
void MeasureR_Graph_Add_Electrode(int64_t e, float R_kOhm);
void MeasureR_Graph_Limit_Line();
// The electrode the graph's x stands nearest to, inside the rows in use.
int64_t MeasureR_Graph_Electrode_at(double x);

// The window's own handlers.
void MeasureR_FormCreate();  // settings to their defaults, then the INI section
void MeasureR_FormShow();
std::string MeasureR_FormCaption();  // FormPaint
void MeasureR_FormClose();
void MeasureR_Button_ClearClick();
void MeasureR_Button_ShowallClick();
// The summary box; "Ready" in front unless the window's or the developer window's button asked.
enum class MeasureR_Summary_Sender { Button, Developer, Run };
void MeasureR_Button_minmaxClick(MeasureR_Summary_Sender sender);
void MeasureR_Button_ResetClick();
// Cursor 1 moved to x: the row of the electrode nearest to it becomes current.
void MeasureR_CWGraph_RMouseMove(double x);
void MeasureR_CWGraph_RDblClick();
// Simulated transmitter voltage × 1.5, × 2/3, and toggled between missing and 80 V.
void MeasureR_Button1Click();
void MeasureR_Button2Click();
void MeasureR_Button3Click();
