/*
 * Binds the controls of the parameter dialog to the shared state Setup_mParameters_Form in both
 * directions. User input goes from a control's signal to a Setup_mParameters_ routine, or for the
 * three number fields straight into the state's text. The changed hook leads back to Refresh,
 * which repaints every control from the state with signals blocked, so a repaint is not mistaken
 * for input. The constructor depends on its order: build, connect, install the hook, load the
 * stored parameters, repaint. The functions at the end keep a single window and show it either
 * freely or as a modal request to the message service.
 */
#include "measure/form_setup_mparameters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHideEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/constvar.h"
#include "core/form_named.h"
#include "core/message_service.h"
#include "core/tools_message.h"
#include "measure/setup_mparameters.h"
#include "measure/setup_mparameters_controls.h"

// The single window used by the functions below; the destructor sets it back to null, so the next
// call makes a new one.
T_Form_Setup_mParameters* _Form_Setup_mParameters = nullptr;

namespace {

// The window that repaints when the state changes (the last one made).
T_Form_Setup_mParameters* g_window = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* Number_Edit(QWidget* parent, const char* name) {
    auto* e = Named(new QLineEdit(parent), name);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    return e;
}

// The range given here holds until the first Refresh, when Show_Spin replaces it with the limits
// held in the state.
QSpinBox* Spin(QWidget* parent, const char* name, int min, int max) {
    auto* s = Named(new QSpinBox(parent), name);
    s->setRange(min, max);
    s->setAlignment(Qt::AlignRight);
    s->setMaximumWidth(110);
    return s;
}

// Without the blocker setChecked would emit toggled and run Setup_mParameters_Check_Click as if
// the user had clicked. The box still redraws itself, as only its outgoing signals are held back.
void Show_Check(QCheckBox* box, const Check_Box_State& s) {
    const QSignalBlocker b(box);
    box->setChecked(s.Checked);
    box->setEnabled(s.Enabled);
}

// setText moves the cursor to the end. Each keystroke is already in the state when a repaint
// comes, so the texts are equal and the field is left alone; only a text changed elsewhere is
// written.
void Show_Edit(QLineEdit* edit, const Edit_State& s) {
    const QSignalBlocker b(edit);
    // What the user is typing stays as typed.
    if (edit->text() != Q(s.Text)) edit->setText(Q(s.Text));
    edit->setEnabled(s.Enabled);
}

void Show_Spin(QSpinBox* spin, const Spin_Edit_State& s) {
    const QSignalBlocker b(spin);
    // The range goes first because setValue clamps to the range in force. With an old range of 1
    // to 100 and a new state of 1 to 1000 with value 500, the reverse order would show 100.
    spin->setRange(s.Min, s.Max);
    spin->setValue(s.Value);
    spin->setEnabled(s.Enabled);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Radio group

T_Radio_Group::T_Radio_Group(QWidget* parent, const char* name, const char* caption, int tag)
    : box(Named(new QGroupBox(caption, parent), name, tag)), group_(new QButtonGroup(box)) {
    // The box takes ownership of this layout; Show adds the buttons through box->layout(), and
    // Build relies on its being a QVBoxLayout.
    new QVBoxLayout(box);
    // A change of choice toggles two buttons: going from item 1 to item 2 reports id 1 as off and
    // id 2 as on. Only the "on" half is passed to on_item, so one click gives one call. The lambda
    // keeps `this`, so a group must stay at its address; the window holds its groups as direct
    // members and never moves them.
    QObject::connect(group_, &QButtonGroup::idToggled, box, [this](int id, bool checked) {
        if (checked && on_item) on_item(id);
    });
}

// Gives null for an index outside the present buttons, -1 included, which Show uses as "nothing
// chosen".
QRadioButton* T_Radio_Group::Item(int32_t index) const {
    return index >= 0 && size_t(index) < buttons_.size() ? buttons_[size_t(index)] : nullptr;
}

// The blocker sits on the button group, the source of idToggled, so neither new buttons nor a new
// choice reach on_item.
void T_Radio_Group::Show(const Radio_Group_State& s) {
    const QSignalBlocker b(group_);
    // Buttons are rebuilt only when the number of items differs; with an equal number the existing
    // ones just get new captions. Deleting a radio button also takes it out of the button group
    // and the layout, so only the vector has to be cleared by hand.
    if (buttons_.size() != s.Items.size()) {
        for (QRadioButton* r : buttons_) delete r;
        buttons_.clear();
        for (size_t i = 0; i < s.Items.size(); ++i) {
            auto* r = new QRadioButton(box);
            r->setObjectName(box->objectName() + "_" + QString::number(i));
            // The id equals the index in Items, so the id reported to on_item and the ItemIndex of
            // the state mean the same item.
            group_->addButton(r, int(i));
            box->layout()->addWidget(r);
            r->show();  // a layout shows a new child of a visible box only later
            buttons_.push_back(r);
        }
    }
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setText(Q(s.Items[i]));
    if (QRadioButton* r = Item(s.ItemIndex)) {
        r->setChecked(true);
    } else if (QAbstractButton* c = group_->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for a
        // moment. With ItemIndex -1 and item 2 checked, Item gives null, item 2 is cleared and the
        // group ends with no choice.
        group_->setExclusive(false);
        c->setChecked(false);
        group_->setExclusive(true);
    }
    box->setEnabled(s.Enabled);
}

// ---------------------------------------------------------------------------------------------------------
// Window

T_Form_Setup_mParameters::T_Form_Setup_mParameters(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      RadioGroup_I_num_useMaxPossible(this, "RadioGroup_I_num_useMaxPossible", "How to control current", 116),
      RadioGroup_n_mean_then_Current(this, "RadioGroup_n_mean_then_Current", "Sequence", 118),
      RadioGroup_mParameter_use_U_not_U90(this, "RadioGroup_mParameter_use_U_not_U90", "Voltage used for controlling",
                                          297),
      RadioGroup_Method(this, "RadioGroup_Method", "Averaging method - meausure until ...", 96),
      RadioGroup_I_min(this, "RadioGroup_I_min", "min", 0),
      RadioGroup_I_now(this, "RadioGroup_I_now", "now", 123),
      RadioGroup_I_max(this, "RadioGroup_I_max", "max", 0),
      RadioGroup_f_Hz(this, "RadioGroup_f_Hz", "", 0),
      RadioGroup_f_Hz_start(this, "RadioGroup_f_Hz_start", "start", 0),
      RadioGroup_f_Hz_stop(this, "RadioGroup_f_Hz_stop", "stop", 0) {
    setObjectName("Form_Setup_mParameters");
    QFont f = font();
    f.setPointSize(std::max(f.pointSize(), 10));
    setFont(f);
    // Build creates the controls that Connect_Controls and Refresh dereference, so it has to run
    // first. The hook follows once both are done, because from then on any state change may call
    // Refresh.
    Build();
    Connect_Controls();
    g_window = this;
    Setup_mParameters_Form_Changed_hook = [] {
        if (g_window) g_window->Refresh();
    };
    // The create handler loads the stored parameters.
    Ini_read = 1;
    mParameter_Readwrite_INI();
    // Paints the loaded values even if the loading itself did not call the hook.
    Refresh();
}

T_Form_Setup_mParameters::~T_Form_Setup_mParameters() {
    // A window made later may have taken over the hook; it is removed only if it still leads here,
    // as it would otherwise call into a destroyed window.
    if (g_window == this) {
        g_window = nullptr;
        Setup_mParameters_Form_Changed_hook = nullptr;
    }
    if (_Form_Setup_mParameters == this) _Form_Setup_mParameters = nullptr;
}

void T_Form_Setup_mParameters::Build() {
    // Left column: how the current is controlled and the voltage window.
    GroupBox_U = Named(new QGroupBox("Voltage U/U90 limits (mV)", this), "GroupBox_U", 94);
    Edit_U_mV_min = Number_Edit(GroupBox_U, "Edit_U_mV_min");
    Edit_U_mV_MAX = Number_Edit(GroupBox_U, "Edit_U_mV_MAX");
    auto* u = new QGridLayout(GroupBox_U);
    u->addWidget(new QLabel("min", GroupBox_U), 0, 0);
    u->addWidget(Edit_U_mV_min, 0, 1);
    u->addWidget(new QLabel("max", GroupBox_U), 1, 0);
    u->addWidget(Edit_U_mV_MAX, 1, 1);
    u->setColumnStretch(2, 1);
    // The cast is valid because the T_Radio_Group constructor gave the box a QVBoxLayout. Turning
    // its direction puts the two choices side by side without replacing the layout; another layout
    // type there would break this line.
    static_cast<QVBoxLayout*>(RadioGroup_mParameter_use_U_not_U90.box->layout())->setDirection(QBoxLayout::LeftToRight);

    GroupBox_Presettings = Named(new QGroupBox("Default settings", this), "GroupBox_Presettings", 98);
    ComboBox_Presettings = Named(new QComboBox(GroupBox_Presettings), "ComboBox_Presettings");
    // The list is empty until the first Refresh, so a width of 24 characters is reserved
    // independently of the items.
    ComboBox_Presettings->setMinimumContentsLength(24);
    (new QVBoxLayout(GroupBox_Presettings))->addWidget(ComboBox_Presettings);

    // A preset is the first choice in the field: it stands on top.
    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox_Presettings);
    left->addWidget(RadioGroup_I_num_useMaxPossible.box);
    left->addWidget(RadioGroup_n_mean_then_Current.box);
    left->addWidget(RadioGroup_mParameter_use_U_not_U90.box);
    left->addWidget(GroupBox_U);
    left->addStretch();

    // Middle column: averaging and the switching at each position.
    GroupBox_n_mean = Named(new QGroupBox("Measurements / mean", this), "GroupBox_n_mean", 95);
    SpinEdit_n_mean_Min = Spin(GroupBox_n_mean, "SpinEdit_n_mean_Min", 1, 1000);
    SpinEdit_n_mean_Max = Spin(GroupBox_n_mean, "SpinEdit_n_mean_Max", 1, 1000);
    Edit_U_mV_FehlerMaxProzent = Number_Edit(GroupBox_n_mean, "Edit_U_mV_FehlerMaxProzent");
    // The initializer list made this box a child of the window. It moves into the group box whose
    // layout holds it, and from then on is shown, hidden and disabled together with that box.
    RadioGroup_Method.box->setParent(GroupBox_n_mean);
    auto* n = new QGridLayout(GroupBox_n_mean);
    n->addWidget(new QLabel("n min", GroupBox_n_mean), 0, 0);
    n->addWidget(SpinEdit_n_mean_Min, 0, 1);
    n->addWidget(new QLabel("n max", GroupBox_n_mean), 1, 0);
    n->addWidget(SpinEdit_n_mean_Max, 1, 1);
    n->addWidget(new QLabel("dU max (%)", GroupBox_n_mean), 2, 0);
    n->addWidget(Edit_U_mV_FehlerMaxProzent, 2, 1);
    n->addWidget(RadioGroup_Method.box, 3, 0, 1, 3);
    n->setColumnStretch(2, 1);

    GroupBox_ABMN = Named(new QGroupBox("At each ABMN position ..", this), "GroupBox_ABMN", 97);
    CheckBox_useResetABMN = Named(new QCheckBox("Reset &electrodes", GroupBox_ABMN), "CheckBox_useResetABMN", 313);
    CheckBox_SenderOn_switchOnBeforeEachMeas = Named(new QCheckBox("&Switch on transmitter", GroupBox_ABMN),
                                                     "CheckBox_SenderOn_switchOnBeforeEachMeas", 292);
    CheckBox_switchAB_during_measurement = Named(new QCheckBox("Switch &A and B always", GroupBox_ABMN),
                                                 "CheckBox_switchAB_during_measurement", 144);
    CheckBox_useBooster = Named(new QCheckBox("Switch on &RPSU", GroupBox_ABMN), "CheckBox_useBooster", 293);
    CheckBox_U_Sender_V =
        Named(new QCheckBox("&Measure transmitter voltage", GroupBox_ABMN), "CheckBox_U_Sender_V", 200);
    CheckBox_I_reduce_when_battery_low = Named(new QCheckBox("Reduce current while battery low", GroupBox_ABMN),
                                               "CheckBox_I_reduce_when_battery_low", 413);
    SpinEdit_n_ABMN_Max = Spin(GroupBox_ABMN, "SpinEdit_n_ABMN_Max", 1, 100);
    auto* abmn = new QVBoxLayout(GroupBox_ABMN);
    for (QCheckBox* c : {CheckBox_useResetABMN, CheckBox_SenderOn_switchOnBeforeEachMeas,
                         CheckBox_switchAB_during_measurement, CheckBox_useBooster, CheckBox_U_Sender_V,
                         CheckBox_I_reduce_when_battery_low})
        abmn->addWidget(c);
    auto* rounds = new QHBoxLayout;
    rounds->addWidget(new QLabel("nAB max", GroupBox_ABMN));
    rounds->addWidget(SpinEdit_n_ABMN_Max);
    rounds->addStretch();
    abmn->addLayout(rounds);

    auto* middle = new QVBoxLayout;
    middle->addWidget(GroupBox_n_mean);
    middle->addWidget(GroupBox_ABMN);
    middle->addStretch();

    // Right column: the current and frequency steps.
    GroupBox_I = Named(new QGroupBox("Current (mA)", this), "GroupBox_I", 99);
    CheckBox_U_SP_V =
        Named(new QCheckBox("&No current (measure self potential SP)", GroupBox_I), "CheckBox_U_SP_V", 288);
    auto* steps = new QHBoxLayout;
    // Top alignment keeps the three lists level with each other when they have different numbers
    // of steps.
    for (T_Radio_Group* g : {&RadioGroup_I_min, &RadioGroup_I_now, &RadioGroup_I_max}) {
        g->box->setParent(GroupBox_I);
        steps->addWidget(g->box, 0, Qt::AlignTop);
    }
    auto* current = new QVBoxLayout(GroupBox_I);
    current->addWidget(CheckBox_U_SP_V);
    current->addLayout(steps);

    GroupBox_f = Named(new QGroupBox("Frequency (Hz)", this), "GroupBox_f", 100);
    CheckBox_notSounding = Named(new QCheckBox("Standard", GroupBox_f), "CheckBox_notSounding");
    CheckBox_Sounding = Named(new QCheckBox("Sounding", GroupBox_f), "CheckBox_Sounding", 119);
    for (T_Radio_Group* g : {&RadioGroup_f_Hz, &RadioGroup_f_Hz_start, &RadioGroup_f_Hz_stop}) g->box->setParent(GroupBox_f);
    // The grid pairs each mode with its lists: the single frequency stands under "Standard", while
    // "Sounding" spans two columns above its start and stop lists.
    auto* fg = new QGridLayout(GroupBox_f);
    fg->addWidget(CheckBox_notSounding, 0, 0);
    fg->addWidget(CheckBox_Sounding, 0, 1, 1, 2);
    fg->addWidget(RadioGroup_f_Hz.box, 1, 0, Qt::AlignTop);
    fg->addWidget(RadioGroup_f_Hz_start.box, 1, 1, Qt::AlignTop);
    fg->addWidget(RadioGroup_f_Hz_stop.box, 1, 2, Qt::AlignTop);
    fg->setColumnMinimumWidth(0, 110);

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox_I);
    right->addWidget(GroupBox_f);
    right->addStretch();

    auto* columns = new QHBoxLayout;
    // Width is shared 3:3:2 as far as the contents allow, so 800 pixels give about 300, 300 and
    // 200.
    columns->addLayout(left, 3);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 2);

