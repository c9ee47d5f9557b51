/*
 * Builds the window that sets up a profiling or mapping measurement and keeps its controls in step
 * with plain global state. An edit normally runs Edited: Take_Edits copies the controls into
 * Setup_Electrodes_Profile_Form, Setup_Electrodes_Profile and GPS_MovingArray, one rule function
 * works on that state, and Show_State writes the result back. The flag showing_ breaks the loop,
 * because writing to a control fires the same signals as typing. So the constructor builds the
 * pages, then connects the signals, and only then fills the state from the INI and shows it. The
 * functions at the end reuse one instance.
 */
#include "survey/form_setup_electrodes_profile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/constvar.h"
#include "core/form_named.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "core/tools.h"
#include "core/tools_message.h"
#include "model/gps_movingarray.h"
#include "survey/electrode_positions_window.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_gps.h"
#include "survey/setup_electrodes_profile_levels.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "survey/setup_electrodes_profile_set.h"
#include "survey/setup_electrodes_profile_show.h"

// The single instance, null until Form_Setup_Electrodes_Profile_Create makes it. The destructor
// sets it back to null, so a later Create builds a new window instead of handing out a deleted
// one.
T_Form_Setup_Electrodes_Profile* _Form_Setup_Electrodes_Profile = nullptr;
// Both hooks may stay null; the buttons that call them test for that and then do nothing.
void (*Profile_Help_Picture_hook)() = nullptr;
void (*Profile_Positions_List_Window_hook)() = nullptr;

namespace {

// The index is shared: kRoles[k], kRole_Letters[k], Remote[k], Panel_Remote_Visible[k] and the
// name tables in Build_Remote must keep the order A, B, M, N, or a row would show and edit another
// electrode's values.
constexpr Electrode_Role kRoles[4] = {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N};
constexpr const char* kRole_Letters[4] = {"A", "B", "M", "N"};

// Both directions convert as UTF-8, so non-ASCII text survives the round trip between state and
// control.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The parent owns the widget, as in the other small builders below, so nothing made here is
// deleted by hand.
QLabel* Label(QWidget* parent, const char* name, const char* text, int tag = 0) {
    return Named(new QLabel(text, parent), name, tag);
}

// The range matters beyond typing: QSpinBox silently clamps setValue to it. A state value outside
// lo..hi is therefore shown as the nearest limit, and the next Take_Edits writes that limit back
// into the state.
QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi) {
    auto* s = Named(new QSpinBox(parent), name);
    s->setRange(lo, hi);
    s->setAlignment(Qt::AlignRight);
    s->setMinimumWidth(80);
    return s;
}

// A width of 0 sets no maximum and lets the field stretch with its layout.
QLineEdit* Edit(QWidget* parent, const char* name, int width = 0) {
    auto* e = Named(new QLineEdit(parent), name);
    if (width > 0) e->setMaximumWidth(width);
    return e;
}

// Numbers are edited as free text without a validator and travel through the state as strings, so
// the code that reads the state has to convert them and deal with text that is no number. A
// read-only field also refuses the focus, so Tab passes over the computed positions.
QLineEdit* Number_Edit(QWidget* parent, const char* name, bool readOnly = false) {
    QLineEdit* e = Edit(parent, name, 110);
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(readOnly);
    if (readOnly) e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Changes the text only when it differs, so typing keeps its cursor.
void Set_Text(QLineEdit* e, const std::string& text) {
    // setText also drops the selection and the undo history. In the field being typed in, the two
    // texts are normally equal here, because Take_Edits has just copied that field into the state.
    const QString t = Q(text);
    if (e->text() != t) e->setText(t);
}

// Builds a titled box of radio buttons whose button id is the item's position in the list, so the
// state can hold a plain index. By default the items run down the columns: 7 items in 3 columns
// give 3 rows, and item 4 lands in row 1, column 1. With row_major they run along the rows: item 2
// of 4 in 2 columns lands in row 1, column 0. The result is a bundle of pointers; the box owns the
// group and the buttons.
Profile_Radio_Group Radio_Group(QWidget* parent, const char* name, const char* title, int tag,
                                const std::vector<const char*>& items, int columns = 1, bool row_major = false) {
    Profile_Radio_Group g;
    g.box = Named(new QGroupBox(title, parent), name, tag);
    g.group = new QButtonGroup(g.box);
    auto* layout = new QGridLayout(g.box);
    layout->setVerticalSpacing(2);
    // Rounds up, so a last, partly filled column still fits: (7 + 3 - 1) / 3 = 3 rows.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], g.box);
        b->setObjectName(QString(name) + "_" + QString::number(i));
        // The explicit id is what ItemIndex reads back. Without it Qt would hand out negative ids
        // of its own, and the index in the state would no longer match the item list.
        g.group->addButton(b, int(i));
        g.items.push_back(b);
        if (row_major)
            layout->addWidget(b, int(i) / columns, int(i) % columns);
        else
            layout->addWidget(b, int(i) % rows, int(i) / rows);
    }
    return g;
}

// A file or folder dialog through the message service: the chosen path, empty when cancelled.
std::string Ask_Path(QFileDialog& d) {
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = S(d.windowTitle());
    r.text = r.title;
    // The request carries only a pointer, so the dialog has to live until Message_Service_Ask
    // returns; both callers keep it on their stack for that time.
    r.dialog = &d;
    const BoxAnswer a = Message_Service_Ask(r);
    if (!a.ok) return {};
    // With a scripted service the path comes from the answer's text, not from the dialog's
    // selection.
    if (Message_Service_Scripted()) return a.text;
    const QStringList files = d.selectedFiles();
    // Only the first path counts. An accepted dialog without a selection gives an empty string,
    // which the callers treat like a cancel.
    return files.isEmpty() ? std::string() : S(files.first());
}

}  // namespace

// Gives -1 while no button of the group is checked. Take_Edits stores that value as it is, except
// for the Z coordinate choice, where it is raised to 0.
int Profile_Radio_Group::ItemIndex() const { return group->checkedId(); }

// An index outside the list is ignored and leaves the previous choice standing, so a state of -1
// does not clear the group. Checking one button unchecks the others, since a QButtonGroup is
// exclusive by default.
void Profile_Radio_Group::SetItemIndex(int index) {
    if (index >= 0 && index < int(items.size()) && !items[size_t(index)]->isChecked())
        items[size_t(index)]->setChecked(true);
}

// ---------------------------------------------------------------------------------------------------------
// The electrode map

T_Chart_Electrodes::T_Chart_Electrodes(QWidget* parent) : QWidget(parent) {
    // The chart keeps no data of its own. It reads the points and axis limits from the global
    // state when it paints, so after a change of those only update() is needed, which Show_State
    // calls.
    setObjectName("Chart_Electrodes");
    setMinimumSize(220, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize T_Chart_Electrodes::sizeHint() const { return {320, 260}; }

// Draws the frame and the axis limits first, then the electrodes as dots scaled into the frame.
// The limits come ready-made from the state and are not derived from the points here, so whoever
// changes the points must also keep the limits fitting.
void T_Chart_Electrodes::paintEvent(QPaintEvent*) {
    const Setup_Electrodes_Profile_State& s = Setup_Electrodes_Profile;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    // The margins hold the axis texts: 48 pixels on the left for the y limits and 28 below for the
    // x limits. At the size hint of 320 x 260 this leaves a plot of 260 x 222 pixels.
    const QRect plot = rect().adjusted(48, 10, -12, -28);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(plot);
    const double x0 = s.Chart_Electrodes_x_min, x1 = s.Chart_Electrodes_x_max;
    const double y0 = s.Chart_Electrodes_y_min, y1 = s.Chart_Electrodes_y_max;
    p.setPen(palette().color(QPalette::Text));
    const QFontMetrics fm(font());
    p.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), fm.height()), Qt::AlignLeft,
               QString::number(x0, 'f', 1));
    p.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), fm.height()), Qt::AlignRight,
               QString::number(x1, 'f', 1) + "  x (m)");
    p.drawText(QRect(0, plot.top(), plot.left() - 4, fm.height()), Qt::AlignRight, QString::number(y1, 'f', 1));
    p.drawText(QRect(0, plot.bottom() - fm.height(), plot.left() - 4, fm.height()), Qt::AlignRight,
               QString::number(y0, 'f', 1));
    // An empty chart still shows its frame and limits. The return is also needed because front()
    // further down requires at least one point.
    if (s.Chart_Electrodes_Points.empty()) return;
    auto map = [&](const Chart_Point& c) {
        // Maps a position to a fraction of the axis. With limits 0 and 50, x = 12.5 gives 0.25,
        // which in a plot 260 pixels wide starting at 48 is pixel 113. If an axis has no extent,
        // as for a line with equal y values and equal y limits, the fraction is fixed at 0.5,
        // which avoids dividing by zero and puts the dots in the middle.
        const double fx = x1 > x0 ? (c.x - x0) / (x1 - x0) : 0.5;
        const double fy = y1 > y0 ? (c.y - y0) / (y1 - y0) : 0.5;
        // Widget coordinates grow downwards, so y is subtracted from the bottom edge to make
        // larger values appear higher.
        return QPointF(plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height());
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    for (const Chart_Point& c : s.Chart_Electrodes_Points) p.drawEllipse(map(c), 3.0, 3.0);
    p.setBrush(QColor(210, 40, 40));  // the first electrode
    // Drawn last and larger, so that it covers its own blue dot and stays visible where other
    // electrodes lie close by.
    p.drawEllipse(map(s.Chart_Electrodes_Points.front()), 4.5, 4.5);
}

// ---------------------------------------------------------------------------------------------------------
// The window

class T_Form_Setup_Electrodes_Profile::View : public Setup_Electrodes_Profile_View {
public:
    // The view is the small object through which code that knows nothing of this class asks for a
    // refresh. It holds a plain pointer back to the window, which outlives it because the window's
    // destructor deletes it.
    explicit View(T_Form_Setup_Electrodes_Profile* w) : w_(w) {}
    // A call that arrives while Show_State is already running has no effect, because Show_State
    // returns at once when showing_ is set.
    void Profile_State_Changed() override { w_->Show_State(); }

private:
    T_Form_Setup_Electrodes_Profile* w_;
};

// The order of the steps matters. Each Build method creates widgets that the layouts below and
// Connect_Controls then dereference, and the signals are connected before the state is filled but
// after the last widget exists.
T_Form_Setup_Electrodes_Profile::T_Form_Setup_Electrodes_Profile(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Setup_Electrodes_Profile");
    QFont f = font();
    // pointSize() is -1 for a font that was sized in pixels, so taking the maximum with 10 also
    // gives such a font a usable size.
    f.setPointSize(std::max(f.pointSize(), 10));
    setFont(f);

    Build_Header();
    // The Build methods add their pages to this control, so it must exist first, and their order
    // fixes the page numbers: Profiling 0, Mapping 1, electrode positions 2, remote electrodes 3,
    // GPS 4. The PageControl_Main field of the state, Profile_Page_Changed and the page argument
    // of Form_Setup_Electrodes_Profile_Show_Modal use these numbers.
    PageControl_Main = Named(new QTabWidget(this), "PageControl_Main");
    Build_Profiling();
    Build_Mapping();
    Build_Positions();
    Build_Remote();
    Build_GPS();
    Build_Commands();

    auto* mode = new QHBoxLayout;
    mode->addWidget(RadioButton_Profiling);
    mode->addWidget(RadioButton_Mapping);
    mode->addStretch();
    mode->addWidget(BitBtn_Set_Header);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl_Header);
    layout->addLayout(mode);
    layout->addWidget(PageControl_Main, 1);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {Button_defaults, Button_CalculateMax, Button_Reset, BitBtn_file}) commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(CheckBox_GPS);
    commands->addSpacing(12);
    commands->addWidget(BitBtn_Set);
    commands->addWidget(BitBtn_Close);
    layout->addLayout(commands);

    // The timer starts here and is not stopped on closing, so it ticks once a second for as long
    // as the object lives, also while the window is hidden.
    Timer_GPS_FileName = new QTimer(this);
    Timer_GPS_FileName->setObjectName("Timer_GPS_FileName");
    Timer_GPS_FileName->setInterval(1000);
    connect(Timer_GPS_FileName, &QTimer::timeout, this, [] { Message_Guarded(Profile_GPS_Timer_Tick); });
    Timer_GPS_FileName->start();

    // Connecting earlier would be harmful: the first item of a combo box and the first page of a
    // tab control already emit change signals, and Edited would then read controls that have not
    // been created yet.
    Connect_Controls();
    view_ = new View(this);
    // From here on, rule functions can reach this window through the registered view, without
    // including its class.
    Setup_Electrodes_Profile_Window = view_;
    resize(1080, 720);

    // FormCreate: the profile as the INI keeps it.
    Message_Guarded([] {
        // Ini_read has to be set before the call, since the function takes no argument that tells
        // it whether to read or write.
        Ini_read = 1;
        Setup_Electrodes_Profile_Readwrite_INI();
    });
    // The order is settings, then form state, then controls. Until the first Show_State the
    // controls hold only Qt's initial values, and a Take_Edits before it would copy those over the
    // state that was just read.
    Profile_Settings_to_Form(false, false);
    Show_State();
}

