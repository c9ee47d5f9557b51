/*
 * Builds the contact-resistance window and keeps its controls in step with MeasureR_Form. Input
 * flows one way: a control's signal calls a MeasureR_ function or writes a field of that state.
 * Display flows the other way: the change hook calls Refresh_Soon, which queues one Refresh that
 * copies the state into the controls. The flag refreshing_ is up during the copy, so the handlers
 * for edited values ignore the signals the copy itself causes. Form_MeasureR_Create runs
 * MeasureR_FormCreate before the constructor, because the constructor already shows the state.
 */
#include "measure/form_measurer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "core/tools.h"
#include "core/tools_message.h"
#include "measure/measurer.h"
#include "measure/measurer_run.h"
#include "measure/measurer_window.h"
#include "widgets/cwgraph.h"
#include "widgets/tools_common_graphutilities.h"

// Null until Form_MeasureR_Create has finished the constructor, and null again after the
// destructor. The two hooks test it before each use.
T_Form_MeasureR* _Form_MeasureR = nullptr;

namespace {

// Reads the bytes as UTF-8, so state texts with other characters have to be in that encoding.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A tag of 0 leaves the property unset, so a reader of "tag" can tell an untagged control from a
// tagged one. Button and Page follow the same rule.
QLabel* Label(QWidget* parent, const char* name, const char* text, int tag = 0) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (tag) l->setProperty("tag", tag);
    return l;
}

QSpinBox* Spin(QWidget* parent, const char* name) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setAlignment(Qt::AlignRight);
    s->setMinimumWidth(64);
    return s;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, int tag = 0) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (tag) b->setProperty("tag", tag);
    return b;
}

// Read-only rather than disabled: the program sets the text with Show_Text, and the user can still
// select it while the group box around it is enabled.
QLineEdit* Display(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The order of the calls fixes the page index that MeasureR_Form stores. In PageControl_electrodes
// "Electrodes" is 0 and "Calibration" is 1, so inserting a page before them shifts the meaning of
// the stored number.
QWidget* Page(QTabWidget* tabs, const char* name, const char* text, int tag = 0) {
    auto* p = new QWidget(tabs);
    p->setObjectName(name);
    if (tag) p->setProperty("tag", tag);
    tabs->addTab(p, text);
    return p;
}

// The limits may come in either order: Min 10 and Max 1 give the range 1 to 10. The range goes in
// before the value because setValue clamps to the range in force; with 1 to 10, a value of 20
// shows as 10. Both calls can emit valueChanged, so this belongs inside Refresh, where refreshing_
// keeps the clamped number out of the state.
void Show_Spin(QSpinBox* s, const MeasureR_Spin_State& v) {
    s->setRange(std::min(v.Min, v.Max), std::max(v.Min, v.Max));
    s->setValue(v.Value);
    s->setEnabled(v.Enabled);
}

// QLineEdit::setText moves the caret to the end and drops the selection and the undo history.
// Leaving an equal text alone lets the user go on typing in the limit edit while refreshes arrive.
void Show_Text(QLineEdit* e, const std::string& text) {
    const QString t = Q(text);
    if (e->text() != t) e->setText(t);
}

// The verdict column at a glance: good, too high, open, locked.
QColor Verdict_Colour(const std::string& verdict) {
    // The comparison is exact, so a verdict spelled differently gets no tint. The invalid colour
    // at the end tells Refresh_Grid to restore the grid's own background.
    if (verdict == "OK") return QColor(0xc8, 0xf0, 0xc8);
    if (verdict == "R > max") return QColor(0xf8, 0xc0, 0xc0);
    if (verdict == "Open") return QColor(0xff, 0xd8, 0x90);
    if (verdict == "X") return QColor(0xd8, 0xd8, 0xd8);
    return QColor();
}

}  // namespace

// Build comes before Connect, which needs the controls to exist. The hooks capture nothing and go
// through _Form_MeasureR, which is still null here, so a change reported during construction does
// nothing; the Refresh at the end brings the controls up to date.
T_Form_MeasureR::T_Form_MeasureR(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("T_Form_MeasureR");
    Build();
    Connect();
    MeasureR_Form_Changed_hook = [] {
        if (_Form_MeasureR) _Form_MeasureR->Refresh_Soon();
    };
    // Closes at once, not at the next event-loop pass as a refresh does, and so passes through
    // closeEvent like the Close button.
    MeasureR_Form_Close_hook = [] {
        if (_Form_MeasureR) _Form_MeasureR->close();
    };
    Refresh();
}

