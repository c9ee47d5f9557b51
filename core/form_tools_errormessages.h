// The error-message window: the log's lines, "Write to file" and "clear". Stays on top.
#pragma once
#include <QWidget>

#include "core/tools_errormessages.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class T_Form_Tools_ErrorMessages : public QWidget, public ErrorMessages_View {
public:
    explicit T_Form_Tools_ErrorMessages(QWidget* parent = nullptr);
    ~T_Form_Tools_ErrorMessages() override;

    void Show_Lines() override;  // the memo from ErrorMessages_Lines
    void Bring_Up() override;
    void Append_Line(const std::string& text) override;
    void ButtonClearClick();
    void CheckBox1Click();

    QPlainTextEdit* Memo1;
    QWidget* Panel1;
    QCheckBox* CheckBox1;
    QPushButton* ButtonClear;
    QTimer* Timer1;  // 20 s; its tick does nothing

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern T_Form_Tools_ErrorMessages* _Form_Tools_ErrorMessages;

// Creates the one window unless it exists.
void Form_Tools_ErrorMessages_Create();
