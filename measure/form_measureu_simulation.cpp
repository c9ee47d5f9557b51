/*
 * Builds a small tool window for setting a simulated voltage by knob or by text, together with the
 * open state, a random error and a delay time. Each handler writes to the shared
 * MeasureU_Simulation; the knob and the two text edits then call Refresh_Except, which brings the
 * other controls in line without disturbing the one in use. A timer steps the simulation and shows
 * the whole state again. MeasureU_Simulation_Create has to come before the timer starts and before
 * the first Refresh, since both read that state.
 */
#include "measure/form_measureu_simulation.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "core/constvar.h"
#include "measure/measureu_simulation.h"
#include "widgets/cwknob.h"

T_Form_MeasureU_simulation* _Form_MeasureU_simulation = nullptr;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The controls get their handlers only after they are built, and the state is shown last, under
// blocked signals, so construction writes none of the controls' initial values into
// MeasureU_Simulation.
T_Form_MeasureU_simulation::T_Form_MeasureU_simulation(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("T_Form_MeasureU_simulation");
    setWindowTitle("Simulation U (mV)");

    Panel_Top = new QWidget(this);
    Panel_Top->setObjectName("Panel_Top");
    // The filter sees presses on the panel itself, and those on the knob only when the knob leaves
    // them unhandled.
    Panel_Top->installEventFilter(this);
    CWKnob_U_simulation = new TCWKnob(Panel_Top);
    CWKnob_U_simulation->setObjectName("CWKnob_U_simulation");
    CWKnob_U_simulation->setMinimumSize(170, 170);
    auto* top = new QVBoxLayout(Panel_Top);
    top->addWidget(CWKnob_U_simulation);

    // The edit sits beside the developer's timer buttons, or across the panel without them.
    Panel_Edit = new QWidget(this);
    Panel_Edit->setObjectName("Panel_Edit");
    // This panel has no layout: its controls sit at fixed coordinates, and Place_Edit positions
    // the edit to suit.
    Panel_Edit->setFixedSize(185, 34);
    RadioButton_100ms = new QRadioButton("0.1 s", Panel_Edit);
    RadioButton_100ms->setObjectName("RadioButton_100ms");
    RadioButton_100ms->setGeometry(4, 0, 50, 16);
    RadioButton_1s = new QRadioButton("1 s", Panel_Edit);
    RadioButton_1s->setObjectName("RadioButton_1s");
    RadioButton_1s->setGeometry(4, 17, 50, 16);
    // Checked before the signals are connected, so this does not set Timer_Interval_ms. The two
    // radio buttons exclude each other because they share a parent.
    RadioButton_1s->setChecked(true);
    Edit_U_simulation = new QLineEdit(Panel_Edit);
    Edit_U_simulation->setObjectName("Edit_U_simulation");
    Edit_U_simulation->setAlignment(Qt::AlignRight);
    QFont big = Edit_U_simulation->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    Edit_U_simulation->setFont(big);

    CheckBox_open = new QCheckBox("open", this);
    CheckBox_open->setObjectName("CheckBox_open");
    CheckBox_ovld = new QCheckBox("ovld", this);
    CheckBox_ovld->setObjectName("CheckBox_ovld");
    // Shows a state only; the user cannot switch it, and it has no handler.
    CheckBox_ovld->setEnabled(false);
    CheckBox_random = new QCheckBox("add random error (%)", this);
    CheckBox_random->setObjectName("CheckBox_random");
    CheckBox_random->setProperty("tag", 124);
    SpinEdit_random = new QSpinBox(this);
    SpinEdit_random->setObjectName("SpinEdit_random");
    SpinEdit_random->setRange(0, 100);
    Edit_Simulation_DelayTime_ms = new QLineEdit(this);
    Edit_Simulation_DelayTime_ms->setObjectName("Edit_Simulation_DelayTime_ms");
    Edit_Simulation_DelayTime_ms->setAlignment(Qt::AlignRight);
    Edit_Simulation_DelayTime_ms->setMaximumWidth(70);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");

    auto* states = new QHBoxLayout;
    states->addWidget(CheckBox_open);
    states->addWidget(CheckBox_ovld);
    states->addStretch();
    auto* random = new QHBoxLayout;
    random->addWidget(CheckBox_random);
    random->addWidget(SpinEdit_random);
    random->addStretch();
    auto* delay = new QHBoxLayout;
    delay->addWidget(new QLabel("Delay time (ms) =", this));
    delay->addWidget(Edit_Simulation_DelayTime_ms);
    delay->addStretch();
    auto* all = new QVBoxLayout(this);
    all->addWidget(Panel_Top, 1);
    all->addWidget(Panel_Edit, 0, Qt::AlignHCenter);
    all->addLayout(states);
    all->addLayout(random);
    all->addLayout(delay);

    // The new value goes into the state first, then the edit follows. The knob is left out, so it
    // is not moved under the user's hand.
    connect(CWKnob_U_simulation, &TCWKnob::PointerValueChanged, this, [this](double v) {
        MeasureU_Simulation_Set_U(v);
        Refresh_Except(CWKnob_U_simulation);
    });
    connect(Edit_U_simulation, &QLineEdit::textChanged, this, [this](const QString& t) {
        MeasureU_Simulation_Edit_Changed(t.toStdString());
        Refresh_Except(Edit_U_simulation);
    });
    connect(CheckBox_open, &QCheckBox::toggled, this, [](bool on) { MeasureU_Simulation.CheckBox_open = on; });
    connect(CheckBox_random, &QCheckBox::toggled, this, [](bool on) { MeasureU_Simulation.CheckBox_random = on; });
    connect(SpinEdit_random, &QSpinBox::valueChanged, this, [](int v) { MeasureU_Simulation.SpinEdit_random = v; });
    // The text is stored before MeasureU_Simulation_Delay_Edit_Changed sees it. If that call
    // changes the stored text, Refresh_Except puts the changed one into the edit.
    connect(Edit_Simulation_DelayTime_ms, &QLineEdit::textChanged, this, [this](const QString& t) {
        MeasureU_Simulation.Edit_Simulation_DelayTime_ms = t.toStdString();
        MeasureU_Simulation_Delay_Edit_Changed(t.toStdString());
        Refresh_Except(Edit_Simulation_DelayTime_ms);
    });
    // Changes the state and the running timer together; setInterval restarts an active timer with
    // the new time.
    auto interval = [this](int ms) {
        MeasureU_Simulation.Timer_Interval_ms = ms;
        Timer1->setInterval(ms);
    };
    // A switch toggles both buttons, one off and one on. Acting only on the one going on sets the
    // interval once.
    connect(RadioButton_100ms, &QRadioButton::toggled, this, [interval](bool on) {
        if (on) interval(100);
    });
    connect(RadioButton_1s, &QRadioButton::toggled, this, [interval](bool on) {
        if (on) interval(1000);
    });
    // Steps the simulation first, so that the refresh shows the result of this tick.
    connect(Timer1, &QTimer::timeout, this, [this] {
        MeasureU_Simulation_Timer();
        Refresh();
    });

    MeasureU_Simulation_Create();
    // The timer runs from here on, whether or not the window is visible.
    Timer1->start(MeasureU_Simulation.Timer_Interval_ms);
    Refresh();
    adjustSize();
}

