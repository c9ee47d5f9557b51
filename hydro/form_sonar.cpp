#include "hydro/form_sonar.h"

T_Form_Sonar* _Form_Sonar = nullptr;

T_Form_Sonar::T_Form_Sonar(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_Sonar");
    setWindowTitle("Sonar");
}

void Form_Sonar_Create() {
    if (!_Form_Sonar) _Form_Sonar = new T_Form_Sonar();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_sonar.cpp"
