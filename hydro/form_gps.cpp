#include "hydro/form_gps.h"

T_Form_GPS* _Form_GPS = nullptr;

T_Form_GPS::T_Form_GPS(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_GPS");
    setWindowTitle("GPS setup");
}

void Form_GPS_Create() {
    if (!_Form_GPS) _Form_GPS = new T_Form_GPS();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_gps.cpp"
