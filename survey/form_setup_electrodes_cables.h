// The cable window T_Form_Setup_Electrodes_Cables: the cable table with its address spin edits, the
// electrode numbering of profiling and mapping, Set and Reset, the new-cable-setup wizard, adding a
// cable, and roll-along. The controls are a view of the plain state Setup_Electrodes_Cables, so every
// command runs with or without the window; the window shows and edits that state.
#pragma once
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "core/constvar.h"

// One cable's group box: caption (the cable's name), label "Adresses", first and last address, "use".
struct Setup_Electrodes_Cables_Cable_State {
    std::string GroupBox_Caption;
    int32_t SpinEdit_1st = 0, SpinEdit_last = 0;  // enabled while CheckBox_used is ticked
    bool CheckBox_used = false;
};

struct Setup_Electrodes_Cables_State {
    // One entry per cable 1..eCable_numMax as the window last built them.
    std::vector<Setup_Electrodes_Cables_Cable_State> Cables;
    // Electrode numbering; the spin edits range -1000..1000.
    int32_t SpinEdit_Electrode_num_1st = 1;
    std::string Edit_Electrode_num_last, Edit_Electrodes;  // shown only
    bool RadioButton_Profiling = true, RadioButton_Mapping = false;
    // Profiling: reference (start) electrode, its position and the separation; first and last position.
    int32_t SpinEdit_Electrode_num_start = 1;
    std::string Edit_Electrode_start_m, Edit_Electrode_m;
    std::string Edit_Electrode_1st_m, Edit_Electrode_last_m;  // shown only
    // Mapping: the grid's spacing and the first electrode's x and y.
    std::string Edit_mGrid_xspacing_m, Edit_mGrid_yspacing_m, Edit_mGrid_1st_x_m, Edit_mGrid_1st_y_m;
    // The address check's texts of the last show or Set (empty when the addresses are fine).
    std::string Label_Address_Check;
    bool changed = false;     // the user edited a value since the controls last showed the settings
    bool result_set = false;  // the last Set went through
    bool first_paint = true;
    bool filled = false;  // filled from the settings at least once
};
extern Setup_Electrodes_Cables_State Setup_Electrodes_Cables;
// The state as before the window was first shown (tests).
void Setup_Electrodes_Cables_State_Reset();

// Which button asked for roll-along.
enum class Cables_Roll_Sender { Roll_on, Roll_back, Roll_on_Mapping };

// Commands of the window; each works on the state and the settings, and the window, when it exists,
// follows. Those returning bool tell whether they went through.
void Setup_Electrodes_Cables_Paint();  // the state from the settings (captions, cables, fields)
bool eCable_read_set_writeINI_OK();    // false when a typed real was no number
bool Setup_Electrodes_Cables_Set();    // BitBtn_setClick
void Setup_Electrodes_Cables_Show();   // FormShow: the address check's texts
void Setup_Electrodes_Cables_Close();  // FormClose: offers Set for changed values
void Setup_Electrodes_Cables_Profiling_or_Mapping(bool mapping);  // RadioButton_MappingClick
void eCable_Apply_User_Default();      // Reset without its question
void Setup_Electrodes_Cables_Reset();  // Button_resetClick
bool eCable_New_Setup_Wizard();        // Button_SetUserDEFClick; a cancelled wizard changes no table
bool Setup_Electrodes_Cables_Add_Cable();  // BitBtn1Click
bool Setup_Electrodes_Cables_Roll(Cables_Roll_Sender sender);  // BitBtn_RollOnClick
void Setup_Electrodes_Cables_Diagnosis();  // Button1Click ("?"): limits, table and check in boxes

