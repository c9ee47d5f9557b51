// The red modal warning window with six lines, OK and Cancel (the developer window's re-addressing).
#pragma once
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

class T_Form_Tools_Warnung_auffaellig : public QDialog {
    Q_OBJECT
public:
    explicit T_Form_Tools_Warnung_auffaellig(QWidget* parent = nullptr);
    static T_Form_Tools_Warnung_auffaellig& Instance();

    // Label[i] shows line i + 1; the constructor fills all six.
    QLabel* Label[6];
    QPushButton* BitBtn_OK;
    QPushButton* BitBtn_cancel;
    // Cleared before each showing, set once the window has been answered or closed.
    bool answered = false;
    // Holds the last showing's result until the next one resets it.
    bool OK = false;

    void BitBtn_OKClick();
    void BitBtn_cancelClick();
};

extern T_Form_Tools_Warnung_auffaellig* _Form_Tools_Warnung_auffaellig;

// Blocks until answered; true only for OK.
bool Warnung_auffaellig_Show(const std::string& caption, const std::string& line1, const std::string& line2,
                             const std::string& line3, const std::string& line4, const std::string& line5,
                             const std::string& line6);
bool Warnung_auffaellig_Readdress(int address);
