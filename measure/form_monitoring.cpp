#include "measure/form_monitoring.h"

T_Form_Monitoring* _Form_Monitoring = nullptr;

T_Form_Monitoring::T_Form_Monitoring(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_Monitoring");
    setWindowTitle("Monitoring");
}

void Form_Monitoring_Create() {
    if (!_Form_Monitoring) _Form_Monitoring = new T_Form_Monitoring();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_monitoring.cpp"
