#include "core/form_tools_errormessages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/tools_errormessages.h"
#include "core/tools_message.h"

T_Form_Tools_ErrorMessages* _Form_Tools_ErrorMessages = nullptr;

T_Form_Tools_ErrorMessages::T_Form_Tools_ErrorMessages(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("Form_Tools_ErrorMessages");
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(33);
    CheckBox1 = new QCheckBox("Write to file", Panel1);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 8, 200, 17);
    ButtonClear = new QPushButton("clear", Panel1);
    ButtonClear->setObjectName("ButtonClear");
    ButtonClear->setGeometry(318, 4, 75, 25);
    layout->addWidget(Memo1);
    layout->addWidget(Panel1);
    Panel1->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(20000);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(ButtonClear, &QPushButton::clicked, this, [this] { ButtonClearClick(); });
    Show_Lines();
    ErrorMessages_Set_View(this);
}

T_Form_Tools_ErrorMessages::~T_Form_Tools_ErrorMessages() { ErrorMessages_Remove_View(this); }

void T_Form_Tools_ErrorMessages::Bring_Up() {
    if (!isVisible()) show();
}

void T_Form_Tools_ErrorMessages::Show_Lines() {
    QStringList lines;
    for (const std::string& l : ErrorMessages_Lines) lines << QString::fromStdString(l);
    Memo1->setPlainText(lines.join('\n'));
}

void T_Form_Tools_ErrorMessages::Append_Line(const std::string& text) {
    Memo1->appendPlainText(QString::fromStdString(text));
}

void T_Form_Tools_ErrorMessages::ButtonClearClick() {
    ErrorMessages_Lines.clear();
    Memo1->clear();
    ErrorMessages_Reset();
    CheckBox1->setChecked(ErrorMessages_Counters.write_to_file);
}

void T_Form_Tools_ErrorMessages::CheckBox1Click() { ErrorMessages_Counters.write_to_file = CheckBox1->isChecked(); }

void T_Form_Tools_ErrorMessages::showEvent(QShowEvent* e) {
    setWindowTitle(QString::fromStdString(Sprache_Text("Error messages", "Fehlermeldungen")));
    CheckBox1->setText(QString::fromStdString(Sprache_Text("Write to file", "In Messdatei speichern")));
    CheckBox1->setChecked(ErrorMessages_Counters.write_to_file);
    Timer1->start();
    QWidget::showEvent(e);
}

void T_Form_Tools_ErrorMessages::closeEvent(QCloseEvent* e) {
    Timer1->stop();
    QWidget::closeEvent(e);
}

bool T_Form_Tools_ErrorMessages::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Panel1 && e->type() == QEvent::Resize) ButtonClear->move(Panel1->width() - 82, ButtonClear->y());
    return QWidget::eventFilter(watched, e);
}

void Form_Tools_ErrorMessages_Create() {
    if (!_Form_Tools_ErrorMessages) _Form_Tools_ErrorMessages = new T_Form_Tools_ErrorMessages();
}
