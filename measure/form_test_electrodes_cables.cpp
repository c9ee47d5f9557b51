#include "measure/form_test_electrodes_cables.h"

T_Form_Test_Electrodes_Cables* _Form_Test_Electrodes_Cables = nullptr;

T_Form_Test_Electrodes_Cables::T_Form_Test_Electrodes_Cables(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_Test_Electrodes_Cables");
    setWindowTitle("Check electrode boxes and cables");
}

void Form_Test_Electrodes_Cables_Create() {
    if (!_Form_Test_Electrodes_Cables) _Form_Test_Electrodes_Cables = new T_Form_Test_Electrodes_Cables();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_test_electrodes_cables.cpp"