void T_Form_MeasureU_simulation::Refresh() { Refresh_Except(nullptr); }

// Copies the state into the controls, with source naming the control the user is working in, or
// null for none. The blockers last to the end of the method; without them each set call would run
// its handler, which would write to the state and start another refresh.
void T_Form_MeasureU_simulation::Refresh_Except(QObject* source) {
    const MeasureU_Simulation_State& s = MeasureU_Simulation;
    const QSignalBlocker b1(CWKnob_U_simulation), b2(Edit_U_simulation), b3(CheckBox_open), b4(CheckBox_random),
        b5(SpinEdit_random), b6(Edit_Simulation_DelayTime_ms);
    // The limits are set even when the knob is the source; only its value is left alone.
    CWKnob_U_simulation->Scale().SetMinimum(s.CWKnob_U_simulation.Min);
    CWKnob_U_simulation->Scale().SetMaximum(s.CWKnob_U_simulation.Max);
    if (source != CWKnob_U_simulation) CWKnob_U_simulation->SetValue(s.CWKnob_U_simulation.Value);
    // What the user is typing stays as typed.
    if (source != Edit_U_simulation) Edit_U_simulation->setText(Q(s.Edit_U_simulation));
    // The delay edit is rewritten even as the source if the state no longer holds what it shows.
    // With "5" typed and "5" stored it is left alone, caret included; had the stored text become
    // "10", the edit would show "10".
    if (source != Edit_Simulation_DelayTime_ms || s.Edit_Simulation_DelayTime_ms != Edit_Simulation_DelayTime_ms->text().toStdString())
        Edit_Simulation_DelayTime_ms->setText(Q(s.Edit_Simulation_DelayTime_ms));
    CheckBox_open->setChecked(s.CheckBox_open);
    CheckBox_ovld->setChecked(s.CheckBox_ovld);
    CheckBox_random->setChecked(s.CheckBox_random);
    // The spin box clamps to 0 to 100: a stored 150 shows as 100, and with the signals blocked the
    // state keeps 150.
    SpinEdit_random->setValue(s.SpinEdit_random);
}

// Both positions end at the same right edge: 56 + 121 and 8 + 169 are both 177, which leaves 8 of
// the panel's 185 pixels. The timer buttons end at 4 + 50 = 54, just left of the narrower edit.
void T_Form_MeasureU_simulation::Place_Edit() {
    const bool developer = ProgrammZuHause;
    RadioButton_100ms->setVisible(developer);
    RadioButton_1s->setVisible(developer);
    if (developer)
        Edit_U_simulation->setGeometry(56, 2, 121, 30);
    else
        Edit_U_simulation->setGeometry(8, 2, 169, 30);
}

// Runs at each showing, so a changed ProgrammZuHause takes effect the next time the window opens,
// and the window returns to the middle of the primary screen. For a free area of 1920 by 1040 at
// the origin and a window of 220 by 320, the corner goes to 959 - 109 = 850 and 519 - 159 = 360.
void T_Form_MeasureU_simulation::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    MeasureU_Simulation_Show();
    Place_Edit();
    Refresh();
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

// Only a right press with Ctrl held opens the test mode question, and it is consumed; other
// presses take their normal way.
bool T_Form_MeasureU_simulation::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Panel_Top && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton && (m->modifiers() & Qt::ControlModifier)) {
            MeasureU_Simulation_Ask_Test_Mode();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Later calls do nothing. The window is made without a parent and stays hidden until it is shown
// elsewhere, but its timer is already running.
void Form_MeasureU_simulation_Create() {
    if (!_Form_MeasureU_simulation) _Form_MeasureU_simulation = new T_Form_MeasureU_simulation();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_measureu_simulation.cpp"
