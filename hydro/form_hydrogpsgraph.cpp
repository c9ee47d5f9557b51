#include "hydro/form_hydrogpsgraph.h"

T_Form_HydroGpsGraph* _Form_HydroGpsGraph = nullptr;

T_Form_HydroGpsGraph::T_Form_HydroGpsGraph(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_HydroGpsGraph");
    setWindowTitle("GPS");
}

void Form_HydroGpsGraph_Create() {
    if (!_Form_HydroGpsGraph) _Form_HydroGpsGraph = new T_Form_HydroGpsGraph();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_hydrogpsgraph.cpp"
