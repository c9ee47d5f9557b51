// The voltage-measurement test window "Test voltage measurement": the current point measured with the
// present parameters, with or without switching the transmitter, and the results of every reading. It
// shows mParameter_Test_Form (measure/setup_mparameters_controls.h); the routines are in
// measure/mparameter_test.h.
#pragma once
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class T_Form_mParameter_Test : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_mParameter_Test(QWidget* parent = nullptr);
    ~T_Form_mParameter_Test() override;
    // The controls anew from the state.
    void Refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QGroupBox* GroupBox_Results;
    QLineEdit* Edit_Um;
    QLineEdit* Edit_U90m;
    QLineEdit* Edit_Up;
    QLineEdit* Edit_U90p;
    QLineEdit* Edit_N_mean;
    QLineEdit* Edit_N_ABMN;
    QCheckBox* CheckBox_OK;
    QCheckBox* CheckBox_N_mean_max;
    QCheckBox* CheckBox_N_ABMN_max;
    QCheckBox* CheckBox_ovld;
    QCheckBox* CheckBox_open;
    QPushButton* Button_Measure_U_Sender;
    QPushButton* Button_Measure_U;
    QPushButton* Button_Clear;
    QPushButton* BitBtn_Close;
};

extern T_Form_mParameter_Test* _Form_mParameter_Test;

// Makes the one window (once).
void Form_mParameter_Test_Create();
// Shows the window (made when needed).
void Form_mParameter_Test_Show();