// The hooks are taken back only by the window that _Form_MeasureR names, so destroying another
// instance leaves the registered one connected. The controls need no delete here, since Qt's
// parent tree owns them.
T_Form_MeasureR::~T_Form_MeasureR() {
    if (_Form_MeasureR == this) {
        _Form_MeasureR = nullptr;
        MeasureR_Form_Changed_hook = nullptr;
        MeasureR_Form_Close_hook = nullptr;
    }
}

// Creates the controls first and the layouts that span them last. Each control's parent is the
// page or group box it sits in, so disabling or hiding that container takes the control with it;
// Refresh relies on this for the spin boxes.
void T_Form_MeasureR::Build() {
    StringGrid_R = new QTableWidget(this);
    StringGrid_R->setObjectName("StringGrid_R");
    StringGrid_R->setColumnCount(4);
    StringGrid_R->verticalHeader()->setVisible(false);
    StringGrid_R->verticalHeader()->setDefaultSectionSize(20);
    StringGrid_R->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_R->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid_R->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wider than the classic 60, 50, 45, 45, so that the headers fit the platform's font.
    const int widths[4] = {90, 72, 62, 60};
    // The widths add up to 284 pixels, so the minimum of 310 leaves 26 for the frame and a scroll
    // bar. The last column takes up what is left over, which makes its 60 a starting width only.
    for (int c = 0; c < 4; ++c) StringGrid_R->setColumnWidth(c, widths[c]);
    StringGrid_R->horizontalHeader()->setStretchLastSection(true);
    StringGrid_R->setMinimumWidth(310);
    // The mouse events of a table go to its viewport, so a filter on the table itself would miss
    // the presses on cells.
    StringGrid_R->viewport()->installEventFilter(this);

    // Plots, axes and cursors count from 1 in this class. Plot 1 marks its points with blue discs;
    // plot 2 is red and has no point marks. Axis 1 carries electrode numbers, hence no decimals.
    CWGraph_R = new TCWGraph(this, 2, 1);
    CWGraph_R->setObjectName("CWGraph_R");
    CWGraph_R->setMinimumSize(440, 260);
    CWGraph_R->Plots(1).SetColor(QColor(0x10, 0x50, 0xc0));
    CWGraph_R->Plots(1).SetPointStyle(TCWPointStyle::Disc);
    CWGraph_R->Plots(2).SetColor(QColor(0xd0, 0x20, 0x20));
    CWGraph_R->Plots(2).SetPointStyle(TCWPointStyle::None);
    CWGraph_R->Axes(1).SetDecimals(0);

    // Electrode range and calibration electrodes.
    PageControl_electrodes = new QTabWidget(this);
    PageControl_electrodes->setObjectName("PageControl_electrodes");
    QWidget* electrodes = Page(PageControl_electrodes, "TabSheet_Electrodes", "Electrodes", 60);
    SpinEdit_E1 = Spin(electrodes, "SpinEdit_E1");
    SpinEdit_Ex = Spin(electrodes, "SpinEdit_Ex");
    auto* ge = new QGridLayout(electrodes);
    ge->addWidget(Label(electrodes, "Label_E1", "1st", 58), 0, 0);
    ge->addWidget(SpinEdit_E1, 0, 1);
    ge->addWidget(Label(electrodes, "Label_Ex", "last", 59), 1, 0);
    ge->addWidget(SpinEdit_Ex, 1, 1);
    ge->setRowStretch(2, 1);
    QWidget* calibration = Page(PageControl_electrodes, "TabSheet_Calibration", "Calibration", 277);
    SpinEdit_MeasureR_Eref = Spin(calibration, "SpinEdit_MeasureR_Eref");
    SpinEdit_MeasureR_Ecal2 = Spin(calibration, "SpinEdit_MeasureR_Ecal2");
    SpinEdit_MeasureR_Ecal3 = Spin(calibration, "SpinEdit_MeasureR_Ecal3");
    auto* gc = new QGridLayout(calibration);
    gc->addWidget(Label(calibration, "Label_Calibration", "Electrodes for calibration", 276), 0, 0, 1, 3);
    gc->addWidget(Label(calibration, "Label_Calibration_Roles", "Ref=Cal 1   Cal 2           Cal 3"), 1, 0, 1, 3);
    gc->addWidget(SpinEdit_MeasureR_Eref, 2, 0);
    gc->addWidget(SpinEdit_MeasureR_Ecal2, 2, 1);
    gc->addWidget(SpinEdit_MeasureR_Ecal3, 2, 2);
    gc->setRowStretch(3, 1);

    // Test current, frequency and readings.
    PageControl_I_and_AB = new QTabWidget(this);
    PageControl_I_and_AB->setObjectName("PageControl_I_and_AB");
    QWidget* current = Page(PageControl_I_and_AB, "TabSheet_Current", "Current", 36);
    SpinEdit_I = Spin(current, "SpinEdit_I");
    Label_I = Label(current, "Label_I", "");
    CheckBox_Rue_I_auto = new QCheckBox("auto", current);
    CheckBox_Rue_I_auto->setObjectName("CheckBox_Rue_I_auto");
    auto* gi = new QGridLayout(current);
    gi->addWidget(SpinEdit_I, 0, 0);
    gi->addWidget(Label_I, 0, 1);
    gi->addWidget(CheckBox_Rue_I_auto, 1, 0, 1, 2);
    gi->setRowStretch(2, 1);
    QWidget* frequency = Page(PageControl_I_and_AB, "TabSheet_Frequency", "Frequency", 120);
    SpinEdit_f = Spin(frequency, "SpinEdit_f");
    Label_f = Label(frequency, "Label_f", "");
    auto* gf = new QGridLayout(frequency);
    gf->addWidget(SpinEdit_f, 0, 0);
    gf->addWidget(Label_f, 0, 1);
    gf->setRowStretch(1, 1);
    QWidget* readings = Page(PageControl_I_and_AB, "TabSheet_num", "num");
    SpinEdit_num = Spin(readings, "SpinEdit_num");
    auto* gn = new QGridLayout(readings);
    gn->addWidget(SpinEdit_num, 0, 0, 2, 1);
    gn->addWidget(Label(readings, "Label_num", "num measurements", 74), 0, 1);
    gn->addWidget(Label(readings, "Label_num2", "of sender voltage", 196), 1, 1);
    gn->setRowStretch(2, 1);

    auto* limit = new QGroupBox("Maximum contact resistance", this);
    limit->setObjectName("GroupBox_R_ue_kOhmMax");
    limit->setProperty("tag", 244);
    Edit_mDataR_R_ue_kOhmMax = new QLineEdit(limit);
    Edit_mDataR_R_ue_kOhmMax->setObjectName("Edit_mDataR_R_ue_kOhmMax");
    Edit_mDataR_R_ue_kOhmMax->setAlignment(Qt::AlignRight);
    Edit_mDataR_R_ue_kOhmMax->setMaximumWidth(90);
    auto* gl = new QHBoxLayout(limit);
    gl->addWidget(Edit_mDataR_R_ue_kOhmMax);
    gl->addWidget(Label(limit, "Label_kOhm", "kOhm"));
    gl->addStretch();

    // Disabled for good: Refresh changes the two texts in it but does not enable the box.
    GroupBox_AB = new QGroupBox("Active AB electrodes", this);
    GroupBox_AB->setObjectName("GroupBox_AB");
    GroupBox_AB->setProperty("tag", 39);
    GroupBox_AB->setEnabled(false);
    Edit_A = Display(GroupBox_AB, "Edit_A");
    Edit_B = Display(GroupBox_AB, "Edit_B");
    auto* gab = new QGridLayout(GroupBox_AB);
    gab->addWidget(Label(GroupBox_AB, "Label_A", "A"), 0, 0);
    gab->addWidget(Edit_A, 0, 1);
    gab->addWidget(Label(GroupBox_AB, "Label_B", "B"), 1, 0);
    gab->addWidget(Edit_B, 1, 1);

    GroupBox_U = new QGroupBox("Transmitter", this);
    GroupBox_U->setObjectName("GroupBox_U");
    GroupBox_U->setProperty("tag", 40);
    Edit_V = Display(GroupBox_U, "Edit_V");
    Edit_mA = Display(GroupBox_U, "Edit_mA");
    CheckBox_open = new QCheckBox("open", GroupBox_U);
    CheckBox_open->setObjectName("CheckBox_open");
    CheckBox_open->setAttribute(Qt::WA_TransparentForMouseEvents);  // shows the state only
    CheckBox_open->setFocusPolicy(Qt::NoFocus);
    // Refresh shows or hides these three together, by Button_Simulation_Visible.
    Button1 = Button(GroupBox_U, "Button1", "+");
    Button2 = Button(GroupBox_U, "Button2", "-");
    Button3 = Button(GroupBox_U, "Button3", "x");
    for (QPushButton* b : {Button1, Button2, Button3}) b->setMaximumWidth(28);
    auto* gu = new QGridLayout(GroupBox_U);
    gu->addWidget(Edit_V, 0, 0);
    gu->addWidget(Edit_mA, 1, 0);
    gu->addWidget(CheckBox_open, 0, 1);
    auto* sim = new QHBoxLayout;
    sim->addWidget(Button1);
    sim->addWidget(Button2);
    sim->addWidget(Button3);
    gu->addLayout(sim, 1, 1);

    Button_Clear = Button(this, "Button_Clear", "C&lear", 41);
    Button_Showall = Button(this, "Button_Showall", "Show &all", 238);
    Button_minmax = Button(this, "Button_minmax", "&min + max");
    Button_Reset = Button(this, "Button_Reset", "&Reset", 91);
    // Starts with the same constant that Refresh compares the state's caption with to tell an idle
    // window from a running one.
    Button_Go = Button(this, "Button_Go", MeasureR_Go_Start);
    Button_Go->setDefault(true);
    // Lets eventFilter catch Escape, which works only while this button has the keyboard focus.
    // That is why showEvent and Button_GoClick set the focus here.
    Button_Go->installEventFilter(this);
    QFont bold = Button_Go->font();
    bold.setBold(true);
    Button_Go->setFont(bold);
    Button_Go->setMinimumWidth(110);
    BitBtn_Close = Button(this, "BitBtn_Close", "&Close", 42);
    CheckBox_R_details = new QCheckBox("save details", this);
    CheckBox_R_details->setObjectName("CheckBox_R_details");

    auto* settings = new QHBoxLayout;
    settings->addWidget(PageControl_electrodes);
    settings->addWidget(PageControl_I_and_AB);
    settings->addWidget(limit);
    auto* live = new QHBoxLayout;
    live->addWidget(GroupBox_AB);
    live->addWidget(GroupBox_U);
    live->addWidget(CheckBox_R_details, 0, Qt::AlignBottom);
    live->addStretch();
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {Button_Clear, Button_Showall, Button_minmax, Button_Reset}) commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(Button_Go);
    commands->addWidget(BitBtn_Close);
    auto* right = new QVBoxLayout;
    right->addWidget(CWGraph_R, 1);
    right->addLayout(settings);
    right->addLayout(live);
    right->addLayout(commands);
    // Passing the window makes this its top-level layout; the nested layouts and their controls
    // join it. The size hint asked for below is meaningful only after that.
    auto* all = new QHBoxLayout(this);
    all->addWidget(StringGrid_R);
    all->addLayout(right, 1);
    // The window never gets so low that the command row leaves it.
    setMinimumHeight(sizeHint().height());
    resize(960, 640);
}

