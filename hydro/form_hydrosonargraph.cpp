#include "hydro/form_hydrosonargraph.h"

T_Form_HydroSonarGraph* _Form_HydroSonarGraph = nullptr;

T_Form_HydroSonarGraph::T_Form_HydroSonarGraph(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_HydroSonarGraph");
    setWindowTitle("Sonar");
}

void Form_HydroSonarGraph_Create() {
    if (!_Form_HydroSonarGraph) _Form_HydroSonarGraph = new T_Form_HydroSonarGraph();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_hydrosonargraph.cpp"
