#include "hydro/form_hydrosetup.h"

T_Form_HydroSetup* _Form_HydroSetup = nullptr;

T_Form_HydroSetup::T_Form_HydroSetup(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_HydroSetup");
    setWindowTitle("Hydro setup");
}

void Form_HydroSetup_Create() {
    if (!_Form_HydroSetup) _Form_HydroSetup = new T_Form_HydroSetup();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_hydrosetup.cpp"