// Runs after Build, so the currentChanged signals sent while the pages were added do not reach the
// state. The handlers that take over a value return while refreshing_ is up; otherwise showing the
// state would count as user input and run the setters again.
void T_Form_MeasureR::Connect() {
    // The inner lambda copies the function pointer, since the parameters of this helper are gone
    // long before the first signal arrives.
    auto spin = [this](QSpinBox* s, void (*set)(int32_t)) {
        connect(s, &QSpinBox::valueChanged, this, [this, set](int v) {
            if (refreshing_) return;
            Message_Guarded([&] { set(v); });
        });
    };
    spin(SpinEdit_E1, MeasureR_Set_SpinEdit_E1);
    spin(SpinEdit_Ex, MeasureR_Set_SpinEdit_Ex);
    spin(SpinEdit_MeasureR_Eref, MeasureR_Set_SpinEdit_Eref);
    spin(SpinEdit_MeasureR_Ecal2, MeasureR_Set_SpinEdit_Ecal2);
    spin(SpinEdit_MeasureR_Ecal3, MeasureR_Set_SpinEdit_Ecal3);
    spin(SpinEdit_I, MeasureR_Set_SpinEdit_I);
    spin(SpinEdit_f, MeasureR_Set_SpinEdit_f);
    spin(SpinEdit_num, MeasureR_Set_SpinEdit_num);
    // textChanged fires at each keystroke, so the setter also gets half-typed and empty texts.
    connect(Edit_mDataR_R_ue_kOhmMax, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (refreshing_) return;
        Message_Guarded([&] { MeasureR_Set_Edit_R_ue_kOhmMax(t.toStdString()); });
    });
    connect(CheckBox_Rue_I_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (refreshing_) return;
        Message_Guarded([&] { MeasureR_Set_CheckBox_Rue_I_auto(on); });
    });
    // This box and the two tab indices below go straight into MeasureR_Form, with no setter and no
    // request for a refresh.
    connect(CheckBox_R_details, &QCheckBox::toggled, this, [this](bool on) {
        if (refreshing_) return;
        MeasureR_Form.CheckBox_R_details = on;
    });
    connect(PageControl_electrodes, &QTabWidget::currentChanged, this, [this](int i) {
        if (!refreshing_) MeasureR_Form.PageControl_electrodes = i;
    });
    connect(PageControl_I_and_AB, &QTabWidget::currentChanged, this, [this](int i) {
        if (!refreshing_) MeasureR_Form.PageControl_I_and_AB = i;
    });
    // Clicks come from the user alone, as Refresh does not click buttons, so the commands need no
    // test of refreshing_.
    auto command = [this](QPushButton* b, void (*f)()) {
        connect(b, &QPushButton::clicked, this, [f] { Message_Guarded(f); });
    };
    command(Button_Clear, MeasureR_Button_ClearClick);
    command(Button_Showall, MeasureR_Button_ShowallClick);
    command(Button_Reset, MeasureR_Button_ResetClick);
    command(Button1, MeasureR_Button1Click);
    command(Button2, MeasureR_Button2Click);
    command(Button3, MeasureR_Button3Click);
    // Has its own connection because this command takes an argument naming who asks for it, while
    // the command helper accepts only functions without one.
    connect(Button_minmax, &QPushButton::clicked, this,
            [] { Message_Guarded([] { MeasureR_Button_minmaxClick(MeasureR_Summary_Sender::Button); }); });
    connect(Button_Go, &QPushButton::clicked, this, [this] { Button_GoClick(Button_Go); });
    // Goes through closeEvent, so MeasureR_FormClose runs for this button just as for the window's
    // own close box.
    connect(BitBtn_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(CWGraph_R, &TCWGraph::MouseDown, this, [this](const TCWGraphMouse& m) { Graph_Mouse(m, true); });
    connect(CWGraph_R, &TCWGraph::MouseMove, this, [this](const TCWGraphMouse& m) { Graph_Mouse(m, false); });
    connect(CWGraph_R, &TCWGraph::DblClick, this, [] { Message_Guarded(MeasureR_CWGraph_RDblClick); });
}