// Both globals are cleared only if they still point to this window, so that deleting it cannot
// unregister another one. The view is no QObject child, hence the explicit delete; Qt deletes the
// child widgets.
T_Form_Setup_Electrodes_Profile::~T_Form_Setup_Electrodes_Profile() {
    if (Setup_Electrodes_Profile_Window == view_) Setup_Electrodes_Profile_Window = nullptr;
    delete view_;
    if (_Form_Setup_Electrodes_Profile == this) _Form_Setup_Electrodes_Profile = nullptr;
}

// Builds the part that stays visible in header-only mode, plus the mode radio buttons and the
// header's own Set button, which the constructor places in a row below it. The page numbers, 0 for
// the header and 1 for the folder, are what Form_Setup_Electrodes_Profile_Show_Header_Modal takes
// as its argument.
void T_Form_Setup_Electrodes_Profile::Build_Header() {
    PageControl_Header = Named(new QTabWidget(this), "PageControl_Header");
    // The vertical policy keeps the header at the height of its contents, so extra height goes to
    // the main pages.
    PageControl_Header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The page starts without a parent; addTab takes over its ownership.
    TabSheet_Data_Header = Named(new QWidget, "TabSheet_Data_Header", 69);
    PageControl_Header->addTab(TabSheet_Data_Header, "Data header");
    QWidget* h = TabSheet_Data_Header;
    Label_Profile_Name = Label(h, "Label_Profile_Name", "Data name", 70);
    Label_Profile_Direction = Label(h, "Label_Profile_Direction", "Direction", 166);
    Label_Profile_User = Label(h, "Label_Profile_User", "User", 72);
    Label_Profile_Comment = Label(h, "Label_Profile_Comment", "Comment", 73);
    Edit_Profile_Name = Edit(h, "Edit_Profile_Name");
    Edit_Profile_Direction = Edit(h, "Edit_Profile_Direction");
    Edit_Profile_User = Edit(h, "Edit_Profile_User");
    Edit_Profile_Comment = Edit(h, "Edit_Profile_Comment");
    auto* g = new QGridLayout(h);
    g->addWidget(Label_Profile_Name, 0, 0);
    g->addWidget(Edit_Profile_Name, 0, 1);
    g->addWidget(Label_Profile_Direction, 0, 2);
    g->addWidget(Edit_Profile_Direction, 0, 3);
    g->addWidget(Label_Profile_User, 1, 0);
    g->addWidget(Edit_Profile_User, 1, 1);
    g->addWidget(Label_Profile_Comment, 1, 2);
    g->addWidget(Edit_Profile_Comment, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 2);

    TabSheet_Data_Folder = Named(new QWidget, "TabSheet_Data_Folder", 117);
    PageControl_Header->addTab(TabSheet_Data_Folder, "Data folder");
    QWidget* d = TabSheet_Data_Folder;
    Label_Data_Folder = Label(d, "Label_Data_Folder", "Data folder", 403);
    Edit_Data_Folder = Edit(d, "Edit_Data_Folder");
    Button_Change_Folder = Named(new QPushButton("Change folder", d), "Button_Change_Folder", 405);
    auto* fl = new QHBoxLayout(d);
    fl->addWidget(Label_Data_Folder);
    fl->addWidget(Edit_Data_Folder, 1);
    fl->addWidget(Button_Change_Folder);

    BitBtn_Set_Header = Named(new QPushButton("&Set", this), "BitBtn_Set_Header", 67);
    BitBtn_Set_Header->setMinimumWidth(110);
    // These two exclude each other only because they share the dialog as parent: Qt groups
    // auto-exclusive buttons by parent. Another radio button placed directly on the dialog would
    // join them.
    RadioButton_Profiling = Named(new QRadioButton("Profiling", this), "RadioButton_Profiling", 163);
    RadioButton_Mapping = Named(new QRadioButton("Mapping", this), "RadioButton_Mapping", 164);
    for (QRadioButton* r : {RadioButton_Profiling, RadioButton_Mapping}) {
        QFont bold = r->font();
        bold.setBold(true);
        r->setFont(bold);
    }
}

// Creates page 0. The controls get no values here; Show_State fills them and decides which groups
// are enabled. The item lists come from shared tables, and the combo boxes and radio groups hand
// on the item's position in its table, so reordering a table changes what a stored index means.
void T_Form_Setup_Electrodes_Profile::Build_Profiling() {
    TabSheet_Profiling = Named(new QWidget, "TabSheet_Profiling", 163);
    PageControl_Main->addTab(TabSheet_Profiling, "Profiling");
    QWidget* p = TabSheet_Profiling;

    GroupBox_Electrodes = Named(new QGroupBox("Electrodes", p), "GroupBox_Electrodes", 60);
    QWidget* e = GroupBox_Electrodes;
    Label_Electrode_num_start = Label(e, "Label_Electrode_num_start", "Start electrode", 76);
    SpinEdit_Electrode_num_start = Spin(e, "SpinEdit_Electrode_num_start", Profile_Electrode_Min, Profile_Electrode_Max);
    Label_Electrode_start_m = Label(e, "Label_Electrode_start_m", "Profile position", 178);
    Edit_Electrode_start_m = Number_Edit(e, "Edit_Electrode_start_m");
    Label_Electrode_m = Label(e, "Label_Electrode_m", "separation (m)", 78);
    Edit_Electrode_m = Number_Edit(e, "Edit_Electrode_m");
    Label_Electrode_num_1st = Label(e, "Label_Electrode_num_1st", "1st electrode", 34);
    SpinEdit_Electrode_num_1st = Spin(e, "SpinEdit_Electrode_num_1st", Profile_Electrode_Min, Profile_Electrode_Max);
    // This position and the one of the last electrode are results. Show_State writes them and
    // Take_Edits leaves them out.
    Edit_Electrode_1st_m = Number_Edit(e, "Edit_Electrode_1st_m", true);
    Label_Electrode_num_last = Label(e, "Label_Electrode_num_last", "Last electrode", 35);
    SpinEdit_Electrode_num_last = Spin(e, "SpinEdit_Electrode_num_last", Profile_Electrode_Min, Profile_Electrode_Max);
    Edit_Electrode_last_m = Number_Edit(e, "Edit_Electrode_last_m", true);
    CheckBox_RollOn = Named(new QCheckBox("Roll &on", e), "CheckBox_RollOn", 63);
    CheckBox_RollBack = Named(new QCheckBox("Roll &back", e), "CheckBox_RollBack", 349);
    Label_Electrode_num_1stRollOn = Label(e, "Label_Electrode_num_1stRollOn", "1st", 58);
    SpinEdit_Electrode_num_1stRollOn =
        Spin(e, "SpinEdit_Electrode_num_1stRollOn", Profile_Electrode_Min, Profile_Electrode_Max);
    Button_RollOn_Setup = Named(new QPushButton("Setup", e), "Button_RollOn_Setup");
    CheckBox_Electrodes_Equidistant = Named(new QCheckBox("e&quidistant", e), "CheckBox_Electrodes_Equidistant", 225);
    auto* eg = new QGridLayout(e);
    eg->addWidget(Label_Electrode_num_start, 0, 0);
    eg->addWidget(SpinEdit_Electrode_num_start, 0, 1);
    eg->addWidget(Label_Electrode_start_m, 1, 0);
    eg->addWidget(Edit_Electrode_start_m, 1, 1);
    eg->addWidget(Label_Electrode_m, 2, 0);
    eg->addWidget(Edit_Electrode_m, 2, 1);
    eg->addWidget(CheckBox_Electrodes_Equidistant, 2, 2);
    eg->addWidget(Label_Electrode_num_1st, 3, 0);
    eg->addWidget(SpinEdit_Electrode_num_1st, 3, 1);
    eg->addWidget(Edit_Electrode_1st_m, 3, 2);
    eg->addWidget(Label_Electrode_num_last, 4, 0);
    eg->addWidget(SpinEdit_Electrode_num_last, 4, 1);
    eg->addWidget(Edit_Electrode_last_m, 4, 2);
    auto* roll = new QHBoxLayout;
    roll->addWidget(CheckBox_RollOn);
    roll->addWidget(CheckBox_RollBack);
    roll->addStretch();
    eg->addLayout(roll, 5, 0, 1, 3);
    eg->addWidget(Label_Electrode_num_1stRollOn, 6, 0);
    eg->addWidget(SpinEdit_Electrode_num_1stRollOn, 6, 1);
    eg->addWidget(Button_RollOn_Setup, 6, 2);
    // Row 7 has no widgets and takes the spare height, so the rows above stay together at the top.
    // The other grids use an empty last row in the same way.
    eg->setRowStretch(7, 1);

    GroupBox_Configuration = Named(new QGroupBox("Configuration", p), "GroupBox_Configuration", 84);
    QWidget* c = GroupBox_Configuration;
    Label_Electrode_MeasurementType = Label(c, "Label_Electrode_MeasurementType", "Type", 85);
    ComboBox_Electrode_MeasurementType = Named(new QComboBox(c), "ComboBox_Electrode_MeasurementType");
    for (const Profile_Array_Type_Item& t : Profile_Array_Types) ComboBox_Electrode_MeasurementType->addItem(t.item);
    ComboBox_Electrode_MeasurementType->setMaxVisibleItems(16);
    Label_Sketch = Named(new QLabel(c), "Label_Sketch");
    // The sketch is drawn with characters, so it needs a fixed-width font to keep them aligned.
    // Its text comes from the form state each time Show_State runs.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(std::max(font().pointSize() + 2, 12));
    mono.setBold(true);
    Label_Sketch->setFont(mono);
    Label_Sketch->setAlignment(Qt::AlignCenter);
    Label_Sketch->setMinimumHeight(30);
    Label_Sketch->setStyleSheet("color: #1a4f9c;");
    Label_preSettings = Label(c, "Label_preSettings", "Pre-settings");
    ComboBox_preSettings = Named(new QComboBox(c), "ComboBox_preSettings");
    for (const Profile_preSetting_Type& s : Profile_preSettings) ComboBox_preSettings->addItem(s.item);
    GroupBox_Levels = Named(new QGroupBox("Electrode separation a", c), "GroupBox_Levels", 112);
    Label_Level_1st = Label(GroupBox_Levels, "Label_Level_1st", "1st", 86);
    Label_Level_last = Label(GroupBox_Levels, "Label_Level_last", "last", 87);
    SpinEdit_Electrode_Level_1st = Spin(GroupBox_Levels, "SpinEdit_Electrode_Level_1st", Profile_Level_Min, Profile_Level_Max);
    SpinEdit_Electrode_Level_last =
        Spin(GroupBox_Levels, "SpinEdit_Electrode_Level_last", Profile_Level_Min, Profile_Level_Max);
    auto* lg = new QGridLayout(GroupBox_Levels);
    lg->addWidget(Label_Level_1st, 0, 0);
    lg->addWidget(SpinEdit_Electrode_Level_1st, 0, 1);
    lg->addWidget(Label_Level_last, 1, 0);
    lg->addWidget(SpinEdit_Electrode_Level_last, 1, 1);
    GroupBox_DipoleFactors = Named(new QGroupBox("Dipole separation n", c), "GroupBox_DipoleFactors", 90);
    Label_DipoleFactor_1st = Label(GroupBox_DipoleFactors, "Label_DipoleFactor_1st", "1st", 88);
    Label_DipoleFactor_last = Label(GroupBox_DipoleFactors, "Label_DipoleFactor_last", "last", 89);
    SpinEdit_Electrode_DipoleFactor_1st =
        Spin(GroupBox_DipoleFactors, "SpinEdit_Electrode_DipoleFactor_1st", Profile_Level_Min, Profile_Level_Max);
    SpinEdit_Electrode_DipoleFactor_last =
        Spin(GroupBox_DipoleFactors, "SpinEdit_Electrode_DipoleFactor_last", Profile_Level_Min, Profile_Level_Max);
    auto* dg = new QGridLayout(GroupBox_DipoleFactors);
    dg->addWidget(Label_DipoleFactor_1st, 0, 0);
    dg->addWidget(SpinEdit_Electrode_DipoleFactor_1st, 0, 1);
    dg->addWidget(Label_DipoleFactor_last, 1, 0);
    dg->addWidget(SpinEdit_Electrode_DipoleFactor_last, 1, 1);
    Button_Help_Picture = Named(new QPushButton("&?", c), "Button_Help_Picture");
    Button_Help_Picture->setMaximumWidth(40);
    auto* cg = new QGridLayout(c);
    cg->addWidget(Label_Electrode_MeasurementType, 0, 0);
    cg->addWidget(ComboBox_Electrode_MeasurementType, 0, 1, 1, 2);
    cg->addWidget(Label_Sketch, 1, 0, 1, 3);
    cg->addWidget(GroupBox_Levels, 2, 0, 1, 2);
    cg->addWidget(GroupBox_DipoleFactors, 2, 2);
    cg->addWidget(Label_preSettings, 3, 0);
    cg->addWidget(ComboBox_preSettings, 3, 1, 1, 2);
    cg->addWidget(Button_Help_Picture, 4, 2, Qt::AlignRight);
    cg->setRowStretch(5, 1);
    cg->setColumnStretch(1, 1);

    RadioGroup_Electrode_DipDip_SpreadType =
        Radio_Group(p, "RadioGroup_Electrode_DipDip_SpreadType", "Spreads to be used", 64,
                    {Profile_SpreadType_Items.begin(), Profile_SpreadType_Items.end()});
    RadioGroup_Electrode_SpreadDirection =
        Radio_Group(p, "RadioGroup_Electrode_SpreadDirection", "Spread direction", 111,
                    {Profile_SpreadDirection_Items.begin(), Profile_SpreadDirection_Items.end()});

    GroupBox_Sorting = Named(new QGroupBox("Sorting of data", p), "GroupBox_Sorting", 182);
    // The sort keys sit in a box and a button group of their own, while the two order buttons
    // below are direct children of GroupBox_Sorting. That separation lets the user choose a key
    // and an order independently.
    RadioGroup_Electrode_mDataSortBy = Radio_Group(GroupBox_Sorting, "RadioGroup_Electrode_mDataSortBy", "Sort by ...",
                                                   183, {Profile_SortBy_Items.begin(), Profile_SortBy_Items.end()}, 3);
    RadioButton_mDataSortInc = Named(new QRadioButton("Increasing", GroupBox_Sorting), "RadioButton_mDataSortInc", 184);
    RadioButton_mDataSortDec = Named(new QRadioButton("Decreasing", GroupBox_Sorting), "RadioButton_mDataSortDec", 185);
    auto* sl = new QHBoxLayout(GroupBox_Sorting);
    sl->addWidget(RadioGroup_Electrode_mDataSortBy.box, 1);
    auto* order = new QVBoxLayout;
    order->addWidget(RadioButton_mDataSortInc);
    order->addWidget(RadioButton_mDataSortDec);
    order->addStretch();
    sl->addLayout(order);

    GroupBox_Pseudodepth = Named(new QGroupBox(p), "GroupBox_Pseudodepth");
    QWidget* z = GroupBox_Pseudodepth;
    // This check box governs the rest of the group: Show_State enables the limits, the
    // inside/outside choice and the percentage only while it is ticked.
    CheckBox_Pseudodepth_reduce = Named(new QCheckBox("Reduce pseudodepths", z), "CheckBox_Pseudodepth_reduce", 54);
    Label_Pseudodepth_min = Label(z, "Label_Pseudodepth_min", "min (m)");
    Label_Pseudodepth_max = Label(z, "Label_Pseudodepth_max", "max (m)");
    Edit_Pseudodepth_min = Number_Edit(z, "Edit_Pseudodepth_min");
    Edit_Pseudodepth_max = Number_Edit(z, "Edit_Pseudodepth_max");
    RadioButton_Pseudodepth_inside = Named(new QRadioButton("between", z), "RadioButton_Pseudodepth_inside", 269);
    RadioButton_Pseudodepth_outside = Named(new QRadioButton("outside", z), "RadioButton_Pseudodepth_outside");
    Label_Pseudodepth_percent = Label(z, "Label_Pseudodepth_percent", "to .. %", 310);
    SpinEdit_Pseudodepth_percent = Spin(z, "SpinEdit_Pseudodepth_percent", 0, Profile_Percent_Max);
    auto* zg = new QGridLayout(z);
    zg->addWidget(CheckBox_Pseudodepth_reduce, 0, 0, 1, 4);
    zg->addWidget(RadioButton_Pseudodepth_inside, 1, 0, 1, 2);
    zg->addWidget(RadioButton_Pseudodepth_outside, 1, 2, 1, 2);
    zg->addWidget(Label_Pseudodepth_min, 2, 0);
    zg->addWidget(Edit_Pseudodepth_min, 2, 1);
    zg->addWidget(Label_Pseudodepth_max, 2, 2);
    zg->addWidget(Edit_Pseudodepth_max, 2, 3);
    zg->addWidget(Label_Pseudodepth_percent, 3, 0);
    zg->addWidget(SpinEdit_Pseudodepth_percent, 3, 1);
    zg->setRowStretch(4, 1);

    auto* spreads = new QVBoxLayout;
    spreads->addWidget(RadioGroup_Electrode_DipDip_SpreadType.box);
    spreads->addWidget(RadioGroup_Electrode_SpreadDirection.box);
    spreads->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox_Electrodes, 3);
    top->addWidget(GroupBox_Configuration, 4);
    top->addLayout(spreads, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(GroupBox_Sorting, 3);
    bottom->addWidget(GroupBox_Pseudodepth, 2);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addStretch();
}

