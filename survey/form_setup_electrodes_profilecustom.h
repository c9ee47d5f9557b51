// The custom electrode numbering window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QDialog>

class T_Form_Setup_Electrodes_ProfileCustom : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Setup_Electrodes_ProfileCustom(QWidget* parent = nullptr);
};

extern T_Form_Setup_Electrodes_ProfileCustom* _Form_Setup_Electrodes_ProfileCustom;

// Creates the one window unless it exists.
void Form_Setup_Electrodes_ProfileCustom_Create();
