#include "app/form_programmmodus_light_readfile.h"

T_Form_ProgrammModus_Light_ReadFile* _Form_ProgrammModus_Light_ReadFile = nullptr;

T_Form_ProgrammModus_Light_ReadFile::T_Form_ProgrammModus_Light_ReadFile(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_ProgrammModus_Light_ReadFile");
    setWindowTitle("Read file");
}

void Form_ProgrammModus_Light_ReadFile_Create() {
    if (!_Form_ProgrammModus_Light_ReadFile)
        _Form_ProgrammModus_Light_ReadFile = new T_Form_ProgrammModus_Light_ReadFile();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_programmmodus_light_readfile.cpp"