// Creates page 1, the grid counterpart of the profiling page. It has its own spin boxes for
// electrodes, roll-on and levels, held in separate fields of the form state, so a value typed here
// does not by itself change the profiling page.
void T_Form_Setup_Electrodes_Profile::Build_Mapping() {
    TabSheet_Mapping = Named(new QWidget, "TabSheet_Mapping", 164);
    PageControl_Main->addTab(TabSheet_Mapping, "Mapping");
    QWidget* p = TabSheet_Mapping;

    GroupBox_mGrid_Electrodes = Named(new QGroupBox("Electrodes", p), "GroupBox_mGrid_Electrodes", 60);
    QWidget* e = GroupBox_mGrid_Electrodes;
    Label_mGrid_Electrode_num_1st = Label(e, "Label_mGrid_Electrode_num_1st", "1st electrode", 34);
    Label_mGrid_Electrode_num_last = Label(e, "Label_mGrid_Electrode_num_last", "Last electrode", 35);
    SpinEdit_mGrid_Electrode_num_1st =
        Spin(e, "SpinEdit_mGrid_Electrode_num_1st", Profile_Electrode_Min, Profile_Electrode_Max);
    SpinEdit_mGrid_Electrode_num_last =
        Spin(e, "SpinEdit_mGrid_Electrode_num_last", Profile_Electrode_Min, Profile_Electrode_Max);
    CheckBox_RollOn_Mapping = Named(new QCheckBox("Roll &on", e), "CheckBox_RollOn_Mapping", 63);
    Label_Electrode_num_1stRollOn_Mapping = Label(e, "Label_Electrode_num_1stRollOn_Mapping", "1st", 58);
    SpinEdit_Electrode_num_1stRollOn_Mapping =
        Spin(e, "SpinEdit_Electrode_num_1stRollOn_Mapping", Profile_Electrode_Min, Profile_Electrode_Max);
    auto* eg = new QGridLayout(e);
    eg->addWidget(Label_mGrid_Electrode_num_1st, 0, 0);
    eg->addWidget(SpinEdit_mGrid_Electrode_num_1st, 0, 1);
    eg->addWidget(Label_mGrid_Electrode_num_last, 1, 0);
    eg->addWidget(SpinEdit_mGrid_Electrode_num_last, 1, 1);
    eg->addWidget(CheckBox_RollOn_Mapping, 2, 0, 1, 2);
    eg->addWidget(Label_Electrode_num_1stRollOn_Mapping, 3, 0);
    eg->addWidget(SpinEdit_Electrode_num_1stRollOn_Mapping, 3, 1);
    eg->setRowStretch(4, 1);

    GroupBox_mGrid = Named(new QGroupBox("Electrode positions (X-Y-Grid)", p), "GroupBox_mGrid", 174);
    QWidget* g = GroupBox_mGrid;
    Label_mGrid_X = Label(g, "Label_mGrid_X", "X direction", 168);
    Label_mGrid_Y = Label(g, "Label_mGrid_Y", "Y direction", 169);
    Label_mGrid_1st = Label(g, "Label_mGrid_1st", "1st electrode", 34);
    Label_mGrid_size = Label(g, "Label_mGrid_size", "Grid size", 170);
    Label_mGrid_spacing = Label(g, "Label_mGrid_spacing", "Spacing", 171);
    Label_mGrid_gLoops = Label(g, "Label_mGrid_gLoops", "Layout");
    Edit_mGrid_1st_x = Number_Edit(g, "Edit_mGrid_1st_x");
    Edit_mGrid_1st_y = Number_Edit(g, "Edit_mGrid_1st_y");
    // A grid has at least one electrode in each direction, so the lower limit is 1 here.
    // Show_State disables size and spacing when the state's mGrid_Size_Enabled is off.
    SpinEdit_mGrid_xsize = Spin(g, "SpinEdit_mGrid_xsize", 1, Profile_Grid_Size_Max);
    SpinEdit_mGrid_ysize = Spin(g, "SpinEdit_mGrid_ysize", 1, Profile_Grid_Size_Max);
    Edit_mGrid_xspacing_m = Number_Edit(g, "Edit_mGrid_xspacing_m");
    Edit_mGrid_yspacing_m = Number_Edit(g, "Edit_mGrid_yspacing_m");
    ComboBox_mGrid_gLoops = Named(new QComboBox(g), "ComboBox_mGrid_gLoops");
    for (const char* item : Profile_Mapping_Layout_Items) ComboBox_mGrid_gLoops->addItem(item);
    CheckBox_mGrid_x0y0 = Named(new QCheckBox("top", g), "CheckBox_mGrid_x0y0", 290);
    auto* gg = new QGridLayout(g);
    gg->addWidget(Label_mGrid_X, 0, 1, Qt::AlignCenter);
    gg->addWidget(Label_mGrid_Y, 0, 2, Qt::AlignCenter);
    gg->addWidget(Label_mGrid_1st, 1, 0);
    gg->addWidget(Edit_mGrid_1st_x, 1, 1);
    gg->addWidget(Edit_mGrid_1st_y, 1, 2);
    gg->addWidget(Label_mGrid_size, 2, 0);
    gg->addWidget(SpinEdit_mGrid_xsize, 2, 1);
    gg->addWidget(SpinEdit_mGrid_ysize, 2, 2);
    gg->addWidget(Label_mGrid_spacing, 3, 0);
    gg->addWidget(Edit_mGrid_xspacing_m, 3, 1);
    gg->addWidget(Edit_mGrid_yspacing_m, 3, 2);
    gg->addWidget(Label_mGrid_gLoops, 4, 0);
    gg->addWidget(ComboBox_mGrid_gLoops, 4, 1, 1, 2);
    gg->addWidget(CheckBox_mGrid_x0y0, 5, 1);
    gg->setRowStretch(6, 1);

    GroupBox_mGrid_Configuration = Named(new QGroupBox("Configuration", p), "GroupBox_mGrid_Configuration", 84);
    QWidget* c = GroupBox_mGrid_Configuration;
    Label_mGrid_MeasurementType = Label(c, "Label_mGrid_MeasurementType", "Type", 85);
    ComboBox_mGrid_MeasurementType = Named(new QComboBox(c), "ComboBox_mGrid_MeasurementType");
    for (const char* item : Profile_Mapping_Type_Items) ComboBox_mGrid_MeasurementType->addItem(item);
    RadioGroup_mGrid_SpreadType =
        Radio_Group(c, "RadioGroup_mGrid_SpreadType", "Spreads to be used", 64,
                    {Profile_Mapping_SpreadType_Items.begin(), Profile_Mapping_SpreadType_Items.end()});
    GroupBox_mGrid_Levels = Named(new QGroupBox("Electrode separation a", c), "GroupBox_mGrid_Levels", 112);
    Label_mGrid_Level_1st = Label(GroupBox_mGrid_Levels, "Label_mGrid_Level_1st", "1st", 80);
    Label_mGrid_Level_last = Label(GroupBox_mGrid_Levels, "Label_mGrid_Level_last", "last", 81);
    SpinEdit_mGrid_Level_1st = Spin(GroupBox_mGrid_Levels, "SpinEdit_mGrid_Level_1st", Profile_Level_Min, Profile_Level_Max);
    SpinEdit_mGrid_Level_last =
        Spin(GroupBox_mGrid_Levels, "SpinEdit_mGrid_Level_last", Profile_Level_Min, Profile_Level_Max);
    auto* lg = new QGridLayout(GroupBox_mGrid_Levels);
    lg->addWidget(Label_mGrid_Level_1st, 0, 0);
    lg->addWidget(SpinEdit_mGrid_Level_1st, 0, 1);
    lg->addWidget(Label_mGrid_Level_last, 1, 0);
    lg->addWidget(SpinEdit_mGrid_Level_last, 1, 1);
    auto* cg = new QGridLayout(c);
    cg->addWidget(Label_mGrid_MeasurementType, 0, 0);
    cg->addWidget(ComboBox_mGrid_MeasurementType, 0, 1);
    cg->addWidget(RadioGroup_mGrid_SpreadType.box, 1, 0, 1, 2);
    cg->addWidget(GroupBox_mGrid_Levels, 2, 0, 1, 2);
    cg->setRowStretch(3, 1);
    cg->setColumnStretch(1, 1);

    auto* layout = new QHBoxLayout(p);
    // AlignTop keeps each box at its natural height; without it the row would stretch all three to
    // the height of the page.
    layout->addWidget(GroupBox_mGrid_Electrodes, 2, Qt::AlignTop);
    layout->addWidget(GroupBox_mGrid, 3, Qt::AlignTop);
    layout->addWidget(GroupBox_mGrid_Configuration, 3, Qt::AlignTop);
}