// The sender is ignored, so a call from elsewhere acts exactly like a click. The focus returns to
// the button afterwards, where Escape is caught; a hidden window is left alone, since closing may
// have happened during the command.
void T_Form_MeasureR::Button_GoClick(QObject*) {
    Message_Guarded(MeasureR_Button_GoClick);
    if (Button_Go->isVisible()) Button_Go->setFocus();
}

// Serves both presses and moves. A right press goes to MeasureR_CWGraph_RMouseDown and ends there.
// With the left button, the position of cursor 1 is read back from the graph; its y is stored
// first, then x is handed to MeasureR_CWGraph_RMouseMove. The returns leave only the lambda.
void T_Form_MeasureR::Graph_Mouse(const TCWGraphMouse& m, bool pressed) {
    Message_Guarded([&] {
        if (pressed && (m.button & Qt::RightButton)) {
            MeasureR_CWGraph_RMouseDown(true);
            return;
        }
        if (!(m.button & Qt::LeftButton)) return;
        double x = 0, y = 0;
        Graph_GetCursor(*CWGraph_R, 1, x, y);
        MeasureR_Form.CWGraph_R.Cursor_y = y;
        MeasureR_CWGraph_RMouseMove(x);
    });
}

// A press in the grid is reported and then passed on, so the table still makes its own selection.
// Escape on the Go button is consumed by returning true and goes no further.
bool T_Form_MeasureR::eventFilter(QObject* watched, QEvent* e) {
    if (watched == StringGrid_R->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // rowAt gives -1 for a press below the last row, which is skipped. The state counts its
        // header as row 0, so the first grid row, 0 here, is reported as 1.
        const int row = StringGrid_R->rowAt(int(me->position().y()));
        if (row >= 0) {
            const bool right = me->button() == Qt::RightButton;
            Message_Guarded([&] { MeasureR_StringGrid_RMouseDown(row + 1, right); });
        }
    }
    if (watched == Button_Go && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        MeasureR_Button_GoKeyDown(true);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Closing only hides the window, so this runs again at each reopening and MeasureR_FormShow has to
// cope with repeated calls.
void T_Form_MeasureR::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Message_Guarded(MeasureR_FormShow);
    Button_Go->setFocus();
}

// The base class accepts the event, so nothing here can keep the window open; MeasureR_FormClose
// has finished before the window disappears.
void T_Form_MeasureR::closeEvent(QCloseEvent* e) {
    MeasureR_FormClose();
    QWidget::closeEvent(e);
}

// The first change queues a refresh and later ones find refresh_due_ set: 40 cell changes in one
// command cost one Refresh. With this as the timer's context, a window destroyed in the meantime
// gets no call.
void T_Form_MeasureR::Refresh_Soon() {
    if (refresh_due_) return;
    refresh_due_ = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before Refresh, so a change reported while the controls are being filled queues
        // another pass instead of getting lost.
        refresh_due_ = false;
        Refresh();
    });
}

