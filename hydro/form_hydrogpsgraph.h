// The detached GPS graph of the Hydro mode. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_HydroGpsGraph : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_HydroGpsGraph(QWidget* parent = nullptr);
};

extern T_Form_HydroGpsGraph* _Form_HydroGpsGraph;

// Creates the one window unless it exists.
void Form_HydroGpsGraph_Create();
