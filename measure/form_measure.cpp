/*
 * Runs a modal dialog for the start and stop numbers of a measurement, drawn as a mirror of the
 * state in Measure_Start_Stop. A change in a spin box or check box goes to a Measure_Start_Stop
 * routine, and Refresh then copies the whole state back into the controls. The controls are
 * therefore never the source of the result; leaving without OK calls Measure_Start_Stop_Cancel.
 */
#include "measure/form_measure.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/message_service.h"
#include "core/tools_message.h"
#include "measure/measure_start_stop.h"

// One dialog serves the whole program run: Form_Measure_Create or Form_Measure_Show_Modal builds
// it, whichever comes first, and later calls reuse it.
T_Form_Measure* _Form_Measure = nullptr;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QSpinBox* Spin(QWidget* parent, const char* name) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    // Only a starting range; Refresh replaces it with the limits held in the state.
    s->setRange(1, 45000);
    s->setAlignment(Qt::AlignRight);
    s->setMinimumWidth(130);
    QFont f = s->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    s->setFont(f);
    return s;
}

}  // namespace

T_Form_Measure::T_Form_Measure(QWidget* parent) : QDialog(parent) {
    setObjectName("T_Form_Measure");
    setModal(true);
    SpinEdit_Start = Spin(this, "SpinEdit_Start");
    SpinEdit_Stop = Spin(this, "SpinEdit_Stop");
    CheckBox_min = new QCheckBox("min", this);
    CheckBox_min->setObjectName("CheckBox_min");
    CheckBox_max = new QCheckBox("max", this);
    CheckBox_max->setObjectName("CheckBox_max");
    BitBtn_OK = new QPushButton(this);
    BitBtn_OK->setObjectName("BitBtn_OK");
    BitBtn_OK->setProperty("tag", 122);
    BitBtn_OK->setDefault(true);
    BitBtn_Cancel = new QPushButton(this);
    BitBtn_Cancel->setObjectName("BitBtn_Cancel");
    BitBtn_Cancel->setProperty("tag", 121);
    BitBtn_Cancel->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Start #", this), 0, 0);
    grid->addWidget(SpinEdit_Start, 0, 1);
    grid->addWidget(CheckBox_min, 0, 2);
    grid->addWidget(new QLabel("Stop #", this), 1, 0);
    grid->addWidget(SpinEdit_Stop, 1, 1);
    grid->addWidget(CheckBox_max, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn_OK);
    buttons->addWidget(BitBtn_Cancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addSpacing(8);
    all->addLayout(buttons);

    // The state has to take the new value before Refresh runs, which would otherwise put the old
    // one back into the box. The same order holds for the three connections below.
    connect(SpinEdit_Start, &QSpinBox::valueChanged, this, [this](int v) {
        Measure_Start_Stop_Start_Changed(v);
        Refresh();
    });
    connect(SpinEdit_Stop, &QSpinBox::valueChanged, this, [this](int v) {
        Measure_Start_Stop_Stop_Changed(v);
        Refresh();
    });
    connect(CheckBox_min, &QCheckBox::toggled, this, [this](bool on) {
        Measure_Start_Stop_Min_Clicked(on);
        Refresh();
    });
    connect(CheckBox_max, &QCheckBox::toggled, this, [this](bool on) {
        Measure_Start_Stop_Max_Clicked(on);
        Refresh();
    });
    connect(BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &T_Form_Measure::reject);
    Refresh();
}

void T_Form_Measure::Refresh() {
    const Measure_Start_Stop_State& s = Measure_Start_Stop;
    setWindowTitle(Q(Sprache_Text("Start and stop #", "Start und Stop #")));
    BitBtn_OK->setText("&OK");
    BitBtn_Cancel->setText(Q(Sprache_Text("C&ancel", "&Abbrechen")));
    // The state already ran its rules; the controls only follow it.
    const QSignalBlocker b1(SpinEdit_Start), b2(SpinEdit_Stop), b3(CheckBox_min), b4(CheckBox_max);
    // Range before value, because QSpinBox clamps setValue to the range in force: under an old
    // range of 1 to 10, a new value of 50 would end as 10.
    SpinEdit_Start->setRange(s.SpinEdit_Start.Min, s.SpinEdit_Start.Max);
    SpinEdit_Start->setValue(s.SpinEdit_Start.Value);
    SpinEdit_Stop->setRange(s.SpinEdit_Stop.Min, s.SpinEdit_Stop.Max);
    SpinEdit_Stop->setValue(s.SpinEdit_Stop.Value);
    CheckBox_min->setChecked(s.CheckBox_min);
    CheckBox_max->setChecked(s.CheckBox_max);
}

void T_Form_Measure::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Refresh();
    BitBtn_OK->setFocus();
}

// QDialog also brings Escape and the window's close button here, so these ways out cancel the
// state just as the Cancel button does.
void T_Form_Measure::reject() {
    Measure_Start_Stop_Cancel();
    QDialog::reject();
}

bool Form_Measure_Show_Modal() {
    if (!_Form_Measure) _Form_Measure = new T_Form_Measure();
    _Form_Measure->Refresh();
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = r.text = Sprache_Text("Start and stop #", "Start und Stop #");
    r.dialog = _Form_Measure;
    const bool ok = Message_Service_Ask(r).ok;
    // Covers an answer of not OK that did not pass through reject. After the Cancel button this
    // can be the second call, so Measure_Start_Stop_Cancel has to stand being run twice.
    if (!ok) Measure_Start_Stop_Cancel();
    return ok;
}

void Form_Measure_Create() {
    if (!_Form_Measure) _Form_Measure = new T_Form_Measure();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_measure.cpp"
