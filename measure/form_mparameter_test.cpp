/*
 * Lets the operator start a test voltage reading and shows its results, without computing anything
 * itself. The two measure buttons and Clear call the mParameter_Test_ routines, and the results
 * come back through the shared state mParameter_Test_Form. The constructor installs a changed hook
 * that calls Refresh, which copies that state into the controls. Data flows one way, since no
 * result control writes to the state. The hook finds its window through g_window, so the
 * destructor has to detach both before the object goes.
 */
#include "measure/form_mparameter_test.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/form_named.h"
#include "core/tools_message.h"
#include "measure/mparameter_test.h"
#include "measure/setup_mparameters_controls.h"

// Null until Form_mParameter_Test_Create runs, and null again after the window is destroyed, so a
// later call can make a new one.
T_Form_mParameter_Test* _Form_mParameter_Test = nullptr;

namespace {

// The window that repaints when the results change (the last one made).
T_Form_mParameter_Test* g_window = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds a field for output: it can be neither edited nor focused. The font is the inherited one
// enlarged by 1.3, so a 10 point window font gives 13 points. The width is fixed at chars + 2
// zeros in that font, so a field for 10 characters has room for 12 digits, the two extra leaving
// space for the frame and margins.
QLineEdit* Result_Edit(QWidget* parent, const char* name, int chars) {
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    QFont f = e->font();
    f.setFamily("monospace");
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    e->setFont(f);
    e->setFixedWidth(QFontMetrics(f).horizontalAdvance(QString(chars + 2, '0')));
    return e;
}

// Shows a state; the user cannot change it.
QCheckBox* Result_Box(QWidget* parent, const char* name, const char* caption) {
    auto* c = Named(new QCheckBox(caption, parent), name);
    // Mouse and keyboard are shut out instead of disabling the box, so the state is not drawn
    // greyed; setChecked from Refresh still works.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

}  // namespace

T_Form_mParameter_Test::T_Form_mParameter_Test(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form_mParameter_Test");
    QFont font10 = font();
    // Raises a small font to 10 points and keeps a larger one: 8 becomes 10, 12 stays 12. It must
    // be set before the result fields are made, because Result_Edit scales the font it finds.
    font10.setPointSize(std::max(font10.pointSize(), 10));
    setFont(font10);

    GroupBox_Results = Named(new QGroupBox("Measured mean values", this), "GroupBox_Results", 43);
    Edit_Um = Result_Edit(GroupBox_Results, "Edit_Um", 10);
    Edit_Up = Result_Edit(GroupBox_Results, "Edit_Up", 5);
    Edit_U90m = Result_Edit(GroupBox_Results, "Edit_U90m", 10);
    Edit_U90p = Result_Edit(GroupBox_Results, "Edit_U90p", 5);
    Edit_N_mean = Result_Edit(GroupBox_Results, "Edit_N_mean", 3);
    Edit_N_ABMN = Result_Edit(GroupBox_Results, "Edit_N_ABMN", 3);
    CheckBox_N_mean_max = Result_Box(GroupBox_Results, "CheckBox_N_mean_max", "max");
    CheckBox_N_ABMN_max = Result_Box(GroupBox_Results, "CheckBox_N_ABMN_max", "max");
    CheckBox_OK = Result_Box(GroupBox_Results, "CheckBox_OK", "OK");
    CheckBox_ovld = Result_Box(GroupBox_Results, "CheckBox_ovld", "ovld");
    CheckBox_open = Result_Box(GroupBox_Results, "CheckBox_open", "open");

    auto* g = new QGridLayout(GroupBox_Results);
    g->addWidget(new QLabel("U (mV)", GroupBox_Results), 0, 0);
    g->addWidget(Edit_Um, 0, 1);
    g->addWidget(new QLabel("dU (%)", GroupBox_Results), 0, 2);
    g->addWidget(Edit_Up, 0, 3);
    g->addWidget(new QLabel("U90 (mV)", GroupBox_Results), 1, 0);
    g->addWidget(Edit_U90m, 1, 1);
    g->addWidget(new QLabel("dU90 (%)", GroupBox_Results), 1, 2);
    g->addWidget(Edit_U90p, 1, 3);
    g->addWidget(new QLabel("n", GroupBox_Results), 2, 0);
    g->addWidget(Edit_N_mean, 2, 1);
    g->addWidget(CheckBox_N_mean_max, 2, 2);
    g->addWidget(new QLabel("nAB", GroupBox_Results), 3, 0);
    g->addWidget(Edit_N_ABMN, 3, 1);
    g->addWidget(CheckBox_N_ABMN_max, 3, 2);
    auto* states = new QHBoxLayout;
    states->addWidget(CheckBox_OK);
    states->addWidget(CheckBox_ovld);
    states->addWidget(CheckBox_open);
    states->addStretch();
    g->addLayout(states, 4, 0, 1, 4);
    // The empty fifth column takes the spare width, so the fields stay next to their labels when
    // the window grows.
    g->setColumnStretch(4, 1);

    Button_Measure_U_Sender = Named(new QPushButton("Measure voltage and switch transmitter", this),
                                    "Button_Measure_U_Sender", 45);
    Button_Measure_U = Named(new QPushButton("Measure voltage", this), "Button_Measure_U", 44);
    Button_Clear = Named(new QPushButton("C&lear", this), "Button_Clear", 46);
    BitBtn_Close = Named(new QPushButton("&Close", this), "BitBtn_Close", 47);
    for (QPushButton* b : {Button_Measure_U_Sender, Button_Measure_U}) b->setMinimumHeight(34);

    auto* measure = new QVBoxLayout;
    measure->addWidget(Button_Measure_U_Sender);
    measure->addWidget(Button_Measure_U);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_Clear);
    buttons->addStretch();
    buttons->addWidget(BitBtn_Close);
    auto* all = new QVBoxLayout(this);
    all->addLayout(measure);
    all->addWidget(GroupBox_Results);
    all->addLayout(buttons);

