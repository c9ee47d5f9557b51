// The Hydro setup window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_HydroSetup : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_HydroSetup(QWidget* parent = nullptr);
};

extern T_Form_HydroSetup* _Form_HydroSetup;

// Creates the one window unless it exists.
void Form_HydroSetup_Create();
