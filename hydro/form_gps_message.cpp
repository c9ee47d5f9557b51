#include "hydro/form_gps_message.h"

T_Form_GPS_Message* _Form_GPS_Message = nullptr;

T_Form_GPS_Message::T_Form_GPS_Message(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_GPS_Message");
    setWindowTitle("GPS device");
}

void Form_GPS_Message_Create() {
    if (!_Form_GPS_Message) _Form_GPS_Message = new T_Form_GPS_Message();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_gps_message.cpp"