// Creates page 2: direction and end points of the line on the left above the map, and the table of
// single positions on the right. The table starts without rows, because their number and the
// column headings come from the state in Show_Table.
void T_Form_Setup_Electrodes_Profile::Build_Positions() {
    TabSheet_Positions = Named(new QWidget, "TabSheet_Positions", 162);
    PageControl_Main->addTab(TabSheet_Positions, "Electrodes positions");
    QWidget* p = TabSheet_Positions;

    RadioGroup_Profiling_Direction = Radio_Group(p, "RadioGroup_Profiling_Direction", "Direction", 166,
                                                 {Profile_Direction_Items.begin(), Profile_Direction_Items.end()}, 2, true);
    GroupBox_Line = Named(new QGroupBox(p), "GroupBox_Line");
    QWidget* l = GroupBox_Line;
    Label_Line_x = Label(l, "Label_Line_x", "X (m)");
    Label_Line_y = Label(l, "Label_Line_y", "Y (m)");
    Label_Line_z = Label(l, "Label_Line_z", "Z (m)");
    Label_Line_1st = Label(l, "Label_Line_1st", "1st electrode", 34);
    Label_Line_last = Label(l, "Label_Line_last", "End electrode", 165);
    Edit_Electrode_1st_x = Number_Edit(l, "Edit_Electrode_1st_x");
    Edit_Electrode_1st_y = Number_Edit(l, "Edit_Electrode_1st_y");
    Edit_Electrode_1st_z = Number_Edit(l, "Edit_Electrode_1st_z");
    Edit_Electrode_last_x = Number_Edit(l, "Edit_Electrode_last_x");
    Edit_Electrode_last_y = Number_Edit(l, "Edit_Electrode_last_y");
    Edit_Electrode_last_z = Number_Edit(l, "Edit_Electrode_last_z");
    // The same option also appears on the profiling page. Each box has its own field in the state,
    // and Profile_Equidistant_Changed is called whichever of the two is clicked.
    CheckBox_Electrodes_Equidistant2 = Named(new QCheckBox("e&quidistant", l), "CheckBox_Electrodes_Equidistant2", 225);
    auto* lg = new QGridLayout(l);
    lg->addWidget(Label_Line_x, 0, 1, Qt::AlignCenter);
    lg->addWidget(Label_Line_y, 0, 2, Qt::AlignCenter);
    lg->addWidget(Label_Line_z, 0, 3, Qt::AlignCenter);
    lg->addWidget(Label_Line_1st, 1, 0);
    lg->addWidget(Edit_Electrode_1st_x, 1, 1);
    lg->addWidget(Edit_Electrode_1st_y, 1, 2);
    lg->addWidget(Edit_Electrode_1st_z, 1, 3);
    lg->addWidget(Label_Line_last, 2, 0);
    lg->addWidget(Edit_Electrode_last_x, 2, 1);
    lg->addWidget(Edit_Electrode_last_y, 2, 2);
    lg->addWidget(Edit_Electrode_last_z, 2, 3);
    lg->addWidget(CheckBox_Electrodes_Equidistant2, 3, 1, 1, 3);

    GroupBox_Positions = Named(new QGroupBox("Electrode positions", p), "GroupBox_Positions", 172);
    QWidget* t = GroupBox_Positions;
    StringGrid_Electrode = Named(new QTableWidget(0, 5, t), "StringGrid_Electrode");
    StringGrid_Electrode->verticalHeader()->setVisible(false);
    StringGrid_Electrode->verticalHeader()->setDefaultSectionSize(22);
    // The call without a column number sets the mode of all sections, so it has to come before the
    // two calls that fix columns 0 and 4. In the other order it would undo them.
    StringGrid_Electrode->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid_Electrode->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    StringGrid_Electrode->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Fixed);
    StringGrid_Electrode->setColumnWidth(0, 52);
    StringGrid_Electrode->setColumnWidth(4, 60);
    Button_Positions_Help = Named(new QPushButton("?", t), "Button_Positions_Help");
    Button_Positions_Help->setMaximumWidth(40);
    BitBtn_Save_Positions = Named(new QPushButton("Save positions", t), "BitBtn_Save_Positions", 226);
    Button_Coordinate_list = Named(new QPushButton("Coordinate list", t), "Button_Coordinate_list", 227);
    GroupBox_Lock = Named(new QGroupBox("Lock all electrodes ..", t), "GroupBox_Lock", 260);
    Button_Lock_odd = Named(new QPushButton("odd", GroupBox_Lock), "Button_Lock_odd", 258);
    Button_Lock_even = Named(new QPushButton("even", GroupBox_Lock), "Button_Lock_even", 259);
    Button_Unlock_all = Named(new QPushButton("unlock all", GroupBox_Lock), "Button_Unlock_all", 261);
    auto* lock = new QHBoxLayout(GroupBox_Lock);
    lock->addWidget(Button_Lock_odd);
    lock->addWidget(Button_Lock_even);
    lock->addWidget(Button_Unlock_all);
    auto* tl = new QGridLayout(t);
    tl->addWidget(StringGrid_Electrode, 0, 0, 1, 3);
    tl->addWidget(Button_Positions_Help, 1, 0);
    tl->addWidget(BitBtn_Save_Positions, 1, 1);
    tl->addWidget(Button_Coordinate_list, 1, 2);
    tl->addWidget(GroupBox_Lock, 2, 0, 1, 3);
    tl->setColumnStretch(1, 1);

    Chart_Electrodes = new T_Chart_Electrodes(p);
    auto* left = new QVBoxLayout;
    left->addWidget(RadioGroup_Profiling_Direction.box);
    left->addWidget(GroupBox_Line);
    left->addWidget(Chart_Electrodes, 1);
    auto* layout = new QHBoxLayout(p);
    layout->addLayout(left, 1);
    layout->addWidget(GroupBox_Positions, 1);
}

// Creates page 3 with one row of controls for each of the roles A, B, M and N. All four rows are
// built whatever the array type; Show_State hides those the type does not use and shows a note
// when none is left. The object names are spelled out in tables because each control has a fixed
// name of its own.
void T_Form_Setup_Electrodes_Profile::Build_Remote() {
    TabSheet_Remote = Named(new QWidget, "TabSheet_Remote", 155);
    PageControl_Main->addTab(TabSheet_Remote, "Remote electrodes positions");
    QWidget* p = TabSheet_Remote;
    GroupBox_Remote = Named(new QGroupBox("Remote electrodes positions", p), "GroupBox_Remote", 155);
    auto* rl = new QVBoxLayout(GroupBox_Remote);
    static const char* const kPanel[4] = {"Panel_Remote_A", "Panel_Remote_B", "Panel_Remote_M", "Panel_Remote_N"};
    static const char* const kActive[4] = {"CheckBox_Electrode_m_xyz_remote_A", "CheckBox_Electrode_m_xyz_remote_B",
                                           "CheckBox_Electrode_m_xyz_remote_M", "CheckBox_Electrode_m_xyz_remote_N"};
    static const char* const kEdit[4][3] = {
        {"Edit_Electrode_m_xyz_remote_Ax", "Edit_Electrode_m_xyz_remote_Ay", "Edit_Electrode_m_xyz_remote_Az"},
        {"Edit_Electrode_m_xyz_remote_Bx", "Edit_Electrode_m_xyz_remote_By", "Edit_Electrode_m_xyz_remote_Bz"},
        {"Edit_Electrode_m_xyz_remote_Mx", "Edit_Electrode_m_xyz_remote_My", "Edit_Electrode_m_xyz_remote_Mz"},
        {"Edit_Electrode_m_xyz_remote_Nx", "Edit_Electrode_m_xyz_remote_Ny", "Edit_Electrode_m_xyz_remote_Nz"}};
    static const char* const kDirekt[4] = {"CheckBox_direkt_remoteA", "CheckBox_direkt_remoteB", "CheckBox_direkt_remoteM",
                                           "CheckBox_direkt_remoteN"};
    static const char* const kNum[4] = {"SpinEdit_Electrode_num_remoteA", "SpinEdit_Electrode_num_remoteB",
                                        "SpinEdit_Electrode_num_remoteM", "SpinEdit_Electrode_num_remoteN"};
    for (int k = 0; k < 4; ++k) {
        Remote_Row& r = Remote[k];
        r.Panel = Named(new QGroupBox(QString("Electrode ") + kRole_Letters[k], GroupBox_Remote), kPanel[k]);
        r.CheckBox_active = Named(new QCheckBox("active", r.Panel), kActive[k], 156);
        r.Edit_x = Number_Edit(r.Panel, kEdit[k][0]);
        r.Edit_y = Number_Edit(r.Panel, kEdit[k][1]);
        r.Edit_z = Number_Edit(r.Panel, kEdit[k][2]);
        r.CheckBox_direkt = Named(new QCheckBox("Direct connection", r.Panel), kDirekt[k], 340);
        // This is only a starting range. Show_State narrows it to the electrodes in use, from
        // Electrode_num_1st to Electrode_num_last.
        r.SpinEdit_num = Spin(r.Panel, kNum[k], Profile_Electrode_Min, Profile_Electrode_Max);
        auto* g = new QHBoxLayout(r.Panel);
        g->addWidget(r.CheckBox_active);
        g->addSpacing(8);
        for (auto [label, edit] : {std::pair{"x (m)", r.Edit_x}, std::pair{"y (m)", r.Edit_y}, std::pair{"z (m)", r.Edit_z}}) {
            g->addWidget(new QLabel(label, r.Panel));
            g->addWidget(edit);
        }
        g->addSpacing(8);
        g->addWidget(r.CheckBox_direkt);
        g->addWidget(r.SpinEdit_num);
        g->addStretch();
        rl->addWidget(r.Panel);
    }
    // This label has no member. Show_State finds it by its object name, so the name here and the
    // one in the findChild call must stay the same.
    auto* none = Named(new QLabel("The array type uses no remote electrodes.", GroupBox_Remote), "Label_Remote_None");
    none->setStyleSheet("color: #606060;");
    rl->addWidget(none);
    GroupBox_GeoFactor =
        Named(new QGroupBox("Calculate geometric factors when using remote electrodes", p), "GroupBox_GeoFactor", 159);
    // The choice is stored as one flag, RadioButton_Electrode_GeoExact; this button shows its
    // opposite.
    RadioButton_Electrode_GeoApproximate =
        Named(new QRadioButton("approximate = use remote electrodes as \"infinite\"", GroupBox_GeoFactor),
              "RadioButton_Electrode_GeoApproximate", 160);
    RadioButton_Electrode_GeoExact = Named(new QRadioButton("exact = use remote electrode positions", GroupBox_GeoFactor),
                                           "RadioButton_Electrode_GeoExact", 161);
    auto* geo = new QVBoxLayout(GroupBox_GeoFactor);
    geo->addWidget(RadioButton_Electrode_GeoApproximate);
    geo->addWidget(RadioButton_Electrode_GeoExact);
    BitBtn_Save_Remote = Named(new QPushButton("Save", p), "BitBtn_Save_Remote", 2);
    BitBtn_Save_Remote->setMinimumWidth(110);
    auto* lower = new QHBoxLayout;
    lower->addWidget(GroupBox_GeoFactor, 1);
    lower->addWidget(BitBtn_Save_Remote, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(GroupBox_Remote);
    layout->addLayout(lower);
    layout->addStretch();
}

// Creates page 4. Unlike the other pages, most of its controls are bound to the GPS_MovingArray
// record itself, so ticking a box changes that record at once and not only when Set is pressed.
void T_Form_Setup_Electrodes_Profile::Build_GPS() {
    TabSheet_GPS = Named(new QWidget, "TabSheet_GPS", 202);
    PageControl_Main->addTab(TabSheet_GPS, "Moving electrodes, GPS");
    QWidget* p = TabSheet_GPS;
    CheckBox_GPS_use = Named(new QCheckBox("Use moving electrode array and &GPS measurements", p), "CheckBox_GPS_use", 203);
    QFont bold = CheckBox_GPS_use->font();
    bold.setBold(true);
    CheckBox_GPS_use->setFont(bold);

    GroupBox_GPS_Position = Named(new QGroupBox("Position measurements", p), "GroupBox_GPS_Position", 204);
    QWidget* g = GroupBox_GPS_Position;
    RadioGroup_GPS_do_single =
        Radio_Group(g, "RadioGroup_GPS_do_single", "measure ...", 205, {"continuously", "one per geoelectric cycle"});
    GroupBox_GPS_by = Named(new QGroupBox("Measure by ...", g), "GroupBox_GPS_by", 206);
    RadioButton_GPS = Named(new QRadioButton("GPS", GroupBox_GPS_by), "RadioButton_GPS");
    // Without auto-exclusion the button can be switched on and off by itself, like a check box.
    // Its state goes to is_GPS.
    RadioButton_GPS->setAutoExclusive(false);
    auto* by = new QVBoxLayout(GroupBox_GPS_by);
    by->addWidget(RadioButton_GPS);
    Label_GPS_dz_m = Label(g, "Label_GPS_dz_m", "Antenna height (m) =", 207);
    Edit_GPS_dz_m = Number_Edit(g, "Edit_GPS_dz_m");
    // Typing a height changes only the text in the form state; this button runs
    // Profile_GPS_Set_Antenna_Height, the step that takes the height over.
    Button_GPS_dz_set = Named(new QPushButton("set", g), "Button_GPS_dz_set");
    RadioGroup_d_altitude_m_index = Radio_Group(g, "RadioGroup_d_altitude_m_index", "Z coordinate", 311,
                                                {"Z(measured) - antenna height", "Z(measured) - antenna height - pseudodepth"});
    auto* gl = new QGridLayout(g);
    gl->addWidget(RadioGroup_GPS_do_single.box, 0, 0, 1, 2);
    gl->addWidget(GroupBox_GPS_by, 0, 2);
    gl->addWidget(Label_GPS_dz_m, 1, 0);
    gl->addWidget(Edit_GPS_dz_m, 1, 1);
    gl->addWidget(Button_GPS_dz_set, 1, 2);
    gl->addWidget(RadioGroup_d_altitude_m_index.box, 2, 0, 1, 3);

    GroupBox_GPS_before = Named(new QGroupBox("Before starting geoelectric cycle", p), "GroupBox_GPS_before", 266);
    CheckBox_GPS_do_Rue = Named(new QCheckBox("Measure contact resistances", GroupBox_GPS_before), "CheckBox_GPS_do_Rue", 265);
    auto* before = new QVBoxLayout(GroupBox_GPS_before);
    before->addWidget(CheckBox_GPS_do_Rue);

    GroupBox_GPS_after = Named(new QGroupBox("After completing geoelectric cycle", p), "GroupBox_GPS_after", 208);
    QWidget* a = GroupBox_GPS_after;
    CheckBox_GPS_do_Restart = Named(new QCheckBox("Restar&t", a), "CheckBox_GPS_do_Restart", 209);
    RadioButton_GPS_do_stop_and_go =
        Named(new QRadioButton("Stop and go: user has to start the measurement when the new position is reached", a),
              "RadioButton_GPS_do_stop_and_go", 262);
    RadioButton_GPS_do_continue = Named(new QRadioButton("Continue: measurements are done without user interaction", a),
                                        "RadioButton_GPS_do_continue", 263);
    CheckBox_GPS_do_SaveFile1 = Named(new QCheckBox("Automatic saving of &data files", a), "CheckBox_GPS_do_SaveFile1", 210);
    Edit_GPS_SaveFileName1 = Edit(a, "Edit_GPS_SaveFileName1");
    CheckBox_GPS_do_SaveFileAll =
        Named(new QCheckBox("Automatic combining &all data files to", a), "CheckBox_GPS_do_SaveFileAll", 211);
    Edit_GPS_SaveFileNameAll = Edit(a, "Edit_GPS_SaveFileNameAll");
    // The name of the combined file cannot be typed. It is chosen with the button beside it, and
    // Take_Edits does not read this field back.
    Edit_GPS_SaveFileNameAll->setReadOnly(true);
    Button_GPS_Dateiname = Named(new QPushButton("Filename", a), "Button_GPS_Dateiname", 212);
    auto* al = new QGridLayout(a);
    al->addWidget(CheckBox_GPS_do_Restart, 0, 0, 1, 3);
    al->addWidget(RadioButton_GPS_do_stop_and_go, 1, 0, 1, 3);
    al->addWidget(RadioButton_GPS_do_continue, 2, 0, 1, 3);
    al->addWidget(CheckBox_GPS_do_SaveFile1, 3, 0);
    al->addWidget(Edit_GPS_SaveFileName1, 3, 1, 1, 2);
    al->addWidget(CheckBox_GPS_do_SaveFileAll, 4, 0);
    al->addWidget(Edit_GPS_SaveFileNameAll, 4, 1);
    al->addWidget(Button_GPS_Dateiname, 4, 2);
    al->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox_GPS_before);
    right->addWidget(GroupBox_GPS_after);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(GroupBox_GPS_Position, 2, Qt::AlignTop);
    columns->addLayout(right, 3);
    // The GPS window is set up whether or not the moving array is used.
    Button_GPS_Setup = Named(new QPushButton("GPS setup", p), "Button_GPS_Setup");
    auto* use = new QHBoxLayout;
    use->addWidget(CheckBox_GPS_use);
    use->addStretch();
    use->addWidget(Button_GPS_Setup);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(use);
    layout->addLayout(columns);
    layout->addStretch();
}