// Copies the whole state at once. A nested call returns immediately, as the outer one is already
// at work.
void T_Form_MeasureR::Refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    const MeasureR_Form_State& s = MeasureR_Form;
    setWindowTitle(Q(MeasureR_FormCaption()));
    Refresh_Grid();
    Refresh_Graph();
    PageControl_electrodes->setCurrentIndex(s.PageControl_electrodes);
    PageControl_I_and_AB->setCurrentIndex(s.PageControl_I_and_AB);
    Show_Spin(SpinEdit_E1, s.SpinEdit_E1);
    Show_Spin(SpinEdit_Ex, s.SpinEdit_Ex);
    Show_Spin(SpinEdit_MeasureR_Eref, s.SpinEdit_MeasureR_Eref);
    Show_Spin(SpinEdit_MeasureR_Ecal2, s.SpinEdit_MeasureR_Ecal2);
    Show_Spin(SpinEdit_MeasureR_Ecal3, s.SpinEdit_MeasureR_Ecal3);
    Show_Spin(SpinEdit_I, s.SpinEdit_I);
    Show_Spin(SpinEdit_f, s.SpinEdit_f);
    Show_Spin(SpinEdit_num, s.SpinEdit_num);
    Label_I->setText(Q(s.Label_I));
    Label_f->setText(Q(s.Label_f));
    CheckBox_Rue_I_auto->setChecked(s.CheckBox_Rue_I_auto);
    Show_Text(Edit_mDataR_R_ue_kOhmMax, s.Edit_mDataR_R_ue_kOhmMax);
    Show_Text(Edit_A, s.Edit_A);
    Show_Text(Edit_B, s.Edit_B);
    Show_Text(Edit_V, s.Edit_V);
    Show_Text(Edit_mA, s.Edit_mA);
    CheckBox_open->setChecked(s.CheckBox_open);
    GroupBox_U->setEnabled(s.GroupBox_U_Enabled);
    for (QPushButton* b : {Button1, Button2, Button3}) b->setVisible(s.Button_Simulation_Visible);
    Button_Go->setText(Q(s.Button_Go));
    // While a run goes on, only its stop and the displays move.
    const bool idle = s.Button_Go == MeasureR_Go_Start;
    // Disabling a tab control disables the spin boxes on its pages. When it is enabled again, a
    // box that Show_Spin disabled by itself stays disabled. The list names its element type
    // because the pointers are of different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{Button_Clear, Button_Showall, Button_minmax, Button_Reset,
                                                      PageControl_electrodes, PageControl_I_and_AB,
                                                      Edit_mDataR_R_ue_kOhmMax})
        w->setEnabled(idle);
    CheckBox_R_details->setChecked(s.CheckBox_R_details);
    refreshing_ = false;
}

