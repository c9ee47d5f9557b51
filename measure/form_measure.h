// The start-and-stop dialog of a run ("Start and stop #"): the first and the last point, with "min" and
// "max" to take the ends of the list. It shows and edits Measure_Start_Stop (measure_start_stop.h).
#pragma once
#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

class T_Form_Measure : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Measure(QWidget* parent = nullptr);
    // The controls anew from the state.
    void Refresh();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    QSpinBox* SpinEdit_Start;
    QSpinBox* SpinEdit_Stop;
    QCheckBox* CheckBox_min;
    QCheckBox* CheckBox_max;
    QPushButton* BitBtn_OK;
    QPushButton* BitBtn_Cancel;
};

extern T_Form_Measure* _Form_Measure;

// Creates the one window unless it exists.
void Form_Measure_Create();

// Shows the dialog modally (made once); true when it closed with OK.
bool Form_Measure_Show_Modal();
