// What the driver wrapper and the measurement run show, as plain state: the main window's instrument,
// receiver and run displays, the light window's run controls and robust-COM settings and the developer
// window's run statistics. The windows (built with their own units) show this state; tests read it
// without any window. After every change the run calls
// Measure_Views_Changed, so a window may repaint.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Knob_View {
    double Min = 0, Max = 1, Value = 0;
};

struct Slide_Pointer_View {
    double Value = 0;
    bool Visible = true;
};

struct Slide_View {
    double Min = 0, Max = 1, Value = 0;
    std::string Caption, Hint;
    std::array<Slide_Pointer_View, 4> Pointers{};  // 1 A, 2 B, 3 M, 4 N at 0..3
};

struct List_View {
    std::vector<std::string> Items;
    int32_t ItemIndex = -1;
};

enum class Label_Colour { Face, Green };

// The main window's controls that the wrapper and the run write (status panel, Part of the main window).
struct Form_Main_Measure_View {
    // Electrodes.
    std::string EditA, EditB, EditM, EditN;
    std::string Edit_add_A, Edit_add_B, Edit_add_M, Edit_add_N;
    Slide_View CWSlide_ABMN;
    bool CWButtonABMN = false;
    // Frequency.
    int32_t ComboBox_f_ItemIndex = -1;
    bool ComboBox_f_Enabled = false;
    // Transmitter.
    bool CWButton_mA = false;
    Knob_View CWKnob_mA_V;
    std::string Edit_mA;
    bool Label_open_Visible = false;
    bool Label_V_Visible = false;
    std::string Edit_Sender2_I_mA, Edit_Sender2_U_V;
    // Receiver.
    Knob_View CWKnob_mV;
    std::string Edit_mV;
    bool Label_ovld_Visible = false;
    bool CWButton_mV_Lo = false, CWButton_mV_OK = false, CWButton_mV_Hi = false;
    double CWSlide_mData_n_Mean = 0;
    List_View ListBox_mV, ListBox_mV_simple;
    std::string Label_Receiver2_U_or_U90_mV = "U (mV)";
    std::string Edit_Receiver2_U_or_U90_mV;
    // Measurement.
    Slide_View CWSlide_num;
    std::string Label_Measurement;
    bool Label_Measurement_Visible = true;
    std::string Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht;
    bool Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht_Visible = false;
    std::string MainMenu_measure_Go = "Start ...";
    std::string Application_Title = "Velmora";
    std::string Label_Ohmm, Label_mrad;
    // Device box "Device RMT" and the batteries.
    int32_t GroupBox_DeviceRMT_Com_Height = 139;
    bool GroupBox_DeviceRMT_Com_Visible = true;
    int32_t RadioGroup_Device_12_byte_ItemIndex = 0;  // "1 byte", "2 bytes"
    bool Panel_DeviceRMT_3_Visible = true;
    bool CheckBox_Device_Comx = false;
    std::string CheckBox_Device_Comx_Caption = "- - -";
    std::string Label_Device_fw;
    Label_Colour Label_Device_fw_Color = Label_Colour::Face;
    bool BitBtn_Device_RMT_check_Enabled = true;
    std::string Edit_UV_Battery, Edit_UV_BatteryExt;
    // Timers the run steers (intervals in ms).
    int32_t Timer_Device_COM_status_UV_Battery_while_measuring_Interval = 30000;
    bool Timer_Device_COM_status_UV_Battery_idle_Enabled = false;
    bool Timer_Programm_Sicherungsdatei_Enabled = false;
    int32_t Timer_Programm_Sicherungsdatei_Interval = 30000;
};
extern Form_Main_Measure_View Form_Main_Measure;

// The light window's controls that the run writes, and its robust-COM settings that the current
// control reads (design values as defaults).
struct Light_Measure_View {
    int32_t ComboBox_Sender_I_ItemIndex = -1;
    bool CheckBox_Sender_on = false;  // the transmitter check box; its caption shows the voltage
    std::string CheckBox_Sender_on_Caption;
    std::string Label_Light_running;
    int32_t ProgressBar_ProgrammModus_Light = 0;
    std::vector<std::string> Memo_Light_Ui;
    std::string Label_Measure_actualrun_counter_open, Label_Measure_actualrun_counter_ovld;
    bool CheckBox_Light_userobustCOM = true;
    bool CheckBox_Light_autoMeasurement = true;
    bool CheckBox_NORDAL_OpenVPN_warten_vor_UTx_ms = true;
    int32_t SpinEdit_NORDAL_OpenVPN_warten_vor_UTx_ms = 100;
    int32_t SpinEdit_NORDAL_OpenVPN_Zaehler = 0;
    std::vector<std::string> Memo_NORDAL_OpenVPN;
    bool CheckBox_NORDAL_OpenVPN_warten_s = true;
    int32_t SpinEdit_NORDAL_OpenVPN_warten_s = 5;
    bool CheckBox_NORDAL_OpenVPN_repeat_UTx = true;
    bool CheckBox_NORDAL_OpenVPN_Strom_2x = false;
};
extern Light_Measure_View Light_Measure;

// The developer window's run statistics and its power-low memo.
struct Test_Measure_View {
    std::string Label_Statistics_time_start, Label_Statistics_time_vergangen;
    std::string Label_Statistics_Messung_x_of_y, Label_Statistics_mean_s;
    std::vector<std::string> Memo4;
};
extern Test_Measure_View Test_Measure;

// The developer window's trace logs (Test_Memo_test_Add, Test_Memo_Log_Add); set by the wiring.
extern void (*Test_Memo_test_Add_hook)(const std::string& text);
extern void (*Test_Memo_Log_Add_hook)(const std::string& text);
void Test_Memo_test_Add(const std::string& text);
void Test_Memo_Log_Add(const std::string& text);

// A window that shows this state repaints; set by the wiring (nullptr = nothing to repaint).
extern void (*Measure_Views_Changed_hook)();
void Measure_Views_Changed();

// All of the above back to the start values (program start, tests).
void Measure_Views_Reset();
