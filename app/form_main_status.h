// The main window's status panel Panel_Rechts_Status: its group boxes and controls by their component
// names, built into the panel, and the panel showing the state that the driver wrapper and the run
// write (measure/measure_views.h). The instrument's state reads at a glance: large values, the link on
// green when the instrument answers and on red with a plain sentence when it does not. Which boxes
// show, and where, is the stacking's (app/form_main_status_layout.h). No routine here reaches the
// main window itself.
#pragma once
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
class TCWButton;
class TCWKnob;
class TCWSlide;

struct T_Form_Main_Status {
    // 1 Electrodes.
    QGroupBox* GroupBox_ABMN = nullptr;
    QLineEdit *EditA = nullptr, *EditB = nullptr, *EditM = nullptr, *EditN = nullptr;
    QLineEdit *Edit_add_A = nullptr, *Edit_add_B = nullptr, *Edit_add_M = nullptr, *Edit_add_N = nullptr;
    TCWButton* CWButtonABMN = nullptr;
    TCWSlide* CWSlide_ABMN = nullptr;
    // 2 Free cables, in blue.
    QLabel* Label_eCable_erstes_Kabel_wird_nicht_mehr_gebraucht = nullptr;
    // 3 Frequency.
    QGroupBox* GroupBox_f = nullptr;
    QComboBox* ComboBox_f = nullptr;
    // 4 Transmitter.
    QGroupBox* GroupBox_Sender = nullptr;
    TCWKnob* CWKnob_mA_V = nullptr;
    TCWButton* CWButton_mA = nullptr;
    QLineEdit* Edit_mA = nullptr;
    QLabel* Label_open = nullptr;  // "open"
    QLabel* Label_V = nullptr;     // "V": the knob shows the transmitter voltage
    // 5 Transmitter, simplified.
    QGroupBox* GroupBox_Sender2 = nullptr;
    QLabel *Label_Sender2_U_V = nullptr, *Label_Sender2_I_mA = nullptr;  // "U (V)", "I (mA)"
    QLineEdit *Edit_Sender2_U_V = nullptr, *Edit_Sender2_I_mA = nullptr;
    // 6 Receiver.
    QGroupBox* GroupBox_Receiver = nullptr;
    TCWKnob* CWKnob_mV = nullptr;
    TCWButton *CWButton_mV_Lo = nullptr, *CWButton_mV_OK = nullptr, *CWButton_mV_Hi = nullptr;
    QLabel* Label_mV = nullptr;  // "U (mV)" or "U90 (mV)"; a click shows or hides ListBox_mV
    QLineEdit* Edit_mV = nullptr;
    QLabel* Label_ovld = nullptr;  // "ovld"
    TCWSlide* CWSlide_mData_n_Mean = nullptr;
    QListWidget* ListBox_mV = nullptr;
    // 7 Receiver, simplified.
    QGroupBox* GroupBox_Receiver2 = nullptr;
    QLabel* Label_Receiver2_U_or_U90_mV_ = nullptr;  // a click shows or hides ListBox_mV_simple
    QLineEdit* Edit_Receiver2_U_or_U90_mV = nullptr;
    QListWidget* ListBox_mV_simple = nullptr;
    // 8 Measurement.
    QGroupBox* GroupBox_Measurement = nullptr;
    TCWSlide* CWSlide_num = nullptr;
    QLabel* Label_Measurement = nullptr;
    // 9 Device and COM link.
    QGroupBox* GroupBox_DeviceRMT_Com = nullptr;
    QCheckBox* CheckBox_Device_Comx = nullptr;
    QLabel* Label_Device_fw = nullptr;
    QLabel* Label_Device_Problem = nullptr;  // what a missing link means and what to do, in plain words
    QPushButton* BitBtn_Device_RMT_check = nullptr;  // "Check COM"
    QWidget* Panel_DeviceRMT_3 = nullptr;
    QGroupBox* RadioGroup_Device_12_byte = nullptr;  // "MUX Zelkor"
    QRadioButton *RadioButton_Device_1byte = nullptr, *RadioButton_Device_2byte = nullptr;
    // 10, 11 Instrument batteries; 12 the computer's.
    QGroupBox* GroupBox_UV_Battery = nullptr;
    QLineEdit* Edit_UV_Battery = nullptr;
    QGroupBox* GroupBox_UV_BatteryExt = nullptr;
    QLineEdit* Edit_UV_BatteryExt = nullptr;
    QGroupBox* GroupBox_Uproz_Notebook = nullptr;
    QProgressBar* Gauge_Uproz_Notebook = nullptr;
    QCheckBox* CheckBox_Uproz_Notebook = nullptr;  // "External power"
    // 13 Sonar, 14 GPS.
    QGroupBox* GroupBox_Sonar = nullptr;
    QLineEdit* Edit_Sonar_depth_m = nullptr;
    QGroupBox* GroupBox_GPS = nullptr;
    QLineEdit *Edit_GPS_Lon = nullptr, *Edit_GPS_Lat = nullptr, *Edit_GPS_alt = nullptr;
    // Bottom: date and time.
    QLabel* Label_Date_Time = nullptr;

    // Builds the boxes into the panel (hidden until the stacking shows them) and connects the clicks.
    void Build_Status_Panel(QWidget* panel);
    // The controls show the state of Form_Main_Measure. True when a box changed its height, so that the
    // boxes below it must move.
    bool Status_Panel_Show_Views();
    // The date and time at the bottom of the panel, visible by ProgrammShowDateTime.
    void Status_Panel_Place_Date_Time();

    // A click on the receiver's caption shows or hides its list of single readings: 73 x 113 pixels
    // with its bottom right corner on that of Edit_mV; the simplified box's list covers the right 73
    // pixels of its box.
    void Label_mVClick();
    void Label_Receiver2_U_or_U90_mV_Click();

private:
    QWidget* status_panel_ = nullptr;
};

// The date and time as the panel shows them: "dd.mm.yyyy   hh:mm:ss" of the program's clock.
std::string Status_Panel_Date_Time_Text();

// A click on the measurement box, its point slider or its label stands for Measure/Start or Stop; set by
// the wiring (nullptr: nothing happens).
extern void (*Status_Panel_Measurement_Click_hook)();

// Clicks on a battery box (its caption, label or edit) read that battery; not while a run or a status
// check talks to the instrument, whose exchange must not be broken into.
void GroupBox_UV_BatteryClick();
void GroupBox_UV_BatteryExtClick();
void GroupBox_Uproz_NotebookClick();