// The command buttons are children of the dialog, not of a page, so they stay in reach on each
// page. Apart from Close they are hidden in header-only mode, where the header's own Set button
// takes over.
void T_Form_Setup_Electrodes_Profile::Build_Commands() {
    Button_defaults = Named(new QPushButton("Defau&lts", this), "Button_defaults", 62);
    Button_CalculateMax = Named(new QPushButton("Calculate &max", this), "Button_CalculateMax", 18);
    Button_Reset = Named(new QPushButton("&Reset", this), "Button_Reset", 91);
    BitBtn_file = Named(new QPushButton("R&ead settings from file", this), "BitBtn_file", 176);
    CheckBox_GPS = Named(new QCheckBox("GPS", this), "CheckBox_GPS");
    BitBtn_Set = Named(new QPushButton("&Set", this), "BitBtn_Set", 92);
    BitBtn_Close = Named(new QPushButton("&Close", this), "BitBtn_Close", 93);
    for (QPushButton* b : {BitBtn_Set, BitBtn_Close}) b->setMinimumWidth(120);
    QFont bold = BitBtn_Set->font();
    bold.setBold(true);
    BitBtn_Set->setFont(bold);
    // As the dialog's default button, Set is pressed by Enter in a text field.
    BitBtn_Set->setDefault(true);
}

// The path an edit or command takes. Take_Edits first brings the state up to date with the
// controls, the rule then works on the state alone, and Show_State displays whatever the rule
// changed. A value that a command brings along must be stored inside the rule; stored before the
// call, Take_Edits would overwrite it with the old text of the control.
template <typename F>
void T_Form_Setup_Electrodes_Profile::Edited(F rule) {
    // Show_State sets the controls one after another, and each change emits a signal. Without this
    // test the first of them would run Take_Edits and copy controls that have not been updated yet
    // over the new state. For example, if a rule changes both levels from 1 and 4 to 2 and 6,
    // setting the first would put the old 4 back over the 6.
    if (showing_) return;
    Message_Guarded([&] {
        Take_Edits();
        rule();
    });
    Show_State();
}

