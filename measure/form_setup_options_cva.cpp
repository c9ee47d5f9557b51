#include "measure/form_setup_options_cva.h"

T_Form_Setup_Options_CVA* _Form_Setup_Options_CVA = nullptr;

T_Form_Setup_Options_CVA::T_Form_Setup_Options_CVA(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Setup_Options_CVA");
    setWindowTitle("Set measurement device and COM port");
}

void Form_Setup_Options_CVA_Create() {
    if (!_Form_Setup_Options_CVA) _Form_Setup_Options_CVA = new T_Form_Setup_Options_CVA();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_options_cva.cpp"