// Row 0 of the state holds the headers and must exist; state row r + 1 goes to grid row r. Only
// cells that differ from shown_cells_ are touched, which keeps frequent refreshes during a run
// cheap.
void T_Form_MeasureR::Refresh_Grid() {
    const auto& cells = MeasureR_Form.StringGrid_R;
    const int rows = int(cells.size()) - 1;
    const auto& header = cells[0];
    QStringList labels;
    for (const std::string& h : header) labels << Q(h);
    StringGrid_R->setHorizontalHeaderLabels(labels);
    if (StringGrid_R->rowCount() != rows) StringGrid_R->setRowCount(rows);
    // Follows the grid's row count: rows that are cut off lose both their items and their
    // remembered texts, so rows added later start afresh.
    shown_cells_.resize(size_t(std::max(rows, 0)));
    for (int r = 0; r < rows; ++r) {
        const auto& row = cells[size_t(r + 1)];
        auto& shown = shown_cells_[size_t(r)];
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem* item = StringGrid_R->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment((c < 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                StringGrid_R->setItem(r, c, item);
                shown[size_t(c)].assign(1, '\x01');  // no cell text: the new item gets filled below
            }
            if (shown[size_t(c)] == row[size_t(c)]) continue;
            shown[size_t(c)] = row[size_t(c)];
            item->setText(Q(row[size_t(c)]));
            // Only the verdict in column 2 sets a colour. The colour depends on the text alone, so
            // an unchanged text that was skipped above needs no new colour either.
            if (c != 2) continue;
            const QColor colour = Verdict_Colour(row[2]);
            if (colour.isValid())
                item->setBackground(colour);
            else
                item->setData(Qt::BackgroundRole, QVariant());  // the grid's own background
        }
    }
    // State row 3 is grid row 2. A state row of 0 gives -1 and leaves the selection as it is, as
    // does a row past the end. The grid's signals are blocked so that this move is not announced
    // as a new selection.
    const int current = MeasureR_Form.StringGrid_R_Row - 1;
    if (current >= 0 && current < rows && StringGrid_R->currentRow() != current) {
        const QSignalBlocker b(StringGrid_R);
        StringGrid_R->setCurrentCell(current, 0);
        StringGrid_R->scrollToItem(StringGrid_R->item(current, 0));
    }
}