    BitBtn_Reset = Named(new QPushButton("&Reset", this), "BitBtn_Reset", 91);
    BitBtn_Set = Named(new QPushButton("&Set", this), "BitBtn_Set", 92);
    BitBtn_Close = Named(new QPushButton("&Close", this), "BitBtn_Close", 93);
    for (QPushButton* b : {BitBtn_Reset, BitBtn_Set, BitBtn_Close}) {
        b->setMinimumWidth(110);
        // Push buttons in a QDialog are auto-default, so a focused Reset or Close would answer the
        // Enter key. With that off, Set remains the default button and Enter triggers it wherever
        // the focus is among these buttons.
        b->setAutoDefault(false);
    }
    BitBtn_Set->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn_Reset);
    buttons->addStretch();
    buttons->addWidget(BitBtn_Set);
    buttons->addWidget(BitBtn_Close);

    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addSpacing(6);
    all->addLayout(buttons);
}

// Runs once, from the constructor; a second run would connect every signal twice. The handlers
// change the state or call a routine and do not touch other controls, which follow through
// Refresh.
void T_Form_Setup_mParameters::Connect_Controls() {
    RadioGroup_I_num_useMaxPossible.on_item = Setup_mParameters_I_num_useMaxPossible_Click;
    RadioGroup_n_mean_then_Current.on_item = Setup_mParameters_n_mean_then_Current_Click;
    RadioGroup_mParameter_use_U_not_U90.on_item = Setup_mParameters_use_U_not_U90_Click;
    RadioGroup_Method.on_item = Setup_mParameters_Method_Click;
    // Six groups share one routine and differ only in the group passed along. The returned lambda
    // copies g, because it lives on in on_item after this function has ended.
    const auto step = [](mParameters_Step_Group g) {
        return [g](int32_t item) { Setup_mParameters_Step_Click(g, item); };
    };
    RadioGroup_I_min.on_item = step(mParameters_Step_Group::min);
    RadioGroup_I_now.on_item = step(mParameters_Step_Group::now);
    RadioGroup_I_max.on_item = step(mParameters_Step_Group::max);
    RadioGroup_f_Hz.on_item = step(mParameters_Step_Group::f_Hz);
    RadioGroup_f_Hz_start.on_item = step(mParameters_Step_Group::f_Hz_start);
    RadioGroup_f_Hz_stop.on_item = step(mParameters_Step_Group::f_Hz_stop);

    const std::pair<QCheckBox*, mParameters_Check> checks[] = {
        {CheckBox_useResetABMN, mParameters_Check::useResetABMN},
        {CheckBox_SenderOn_switchOnBeforeEachMeas, mParameters_Check::SenderOn_switchOnBeforeEachMeas},
        {CheckBox_switchAB_during_measurement, mParameters_Check::switchAB_during_measurement},
        {CheckBox_useBooster, mParameters_Check::useBooster},
        {CheckBox_U_Sender_V, mParameters_Check::U_Sender_V},
        {CheckBox_I_reduce_when_battery_low, mParameters_Check::I_reduce_when_battery_low},
        {CheckBox_U_SP_V, mParameters_Check::U_SP_V},
        {CheckBox_notSounding, mParameters_Check::notSounding},
        {CheckBox_Sounding, mParameters_Check::Sounding},
    };
    for (const auto& [box, which] : checks) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        // It is captured by value, since the table is gone when the box is clicked.
        const mParameters_Check w = which;
        connect(box, &QCheckBox::toggled, this, [w](bool on) { Setup_mParameters_Check_Click(w, on); });
    }

    // The reference stays valid in the lambdas because it names the global state, not a local. The
    // fields store their text as typed, without parsing, so a half-typed number such as "12." is
    // kept and not rewritten under the cursor.
    Setup_mParameters_Form_State& s = Setup_mParameters_Form;
    connect(Edit_U_mV_min, &QLineEdit::textChanged, this, [&s](const QString& t) { s.Edit_U_mV_min.Text = t.toStdString(); });
    connect(Edit_U_mV_MAX, &QLineEdit::textChanged, this, [&s](const QString& t) { s.Edit_U_mV_MAX.Text = t.toStdString(); });
    connect(Edit_U_mV_FehlerMaxProzent, &QLineEdit::textChanged, this,
            [&s](const QString& t) { s.Edit_U_mV_FehlerMaxProzent.Text = t.toStdString(); });
    // The spin boxes go through routines instead of writing the state directly, so a rule there
    // can react to the new value. A value set by Show_Spin does not arrive here, as its signals
    // are blocked.
    connect(SpinEdit_n_mean_Min, &QSpinBox::valueChanged, this, [](int v) { Setup_mParameters_n_mean_Min_Change(v); });
    connect(SpinEdit_n_mean_Max, &QSpinBox::valueChanged, this, [](int v) { Setup_mParameters_n_mean_Max_Change(v); });
    connect(SpinEdit_n_ABMN_Max, &QSpinBox::valueChanged, this, [](int v) { Setup_mParameters_n_ABMN_Max_Change(v); });
    // Picking an entry applies the preset at once, without waiting for Set. Selections made by
    // code must therefore run with the combo box blocked, as Refresh does.
    connect(ComboBox_Presettings, &QComboBox::currentIndexChanged, this,
            [](int i) { Message_Guarded([i] { Setup_mParameters_Preset_Change(i); }); });

    connect(BitBtn_Reset, &QPushButton::clicked, this, [] { Message_Guarded(Setup_mParameters_Reset_Click); });
    connect(BitBtn_Set, &QPushButton::clicked, this, [] { Message_Guarded([] { Setup_mParameters_Set(); }); });
    // Closing does no work of its own here; it hides the dialog, and hideEvent does the rest, as
    // for the other ways of closing.
    connect(BitBtn_Close, &QPushButton::clicked, this, &QDialog::close);
}

