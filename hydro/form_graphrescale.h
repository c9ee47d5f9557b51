// The rescale dialog of the Hydro graphs. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QDialog>

class T_Form_GraphRescale : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_GraphRescale(QWidget* parent = nullptr);
};

extern T_Form_GraphRescale* _Form_GraphRescale;

// Creates the one window unless it exists.
void Form_GraphRescale_Create();
