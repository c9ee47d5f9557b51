#include "hydro/form_hydrostartstop.h"

T_Form_HydroStartStop* _Form_HydroStartStop = nullptr;

T_Form_HydroStartStop::T_Form_HydroStartStop(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_HydroStartStop");
    setWindowTitle("Measurement");
}

void Form_HydroStartStop_Create() {
    if (!_Form_HydroStartStop) _Form_HydroStartStop = new T_Form_HydroStartStop();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_hydrostartstop.cpp"