// Hooks into the windows of other parts; set by the wiring, nullptr does nothing.
extern bool (*eCable_File_New_hook)();  // T_Form_Main.MainMenu_File_NewClick; false: nothing was cleared
extern void (*eCable_Enable_File_Menu_hook)(bool dataPresent);  // _Form_main_Enable_File_Menu
extern void (*eCable_Profile_Window_Refresh_hook)();          // the profile window from the settings
extern void (*eCable_Profile_RollOn_Controls_hook)(bool reset);  // Profile_RollOn_Controls
extern void (*eCable_Test_Window_Show_hook)();                // show the cable test window
extern void (*eCable_Test_Window_Repaint_hook)();             // repaint it when it is visible
// The developer window shows roll-on, roll-back and the first roll-on electrode.
extern void (*eCable_Developer_RollOn_Show_hook)();
// The roll-on/roll-back reshaping of the list: mData_ary_reduce_using_RollOn_RollBack, unless a test
// counts the calls here.
extern void (*eCable_mData_ary_reduce_using_RollOn_RollBack_hook)();
extern void (*eCable_RollOn_Views_Refresh_hook)();            // data tables and main window after a roll-along

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class T_Form_Setup_Electrodes_Cables : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_Setup_Electrodes_Cables(QWidget* parent = nullptr);  // FormCreate: reads the INI
    // The controls follow the state.
    void Show_State();
    // Focus on "Roll on" (the profile window's roll-on "Setup").
    void Focus_Roll_on();

    void BitBtn_setClick();
    void Button_resetClick();
    void Button_SetUserDEFClick();
    void BitBtn1Click();
    void Button_checkClick();
    void BitBtn_RollOnClick(Cables_Roll_Sender sender);
    void RadioButton_MappingClick();
    void BitBtn_CloseClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;    // FormShow, then the first paint
    void closeEvent(QCloseEvent* e) override;  // FormClose

private:
    struct Cable_Controls {
        QGroupBox* GroupBox = nullptr;
        QLabel* Label = nullptr;
        QSpinBox* SpinEdit_1st = nullptr;
        QSpinBox* SpinEdit_last = nullptr;
        QCheckBox* CheckBox_used = nullptr;
    };
    void Build_Cable_Controls(size_t count);
    void Captions();
    void Take_Edits();  // the state from the controls the user edited
    void Edited();

    QGroupBox* GroupBox_Cables = nullptr;
    QGridLayout* Grid_Cables = nullptr;
    std::vector<Cable_Controls> cables_;
    QGroupBox* GroupBox_Electrodes = nullptr;
    QRadioButton* RadioButton_Profiling = nullptr;
    QRadioButton* RadioButton_Mapping = nullptr;
    QLabel *Label_Electrode_num_1st = nullptr, *Label_Electrode_num_last = nullptr, *Label_Electrodes = nullptr;
    QSpinBox* SpinEdit_Electrode_num_1st = nullptr;
    QLineEdit *Edit_Electrode_num_last = nullptr, *Edit_Electrodes = nullptr;
    QGroupBox* GroupBox_Profiling = nullptr;
    QLabel *Label_Electrode_num_start = nullptr, *Label_Electrode_start_m = nullptr, *Label_Electrode_m = nullptr;
    QLabel *Label_Electrode_1st_m = nullptr, *Label_Electrode_last_m = nullptr;
    QSpinBox* SpinEdit_Electrode_num_start = nullptr;
    QLineEdit *Edit_Electrode_start_m = nullptr, *Edit_Electrode_m = nullptr;
    QLineEdit *Edit_Electrode_1st_m = nullptr, *Edit_Electrode_last_m = nullptr;
    QPushButton *BitBtn_RollOn = nullptr, *BitBtn_RollBack = nullptr;
    QGroupBox* GroupBox_Mapping = nullptr;
    QLabel *Label_mGrid_xspacing_m = nullptr, *Label_mGrid_yspacing_m = nullptr;
    QLabel *Label_mGrid_1st_x_m = nullptr, *Label_mGrid_1st_y_m = nullptr;
    QLineEdit *Edit_mGrid_xspacing_m = nullptr, *Edit_mGrid_yspacing_m = nullptr;
    QLineEdit *Edit_mGrid_1st_x_m = nullptr, *Edit_mGrid_1st_y_m = nullptr;
    QPushButton* BitBtn_RollOn_Mapping = nullptr;
    QLabel* Label_Address_Check = nullptr;
    QPushButton *Button_SetUserDEF = nullptr, *BitBtn1 = nullptr, *Button_reset = nullptr, *Button_check = nullptr;
    QPushButton *Button1 = nullptr, *BitBtn_set = nullptr, *BitBtn_Close = nullptr;
    bool showing_state_ = false;
};

extern T_Form_Setup_Electrodes_Cables* _Form_Setup_Electrodes_Cables;

// Creates the one window (reading the INI) unless it exists.
void Form_Setup_Electrodes_Cables_Create();
