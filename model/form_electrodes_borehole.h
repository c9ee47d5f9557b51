// The borehole window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QDialog>

class T_Form_Electrodes_Borehole : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Electrodes_Borehole(QWidget* parent = nullptr);
};

extern T_Form_Electrodes_Borehole* _Form_Electrodes_Borehole;

// Creates the one window unless it exists.
void Form_Electrodes_Borehole_Create();
