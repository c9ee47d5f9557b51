// The start-and-stop window of the Hydro mode. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_HydroStartStop : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_HydroStartStop(QWidget* parent = nullptr);
};

extern T_Form_HydroStartStop* _Form_HydroStartStop;

// Creates the one window unless it exists.
void Form_HydroStartStop_Create();
