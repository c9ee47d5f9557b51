// The electrode positions window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QDialog>

class T_Form_Setup_Electrodes_Profile_ElectrodePositions : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Setup_Electrodes_Profile_ElectrodePositions(QWidget* parent = nullptr);
};

extern T_Form_Setup_Electrodes_Profile_ElectrodePositions* _Form_Setup_Electrodes_Profile_ElectrodePositions;

// Creates the one window unless it exists.
void Form_Setup_Electrodes_Profile_ElectrodePositions_Create();
