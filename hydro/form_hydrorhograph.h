// The detached resistivity graph of the Hydro mode. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_HydroRhoGraph : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_HydroRhoGraph(QWidget* parent = nullptr);
};

extern T_Form_HydroRhoGraph* _Form_HydroRhoGraph;

// Creates the one window unless it exists.
void Form_HydroRhoGraph_Create();
