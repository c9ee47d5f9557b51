#include "model/form_electrodes_borehole.h"

T_Form_Electrodes_Borehole* _Form_Electrodes_Borehole = nullptr;

T_Form_Electrodes_Borehole::T_Form_Electrodes_Borehole(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Electrodes_Borehole");
    setWindowTitle("Borehole");
}

void Form_Electrodes_Borehole_Create() {
    if (!_Form_Electrodes_Borehole) _Form_Electrodes_Borehole = new T_Form_Electrodes_Borehole();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_electrodes_borehole.cpp"
