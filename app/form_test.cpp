#include "app/form_test.h"

T_Form_Test* _Form_Test = nullptr;

T_Form_Test::T_Form_Test(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_Test");
    setWindowTitle("_Form_Test");
}

void Form_Test_Create() {
    if (!_Form_Test) _Form_Test = new T_Form_Test();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_test.cpp"
