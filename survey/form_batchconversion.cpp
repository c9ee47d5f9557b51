#include "survey/form_batchconversion.h"

T_Form_BatchConversion* _Form_BatchConversion = nullptr;

T_Form_BatchConversion::T_Form_BatchConversion(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_BatchConversion");
    setWindowTitle("Batch conversion");
}

void Form_BatchConversion_Create() {
    if (!_Form_BatchConversion) _Form_BatchConversion = new T_Form_BatchConversion();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_batchconversion.cpp"
