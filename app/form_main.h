// The main window of the program.
#pragma once
#include <QMainWindow>

class T_Form_Main : public QMainWindow {
    Q_OBJECT
public:
    explicit T_Form_Main(QWidget* parent = nullptr);
};

extern T_Form_Main* _Form_Main;