void T_Form_Setup_Electrodes_Profile::Connect_Controls() {
    // The lambdas below capture f by reference. That stays valid after this method returns,
    // because f names the global form state and not a local object.
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    // For controls without a rule of their own: the value is taken into the state and the window
    // is shown again, which also updates what depends on it, such as the enabled fields.
    auto plain = [this] { Edited([] {}); };
    // textChanged fires with each keystroke, so the state follows the typing and no separate
    // commit on leaving a field is needed.
    for (QLineEdit* e : {Edit_Profile_Name, Edit_Profile_Direction, Edit_Profile_User, Edit_Profile_Comment,
                         Edit_Data_Folder, Edit_Electrode_start_m, Edit_Electrode_m, Edit_Pseudodepth_min,
                         Edit_Pseudodepth_max, Edit_mGrid_1st_x, Edit_mGrid_1st_y, Edit_mGrid_xspacing_m,
                         Edit_mGrid_yspacing_m, Edit_Electrode_1st_x, Edit_Electrode_1st_y, Edit_Electrode_1st_z,
                         Edit_Electrode_last_x, Edit_Electrode_last_y, Edit_Electrode_last_z, Edit_GPS_dz_m,
                         Edit_GPS_SaveFileName1})
        connect(e, &QLineEdit::textChanged, this, plain);
    for (const Remote_Row& r : Remote)
        for (QLineEdit* e : {r.Edit_x, r.Edit_y, r.Edit_z}) connect(e, &QLineEdit::textChanged, this, plain);
    for (QSpinBox* s : {SpinEdit_Electrode_num_start, SpinEdit_Electrode_num_1st, SpinEdit_Electrode_num_last,
                        SpinEdit_Electrode_num_1stRollOn, SpinEdit_mGrid_Electrode_num_1st,
                        SpinEdit_mGrid_Electrode_num_last, SpinEdit_Electrode_num_1stRollOn_Mapping,
                        SpinEdit_mGrid_xsize, SpinEdit_mGrid_ysize, SpinEdit_Pseudodepth_percent})
        connect(s, &QSpinBox::valueChanged, this, plain);
    for (const Remote_Row& r : Remote) connect(r.SpinEdit_num, &QSpinBox::valueChanged, this, plain);
    // First and last of a range: the other bound moves along.
    auto order = [this](int32_t& first, int32_t& last, bool first_edited) {
        // By the time the rule runs, Take_Edits has stored the new value in first or last. The
        // flag tells Profile_Keep_Order which of the two the user moved, so it knows which one has
        // to give way.
        Edited([&first, &last, first_edited] { Profile_Keep_Order(first, last, first_edited); });
    };
    connect(SpinEdit_Electrode_Level_1st, &QSpinBox::valueChanged, this,
            [&f, order] { order(f.SpinEdit_Electrode_Level_1st, f.SpinEdit_Electrode_Level_last, true); });
    connect(SpinEdit_Electrode_Level_last, &QSpinBox::valueChanged, this,
            [&f, order] { order(f.SpinEdit_Electrode_Level_1st, f.SpinEdit_Electrode_Level_last, false); });
    connect(SpinEdit_Electrode_DipoleFactor_1st, &QSpinBox::valueChanged, this,
            [&f, order] { order(f.SpinEdit_Electrode_DipoleFactor_1st, f.SpinEdit_Electrode_DipoleFactor_last, true); });
    connect(SpinEdit_Electrode_DipoleFactor_last, &QSpinBox::valueChanged, this,
            [&f, order] { order(f.SpinEdit_Electrode_DipoleFactor_1st, f.SpinEdit_Electrode_DipoleFactor_last, false); });
    connect(SpinEdit_mGrid_Level_1st, &QSpinBox::valueChanged, this,
            [&f, order] { order(f.SpinEdit_mGrid_Level_1st, f.SpinEdit_mGrid_Level_last, true); });
    connect(SpinEdit_mGrid_Level_last, &QSpinBox::valueChanged, this,
            [&f, order] { order(f.SpinEdit_mGrid_Level_1st, f.SpinEdit_mGrid_Level_last, false); });

    // One button of each radio pair is enough here, because toggled fires when it is switched on
    // and also when its partner switches it off. The casts give the list a single element type.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(CheckBox_RollOn), static_cast<QAbstractButton*>(CheckBox_RollBack),
          static_cast<QAbstractButton*>(CheckBox_RollOn_Mapping), static_cast<QAbstractButton*>(RadioButton_mDataSortInc),
          static_cast<QAbstractButton*>(CheckBox_Pseudodepth_reduce),
          static_cast<QAbstractButton*>(RadioButton_Pseudodepth_inside), static_cast<QAbstractButton*>(RadioButton_GPS),
          static_cast<QAbstractButton*>(RadioButton_Electrode_GeoExact), static_cast<QAbstractButton*>(CheckBox_GPS_do_Rue),
          static_cast<QAbstractButton*>(CheckBox_GPS_do_Restart),
          static_cast<QAbstractButton*>(RadioButton_GPS_do_continue),
          static_cast<QAbstractButton*>(CheckBox_GPS_do_SaveFile1),
          static_cast<QAbstractButton*>(CheckBox_GPS_do_SaveFileAll)})
        connect(b, &QAbstractButton::toggled, this, plain);
    for (const Profile_Radio_Group* g :
         {&RadioGroup_Electrode_DipDip_SpreadType, &RadioGroup_Electrode_SpreadDirection,
          &RadioGroup_Electrode_mDataSortBy, &RadioGroup_mGrid_SpreadType, &RadioGroup_GPS_do_single,
          &RadioGroup_d_altitude_m_index})
        connect(g->group, &QButtonGroup::idToggled, this, [plain](int, bool on) {
            // A new choice emits two signals, one for the button going off and one for the button
            // going on. Reacting only to the second runs the update once per choice.
            if (on) plain();
        });
    connect(RadioGroup_Profiling_Direction.group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on) Edited(Profile_Direction_Controls);
    });
    // Right after a click the two boxes differ, and Take_Edits has copied both, so the state alone
    // cannot tell which value is the newer one. The clicked value is therefore passed to the rule.
    for (QCheckBox* c : {CheckBox_Electrodes_Equidistant, CheckBox_Electrodes_Equidistant2})
        connect(c, &QCheckBox::toggled, this, [this](bool on) { Edited([on] { Profile_Equidistant_Changed(on); }); });
    // The two check boxes of a row can change what may be edited in it, so they run
    // Profile_Remote_Controls instead of the plain update.
    for (const Remote_Row& r : Remote)
        for (QCheckBox* c : {r.CheckBox_active, r.CheckBox_direkt})
            connect(c, &QCheckBox::toggled, this, [this] { Edited(Profile_Remote_Controls); });
    // Only the Mapping button is connected. Profiling is its complement, so the flag covers a
    // switch in either direction.
    connect(RadioButton_Mapping, &QRadioButton::toggled, this,
            [this](bool on) { Edited([on] { Profile_Mode_Radio(on); }); });
    // The mode buttons and the pages each have a rule here, so either can bring the other along
    // through the state. Show_State then moves the controls with showing_ set, which keeps the two
    // from calling each other in turn.
    connect(PageControl_Main, &QTabWidget::currentChanged, this,
            [this](int page) { Edited([page] { Profile_Page_Changed(page); }); });
    connect(PageControl_Header, &QTabWidget::currentChanged, this, plain);
    connect(ComboBox_Electrode_MeasurementType, &QComboBox::currentIndexChanged, this,
            [this] { Edited([] { Profile_Type_Controls(true); }); });
    connect(ComboBox_mGrid_gLoops, &QComboBox::currentIndexChanged, this,
            [this] { Edited(Profile_Mapping_Layout_Choice); });
    connect(ComboBox_mGrid_MeasurementType, &QComboBox::currentIndexChanged, this, plain);
    connect(ComboBox_preSettings, &QComboBox::currentIndexChanged, this,
            [this](int index) { Edited([index] { Profile_preSettings_Choice(index); }); });
    connect(CheckBox_mGrid_x0y0, &QCheckBox::toggled, this, [this](bool on) { Edited([on] { Profile_Mapping_Top(on); }); });
    // Both boxes show the same field, GPS_MovingArray.used. Take_Edits reads neither of them, so
    // the new value has to reach the rule as an argument.
    for (QCheckBox* c : {CheckBox_GPS_use, CheckBox_GPS})
        connect(c, &QCheckBox::toggled, this, [this](bool on) { Edited([on] { Profile_GPS_Use(on); }); });
    // A typed cell goes straight into the grid texts of the state and skips Edited. No position
    // changes yet: that happens when Save positions runs Profile_Positions_from_Grid over these
    // texts. The showing_ test is needed because Show_Table fills cells through the same signal.
    connect(StringGrid_Electrode, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (showing_ || !item) return;
        auto& cells = Setup_Electrodes_Profile.StringGrid_Electrode.Cells;
        // Cells[0] holds the headings, so row 0 of the table is Cells[1].
        const size_t row = size_t(item->row()) + 1, col = size_t(item->column());
        if (row >= cells.size()) return;
        // A line of the state may hold fewer than five texts. Padding it makes the column index
        // valid: typing in column 4 of a line with three texts first extends it to five, with
        // column 3 empty. The maximum keeps a longer line from being cut.
        cells[row].resize(std::max<size_t>(cells[row].size(), 5));
        cells[row][col] = S(item->text());
    });

    auto click = [this](QPushButton* b, void (T_Form_Setup_Electrodes_Profile::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    click(BitBtn_Set, &T_Form_Setup_Electrodes_Profile::BitBtn_SetClick);
    click(BitBtn_Set_Header, &T_Form_Setup_Electrodes_Profile::BitBtn_Set_HeaderClick);
    click(Button_defaults, &T_Form_Setup_Electrodes_Profile::Button_defaultsClick);
    click(Button_CalculateMax, &T_Form_Setup_Electrodes_Profile::Button_CalculateMaxClick);
    click(Button_Reset, &T_Form_Setup_Electrodes_Profile::Button_ResetClick);
    click(BitBtn_file, &T_Form_Setup_Electrodes_Profile::BitBtn_fileClick);
    click(Button_Change_Folder, &T_Form_Setup_Electrodes_Profile::Button_Change_FolderClick);
    click(Button_RollOn_Setup, &T_Form_Setup_Electrodes_Profile::Button_RollOn_SetupClick);
    click(Button_Help_Picture, &T_Form_Setup_Electrodes_Profile::Button_Help_PictureClick);
    click(Button_Positions_Help, &T_Form_Setup_Electrodes_Profile::Button_Positions_HelpClick);
    click(BitBtn_Save_Positions, &T_Form_Setup_Electrodes_Profile::BitBtn_Save_PositionsClick);
    click(Button_Coordinate_list, &T_Form_Setup_Electrodes_Profile::Button_Coordinate_listClick);
    click(BitBtn_Save_Remote, &T_Form_Setup_Electrodes_Profile::BitBtn_Save_RemoteClick);
    click(Button_GPS_dz_set, &T_Form_Setup_Electrodes_Profile::Button_GPS_dz_setClick);
    click(Button_GPS_Dateiname, &T_Form_Setup_Electrodes_Profile::Button_GPS_DateinameClick);
    click(Button_GPS_Setup, &T_Form_Setup_Electrodes_Profile::Button_GPS_SetupClick);
    // The three lock buttons differ only in the argument to one rule, so they have no handler
    // methods of their own.
    connect(Button_Lock_odd, &QPushButton::clicked, this, [this] { Edited([] { Profile_Lock_Electrodes(Profile_Lock::Odd); }); });
    connect(Button_Lock_even, &QPushButton::clicked, this,
            [this] { Edited([] { Profile_Lock_Electrodes(Profile_Lock::Even); }); });
    connect(Button_Unlock_all, &QPushButton::clicked, this,
            [this] { Edited([] { Profile_Lock_Electrodes(Profile_Lock::None); }); });
    // close() sends a closeEvent, so the button passes through the same clean-up as closing the
    // window by its frame.
    connect(BitBtn_Close, &QPushButton::clicked, this, &QDialog::close);
}

// Copies the input controls into the state, not just the one that was edited. This is correct only
// while the others still show the state, which is why each Edited ends with Show_State. Computed
// texts and the enabled flags are left out, since they flow only from the state to the window. The
// fields are split over two globals: f for the form, e for values kept in
// Setup_Electrodes_Profile. A new input control needs a line here and one in Show_State, or its
// edits are lost at the next refresh.
void T_Form_Setup_Electrodes_Profile::Take_Edits() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    Setup_Electrodes_Profile_State& e = Setup_Electrodes_Profile;
    f.PageControl_Header = PageControl_Header->currentIndex();
    f.Edit_Profile_Name = S(Edit_Profile_Name->text());
    f.Edit_Profile_Direction = S(Edit_Profile_Direction->text());
    f.Edit_Profile_User = S(Edit_Profile_User->text());
    f.Edit_Profile_Comment = S(Edit_Profile_Comment->text());
    f.Edit_Data_Folder = S(Edit_Data_Folder->text());
    f.RadioButton_Mapping = RadioButton_Mapping->isChecked();
    // Derived from the Mapping button instead of read from its own control, so the two flags
    // cannot both be set or both be clear.
    f.RadioButton_Profiling = !f.RadioButton_Mapping;
    f.PageControl_Main = PageControl_Main->currentIndex();

    f.SpinEdit_Electrode_num_start = SpinEdit_Electrode_num_start->value();
    e.Edit_Electrode_start_m = S(Edit_Electrode_start_m->text());
    f.Edit_Electrode_m = S(Edit_Electrode_m->text());
    f.SpinEdit_Electrode_num_1st = SpinEdit_Electrode_num_1st->value();
    f.SpinEdit_Electrode_num_last = SpinEdit_Electrode_num_last->value();
    f.CheckBox_RollOn = CheckBox_RollOn->isChecked();
    f.CheckBox_RollBack = CheckBox_RollBack->isChecked();
    f.SpinEdit_Electrode_num_1stRollOn = SpinEdit_Electrode_num_1stRollOn->value();
    e.CheckBox_Electrodes_Equidistant = CheckBox_Electrodes_Equidistant->isChecked();
    e.CheckBox_Electrodes_Equidistant2 = CheckBox_Electrodes_Equidistant2->isChecked();
    f.ComboBox_Electrode_MeasurementType = ComboBox_Electrode_MeasurementType->currentIndex();
    f.ComboBox_preSettings = ComboBox_preSettings->currentIndex();
    f.SpinEdit_Electrode_Level_1st = SpinEdit_Electrode_Level_1st->value();
    f.SpinEdit_Electrode_Level_last = SpinEdit_Electrode_Level_last->value();
    f.SpinEdit_Electrode_DipoleFactor_1st = SpinEdit_Electrode_DipoleFactor_1st->value();
    f.SpinEdit_Electrode_DipoleFactor_last = SpinEdit_Electrode_DipoleFactor_last->value();
    // The stored number is the position in the item list, or -1 while nothing is chosen.
    f.RadioGroup_Electrode_DipDip_SpreadType = RadioGroup_Electrode_DipDip_SpreadType.ItemIndex();
    f.RadioGroup_Electrode_SpreadDirection = RadioGroup_Electrode_SpreadDirection.ItemIndex();
    f.RadioGroup_Electrode_mDataSortBy = RadioGroup_Electrode_mDataSortBy.ItemIndex();
    f.RadioButton_mDataSortInc = RadioButton_mDataSortInc->isChecked();
    f.CheckBox_Pseudodepth_reduce = CheckBox_Pseudodepth_reduce->isChecked();
    f.Edit_Pseudodepth_min = S(Edit_Pseudodepth_min->text());
    f.Edit_Pseudodepth_max = S(Edit_Pseudodepth_max->text());
    f.RadioButton_Pseudodepth_inside = RadioButton_Pseudodepth_inside->isChecked();
    f.SpinEdit_Pseudodepth_percent = SpinEdit_Pseudodepth_percent->value();

    f.SpinEdit_mGrid_Electrode_num_1st = SpinEdit_mGrid_Electrode_num_1st->value();
    f.SpinEdit_mGrid_Electrode_num_last = SpinEdit_mGrid_Electrode_num_last->value();
    f.CheckBox_RollOn_Mapping = CheckBox_RollOn_Mapping->isChecked();
    f.SpinEdit_Electrode_num_1stRollOn_Mapping = SpinEdit_Electrode_num_1stRollOn_Mapping->value();
    f.Edit_mGrid_1st_x = S(Edit_mGrid_1st_x->text());
    f.Edit_mGrid_1st_y = S(Edit_mGrid_1st_y->text());
    f.SpinEdit_mGrid_xsize = SpinEdit_mGrid_xsize->value();
    f.SpinEdit_mGrid_ysize = SpinEdit_mGrid_ysize->value();
    f.Edit_mGrid_xspacing_m = S(Edit_mGrid_xspacing_m->text());
    f.Edit_mGrid_yspacing_m = S(Edit_mGrid_yspacing_m->text());
    f.ComboBox_mGrid_gLoops = ComboBox_mGrid_gLoops->currentIndex();
    f.CheckBox_mGrid_x0y0 = CheckBox_mGrid_x0y0->isChecked();
    f.ComboBox_mGrid_MeasurementType = ComboBox_mGrid_MeasurementType->currentIndex();
    f.RadioGroup_mGrid_SpreadType = RadioGroup_mGrid_SpreadType.ItemIndex();
    f.SpinEdit_mGrid_Level_1st = SpinEdit_mGrid_Level_1st->value();
    f.SpinEdit_mGrid_Level_last = SpinEdit_mGrid_Level_last->value();

    f.RadioGroup_Profiling_Direction = RadioGroup_Profiling_Direction.ItemIndex();
    e.Edit_Electrode_1st_x = S(Edit_Electrode_1st_x->text());
    e.Edit_Electrode_1st_y = S(Edit_Electrode_1st_y->text());
    e.Edit_Electrode_1st_z = S(Edit_Electrode_1st_z->text());
    e.Edit_Electrode_last_x = S(Edit_Electrode_last_x->text());
    e.Edit_Electrode_last_y = S(Edit_Electrode_last_y->text());
    e.Edit_Electrode_last_z = S(Edit_Electrode_last_z->text());

    for (int k = 0; k < 4; ++k) {
        // The members of c refer to the fields of e for this role, so assigning through the
        // constant bundle writes into the global state.
        const Remote_Electrode_Controls c = Remote_Controls(e, kRoles[k]);
        const Remote_Row& r = Remote[k];
        c.Edit_x = S(r.Edit_x->text());
        c.Edit_y = S(r.Edit_y->text());
        c.Edit_z = S(r.Edit_z->text());
        c.CheckBox_active = r.CheckBox_active->isChecked();
        c.CheckBox_direkt = r.CheckBox_direkt->isChecked();
        c.SpinEdit_num = r.SpinEdit_num->value();
    }
    // One flag is enough for the pair; the approximate button is shown as its negation.
    e.RadioButton_Electrode_GeoExact = RadioButton_Electrode_GeoExact->isChecked();

    // The GPS tab's boxes write the moving-array record directly ("use" has its own handler).
    GPS_MovingArray_Type& g = GPS_MovingArray;
    g.do_single = RadioGroup_GPS_do_single.ItemIndex() == 0;
    g.is_GPS = RadioButton_GPS->isChecked();
    // Without a checked button ItemIndex gives -1; the record gets 0 instead, the first of the two
    // formulas.
    g.Z_index = std::max(0, RadioGroup_d_altitude_m_index.ItemIndex());
    g.do_R = CheckBox_GPS_do_Rue->isChecked();
    g.do_restart = CheckBox_GPS_do_Restart->isChecked();
    g.do_continue = RadioButton_GPS_do_continue->isChecked();
    g.do_save_File1 = CheckBox_GPS_do_SaveFile1->isChecked();
    g.do_save_FileAll = CheckBox_GPS_do_SaveFileAll->isChecked();
    // Only the text is kept; the record's antenna height is left to the "set" button.
    f.Edit_GPS_dz_m = S(Edit_GPS_dz_m->text());
    f.Edit_GPS_SaveFileName1 = S(Edit_GPS_SaveFileName1->text());
    // The name of the single file is needed in both places: the form state feeds the control, the
    // record feeds the measurement. Here they are set together so that they agree.
    g.SaveFileName1 = f.Edit_GPS_SaveFileName1;
}

