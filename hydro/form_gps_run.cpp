#include "hydro/form_gps_run.h"

T_Form_GPS_run* _Form_GPS_run = nullptr;

T_Form_GPS_run::T_Form_GPS_run(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_GPS_run");
    setWindowTitle("GPS");
}

void Form_GPS_run_Create() {
    if (!_Form_GPS_run) _Form_GPS_run = new T_Form_GPS_run();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_gps_run.cpp"
