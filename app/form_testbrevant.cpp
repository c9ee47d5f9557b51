#include "app/form_testbrevant.h"

T_Form_TestBrevant* _Form_TestBrevant = nullptr;

T_Form_TestBrevant::T_Form_TestBrevant(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_TestBrevant");
    setWindowTitle("_Form_TestBrevant");
}

void Form_TestBrevant_Create() {
    if (!_Form_TestBrevant) _Form_TestBrevant = new T_Form_TestBrevant();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_testbrevant.cpp"