// Brings the table in line with the grid texts of the state and reuses rows and items that already
// exist. It relies on its caller having set showing_, because each setText on an item emits
// itemChanged, which would otherwise write the shown text back into the state.
void T_Form_Setup_Electrodes_Profile::Show_Table() {
    const String_Grid_State& grid = Setup_Electrodes_Profile.StringGrid_Electrode;
    // The heading line does not count: 73 lines give 72 rows. The size is cast to int before the
    // subtraction, so an empty grid gives -1, which the maximum turns into 0, and not a huge
    // unsigned number.
    const int rows = std::max(0, int(grid.Cells.size()) - 1);
    if (StringGrid_Electrode->rowCount() != rows) StringGrid_Electrode->setRowCount(rows);
    if (!grid.Cells.empty()) {
        QStringList heads;
        for (const std::string& h : grid.Cells[0]) heads << Q(h);
        StringGrid_Electrode->setHorizontalHeaderLabels(heads);
    }
    for (int r = 0; r < rows; ++r) {
        const std::vector<std::string>& line = grid.Cells[size_t(r) + 1];
        for (int c = 0; c < 5; ++c) {
            // A line with fewer than five texts leaves its missing cells blank.
            const QString text = size_t(c) < line.size() ? Q(String_Trim(line[size_t(c)], false)) : QString();
            QTableWidgetItem* item = StringGrid_Electrode->item(r, c);
            // New rows have no items until one is set, so each cell gets its item on first use and
            // keeps alignment and flags from then on. setItem hands the ownership to the table.
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == 4 ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignRight | Qt::AlignVCenter));
                // Column 0 is shown but cannot be typed in.
                if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                StringGrid_Electrode->setItem(r, c, item);
            }
            // Comparing first spares unchanged cells a signal and a repaint, which counts because
            // this runs after each edit anywhere in the window.
            if (item->text() != text) item->setText(text);
        }
    }
}

// The GPS part of Show_State, to be called only from there: without showing_ set, changing the two
// "use" boxes would run Profile_GPS_Use as if the user had clicked them.
void T_Form_Setup_Electrodes_Profile::Show_GPS() {
    const Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const GPS_MovingArray_Type& g = GPS_MovingArray;
    CheckBox_GPS_use->setChecked(g.used);
    CheckBox_GPS->setChecked(g.used);
    RadioGroup_GPS_do_single.SetItemIndex(g.do_single ? 0 : 1);
    RadioButton_GPS->setChecked(g.is_GPS);
    // The group has two items, so a record value outside 0..1 is shown as the nearer one. The next
    // Take_Edits then stores the shown index.
    RadioGroup_d_altitude_m_index.SetItemIndex(std::clamp(g.Z_index, 0, 1));
    CheckBox_GPS_do_Rue->setChecked(g.do_R);
    CheckBox_GPS_do_Restart->setChecked(g.do_restart);
    // Both buttons have to be set. Qt ignores setChecked(false) on the checked button of an
    // exclusive group, so when do_continue turns false, it is checking the partner in the next
    // line that switches this one off.
    RadioButton_GPS_do_continue->setChecked(g.do_continue);
    RadioButton_GPS_do_stop_and_go->setChecked(!g.do_continue);
    CheckBox_GPS_do_SaveFile1->setChecked(g.do_save_File1);
    CheckBox_GPS_do_SaveFileAll->setChecked(g.do_save_FileAll);
    Set_Text(Edit_GPS_dz_m, f.Edit_GPS_dz_m);
    Set_Text(Edit_GPS_SaveFileName1, f.Edit_GPS_SaveFileName1);
    Set_Text(Edit_GPS_SaveFileNameAll, f.Edit_GPS_SaveFileNameAll);
    // The rule gives separate flags: one for the measuring options, one for what happens after a
    // cycle, and one for the file name button. The "use" boxes stay enabled, so the user can
    // switch the function on again.
    const Profile_GPS_Enabled_Type on = Profile_GPS_Enabled();
    for (QWidget* w : {static_cast<QWidget*>(GroupBox_GPS_Position), static_cast<QWidget*>(GroupBox_GPS_before),
                       static_cast<QWidget*>(CheckBox_GPS_do_Restart)})
        w->setEnabled(on.options);
    for (QWidget* w : {static_cast<QWidget*>(RadioButton_GPS_do_stop_and_go),
                       static_cast<QWidget*>(RadioButton_GPS_do_continue), static_cast<QWidget*>(CheckBox_GPS_do_SaveFile1),
                       static_cast<QWidget*>(Edit_GPS_SaveFileName1), static_cast<QWidget*>(CheckBox_GPS_do_SaveFileAll),
                       static_cast<QWidget*>(Edit_GPS_SaveFileNameAll)})
        w->setEnabled(on.run);
    Button_GPS_Dateiname->setEnabled(on.Button_Dateiname);
}

// Writes the state into the controls. It may be called at any time once the constructor has built
// them, and it overwrites whatever a control holds, so an edit not yet taken into the state would
// be lost.
void T_Form_Setup_Electrodes_Profile::Show_State() {
    if (showing_) return;
    // From here to the end of the method, signals from the controls are ignored. A return added in
    // between would have to clear the flag too, otherwise Edited would drop the user's later
    // edits.
    showing_ = true;
    const Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const Setup_Electrodes_Profile_State& e = Setup_Electrodes_Profile;
    // The title depends on the mode. The modal functions read it back from the window for their
    // request, so they call Show_State first.
    setWindowTitle(Q(f.Header_Only ? Sprache_Text("Setup data header", "Datenkopf einstellen")
                                   : Sprache_Text("Electrodes and data header", "Elektroden und Datenkopf")));
    // Header.
    PageControl_Header->setCurrentIndex(f.PageControl_Header);
    Set_Text(Edit_Profile_Name, f.Edit_Profile_Name);
    Set_Text(Edit_Profile_Direction, f.Edit_Profile_Direction);
    Set_Text(Edit_Profile_User, f.Edit_Profile_User);
    Set_Text(Edit_Profile_Comment, f.Edit_Profile_Comment);
    Set_Text(Edit_Data_Folder, f.Edit_Data_Folder);
    // Header-only mode swaps the two Set buttons and hides the pages, the mode buttons and the
    // other commands. Close stays visible in both modes.
    BitBtn_Set_Header->setVisible(f.Header_Only);
    for (QWidget* w : {static_cast<QWidget*>(PageControl_Main), static_cast<QWidget*>(RadioButton_Profiling),
                       static_cast<QWidget*>(RadioButton_Mapping), static_cast<QWidget*>(Button_defaults),
                       static_cast<QWidget*>(Button_CalculateMax), static_cast<QWidget*>(Button_Reset),
                       static_cast<QWidget*>(BitBtn_file), static_cast<QWidget*>(CheckBox_GPS),
                       static_cast<QWidget*>(BitBtn_Set)})
        w->setVisible(!f.Header_Only);
    // In mapping mode the first call has no effect on a checked Profiling button, since an
    // exclusive pair keeps one button on; the second call checks Mapping and thereby releases
    // Profiling. The other radio pairs below are set from both sides for the same reason.
    RadioButton_Profiling->setChecked(f.RadioButton_Profiling);
    RadioButton_Mapping->setChecked(f.RadioButton_Mapping);
    PageControl_Main->setCurrentIndex(f.PageControl_Main);

    // Profiling.
    SpinEdit_Electrode_num_start->setValue(f.SpinEdit_Electrode_num_start);
    Set_Text(Edit_Electrode_start_m, String_Trim(e.Edit_Electrode_start_m, false));
    Set_Text(Edit_Electrode_m, f.Edit_Electrode_m);
    // Whether the separation can be typed is decided by the rules and only displayed here, as with
    // the other enabled flags of the state.
    Edit_Electrode_m->setEnabled(f.Edit_Electrode_m_Enabled);
    SpinEdit_Electrode_num_1st->setValue(f.SpinEdit_Electrode_num_1st);
    SpinEdit_Electrode_num_last->setValue(f.SpinEdit_Electrode_num_last);
    Set_Text(Edit_Electrode_1st_m, String_Trim(e.Edit_Electrode_1st_m, false));
    Set_Text(Edit_Electrode_last_m, String_Trim(e.Edit_Electrode_last_m, false));
    CheckBox_RollOn->setChecked(f.CheckBox_RollOn);
    CheckBox_RollBack->setChecked(f.CheckBox_RollBack);
    SpinEdit_Electrode_num_1stRollOn->setValue(f.SpinEdit_Electrode_num_1stRollOn);
    CheckBox_Electrodes_Equidistant->setChecked(e.CheckBox_Electrodes_Equidistant);
    ComboBox_Electrode_MeasurementType->setCurrentIndex(f.ComboBox_Electrode_MeasurementType);
    // Label, group enabling and spread direction all depend on the array type, and the state
    // already carries the outcome, so no case for single types is needed here.
    Label_Sketch->setText(Q(f.Label_Sketch));
    ComboBox_preSettings->setCurrentIndex(f.ComboBox_preSettings);
    SpinEdit_Electrode_Level_1st->setValue(f.SpinEdit_Electrode_Level_1st);
    SpinEdit_Electrode_Level_last->setValue(f.SpinEdit_Electrode_Level_last);
    GroupBox_Levels->setEnabled(f.Levels_Enabled);
    SpinEdit_Electrode_DipoleFactor_1st->setValue(f.SpinEdit_Electrode_DipoleFactor_1st);
    SpinEdit_Electrode_DipoleFactor_last->setValue(f.SpinEdit_Electrode_DipoleFactor_last);
    GroupBox_DipoleFactors->setEnabled(f.DipoleFactors_Enabled);
    RadioGroup_Electrode_DipDip_SpreadType.SetItemIndex(f.RadioGroup_Electrode_DipDip_SpreadType);
    RadioGroup_Electrode_SpreadDirection.SetItemIndex(f.RadioGroup_Electrode_SpreadDirection);
    RadioGroup_Electrode_SpreadDirection.box->setEnabled(f.RadioGroup_Electrode_SpreadDirection_Enabled);
    RadioGroup_Electrode_mDataSortBy.SetItemIndex(f.RadioGroup_Electrode_mDataSortBy);
    RadioButton_mDataSortInc->setChecked(f.RadioButton_mDataSortInc);
    RadioButton_mDataSortDec->setChecked(!f.RadioButton_mDataSortInc);
    CheckBox_Pseudodepth_reduce->setChecked(f.CheckBox_Pseudodepth_reduce);
    Set_Text(Edit_Pseudodepth_min, f.Edit_Pseudodepth_min);
    Set_Text(Edit_Pseudodepth_max, f.Edit_Pseudodepth_max);
    RadioButton_Pseudodepth_inside->setChecked(f.RadioButton_Pseudodepth_inside);
    RadioButton_Pseudodepth_outside->setChecked(!f.RadioButton_Pseudodepth_inside);
    SpinEdit_Pseudodepth_percent->setValue(f.SpinEdit_Pseudodepth_percent);
    for (QWidget* w : {static_cast<QWidget*>(Edit_Pseudodepth_min), static_cast<QWidget*>(Edit_Pseudodepth_max),
                       static_cast<QWidget*>(RadioButton_Pseudodepth_inside),
                       static_cast<QWidget*>(RadioButton_Pseudodepth_outside),
                       static_cast<QWidget*>(SpinEdit_Pseudodepth_percent)})
        w->setEnabled(f.CheckBox_Pseudodepth_reduce);

    // Mapping.
    SpinEdit_mGrid_Electrode_num_1st->setValue(f.SpinEdit_mGrid_Electrode_num_1st);
    SpinEdit_mGrid_Electrode_num_last->setValue(f.SpinEdit_mGrid_Electrode_num_last);
    CheckBox_RollOn_Mapping->setChecked(f.CheckBox_RollOn_Mapping);
    SpinEdit_Electrode_num_1stRollOn_Mapping->setValue(f.SpinEdit_Electrode_num_1stRollOn_Mapping);
    Set_Text(Edit_mGrid_1st_x, f.Edit_mGrid_1st_x);
    Set_Text(Edit_mGrid_1st_y, f.Edit_mGrid_1st_y);
    SpinEdit_mGrid_xsize->setValue(f.SpinEdit_mGrid_xsize);
    SpinEdit_mGrid_ysize->setValue(f.SpinEdit_mGrid_ysize);
    Set_Text(Edit_mGrid_xspacing_m, f.Edit_mGrid_xspacing_m);
    Set_Text(Edit_mGrid_yspacing_m, f.Edit_mGrid_yspacing_m);
    for (QWidget* w : {static_cast<QWidget*>(SpinEdit_mGrid_xsize), static_cast<QWidget*>(SpinEdit_mGrid_ysize),
                       static_cast<QWidget*>(Edit_mGrid_xspacing_m), static_cast<QWidget*>(Edit_mGrid_yspacing_m)})
        w->setEnabled(f.mGrid_Size_Enabled);
    ComboBox_mGrid_gLoops->setCurrentIndex(f.ComboBox_mGrid_gLoops);
    CheckBox_mGrid_x0y0->setChecked(f.CheckBox_mGrid_x0y0);
    ComboBox_mGrid_MeasurementType->setCurrentIndex(f.ComboBox_mGrid_MeasurementType);
    RadioGroup_mGrid_SpreadType.SetItemIndex(f.RadioGroup_mGrid_SpreadType);
    SpinEdit_mGrid_Level_1st->setValue(f.SpinEdit_mGrid_Level_1st);
    SpinEdit_mGrid_Level_last->setValue(f.SpinEdit_mGrid_Level_last);

    // Electrode positions.
    RadioGroup_Profiling_Direction.SetItemIndex(f.RadioGroup_Profiling_Direction);
    Set_Text(Edit_Electrode_1st_x, String_Trim(e.Edit_Electrode_1st_x, false));
    Set_Text(Edit_Electrode_1st_y, String_Trim(e.Edit_Electrode_1st_y, false));
    Set_Text(Edit_Electrode_1st_z, String_Trim(e.Edit_Electrode_1st_z, false));
    Set_Text(Edit_Electrode_last_x, String_Trim(e.Edit_Electrode_last_x, false));
    Set_Text(Edit_Electrode_last_y, String_Trim(e.Edit_Electrode_last_y, false));
    Set_Text(Edit_Electrode_last_z, String_Trim(e.Edit_Electrode_last_z, false));
    for (QLineEdit* w : {Edit_Electrode_last_x, Edit_Electrode_last_y, Edit_Electrode_last_z})
        w->setEnabled(f.Edit_Electrode_last_xyz_Enabled);
    CheckBox_Electrodes_Equidistant2->setChecked(e.CheckBox_Electrodes_Equidistant2);
    Show_Table();
    // update() only schedules the repaint. The chart reads the state when it paints, by which time
    // this method has normally finished.
    Chart_Electrodes->update();

    // Remote electrodes.
    bool any_panel = false;
    for (int k = 0; k < 4; ++k) {
        const Remote_Electrode_Controls c = Remote_Controls(Setup_Electrodes_Profile, kRoles[k]);
        const Remote_Row& r = Remote[k];
        // A hidden row keeps its values in the state and in its controls, so they are there again
        // when an array type uses that electrode.
        r.Panel->setVisible(f.Panel_Remote_Visible[size_t(k)]);
        any_panel = any_panel || f.Panel_Remote_Visible[size_t(k)];
        Set_Text(r.Edit_x, String_Trim(c.Edit_x, false));
        Set_Text(r.Edit_y, String_Trim(c.Edit_y, false));
        Set_Text(r.Edit_z, String_Trim(c.Edit_z, false));
        r.CheckBox_active->setChecked(c.CheckBox_active);
        r.CheckBox_direkt->setChecked(c.CheckBox_direkt);
        // The first clamp keeps the number within the window's limits, so the second one gets a
        // valid pair of bounds. Using first as the lower bound of the second also keeps the range
        // from turning round: with 1st = 1 and last = 0 it becomes 1..1.
        const int32_t first = std::clamp(Electrode_num_1st, Profile_Electrode_Min, Profile_Electrode_Max);
        r.SpinEdit_num->setRange(first, std::clamp(Electrode_num_last, first, Profile_Electrode_Max));
        // The range has to be set before the value. QSpinBox cuts a value to the range in force,
        // so a number that fits only the new range would otherwise be lost.
        r.SpinEdit_num->setValue(c.SpinEdit_num);
        r.SpinEdit_num->setEnabled(c.SpinEdit_num_Enabled);
    }
    if (auto* none = GroupBox_Remote->findChild<QLabel*>("Label_Remote_None")) none->setVisible(!any_panel);
    RadioButton_Electrode_GeoExact->setChecked(e.RadioButton_Electrode_GeoExact);
    RadioButton_Electrode_GeoApproximate->setChecked(!e.RadioButton_Electrode_GeoExact);

    Show_GPS();
    showing_ = false;
}

