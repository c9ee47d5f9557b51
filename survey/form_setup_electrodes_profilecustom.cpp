#include "survey/form_setup_electrodes_profilecustom.h"

T_Form_Setup_Electrodes_ProfileCustom* _Form_Setup_Electrodes_ProfileCustom = nullptr;

T_Form_Setup_Electrodes_ProfileCustom::T_Form_Setup_Electrodes_ProfileCustom(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Setup_Electrodes_ProfileCustom");
    setWindowTitle("Setup custom made electrode numbers");
}

void Form_Setup_Electrodes_ProfileCustom_Create() {
    if (!_Form_Setup_Electrodes_ProfileCustom) _Form_Setup_Electrodes_ProfileCustom = new T_Form_Setup_Electrodes_ProfileCustom();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_electrodes_profilecustom.cpp"
