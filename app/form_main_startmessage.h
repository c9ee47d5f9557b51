// The start message window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_Main_StartMessage : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_Main_StartMessage(QWidget* parent = nullptr);
};

extern T_Form_Main_StartMessage* _Form_Main_StartMessage;

// Creates the one window unless it exists.
void Form_Main_StartMessage_Create();
