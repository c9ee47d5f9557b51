#include "app/form_main.h"

#include <QLabel>

T_Form_Main* _Form_Main = nullptr;

T_Form_Main::T_Form_Main(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form_Main");
    setWindowTitle("Velmora");
    auto* label = new QLabel(tr("Velmora - resistivity surveys"), this);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSize(16);
    label->setFont(f);
    setCentralWidget(label);
    resize(900, 600);
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_main.cpp"
