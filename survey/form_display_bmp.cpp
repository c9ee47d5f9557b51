#include "survey/form_display_bmp.h"

T_Form_display_bmp* _Form_display_bmp = nullptr;

T_Form_display_bmp::T_Form_display_bmp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_display_bmp");
    setWindowTitle("Help");
}

void Form_display_bmp_Create() {
    if (!_Form_display_bmp) _Form_display_bmp = new T_Form_display_bmp();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_display_bmp.cpp"
