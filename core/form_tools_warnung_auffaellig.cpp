/*
 * Asks the user to confirm a risky step in a red modal window and returns the choice as a bool.
 * Warnung_auffaellig_Show resets and fills one shared window, then hands it to the message
 * service, which either runs it on screen or lets an installed responder answer. Both ways end in
 * the same state: the OK handler alone sets the OK flag, and that flag is the result.
 */
#include "core/form_tools_warnung_auffaellig.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "core/message_service.h"

T_Form_Tools_Warnung_auffaellig* _Form_Tools_Warnung_auffaellig = nullptr;

// The window flags ask for a title bar without a close button, but Escape still rejects the dialog
// without going through BitBtn_cancelClick.
T_Form_Tools_Warnung_auffaellig::T_Form_Tools_Warnung_auffaellig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("_Form_Tools_Warnung_auffaellig");
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(200, 0, 0));
    // The labels are children and inherit this palette, so their text turns white without a colour
    // of their own.
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFixedSize(825, 298);
    for (int i = 0; i < 6; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setObjectName(QString("Label%1").arg(i + 1));
        QFont f;
        f.setBold(true);
        f.setPixelSize(i < 3 ? 24 : 19);
        Label[i]->setFont(f);
        // Two blocks of three lines: the large ones start at y = 12, 46 and 80, the smaller ones
        // at 120, 148 and 176. The last ends at 202, clear of the buttons at 240.
        Label[i]->setGeometry(16, i < 3 ? 12 + i * 34 : 120 + (i - 3) * 28, 800, i < 3 ? 30 : 26);
    }
    BitBtn_OK = new QPushButton("      OK", this);
    BitBtn_OK->setObjectName("BitBtn_OK");
    BitBtn_OK->setGeometry(240, 240, 150, 40);
    BitBtn_cancel = new QPushButton(" Cancel", this);
    BitBtn_cancel->setObjectName("BitBtn_cancel");
    BitBtn_cancel->setGeometry(435, 240, 150, 40);
    // Enter cancels unless the user has moved to the OK button, so a careless key press does not
    // confirm.
    BitBtn_cancel->setDefault(true);
    BitBtn_cancel->setFocus();
    connect(BitBtn_OK, &QPushButton::clicked, this, &T_Form_Tools_Warnung_auffaellig::BitBtn_OKClick);
    connect(BitBtn_cancel, &QPushButton::clicked, this, &T_Form_Tools_Warnung_auffaellig::BitBtn_cancelClick);
}

// Created on first use, so the QApplication must exist by then. Later calls reuse the window with
// whatever text and flags the last showing left.
T_Form_Tools_Warnung_auffaellig& T_Form_Tools_Warnung_auffaellig::Instance() {
    if (!_Form_Tools_Warnung_auffaellig) _Form_Tools_Warnung_auffaellig = new T_Form_Tools_Warnung_auffaellig();
    return *_Form_Tools_Warnung_auffaellig;
}

void T_Form_Tools_Warnung_auffaellig::BitBtn_OKClick() {
    answered = true;
    OK = true;
    accept();
}

void T_Form_Tools_Warnung_auffaellig::BitBtn_cancelClick() {
    answered = true;
    reject();
}

bool Warnung_auffaellig_Show(const std::string& caption, const std::string& line1, const std::string& line2,
                             const std::string& line3, const std::string& line4, const std::string& line5,
                             const std::string& line6) {
    T_Form_Tools_Warnung_auffaellig& w = T_Form_Tools_Warnung_auffaellig::Instance();
    // Both flags must be cleared before every showing; otherwise an earlier OK would still count
    // when this one is left with Escape.
    w.answered = false;
    w.OK = false;
    w.setWindowTitle(QString::fromStdString(caption));
    const std::string* lines[6] = {&line1, &line2, &line3, &line4, &line5, &line6};
    for (int i = 0; i < 6; ++i) w.Label[i]->setText(QString::fromStdString(*lines[i]));
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = caption;
    // Empty lines keep their line break, so a responder finds line n in the same place whatever
    // the others hold.
    r.text = line1 + "\n" + line2 + "\n" + line3 + "\n" + line4 + "\n" + line5 + "\n" + line6;
    r.dialog = &w;
    if (Message_Service_Scripted()) {
        const BoxAnswer a = Message_Service_Ask(r);
        // The scripted answer goes through the button handlers, so the flags end up as after a
        // real click.
        if (a.ok) w.BitBtn_OKClick(); else w.BitBtn_cancelClick();
    } else {
        // Blocks until the dialog ends. The returned answer is not needed, since BitBtn_OKClick
        // has already recorded a confirmation in w.OK.
        Message_Service_Ask(r);
        // Closing by other means than a button still counts as an answer.
        w.answered = true;
    }
    while (!w.answered) QCoreApplication::processEvents();
    return w.OK;
}

// True means the user confirmed; the re-addressing itself is up to the caller. The address is
// shown as given: 5 ends the third line with "= 5".
bool Warnung_auffaellig_Readdress(int address) {
    return Warnung_auffaellig_Show(
        "ATTENTION", "ATTENTION: be sure to connect only the 1 electrode to be changed!",
        "You are changing the addresses of ALL connected electrodes", "to the one address = " + std::to_string(address),
        "If more than one electrode is connected, all electrodes will have the",
        "same address and no more measurements will be possible !",
        "Re-addressing will be possible only after de-assembling the electrode chain !");
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_tools_warnung_auffaellig.cpp"
