#include "app/form_main_startmessage.h"

T_Form_Main_StartMessage* _Form_Main_StartMessage = nullptr;

T_Form_Main_StartMessage::T_Form_Main_StartMessage(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_Main_StartMessage");
    setWindowTitle("Information");
}

void Form_Main_StartMessage_Create() {
    if (!_Form_Main_StartMessage) _Form_Main_StartMessage = new T_Form_Main_StartMessage();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_main_startmessage.cpp"
