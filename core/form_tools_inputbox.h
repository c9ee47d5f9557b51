// The small input window: a caption, three lines of text, one edit and an OK button.
#pragma once
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class T_Form_Tools_InputBox : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Tools_InputBox(QWidget* parent = nullptr);
    static T_Form_Tools_InputBox& Instance();  // created on first use, lives for the run

    // Fills caption, lines and default text and lays the window out as it is shown.
    void Prepare(const std::string& caption, const std::string& l1, const std::string& l2, const std::string& l3,
                 const std::string& def);
    std::string Text() const;
    void Set_Text(const std::string& t);
    std::string Prompt_Text() const;  // the three lines, joined by "\n"

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Layout_Width();
};

extern T_Form_Tools_InputBox* _Form_Tools_InputBox;
