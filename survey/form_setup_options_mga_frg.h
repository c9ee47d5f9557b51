// The MGA/FRG options window (Unit_Setup_options_MGA_FRG): where the data point of the two gradient
// arrays lies along the profile and which pseudo-depth factor they use, and the recalculation of the
// list with the new rules. It stays on top; its radio groups start at their first item.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;

// A radio group of the option windows: a group box (caption tag `tag`, 0 = none) whose radio buttons
// are its items; their objectNames are the group's name + "_" + index.
struct Setup_Options_Radio_Group {
    QGroupBox* box = nullptr;
    std::vector<QRadioButton*> items;
    int ItemIndex() const;  // -1 when none is checked
    void Set_ItemIndex(int index);

    static Setup_Options_Radio_Group Make(QWidget* parent, const char* name, const char* caption, int tag,
                                          const std::vector<std::string>& items);
};

class T_Form_Setup_Options_MGA_FRG : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Setup_Options_MGA_FRG(QWidget* parent = nullptr);
    static T_Form_Setup_Options_MGA_FRG& Instance();  // created on first use, lives for the run

    void Button_set_optionsClick();
    void Button_recalculateClick();
    void Button_closeClick();

    QGroupBox* GroupBox_MGA;
    QGroupBox* GroupBox_FRG;
    Setup_Options_Radio_Group RadioGroup_MGA_x;
    Setup_Options_Radio_Group RadioGroup_MGA_pZ;
    Setup_Options_Radio_Group RadioGroup_FRG_x;
    Setup_Options_Radio_Group RadioGroup_FRG_pZ;
    QPushButton* Button_set_options;
    QPushButton* Button_recalculate;
    QPushButton* Button_close;
};

extern T_Form_Setup_Options_MGA_FRG* _Form_Setup_Options_MGA_FRG;
