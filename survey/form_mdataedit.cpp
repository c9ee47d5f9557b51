#include "survey/form_mdataedit.h"

T_Form_mDataEdit* _Form_mDataEdit = nullptr;

T_Form_mDataEdit::T_Form_mDataEdit(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_mDataEdit");
    setWindowTitle("Edit data");
}

void Form_mDataEdit_Create() {
    if (!_Form_mDataEdit) _Form_mDataEdit = new T_Form_mDataEdit();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_mdataedit.cpp"
