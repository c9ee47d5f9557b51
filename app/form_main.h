// The main window of the program.
#pragma once
#include <QMainWindow>

class T_Form_main : public QMainWindow {
    Q_OBJECT
public:
    explicit T_Form_main(QWidget* parent = nullptr);
};

extern T_Form_main* _Form_main;