// The window stays open after Set and shows the state as Profile_Set leaves it; only the header's
// Set button closes.
void T_Form_Setup_Electrodes_Profile::BitBtn_SetClick() {
    Edited([] { Profile_Set(); });
}

// Takes over the header and closes the window, whatever Profile_Set_Header did. Closing goes
// through closeEvent, which ends header-only mode.
void T_Form_Setup_Electrodes_Profile::BitBtn_Set_HeaderClick() {
    Edited(Profile_Set_Header);
    close();
}

// These commands also start with Take_Edits, so they work on what is typed at that moment and not
// on the last values that were set.
void T_Form_Setup_Electrodes_Profile::Button_defaultsClick() { Edited(Profile_Button_Defaults); }
void T_Form_Setup_Electrodes_Profile::Button_CalculateMaxClick() { Edited(Profile_Button_CalculateMax); }
void T_Form_Setup_Electrodes_Profile::Button_ResetClick() { Edited(Profile_Reset); }
void T_Form_Setup_Electrodes_Profile::BitBtn_fileClick() { Edited(Profile_Read_Settings_from_File); }

// The dialog runs before Edited is entered. The chosen folder is assigned inside the rule, after
// Take_Edits has copied the old text of the field; in the reverse order the old text would win.
void T_Form_Setup_Electrodes_Profile::Button_Change_FolderClick() {
    QFileDialog d(this, Q(Sprache_Text("Data folder", "Datenordner")), Edit_Data_Folder->text());
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    const std::string folder = Ask_Path(d);
    if (folder.empty()) return;
    Edited([&folder] { Setup_Electrodes_Profile_Form.Edit_Data_Folder = Profile_Folder_with_Separator(folder); });
}

// The cable window may not exist yet, so it is created before the pointer is used. It is shown
// first and given the focus last, since a control can take the keyboard only in a visible window.
void T_Form_Setup_Electrodes_Profile::Button_RollOn_SetupClick() {
    Message_Guarded([] {
        Form_Setup_Electrodes_Cables_Create();
        _Form_Setup_Electrodes_Cables->show();
        _Form_Setup_Electrodes_Cables->raise();
        _Form_Setup_Electrodes_Cables->Focus_Roll_on();
    });
}

void T_Form_Setup_Electrodes_Profile::Button_Help_PictureClick() {
    if (Profile_Help_Picture_hook) Profile_Help_Picture_hook();
}

// Only shows a text, so it neither takes the edits nor refreshes the window.
void T_Form_Setup_Electrodes_Profile::Button_Positions_HelpClick() { Message_Guarded(Profile_Positions_Help); }

void T_Form_Setup_Electrodes_Profile::BitBtn_Save_PositionsClick() {
    Edited([] {
        // The order follows the data: first the typed texts become positions, then the position
        // texts are written anew from them, then the map gets its points. Drawing earlier would
        // show the old positions. The Show_State at the end of Edited brings all three to the
        // screen.
        Profile_Positions_from_Grid();
        Electrodes_Show_Positions();
        Electrodes_Draw_Map();
    });
}

void T_Form_Setup_Electrodes_Profile::Button_Coordinate_listClick() {
    if (Profile_Positions_List_Window_hook) Profile_Positions_List_Window_hook();
}

void T_Form_Setup_Electrodes_Profile::BitBtn_Save_RemoteClick() { Edited(Profile_Remote_Save); }
void T_Form_Setup_Electrodes_Profile::Button_GPS_dz_setClick() { Edited(Profile_GPS_Set_Antenna_Height); }

void T_Form_Setup_Electrodes_Profile::Button_GPS_DateinameClick() {
    QFileDialog d(this, Q(Sprache_Text("Filename", "Dateiname")), Q(ProgrammPfadDaten),
                  Q(Sprache_Text("Program data", "Programmdaten")) + " (*.tx0)");
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added only to a name typed without one; a name with another extension is left
    // as typed.
    d.setDefaultSuffix("tx0");
    d.selectFile(Q(GPS_MovingArray.SaveFilenameAll));
    const std::string path = Ask_Path(d);
    if (path.empty()) return;
    // The path goes to the rule, not to the read-only field, which shows the name once the rule
    // has put it into the form state.
    Edited([&path] { Profile_GPS_Combined_File_Chosen(path); });
}

void T_Form_Setup_Electrodes_Profile::Button_GPS_SetupClick() {
    if (Profile_GPS_Window_Show_hook) Profile_GPS_Window_Show_hook();
}

void T_Form_Setup_Electrodes_Profile::closeEvent(QCloseEvent* e) {
    // Closing restores the full window.
    if (Setup_Electrodes_Profile_Form.Header_Only) {
        // The flag must be cleared before Show_State, which decides by it what is visible. Closing
        // only hides the window, so without this it would come back reduced to its header the next
        // time.
        Setup_Electrodes_Profile_Form.Header_Only = false;
        Show_State();
    }
    QDialog::closeEvent(e);
}

// Calling it again is harmless: an existing window is kept together with its contents. The window
// gets no parent, so no other widget deletes it.
void Form_Setup_Electrodes_Profile_Create() {
    if (!_Form_Setup_Electrodes_Profile) _Form_Setup_Electrodes_Profile = new T_Form_Setup_Electrodes_Profile();
}

void Form_Setup_Electrodes_Profile_Show() {
    Form_Setup_Electrodes_Profile_Create();
    Profile_Settings_to_Form(false, false);
    _Form_Setup_Electrodes_Profile->show();
    // The window may already be open behind others, in which case show() alone would change
    // nothing.
    _Form_Setup_Electrodes_Profile->raise();
}

namespace {

// Runs the window as a dialog through the message service. The answer is not used, because the
// window's own buttons have already applied what the user wanted by the time the call returns.
void Show_Modal(const std::string& title) {
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = title;
    r.text = title;
    r.dialog = _Form_Setup_Electrodes_Profile;
    Message_Service_Ask(r);
}

}  // namespace

void Form_Setup_Electrodes_Profile_Show_Modal(int page) {
    Form_Setup_Electrodes_Profile_Create();
    Profile_Settings_to_Form(false, false);
    // A negative page keeps the page the state names. The assignment comes after
    // Profile_Settings_to_Form, so the caller's choice has the last word, and before Show_State,
    // which turns to the page.
    if (page >= 0) Setup_Electrodes_Profile_Form.PageControl_Main = page;
    _Form_Setup_Electrodes_Profile->Show_State();
    // With the focus on Set, a user who only wants to confirm can do so from the keyboard at once.
    _Form_Setup_Electrodes_Profile->BitBtn_Set->setFocus();
    Show_Modal(S(_Form_Setup_Electrodes_Profile->windowTitle()));
}

// Shows the same window reduced to its header and restores it afterwards. The mode is a flag in
// the form state and not a second window, so each way out has to clear it.
void Form_Setup_Electrodes_Profile_Show_Header_Modal(int header_page) {
    Form_Setup_Electrodes_Profile_Create();
    Profile_Settings_to_Form(false, false);
    Setup_Electrodes_Profile_Form.Header_Only = true;
    Setup_Electrodes_Profile_Form.PageControl_Header = header_page;
    T_Form_Setup_Electrodes_Profile& w = *_Form_Setup_Electrodes_Profile;
    // Must come before adjustSize, which measures only the visible widgets; with the pages still
    // shown the window would keep its full height.
    w.Show_State();
    w.BitBtn_Set_Header->setFocus();
    w.adjustSize();  // only as high as the header pages
    Show_Modal(S(w.windowTitle()));
    // closeEvent clears the flag as well. It is repeated here in case the dialog ended without a
    // close event, so that the full window is back in either case.
    Setup_Electrodes_Profile_Form.Header_Only = false;
    w.Show_State();
    // Undoes adjustSize with the size the constructor gives the window.
    w.resize(1080, 720);
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_electrodes_profile.cpp"
