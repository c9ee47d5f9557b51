// The details window of one data point. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_mDataShowDetails : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_mDataShowDetails(QWidget* parent = nullptr);
};

extern T_Form_mDataShowDetails* _Form_mDataShowDetails;

// Creates the one window unless it exists.
void Form_mDataShowDetails_Create();