void T_Form_MeasureR::Refresh_Graph() {
    const MeasureR_Graph_State& g = MeasureR_Form.CWGraph_R;
    // The captions are set before the revision test, so a change of language shows even when the
    // data stayed the same.
    CWGraph_R->Axes(1).SetCaption(Q(Sprache_Text("Electrode", "Elektrode")));
    CWGraph_R->Axes(2).SetCaption(Q(Sprache_Text("Resistance (kOhm)", "Widerstand (kOhm)")));
    // The points, both ranges and the cursor are redrawn only for a new revision. Code that
    // changes any of them in the state must change the revision too, or the graph keeps the old
    // picture.
    if (shown_graph_ == g.revision) return;
    shown_graph_ = g.revision;
    Graph_Clear(*CWGraph_R);
    for (const MeasureR_Graph_Point& p : g.Plot1) Graph_AddPoint_XY(*CWGraph_R, 1, p.x, p.y);
    for (const MeasureR_Graph_Point& p : g.Plot2) Graph_AddPoint_XY(*CWGraph_R, 2, p.x, p.y);
    Graph_SetXRange(*CWGraph_R, g.X_min, g.X_max);
    Graph_SetYRange(*CWGraph_R, g.Y_min, g.Y_max);
    Graph_SetCursor(*CWGraph_R, 1, g.Cursor_x, g.Cursor_y);
}

// The state is prepared first, because the constructor's Refresh reads it, including the header
// row of the grid. The window has no parent and is not shown here.
T_Form_MeasureR* Form_MeasureR_Create() {
    if (!_Form_MeasureR) {
        MeasureR_FormCreate();
        _Form_MeasureR = new T_Form_MeasureR();
    }
    return _Form_MeasureR;
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_measurer.cpp"
