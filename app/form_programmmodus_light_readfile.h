// The light mode's file picker. For now only the window itself: it is made in its place among the program's
// windows at start and lives until the program ends; its controls come with its own work.
#pragma once
#include <QDialog>

class T_Form_ProgrammModus_Light_ReadFile : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_ProgrammModus_Light_ReadFile(QWidget* parent = nullptr);
};

extern T_Form_ProgrammModus_Light_ReadFile* _Form_ProgrammModus_Light_ReadFile;

// Creates the one window unless it exists.
void Form_ProgrammModus_Light_ReadFile_Create();
