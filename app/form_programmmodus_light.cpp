#include "app/form_programmmodus_light.h"

T_Form_ProgrammModus_Light* _Form_ProgrammModus_Light = nullptr;

T_Form_ProgrammModus_Light::T_Form_ProgrammModus_Light(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_ProgrammModus_Light");
    setWindowTitle("Velmora Light NORDAL");
}

void Form_ProgrammModus_Light_Create() {
    if (!_Form_ProgrammModus_Light) _Form_ProgrammModus_Light = new T_Form_ProgrammModus_Light();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_programmmodus_light.cpp"
