#include "survey/form_mdatashowdetails.h"

T_Form_mDataShowDetails* _Form_mDataShowDetails = nullptr;

T_Form_mDataShowDetails::T_Form_mDataShowDetails(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_mDataShowDetails");
    setWindowTitle("Measured data - details");
}

void Form_mDataShowDetails_Create() {
    if (!_Form_mDataShowDetails) _Form_mDataShowDetails = new T_Form_mDataShowDetails();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_mdatashowdetails.cpp"