// Repaints everything from the state and writes nothing back. A new control needs a line here as
// well as in Build and Connect_Controls, otherwise it would not follow changes made by the
// routines.
void T_Form_Setup_mParameters::Refresh() {
    const Setup_mParameters_Form_State& s = Setup_mParameters_Form;
    setWindowTitle(Q(s.Caption));
    RadioGroup_I_num_useMaxPossible.Show(s.RadioGroup_I_num_useMaxPossible);
    RadioGroup_n_mean_then_Current.Show(s.RadioGroup_n_mean_then_Current);
    RadioGroup_mParameter_use_U_not_U90.Show(s.RadioGroup_mParameter_use_U_not_U90);
    // Disabling the group box disables the fields inside it, so a voltage limit can be edited only
    // when both this flag and its own Enabled are true.
    GroupBox_U->setEnabled(s.GroupBox_U_Enabled);
    Show_Edit(Edit_U_mV_min, s.Edit_U_mV_min);
    Show_Edit(Edit_U_mV_MAX, s.Edit_U_mV_MAX);
    Show_Spin(SpinEdit_n_mean_Min, s.SpinEdit_n_mean_Min);
    Show_Spin(SpinEdit_n_mean_Max, s.SpinEdit_n_mean_Max);
    Show_Edit(Edit_U_mV_FehlerMaxProzent, s.Edit_U_mV_FehlerMaxProzent);
    RadioGroup_Method.Show(s.RadioGroup_Method);
    Show_Check(CheckBox_useResetABMN, s.CheckBox_useResetABMN);
    Show_Check(CheckBox_SenderOn_switchOnBeforeEachMeas, s.CheckBox_SenderOn_switchOnBeforeEachMeas);
    Show_Check(CheckBox_switchAB_during_measurement, s.CheckBox_switchAB_during_measurement);
    Show_Check(CheckBox_useBooster, s.CheckBox_useBooster);
    Show_Check(CheckBox_U_Sender_V, s.CheckBox_U_Sender_V);
    Show_Check(CheckBox_I_reduce_when_battery_low, s.CheckBox_I_reduce_when_battery_low);
    Show_Spin(SpinEdit_n_ABMN_Max, s.SpinEdit_n_ABMN_Max);
    Show_Check(CheckBox_U_SP_V, s.CheckBox_U_SP_V);
    RadioGroup_I_min.Show(s.RadioGroup_I_min);
    RadioGroup_I_now.Show(s.RadioGroup_I_now);
    RadioGroup_I_max.Show(s.RadioGroup_I_max);
    Show_Check(CheckBox_notSounding, s.CheckBox_notSounding);
    Show_Check(CheckBox_Sounding, s.CheckBox_Sounding);
    RadioGroup_f_Hz.Show(s.RadioGroup_f_Hz);
    RadioGroup_f_Hz_start.Show(s.RadioGroup_f_Hz_start);
    RadioGroup_f_Hz_stop.Show(s.RadioGroup_f_Hz_stop);
    {
        // clear() and the first addItem both move the current index; unblocked, each move would
        // run Setup_mParameters_Preset_Change and overwrite the parameters being shown.
        const QSignalBlocker b(ComboBox_Presettings);
        const int count = int(s.ComboBox_Presettings.Items.size());
        if (ComboBox_Presettings->count() != count) {
            ComboBox_Presettings->clear();
            for (const std::string& item : s.ComboBox_Presettings.Items) ComboBox_Presettings->addItem(Q(item));
        } else {
            // With an unchanged number of entries only the texts are replaced, which keeps the
            // list and its selection in place.
            for (int i = 0; i < count; ++i) ComboBox_Presettings->setItemText(i, Q(s.ComboBox_Presettings.Items[size_t(i)]));
        }
        // An index past the end shows no selection: with 4 entries, index 3 selects the last one
        // and index 4 becomes -1. A negative index is passed on and also selects nothing.
        ComboBox_Presettings->setCurrentIndex(s.ComboBox_Presettings.ItemIndex < count ? s.ComboBox_Presettings.ItemIndex : -1);
    }
}

