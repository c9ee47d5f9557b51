#include "hydro/form_graphrescale.h"

T_Form_GraphRescale* _Form_GraphRescale = nullptr;

T_Form_GraphRescale::T_Form_GraphRescale(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_GraphRescale");
    setWindowTitle("Rescale axes");
}

void Form_GraphRescale_Create() {
    if (!_Form_GraphRescale) _Form_GraphRescale = new T_Form_GraphRescale();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_graphrescale.cpp"
