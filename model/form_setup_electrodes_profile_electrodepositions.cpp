#include "model/form_setup_electrodes_profile_electrodepositions.h"

T_Form_Setup_Electrodes_Profile_ElectrodePositions* _Form_Setup_Electrodes_Profile_ElectrodePositions = nullptr;

T_Form_Setup_Electrodes_Profile_ElectrodePositions::T_Form_Setup_Electrodes_Profile_ElectrodePositions(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Setup_Electrodes_Profile_ElectrodePositions");
    setWindowTitle("Electrode positions");
}

void Form_Setup_Electrodes_Profile_ElectrodePositions_Create() {
    if (!_Form_Setup_Electrodes_Profile_ElectrodePositions) _Form_Setup_Electrodes_Profile_ElectrodePositions = new T_Form_Setup_Electrodes_Profile_ElectrodePositions();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_electrodes_profile_electrodepositions.cpp"
