// The GPS setup window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_GPS : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_GPS(QWidget* parent = nullptr);
};

extern T_Form_GPS* _Form_GPS;

// Creates the one window unless it exists.
void Form_GPS_Create();