void T_Form_Setup_mParameters::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs at every showing, modal or not, so the show functions below need not call it
    // themselves.
    Message_Guarded(Setup_mParameters_Show);
}

void T_Form_Setup_mParameters::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // However it closes (Close, Escape, the end of a modal show); not when the desktop minimises it.
    if (!e->spontaneous()) Setup_mParameters_Close();
}

// The first call also loads the stored parameters, through the constructor; later calls leave the
// present values alone.
void Form_Setup_mParameters_Create() {
    if (!_Form_Setup_mParameters) _Form_Setup_mParameters = new T_Form_Setup_mParameters();
}

void Form_Setup_mParameters_Show() {
    Form_Setup_mParameters_Create();
    _Form_Setup_mParameters->show();
    _Form_Setup_mParameters->raise();
}

// Needs the preset applied beforehand, since only the selection is set here.
void Form_Setup_mParameters_Show_Modal(int32_t preset) {
    Form_Setup_mParameters_Create();
    // Written to the state and not to the combo box, so no index signal fires and the preset is
    // not applied again. The box shows the new index at the next Refresh.
    Setup_mParameters_Form.ComboBox_Presettings.ItemIndex = preset;
    Setup_mParameters_Captions();
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = r.text = Sprache_Text("Setup measurement parameters", "Messparameter einstellen");
    r.dialog = _Form_Setup_mParameters;
    // The dialog is handed over as a pointer and remains the one shared window. The answer is not
    // used, because storing happens in the click on Set and the closing steps in hideEvent.
    Message_Service_Ask(r);
}

void Form_Setup_mParameters_Show_Modal_with_Preset(int32_t preset) {
    // The window must exist before the preset is applied: its constructor loads the stored
    // parameters, which would otherwise replace the preset's values.
    Form_Setup_mParameters_Create();
    // A refused preset ends here and no dialog appears. After success the index is taken from the
    // state and not from the argument, so the dialog shows the selection that the routine left
    // there.
    if (Setup_mParameters_Preset_Change(preset))
        Form_Setup_mParameters_Show_Modal(Setup_mParameters_Form.ComboBox_Presettings.ItemIndex);
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_mparameters.cpp"
