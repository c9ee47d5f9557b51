// The help picture of the profile window's level and dipole-factor notation. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_display_bmp : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_display_bmp(QWidget* parent = nullptr);
};

extern T_Form_display_bmp* _Form_display_bmp;

// Creates the one window unless it exists.
void Form_display_bmp_Create();
