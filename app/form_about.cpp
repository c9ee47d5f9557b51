#include "app/form_about.h"

T_Form_About* _Form_About = nullptr;

T_Form_About::T_Form_About(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_About");
    setWindowTitle("About Velmora");
}

void Form_About_Create() {
    if (!_Form_About) _Form_About = new T_Form_About();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_about.cpp"
