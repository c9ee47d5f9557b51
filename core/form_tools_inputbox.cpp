#include "core/form_tools_inputbox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

T_Form_Tools_InputBox* _Form_Tools_InputBox = nullptr;

namespace {
constexpr int kBaseWidth = 210;
constexpr int kBaseHeight = 126;
}  // namespace

T_Form_Tools_InputBox::T_Form_Tools_InputBox(QWidget* parent) : QDialog(parent) {
    setObjectName("_Form_Tools_InputBox");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto make_label = [this](const char* name, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->move(8, y);
        return l;
    };
    Label1 = make_label("Label1", 8);
    Label2 = make_label("Label2", 24);
    Label3 = make_label("Label3", 40);
    Label4 = make_label("Label4", 56);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 62, kBaseWidth - 16, 24);
    BitBtn1 = new QPushButton(tr("&OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(kBaseWidth - 83, 94, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    resize(kBaseWidth, kBaseHeight);
}

T_Form_Tools_InputBox& T_Form_Tools_InputBox::Instance() {
    if (!_Form_Tools_InputBox) _Form_Tools_InputBox = new T_Form_Tools_InputBox();
    return *_Form_Tools_InputBox;
}

void T_Form_Tools_InputBox::Prepare(const std::string& caption, const std::string& l1, const std::string& l2,
                                    const std::string& l3, const std::string& def) {
    setWindowTitle(QString::fromStdString(caption));
    Label1->setText(QString::fromStdString(l1));
    Label2->setText(QString::fromStdString(l2));
    Label3->setText(QString::fromStdString(l3));
    Label4->clear();
    Edit1->setText(QString::fromStdString(def));
    Layout_Width();
}

std::string T_Form_Tools_InputBox::Text() const { return Edit1->text().toStdString(); }

void T_Form_Tools_InputBox::Set_Text(const std::string& t) { Edit1->setText(QString::fromStdString(t)); }

std::string T_Form_Tools_InputBox::Prompt_Text() const {
    return (Label1->text() + "\n" + Label2->text() + "\n" + Label3->text()).toStdString();
}

void T_Form_Tools_InputBox::Layout_Width() {
    // Widen so that every line fits with 8 pixels to spare.
    int w = kBaseWidth;
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->adjustSize();
        w = std::max(w, l->x() + l->width() + 8);
    }
    resize(w, kBaseHeight);
    Edit1->setGeometry(8, 62, w - 16, 24);
    BitBtn1->move(w - 83, 94);
}

void T_Form_Tools_InputBox::showEvent(QShowEvent* e) {
    Layout_Width();
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    Edit1->setFocus();
    QDialog::showEvent(e);
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_tools_inputbox.cpp"
