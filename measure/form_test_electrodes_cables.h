// The cable and electrode-box test window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_Test_Electrodes_Cables : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_Test_Electrodes_Cables(QWidget* parent = nullptr);
};

extern T_Form_Test_Electrodes_Cables* _Form_Test_Electrodes_Cables;

// Creates the one window unless it exists.
void Form_Test_Electrodes_Cables_Create();
