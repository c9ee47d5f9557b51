// The measurement-parameter window "Setup measurement parameters" (stays on top): how the current is
// controlled, the voltage window, averaging, the current and frequency steps and the switching options.
// It shows and edits Setup_mParameters_Form (measure/setup_mparameters_controls.h); every rule is a
// routine of measure/setup_mparameters.h.
#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct Radio_Group_State;

// A radio group: a group box whose radio buttons are its items (objectNames: the group's name, "_" and
// the index). It reports the item the user chose.
class T_Radio_Group {
public:
    T_Radio_Group(QWidget* parent, const char* name, const char* caption, int tag);
    QGroupBox* box;
    std::function<void(int32_t)> on_item;
    // Items, choice and enabled state from the state, without reporting.
    void Show(const Radio_Group_State& s);
    QRadioButton* Item(int32_t index) const;

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

class T_Form_Setup_mParameters : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Setup_mParameters(QWidget* parent = nullptr);
    ~T_Form_Setup_mParameters() override;
    // The controls anew from the state.
    void Refresh();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Build();
    void Connect_Controls();

    T_Radio_Group RadioGroup_I_num_useMaxPossible;
    T_Radio_Group RadioGroup_n_mean_then_Current;
    T_Radio_Group RadioGroup_mParameter_use_U_not_U90;
    QGroupBox* GroupBox_U;
    QLineEdit* Edit_U_mV_min;
    QLineEdit* Edit_U_mV_MAX;
    QGroupBox* GroupBox_n_mean;
    QSpinBox* SpinEdit_n_mean_Min;
    QSpinBox* SpinEdit_n_mean_Max;
    QLineEdit* Edit_U_mV_FehlerMaxProzent;
    T_Radio_Group RadioGroup_Method;
    QGroupBox* GroupBox_ABMN;
    QCheckBox* CheckBox_useResetABMN;
    QCheckBox* CheckBox_SenderOn_switchOnBeforeEachMeas;
    QCheckBox* CheckBox_switchAB_during_measurement;
    QCheckBox* CheckBox_useBooster;
    QCheckBox* CheckBox_U_Sender_V;
    QCheckBox* CheckBox_I_reduce_when_battery_low;
    QSpinBox* SpinEdit_n_ABMN_Max;
    QGroupBox* GroupBox_I;
    QCheckBox* CheckBox_U_SP_V;
    T_Radio_Group RadioGroup_I_min;
    T_Radio_Group RadioGroup_I_now;
    T_Radio_Group RadioGroup_I_max;
    QGroupBox* GroupBox_f;
    QCheckBox* CheckBox_notSounding;
    QCheckBox* CheckBox_Sounding;
    T_Radio_Group RadioGroup_f_Hz;
    T_Radio_Group RadioGroup_f_Hz_start;
    T_Radio_Group RadioGroup_f_Hz_stop;
    QGroupBox* GroupBox_Presettings;
    QComboBox* ComboBox_Presettings;
    QPushButton* BitBtn_Reset;
    QPushButton* BitBtn_Set;
    QPushButton* BitBtn_Close;
};

extern T_Form_Setup_mParameters* _Form_Setup_mParameters;

// Makes the one window (once); the create handler reads the INI section.
void Form_Setup_mParameters_Create();
// Shows the window (made when needed).
void Form_Setup_mParameters_Show();
// Shows it modally with `preset` selected in "Default settings" (not applied: the caller did that).
void Form_Setup_mParameters_Show_Modal(int32_t preset);
// Applies `preset` as a choice in "Default settings" does (refused during a run), then shows the window
// modally, so that Set stores it.
void Form_Setup_mParameters_Show_Modal_with_Preset(int32_t preset);
