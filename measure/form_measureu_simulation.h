// The simulation window "Simulation U (mV)": the simulated receiver voltage on a knob and an edit, the
// "open" and "ovld" states, a random drift and the delay of a simulated call. It shows and edits
// MeasureU_Simulation (measureu_simulation.h); the main window shows and hides it with the simulation.
#pragma once
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimer;
class TCWKnob;

class T_Form_MeasureU_simulation : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_MeasureU_simulation(QWidget* parent = nullptr);
    // The controls anew from the state (after a change made elsewhere, e.g. by the run).
    void Refresh();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Refresh_Except(QObject* source);
    void Place_Edit();

    QWidget* Panel_Top;
    TCWKnob* CWKnob_U_simulation;
    QWidget* Panel_Edit;
    QLineEdit* Edit_U_simulation;
    QRadioButton* RadioButton_100ms;
    QRadioButton* RadioButton_1s;
    QCheckBox* CheckBox_open;
    QCheckBox* CheckBox_ovld;
    QCheckBox* CheckBox_random;
    QSpinBox* SpinEdit_random;
    QLineEdit* Edit_Simulation_DelayTime_ms;
    QTimer* Timer1;
};

extern T_Form_MeasureU_simulation* _Form_MeasureU_simulation;

// Creates the one window unless it exists.
void Form_MeasureU_simulation_Create();
