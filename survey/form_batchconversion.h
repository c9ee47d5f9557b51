// The batch conversion window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_BatchConversion : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_BatchConversion(QWidget* parent = nullptr);
};

extern T_Form_BatchConversion* _Form_BatchConversion;

// Creates the one window unless it exists.
void Form_BatchConversion_Create();
