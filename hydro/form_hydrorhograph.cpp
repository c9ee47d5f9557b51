#include "hydro/form_hydrorhograph.h"

T_Form_HydroRhoGraph* _Form_HydroRhoGraph = nullptr;

T_Form_HydroRhoGraph::T_Form_HydroRhoGraph(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_HydroRhoGraph");
    setWindowTitle("Resistivity");
}

void Form_HydroRhoGraph_Create() {
    if (!_Form_HydroRhoGraph) _Form_HydroRhoGraph = new T_Form_HydroRhoGraph();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_hydrorhograph.cpp"
