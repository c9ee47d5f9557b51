// A developer's test window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_TestBrevant : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_TestBrevant(QWidget* parent = nullptr);
};

extern T_Form_TestBrevant* _Form_TestBrevant;

// Creates the one window unless it exists.
void Form_TestBrevant_Create();