    connect(Button_Measure_U_Sender, &QPushButton::clicked, this, [] { mParameter_Test_Measure_Switch_Sender(); });
    connect(Button_Measure_U, &QPushButton::clicked, this, [] { mParameter_Test_Measure(); });
    connect(Button_Clear, &QPushButton::clicked, this, [] { mParameter_Test_Clear(); });
    connect(BitBtn_Close, &QPushButton::clicked, this, &QWidget::close);

    // Installed after the controls exist, because Refresh dereferences every one of them. The hook
    // captures nothing and looks up g_window at each call.
    g_window = this;
    mParameter_Test_Form_Changed_hook = [] {
        if (g_window) g_window->Refresh();
    };
    Refresh();
}

T_Form_mParameter_Test::~T_Form_mParameter_Test() {
    // Detaches only what still belongs to this window: if a second one was made later, g_window
    // and the hook serve that one and must survive.
    if (g_window == this) {
        g_window = nullptr;
        mParameter_Test_Form_Changed_hook = nullptr;
    }
    if (_Form_mParameter_Test == this) _Form_mParameter_Test = nullptr;
}

// Copies the whole state each time, so callers need not say what changed. No signals are blocked,
// as nothing is connected to the result fields and boxes.
void T_Form_mParameter_Test::Refresh() {
    const mParameter_Test_Form_State& s = mParameter_Test_Form;
    setWindowTitle(Q(Sprache_Text("Test voltage measurement", "Spannungsmessung testen")));
    Edit_Um->setText(Q(s.Edit_Um));
    Edit_U90m->setText(Q(s.Edit_U90m));
    Edit_Up->setText(Q(s.Edit_Up));
    Edit_U90p->setText(Q(s.Edit_U90p));
    Edit_N_mean->setText(Q(s.Edit_N_mean));
    Edit_N_ABMN->setText(Q(s.Edit_N_ABMN));
    CheckBox_OK->setChecked(s.CheckBox_OK);
    CheckBox_N_mean_max->setChecked(s.CheckBox_N_mean_max);
    CheckBox_N_ABMN_max->setChecked(s.CheckBox_N_ABMN_max);
    CheckBox_ovld->setChecked(s.CheckBox_ovld);
    CheckBox_open->setChecked(s.CheckBox_open);
    // While a reading is in progress neither measurement can be started again; Clear and Close
    // stay usable.
    for (QPushButton* b : {Button_Measure_U_Sender, Button_Measure_U}) b->setEnabled(!s.busy);
}

void T_Form_mParameter_Test::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Each showing starts with cleared results, so figures from an earlier session are not taken
    // for new ones.
    mParameter_Test_Clear();
}

void Form_mParameter_Test_Create() {
    if (!_Form_mParameter_Test) _Form_mParameter_Test = new T_Form_mParameter_Test();
}

void Form_mParameter_Test_Show() {
    Form_mParameter_Test_Create();
    _Form_mParameter_Test->show();
    // show() does nothing for a window that is already visible, so raise() is what brings it out
    // from behind others.
    _Form_mParameter_Test->raise();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_mparameter_test.cpp"
