// The yellow, non-modal warning box with three lines and a Close button. Kinds 1 and 2 appear once until
// Warnung_close_Reset; kind 99 shows large text (the light mode's message) and closes on an empty first line.
#pragma once
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

class T_Form_Tools_Warnung_auffaellig_close : public QWidget {
    Q_OBJECT
public:
    explicit T_Form_Tools_Warnung_auffaellig_close(QWidget* parent = nullptr);
    static T_Form_Tools_Warnung_auffaellig_close& Instance();
    void Layout_Adapt();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label1x;
    QLabel* Label2x;
    QLabel* Label3x;
    QPushButton* BitBtn_close;

protected:
    void showEvent(QShowEvent* e) override;
};

extern T_Form_Tools_Warnung_auffaellig_close* _Form_Tools_Warnung_auffaellig_close;
extern bool Warnung_close_Kind1_shown;
extern bool Warnung_close_Kind2_shown;

void Warnung_close_Show(int kind, const std::string& line1EN, const std::string& line2EN,
                        const std::string& line3EN, const std::string& line1DE, const std::string& line2DE,
                        const std::string& line3DE);
void Warnung_close_Reset();
