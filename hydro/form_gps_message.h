// The GPS message window. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QWidget>

class T_Form_GPS_Message : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_GPS_Message(QWidget* parent = nullptr);
};

extern T_Form_GPS_Message* _Form_GPS_Message;

// Creates the one window unless it exists.
void Form_GPS_Message_Create();
