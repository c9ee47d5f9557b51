/*
 * Builds the tabbed options window and a small pass-phrase dialog, and keeps the controls in step
 * with the program's options. Settings flow into Setup_Options_Form and from there to the
 * controls. A user's change runs the other way through signal handlers: most display switches
 * write program variables at once, while many other choices wait in Setup_Options_Form until the
 * Set button calls Setup_Options_Set. The flag filling_ joins the two directions: the fill methods
 * raise it so that the state handlers ignore changes made by the program. Controls must be built
 * before they are connected, and are filled last.
 */
#include "survey/form_setup_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/form_named.h"
#include "core/ini.h"
#include "core/message_service.h"
#include "core/tools_message.h"
#include "survey/setup_options.h"

// Null until the first call of Instance(), which stores the one window here.
T_Form_Setup_Options* _Form_Setup_Options = nullptr;

namespace {

// Reads the bytes as UTF-8, which the German texts with umlauts in this unit rely on.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Takes the common base class, so check boxes and radio buttons are set through the same call.
void Set_Checked(QAbstractButton* b, bool on) { b->setChecked(on); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Pass-phrase query

T_Form_Setup_Options_Password::T_Form_Setup_Options_Password(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Setup_Options_Password");
    setModal(true);
    // The prompt stays empty here; Setup_Options_Ask_PassPhrase fills it in the language in use
    // before the dialog is shown.
    Label_Prompt = Named(new QLabel(this), "Label_Prompt");
    Label_Prompt->setWordWrap(true);
    Edit_Password = Named(new QLineEdit(this), "Edit_Password");
    Edit_Password->setEchoMode(QLineEdit::Password);
    BitBtn_OK = Named(new QPushButton("&OK", this), "BitBtn_OK");
    // As the default button, OK also answers the Enter key while the cursor is in the edit.
    BitBtn_OK->setDefault(true);
    BitBtn_Cancel = Named(new QPushButton("Cancel", this), "BitBtn_Cancel");
    // The buttons only end the dialog with a result. The typed text stays in Edit_Password for the
    // caller to read.
    connect(BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn_OK);
    buttons->addWidget(BitBtn_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Prompt);
    layout->addWidget(Edit_Password);
    layout->addLayout(buttons);
    resize(360, 120);
}

// Asks for the phrase but does not judge it; the comparison is the caller's part. Returns true
// when the box was confirmed, and then typed holds the edit's text, which may be empty if the user
// cleared it. On cancel it returns false and typed is emptied, so an earlier content of the string
// never survives the call.
bool Setup_Options_Ask_PassPhrase(std::string& typed, QWidget* parent) {
    T_Form_Setup_Options_Password d(parent);
    const std::string prompt = Sprache_Text("Test mode only for manufacturer. Password required",
                                            "Testmodus nur für Wartungszwecke des Herstellers. Passwort nötig");
    d.setWindowTitle(Q(Sprache_Text("Please write", "Bitte eingeben")));
    d.Label_Prompt->setText(Q(prompt));
    d.Edit_Password->setText("x");
    // The proposal is selected, so the first key typed replaces it instead of being appended to
    // it.
    d.Edit_Password->selectAll();
    BoxRequest r;
    r.kind = BoxKind::Dialog;
    r.title = d.windowTitle().toStdString();
    r.text = prompt;
    r.default_text.assign(1, 'x');  // the proposal (GCC 12 misreads a literal assigned here as overlapping)
    // The request holds only a pointer to the local dialog, so d has to outlive the call of
    // Message_Service_Ask, as it does here.
    r.dialog = &d;
    const BoxAnswer a = Message_Service_Ask(r);
    // A scripted answer is what the user typed into the edit.
    if (Message_Service_Scripted()) d.Edit_Password->setText(Q(a.text));
    // Both ways of answering end in the edit, so this one line serves the scripted and the shown
    // dialog alike. It must stand before the edit is cleared.
    typed = a.ok ? d.Edit_Password->text().toStdString() : std::string();
    d.Edit_Password->clear();
    return a.ok;
}

// ---------------------------------------------------------------------------------------------------------
// Options window

T_Form_Setup_Options::T_Form_Setup_Options(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_Setup_Options");
    setWindowTitle("Options");
    QFont f = font();
    // Raises small fonts to 10 points and leaves larger ones alone: 9 becomes 10, 12 stays 12. A
    // font given in pixels reports -1 and also becomes 10.
    f.setPointSize(std::max(f.pointSize(), 10));
    setFont(f);

    PageControl = Named(new QTabWidget(this), "PageControl");
    // Each Build method appends its own tab, so the order of these five calls fixes the page
    // indexes. Other methods compare and set the index through Page_GettingStarted, Page_Display
    // and Page_more; a page moved or inserted here needs those constants changed to match.
    Build_GettingStarted();
    Build_GeoFactor();
    Build_Export();
    Build_Display();
    Build_more();

    Button_Reset = Named(new QPushButton("&Reset", this), "Button_Reset", 91);
    BitBtn_OK = Named(new QPushButton("&Set", this), "BitBtn_OK", 101);
    BitBtn_Close = Named(new QPushButton("&Close", this), "BitBtn_Close", 102);
    ButtonTest = Named(new QPushButton("Test", this), "ButtonTest");
    // The button is created hidden but is laid out and connected like the others, so making it
    // visible is enough to bring it into use.
    ButtonTest->setVisible(false);
    for (QPushButton* b : {Button_Reset, BitBtn_OK, BitBtn_Close}) b->setMinimumWidth(110);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_Reset);
    buttons->addWidget(ButtonTest);
    buttons->addStretch();
    buttons->addWidget(BitBtn_OK);
    buttons->addWidget(BitBtn_Close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);

    // Connects through the control pointers, so it must follow all the Build calls. The fill
    // further down then already meets live handlers, which is why it has to run under filling_.
    Connect_Controls();
    resize(700, 560);

    // The create handler reads the options; the INI file is read even when it was never written.
    Ini_read = 1;
    // Comes before Settings_to_Form, so that the controls start with the values read and not with
    // those held before.
    Setup_Options_Readwrite_INI();
    Settings_to_Form();
}

// Creates the window on first use, without a parent, and returns the same one afterwards. The
// global pointer is set only when the constructor has returned, so nothing called from the
// constructor may call Instance(): it would still find null and build a second window.
T_Form_Setup_Options& T_Form_Setup_Options::Instance() {
    if (!_Form_Setup_Options) _Form_Setup_Options = new T_Form_Setup_Options();
    return *_Form_Setup_Options;
}

void T_Form_Setup_Options::Build_GettingStarted() {
    TabSheet_GettingStarted = Named(new QWidget, "TabSheet_GettingStarted", 218);
    PageControl->addTab(TabSheet_GettingStarted, "Getting started");
    // The item index stands for the language: 0 is English and 1 is Deutsch, the same order as in
    // RadioGroup_Language on the last page. The handler copies the index from one group to the
    // other, so both lists must keep this order.
    RadioGroup_GettingStarted0 = Setup_Options_Radio_Group::Make(TabSheet_GettingStarted, "RadioGroup_GettingStarted0",
                                                                 "Language", 189, {"English ", "Deutsch"});
    // The numbers in the captions are the step numbers passed to GettingStarted_Step. Step 1 is
    // the language choice above and has no button.
    Button_GettingStarted2 =
        Named(new QPushButton("(2) Set measurement device", TabSheet_GettingStarted), "Button_GettingStarted2", 220);
    Button_GettingStarted3 =
        Named(new QPushButton("(3) Set cable configuration", TabSheet_GettingStarted), "Button_GettingStarted3", 221);
    Button_GettingStarted4 = Named(new QPushButton("(4) Set standard profile parameters and data folder",
                                                   TabSheet_GettingStarted),
                                   "Button_GettingStarted4", 223);
    Button_GettingStarted5 = Named(new QPushButton("(5) Set standard measurement parameters", TabSheet_GettingStarted),
                                   "Button_GettingStarted5", 222);
    auto* layout = new QVBoxLayout(TabSheet_GettingStarted);
    layout->addWidget(RadioGroup_GettingStarted0.box);
    for (QPushButton* b : {Button_GettingStarted2, Button_GettingStarted3, Button_GettingStarted4, Button_GettingStarted5}) {
        b->setMinimumHeight(36);
        b->setStyleSheet("text-align: left; padding-left: 12px;");
        layout->addWidget(b);
    }
    layout->addStretch();
}

void T_Form_Setup_Options::Build_GeoFactor() {
    TabSheet_GeoFactor = Named(new QWidget, "TabSheet_GeoFactor", 181);
    PageControl->addTab(TabSheet_GeoFactor, "Geometric factors + pseudo depths");
    GroupBox_GeoFactor = Named(new QGroupBox("Calculate geometric factors when using remote electrodes", TabSheet_GeoFactor),
                               "GroupBox_GeoFactor", 159);
    // Both radio buttons have the group box as parent, which makes them exclude each other. Only
    // the exact one is connected: choosing the approximate one switches it off, and that signal
    // writes false to the state.
    RadioButton_Electrode_GeoApproximate =
        Named(new QRadioButton("approximate = use remote electrodes as \"infinite\"", GroupBox_GeoFactor),
              "RadioButton_Electrode_GeoApproximate", 160);
    RadioButton_Electrode_GeoExact = Named(new QRadioButton("exact = use remote electrode positions", GroupBox_GeoFactor),
                                           "RadioButton_Electrode_GeoExact", 161);
    auto* geo = new QVBoxLayout(GroupBox_GeoFactor);
    geo->addWidget(RadioButton_Electrode_GeoApproximate);
    geo->addWidget(RadioButton_Electrode_GeoExact);

    RadioGroup_Electrode_pZ_Type = Setup_Options_Radio_Group::Make(
        TabSheet_GeoFactor, "RadioGroup_Electrode_pZ_Type", "Calculate pseudo depths", 326,
        {"depth of investigation (Roy + Apparao, 1971)", "median depth of investigation (Edwards, 1977)"});

    GroupBox_MGA_FRG =
        Named(new QGroupBox("Calculate pseudo depths MGA, FRG", TabSheet_GeoFactor), "GroupBox_MGA_FRG", 385);
    Label_FRG_pZ = Named(new QLabel("FRG depth factor  =", GroupBox_MGA_FRG), "Label_FRG_pZ", 387);
    // The same pairing as above: only the MGA button has a handler, and it stores 1 when switched
    // on and 0 when this button takes over.
    RadioButton_FRG_pZ_original = Named(new QRadioButton("0.750", GroupBox_MGA_FRG), "RadioButton_FRG_pZ_original");
    RadioButton_FRG_pZ_MGA =
        Named(new QRadioButton("0.333 (modified, like MGA)", GroupBox_MGA_FRG), "RadioButton_FRG_pZ_MGA", 388);
    Button_MGA_FRG_more = Named(new QPushButton("more ...", GroupBox_MGA_FRG), "Button_MGA_FRG_more", 216);
    auto* mga = new QGridLayout(GroupBox_MGA_FRG);
    mga->addWidget(Label_FRG_pZ, 0, 0);
    mga->addWidget(RadioButton_FRG_pZ_original, 0, 1);
    mga->addWidget(RadioButton_FRG_pZ_MGA, 1, 1);
    mga->addWidget(Button_MGA_FRG_more, 2, 0);
    mga->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(TabSheet_GeoFactor);
    layout->addWidget(GroupBox_GeoFactor);
    layout->addWidget(RadioGroup_Electrode_pZ_Type.box);
    layout->addWidget(GroupBox_MGA_FRG);
    layout->addStretch();
}

void T_Form_Setup_Options::Build_Export() {
    TabSheet_Export = Named(new QWidget, "TabSheet_Export");
    PageControl->addTab(TabSheet_Export, "Export");
    GroupBox_ResXDInv = Named(new QGroupBox("ResXDInv", TabSheet_Export), "GroupBox_ResXDInv");
    CheckBox_ResXDInv_save_topography =
        Named(new QCheckBox("Include topography", GroupBox_ResXDInv), "CheckBox_ResXDInv_save_topography", 177);
    CheckBox_ResXDInv_general_array =
        Named(new QCheckBox("General array data format", GroupBox_ResXDInv), "CheckBox_ResXDInv_general_array", 179);
    CheckBox_Res2DInv_save_remote = Named(new QCheckBox("Save remote electrode positions", GroupBox_ResXDInv),
                                          "CheckBox_Res2DInv_save_remote", 157);
    RadioGroup_ResXDInv_Data_format = Setup_Options_Radio_Group::Make(GroupBox_ResXDInv, "RadioGroup_ResXDInv_Data_format",
                                                                      "Data format", 146, {"rho", "rho + phi"});
    auto* res = new QVBoxLayout(GroupBox_ResXDInv);
    res->addWidget(CheckBox_ResXDInv_save_topography);
    res->addWidget(CheckBox_ResXDInv_general_array);
    res->addWidget(CheckBox_Res2DInv_save_remote);
    res->addWidget(RadioGroup_ResXDInv_Data_format.box);

    GroupBox_CSV = Named(new QGroupBox("CSV", TabSheet_Export), "GroupBox_CSV");
    CheckBox_CSV_save_header = Named(new QCheckBox("With header", GroupBox_CSV), "CheckBox_CSV_save_header", 180);
    // The position in this list is what the state stores, so for example 1 means the comma.
    // Reordering the texts would change the meaning of stored values.
    RadioGroup_CSV_delimiter =
        Setup_Options_Radio_Group::Make(GroupBox_CSV, "RadioGroup_CSV_delimiter", "Delimiter", 341,
                                        {"semicolon (;)", "comma (,)", "space ( )", "tabulator (tab)"});
    auto* csv = new QVBoxLayout(GroupBox_CSV);
    csv->addWidget(CheckBox_CSV_save_header);
    csv->addWidget(RadioGroup_CSV_delimiter.box);

    auto* layout = new QHBoxLayout(TabSheet_Export);
    // Equal stretch shares the width between the two groups, and the top alignment keeps the
    // shorter one from being drawn out to the height of the other.
    layout->addWidget(GroupBox_ResXDInv, 1, Qt::AlignTop);
    layout->addWidget(GroupBox_CSV, 1, Qt::AlignTop);
}

void T_Form_Setup_Options::Build_Display() {
    TabSheet_Display = Named(new QWidget, "TabSheet_Display", 250);
    PageControl->addTab(TabSheet_Display, "Display");
    QWidget* p = TabSheet_Display;
    Label_pSection_Farbskala = Named(new QLabel("Color scale: min -> max", p), "Label_pSection_Farbskala", 232);
    ComboBox_pSection_Farbskala = Named(new QComboBox(p), "ComboBox_pSection_Farbskala");
    CheckBox_FarbenStufenlos = Named(new QCheckBox("interpolated", p), "CheckBox_FarbenStufenlos", 267);
    CheckBox_pSection_show_OnMouseMoveOK =
        Named(new QCheckBox("while mouse moves over pseudosection: show rho and phi values", p),
              "CheckBox_pSection_show_OnMouseMoveOK", 251);
    // The four items give the indexes 0 to 3; State_to_Controls clamps to this range, so a fifth
    // item needs the limit there raised too.
    RadioGroup_pSection_InCaseOf = Setup_Options_Radio_Group::Make(p, "RadioGroup_pSection_InCaseOf",
                                                                   "In case of more than 1 value: show ..", 331,
                                                                   {"min", "mean", "max", "1st + last"});
    CheckBox_ProgrammShowpSection = Named(new QCheckBox("Pseudo section", p), "CheckBox_ProgrammShowpSection", 347);
    CheckBox_ProgrammShowDataTable = Named(new QCheckBox("Data grid", p), "CheckBox_ProgrammShowDataTable", 348);
    CheckBox_Programm_mData_ary_mitXYZ = Named(new QCheckBox("with X,Y,Z", p), "CheckBox_Programm_mData_ary_mitXYZ", 417);
    CheckBox_ProgrammShowStatusRechts = Named(new QCheckBox("Status area", p), "CheckBox_ProgrammShowStatusRechts", 352);

    GroupBox_Status = Named(new QGroupBox("Show ...", p), "GroupBox_Status", 298);
    // These boxes are children of the group and not of the page, so that Status_Group_Enable can
    // grey them all out by disabling the group alone.
    QWidget* g = GroupBox_Status;
    CheckBox_ProgrammShowABMN = Named(new QCheckBox("ABMN", g), "CheckBox_ProgrammShowABMN", 17);
    CheckBox_ProgrammShowFrequency = Named(new QCheckBox("Frequency", g), "CheckBox_ProgrammShowFrequency", 299);
    CheckBox_ProgrammShowTransmitter = Named(new QCheckBox("Transmitter", g), "CheckBox_ProgrammShowTransmitter", 300);
    CheckBox_ProgrammShowReceiver = Named(new QCheckBox("Receiver", g), "CheckBox_ProgrammShowReceiver", 301);
    CheckBox_ProgrammShowTransmitter2 =
        Named(new QCheckBox("Transmitter simple", g), "CheckBox_ProgrammShowTransmitter2", 353);
    CheckBox_ProgrammShowReceiver2 = Named(new QCheckBox("Receiver simple", g), "CheckBox_ProgrammShowReceiver2", 354);
    CheckBox_ProgrammShowMeasurement = Named(new QCheckBox("Measurement", g), "CheckBox_ProgrammShowMeasurement", 302);
    CheckBox_ProgrammShowDevice = Named(new QCheckBox("Device RMT", g), "CheckBox_ProgrammShowDevice", 406);
    CheckBox_ProgrammShowBatteryDevice =
        Named(new QCheckBox("Device battery", g), "CheckBox_ProgrammShowBatteryDevice", 303);
    CheckBox_ProgrammShowBatteryExt = Named(new QCheckBox("External battery", g), "CheckBox_ProgrammShowBatteryExt", 304);
    CheckBox_ProgrammShowBatteryComputer =
        Named(new QCheckBox("Computer battery", g), "CheckBox_ProgrammShowBatteryComputer", 305);
    CheckBox_ProgrammShowSonar = Named(new QCheckBox("Sonar", g), "CheckBox_ProgrammShowSonar");
    CheckBox_ProgrammShowGPS = Named(new QCheckBox("GPS", g), "CheckBox_ProgrammShowGPS");
    CheckBox_ProgrammShowDateTime = Named(new QCheckBox("Date and time", g), "CheckBox_ProgrammShowDateTime", 257);
    auto* status = new QGridLayout(GroupBox_Status);
    QCheckBox* const order[] = {CheckBox_ProgrammShowABMN,          CheckBox_ProgrammShowFrequency,
                                CheckBox_ProgrammShowTransmitter,   CheckBox_ProgrammShowReceiver,
                                CheckBox_ProgrammShowTransmitter2,  CheckBox_ProgrammShowReceiver2,
                                CheckBox_ProgrammShowMeasurement,   CheckBox_ProgrammShowDevice,
                                CheckBox_ProgrammShowBatteryDevice, CheckBox_ProgrammShowBatteryExt,
                                CheckBox_ProgrammShowBatteryComputer, CheckBox_ProgrammShowSonar,
                                CheckBox_ProgrammShowGPS,           CheckBox_ProgrammShowDateTime};
    // Fills column by column with seven rows each: box 0 goes to row 0, column 0, box 7 to row 0,
    // column 1, and box 9 to row 2, column 1. The 14 boxes fill two columns exactly; a further one
    // would open a third.
    for (int i = 0; i < int(std::size(order)); ++i) status->addWidget(order[i], i % 7, i / 7);

    // This frame is needed only for the layout, so it is no member; its parent, the page, owns it.
    auto* colours = new QGroupBox(p);
    colours->setObjectName("GroupBox_pSection");
    auto* c = new QGridLayout(colours);
    c->addWidget(Label_pSection_Farbskala, 0, 0);
    c->addWidget(ComboBox_pSection_Farbskala, 0, 1);
    c->addWidget(CheckBox_FarbenStufenlos, 0, 2);
    c->addWidget(CheckBox_pSection_show_OnMouseMoveOK, 1, 0, 1, 3);
    c->setColumnStretch(1, 1);

    auto* shows = new QVBoxLayout;
    shows->addWidget(CheckBox_ProgrammShowpSection);
    shows->addWidget(CheckBox_ProgrammShowDataTable);
    auto* xyz = new QHBoxLayout;
    // Indents the X,Y,Z box to show that it belongs to the data grid box above it.
    xyz->addSpacing(24);
    xyz->addWidget(CheckBox_Programm_mData_ary_mitXYZ);
    shows->addLayout(xyz);
    shows->addWidget(CheckBox_ProgrammShowStatusRechts);
    shows->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(RadioGroup_pSection_InCaseOf.box, 0, Qt::AlignTop);
    lower->addLayout(shows);
    lower->addWidget(GroupBox_Status, 1);

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(colours);
    layout->addLayout(lower);
    layout->addStretch();
}

void T_Form_Setup_Options::Build_more() {
    TabSheet_more = Named(new QWidget, "TabSheet_more", 216);
    PageControl->addTab(TabSheet_more, "more ...");
    QWidget* p = TabSheet_more;
    RadioGroup_Language = Setup_Options_Radio_Group::Make(p, "RadioGroup_Language", "Language", 189, {"English", "Deutsch"});

    GroupBox_MeasurementSound = Named(new QGroupBox("Measurement sound", p), "GroupBox_MeasurementSound", 234);
    ComboBox_MeasurementSound = Named(new QComboBox(GroupBox_MeasurementSound), "ComboBox_MeasurementSound");
    // The item index equals the sound number, with 0 for none, so currentIndex() can be used as
    // the sound without conversion.
    ComboBox_MeasurementSound->addItems({"none", "1", "2", "3", "4"});
    Button_PlaySound = Named(new QPushButton("play", GroupBox_MeasurementSound), "Button_PlaySound");
    auto* sound = new QHBoxLayout(GroupBox_MeasurementSound);
    sound->addWidget(ComboBox_MeasurementSound, 1);
    sound->addWidget(Button_PlaySound);

    GroupBox_Backup = Named(new QGroupBox(p), "GroupBox_Backup");
    CheckBox_BackupData_do = Named(new QCheckBox("Do automatic backup of data", GroupBox_Backup), "CheckBox_BackupData_do", 235);
    Label_BackupData_every = Named(new QLabel("every ..", GroupBox_Backup), "Label_BackupData_every", 236);
    SpinEdit_BackupData_minute = Named(new QSpinBox(GroupBox_Backup), "SpinEdit_BackupData_minute");
    // The spin box holds any value it is given within 0 to 60: a stored 75 would be shown as 60.
    // Zero is a valid choice and means a backup at every data point, as the label beside it says.
    SpinEdit_BackupData_minute->setRange(0, 60);
    Label_BackupData_minutes =
        Named(new QLabel("minutes (0 = every data point)", GroupBox_Backup), "Label_BackupData_minutes", 237);
    Edit_BackupData_Name = Named(new QLineEdit(GroupBox_Backup), "Edit_BackupData_Name");
    // Display only: the text comes from the state in State_to_Controls, and no handler writes it
    // back.
    Edit_BackupData_Name->setReadOnly(true);
    auto* backup = new QGridLayout(GroupBox_Backup);
    backup->addWidget(CheckBox_BackupData_do, 0, 0, 1, 4);
    backup->addWidget(Label_BackupData_every, 1, 0);
    backup->addWidget(SpinEdit_BackupData_minute, 1, 1);
    backup->addWidget(Label_BackupData_minutes, 1, 2);
    backup->addWidget(Edit_BackupData_Name, 2, 0, 1, 4);
    backup->setColumnStretch(3, 1);

    BitBtn_Werkseinstellungen = Named(new QPushButton("F&actory reset", p), "BitBtn_Werkseinstellungen", 322);
    BitBtn_Werkseinstellungen->setMinimumHeight(32);

    auto* top = new QHBoxLayout;
    top->addWidget(RadioGroup_Language.box);
    top->addWidget(GroupBox_MeasurementSound, 1, Qt::AlignTop);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(top);
    layout->addWidget(GroupBox_Backup);
    layout->addStretch();
    layout->addWidget(BitBtn_Werkseinstellungen, 0, Qt::AlignLeft);
}

// Connects each control to its effect through four small helpers, one for each kind of control,
// which hold the filling_ test and the Message_Guarded call in one place. The handlers capture s
// by reference; this stays valid after the method returns because s names the global
// Setup_Options_Form and not a local object. The method must run only once for a window, since a
// second run would connect every handler twice.
void T_Form_Setup_Options::Connect_Controls() {
    Setup_Options_Form_State& s = Setup_Options_Form;
    // A handler changes state only for what the user does, never while the window is being filled.
    auto on_toggle = [this](QAbstractButton* b, auto f) {
        // The function f is copied into the connection, as the helper's own parameter is gone by
        // the time the signal arrives.
        connect(b, &QAbstractButton::toggled, this, [this, f](bool on) {
            if (!filling_) Message_Guarded([&] { f(on); });
        });
    };
    auto on_item = [this](const Setup_Options_Radio_Group& g, auto f) {
        // A choice in a radio group sends two signals, one from the item switched off and one from
        // the item switched on. Only the second is let through, so f runs once and receives the
        // index of the new item. Going from item 0 to item 2 calls f(2) and nothing for item 0.
        for (size_t i = 0; i < g.items.size(); ++i)
            connect(g.items[i], &QAbstractButton::toggled, this, [this, f, i](bool on) {
                if (on && !filling_) Message_Guarded([&] { f(int(i)); });
            });
    };
    auto on_index = [this](QComboBox* c, auto f) {
        // The combo box reports -1 when it has no current item, for instance while it is being
        // cleared. Such an index is no choice and is dropped.
        connect(c, &QComboBox::currentIndexChanged, this, [this, f](int i) {
            if (!filling_ && i >= 0) Message_Guarded([&] { f(i); });
        });
    };
    auto on_click = [this](QPushButton* b, auto f) {
        // No filling_ test is needed here: clicked is sent for a press of the button, not when a
        // method sets a control's value.
        connect(b, &QPushButton::clicked, this, [f] { Message_Guarded(f); });
    };

    // Getting started
    on_item(RadioGroup_GettingStarted0, [this](int i) {
        // The language is changed first, so that the colour scale names fetched by Fill_Farbskala
        // right after it are those for the new language.
        Setup_Options_GettingStarted_Language(i);
        filling_ = true;
        Fill_Farbskala();
        RadioGroup_Language.Set_ItemIndex(i);
        filling_ = false;
        // The group on the last page was moved while filling_ was set, so its own handler stayed
        // silent. The state has to be written by hand, or the two would disagree.
        Setup_Options_Form.RadioGroup_Language = i;
        Button_GettingStarted2->setFocus();
    });
    on_click(Button_GettingStarted2, [this] { GettingStarted_Step(2); });
    on_click(Button_GettingStarted3, [this] { GettingStarted_Step(3); });
    on_click(Button_GettingStarted4, [this] { GettingStarted_Step(4); });
    on_click(Button_GettingStarted5, [this] { GettingStarted_Step(5); });

    // Geometric factors + pseudo depths
    on_toggle(RadioButton_Electrode_GeoExact, [&s](bool on) { s.RadioButton_Electrode_GeoExact = on; });
    on_item(RadioGroup_Electrode_pZ_Type, [](int i) { Setup_Options_pZ_Type(i); });
    on_toggle(RadioButton_FRG_pZ_MGA, [&s](bool on) { s.RadioGroup_FRG_pZ = on ? 1 : 0; });
    on_click(Button_MGA_FRG_more, [this] { Button_MGA_FRG_moreClick(); });

    // Export: a change of the general array format changes what topography may do in mapping mode.
    auto export_rules = [this] {
        // The rules work on the state and may change or lock other export options, so the controls
        // are refreshed from the state straight afterwards.
        Setup_Options_Export_Rules();
        Export_Rules_to_Controls();
    };
    on_toggle(CheckBox_ResXDInv_save_topography, [&s](bool on) { s.CheckBox_ResXDInv_save_topography = on; });
    on_toggle(CheckBox_ResXDInv_general_array, [&s, export_rules](bool on) {
        // The new value must be in the state before the rules run, since they take no argument and
        // the check box itself is not passed to them.
        s.CheckBox_ResXDInv_general_array = on;
        export_rules();
    });
    on_toggle(CheckBox_Res2DInv_save_remote, [&s](bool on) { s.CheckBox_Res2DInv_save_remote = on; });
    on_item(RadioGroup_ResXDInv_Data_format, [&s](int i) { s.RadioGroup_ResXDInv_Data_format = i; });
    on_toggle(CheckBox_CSV_save_header, [&s](bool on) { s.CheckBox_CSV_save_header = on; });
    on_item(RadioGroup_CSV_delimiter, [&s](int i) { s.RadioGroup_CSV_delimiter = i; });

    // Display: every switch acts at once.
    on_index(ComboBox_pSection_Farbskala, [](int i) { pSection_Farbskala = i + 1; });
    on_toggle(CheckBox_FarbenStufenlos, [](bool on) { FarbenStufenlos = on; });
    on_toggle(CheckBox_pSection_show_OnMouseMoveOK, [](bool on) { pSection_show_OnMouseMoveOK = on; });
    on_item(RadioGroup_pSection_InCaseOf, [](int i) { Setup_Options_InCaseOf(i); });
    // Pairs each plain switch with the variable it sets. The two boxes missing here, for X,Y,Z and
    // for the status area, do more than set a variable and are connected separately below.
    const std::pair<QCheckBox*, bool*> switches[] = {
        {CheckBox_ProgrammShowpSection, &ProgrammShowpSection},
        {CheckBox_ProgrammShowDataTable, &ProgrammShowDataTable},
        {CheckBox_ProgrammShowABMN, &ProgrammShowABMN},
        {CheckBox_ProgrammShowFrequency, &ProgrammShowFrequency},
        {CheckBox_ProgrammShowTransmitter, &ProgrammShowTransmitter},
        {CheckBox_ProgrammShowReceiver, &ProgrammShowReceiver},
        {CheckBox_ProgrammShowTransmitter2, &ProgrammShowTransmitter2},
        {CheckBox_ProgrammShowReceiver2, &ProgrammShowReceiver2},
        {CheckBox_ProgrammShowMeasurement, &ProgrammShowMeasurement},
        {CheckBox_ProgrammShowDevice, &ProgrammShowDevice},
        {CheckBox_ProgrammShowBatteryDevice, &ProgrammShowBatteryDevice},
        {CheckBox_ProgrammShowBatteryExt, &ProgrammShowBatteryExt},
        {CheckBox_ProgrammShowBatteryComputer, &ProgrammShowBatteryComputer},
        {CheckBox_ProgrammShowSonar, &ProgrammShowSonar},
        {CheckBox_ProgrammShowGPS, &ProgrammShowGPS},
        {CheckBox_ProgrammShowDateTime, &ProgrammShowDateTime}};
    // The handler keeps a copy of the pointer to the program variable, so it does not depend on
    // this local table after the method ends.
    for (const auto& [box, var] : switches) on_toggle(box, [var](bool on) { *var = on; });
    on_toggle(CheckBox_Programm_mData_ary_mitXYZ, [](bool on) { Setup_Options_Show_XYZ(on); });
    on_toggle(CheckBox_ProgrammShowStatusRechts, [this](bool on) {
        ProgrammShowStatusRechts = on;
        Status_Group_Enable();
    });

    // more ...
    on_item(RadioGroup_Language, [&s](int i) { s.RadioGroup_Language = i; });
    on_index(ComboBox_MeasurementSound, [&s](int i) { s.ComboBox_MeasurementSound = i; });
    on_click(Button_PlaySound, [this] { Button_PlaySoundClick(); });
    on_toggle(CheckBox_BackupData_do, [&s](bool on) { s.CheckBox_BackupData_do = on; });
    // None of the helpers fits a spin box, so this connection makes the filling_ test itself.
    connect(SpinEdit_BackupData_minute, &QSpinBox::valueChanged, this, [this, &s](int v) {
        if (!filling_) s.SpinEdit_BackupData_minute = v;
    });
    on_click(BitBtn_Werkseinstellungen, [this] { BitBtn_WerkseinstellungenClick(); });

    on_click(Button_Reset, [this] { Button_ResetClick(); });
    on_click(BitBtn_OK, [this] { BitBtn_OKClick(); });
    on_click(BitBtn_Close, [this] { BitBtn_CloseClick(); });
    on_click(ButtonTest, [this] { ButtonTestClick(); });
}

// Rebuilds the list of names and selects the current scale. Callers must set filling_ first:
// adding the first item to the empty box selects it, and the handler would then set
// pSection_Farbskala to 1 before the last line here reads it.
void T_Form_Setup_Options::Fill_Farbskala() {
    ComboBox_pSection_Farbskala->clear();
    for (int32_t k = 1; k <= pSection_Farbskala_count; ++k) ComboBox_pSection_Farbskala->addItem(Q(pSection_Farbskala_Name(k)));
    // Brings a number outside the list to its nearest end and turns it into a list position: with
    // 5 scales, 3 gives 2, 0 gives 0 and 9 gives 4. The clamp needs at least one scale to be
    // valid.
    ComboBox_pSection_Farbskala->setCurrentIndex(std::clamp(pSection_Farbskala, 1, pSection_Farbskala_count) - 1);
}

// Reads the check box and not the variable, so it must be called after the box has its new value.
// The boxes inside keep their ticks while greyed out.
void T_Form_Setup_Options::Status_Group_Enable() { GroupBox_Status->setEnabled(CheckBox_ProgrammShowStatusRechts->isChecked()); }

// Shows the export options as the rules left them, both their values and whether they may be
// changed. The rules also decide about the exact geometric factor on another page, so that button
// is handled here too.
void T_Form_Setup_Options::Export_Rules_to_Controls() {
    const Setup_Options_Form_State& s = Setup_Options_Form;
    // The method is called from a user's action, with filling_ off, and from within
    // State_to_Controls, with filling_ on. Putting the old value back, instead of false, keeps it
    // from ending the fill of its caller.
    const bool was_filling = filling_;
    filling_ = true;
    RadioButton_Electrode_GeoExact->setEnabled(s.RadioButton_Electrode_GeoExact_Enabled);
    Set_Checked(CheckBox_ResXDInv_save_topography, s.CheckBox_ResXDInv_save_topography);
    Set_Checked(CheckBox_ResXDInv_general_array, s.CheckBox_ResXDInv_general_array);
    Set_Checked(CheckBox_Res2DInv_save_remote, s.CheckBox_Res2DInv_save_remote);
    RadioGroup_ResXDInv_Data_format.Set_ItemIndex(s.RadioGroup_ResXDInv_Data_format);
    CheckBox_ResXDInv_save_topography->setEnabled(s.CheckBox_ResXDInv_save_topography_Enabled);
    CheckBox_ResXDInv_general_array->setEnabled(s.CheckBox_ResXDInv_general_array_Enabled);
    CheckBox_Res2DInv_save_remote->setEnabled(s.CheckBox_Res2DInv_save_remote_Enabled);
    RadioGroup_ResXDInv_Data_format.box->setEnabled(s.RadioGroup_ResXDInv_Data_format_Enabled);
    filling_ = was_filling;
}

// Writes everything the window shows, from two sources: options waiting for the Set button come
// from Setup_Options_Form, and the display switches from the program variables they act on. It
// changes no option itself, because filling_ silences the handlers throughout.
void T_Form_Setup_Options::State_to_Controls() {
    const Setup_Options_Form_State& s = Setup_Options_Form;
    filling_ = true;
    RadioGroup_GettingStarted0.Set_ItemIndex(ProgrammSprache == 1 ? 1 : 0);
    // Switches on the button wanted and lets the group switch the other off. Calling with false
    // would not do, as Qt refuses to uncheck the checked button of an exclusive group.
    Set_Checked(s.RadioButton_Electrode_GeoExact ? RadioButton_Electrode_GeoExact : RadioButton_Electrode_GeoApproximate,
                true);
    RadioGroup_Electrode_pZ_Type.Set_ItemIndex(s.RadioGroup_Electrode_pZ_Type);
    Set_Checked(s.RadioGroup_FRG_pZ == 1 ? RadioButton_FRG_pZ_MGA : RadioButton_FRG_pZ_original, true);
    Set_Checked(CheckBox_CSV_save_header, s.CheckBox_CSV_save_header);
    RadioGroup_CSV_delimiter.Set_ItemIndex(s.RadioGroup_CSV_delimiter);

    Fill_Farbskala();
    Set_Checked(CheckBox_FarbenStufenlos, FarbenStufenlos);
    Set_Checked(CheckBox_pSection_show_OnMouseMoveOK, pSection_show_OnMouseMoveOK);
    // The group has items 0 to 3 only, so a stored 7 selects the last one and a negative number
    // the first.
    RadioGroup_pSection_InCaseOf.Set_ItemIndex(std::clamp(DevSettings.RadioGroup_pSection_InCaseOf, 0, 3));
    Set_Checked(CheckBox_ProgrammShowpSection, ProgrammShowpSection);
    Set_Checked(CheckBox_ProgrammShowDataTable, ProgrammShowDataTable);
    Set_Checked(CheckBox_Programm_mData_ary_mitXYZ, Programm_mData_ary_mitXYZ);
    Set_Checked(CheckBox_ProgrammShowStatusRechts, ProgrammShowStatusRechts);
    Set_Checked(CheckBox_ProgrammShowABMN, ProgrammShowABMN);
    Set_Checked(CheckBox_ProgrammShowFrequency, ProgrammShowFrequency);
    Set_Checked(CheckBox_ProgrammShowTransmitter, ProgrammShowTransmitter);
    Set_Checked(CheckBox_ProgrammShowReceiver, ProgrammShowReceiver);
    Set_Checked(CheckBox_ProgrammShowTransmitter2, ProgrammShowTransmitter2);
    Set_Checked(CheckBox_ProgrammShowReceiver2, ProgrammShowReceiver2);
    Set_Checked(CheckBox_ProgrammShowMeasurement, ProgrammShowMeasurement);
    Set_Checked(CheckBox_ProgrammShowDevice, ProgrammShowDevice);
    Set_Checked(CheckBox_ProgrammShowBatteryDevice, ProgrammShowBatteryDevice);
    Set_Checked(CheckBox_ProgrammShowBatteryExt, ProgrammShowBatteryExt);
    Set_Checked(CheckBox_ProgrammShowBatteryComputer, ProgrammShowBatteryComputer);
    Set_Checked(CheckBox_ProgrammShowSonar, ProgrammShowSonar);
    Set_Checked(CheckBox_ProgrammShowGPS, ProgrammShowGPS);
    Set_Checked(CheckBox_ProgrammShowDateTime, ProgrammShowDateTime);
    Status_Group_Enable();

    RadioGroup_Language.Set_ItemIndex(s.RadioGroup_Language);
    ComboBox_MeasurementSound->setCurrentIndex(s.ComboBox_MeasurementSound);
    Set_Checked(CheckBox_BackupData_do, s.CheckBox_BackupData_do);
    SpinEdit_BackupData_minute->setValue(s.SpinEdit_BackupData_minute);
    Edit_BackupData_Name->setText(Q(s.Edit_BackupData_Name));
    // Sets the export boxes not touched above. It finds filling_ set and leaves it set, so the
    // flag is cleared just once, on the next line.
    Export_Rules_to_Controls();
    filling_ = false;
}

// The two stages must run in this order: the first brings the settings into the form state, the
// second shows that state in the controls.
void T_Form_Setup_Options::Settings_to_Form() {
    Setup_Options_Settings_to_Form();
    State_to_Controls();
}

// Refills the window whenever it is shown, because it is only hidden on closing and options may
// have changed in the meantime. It also returns to the first page, which Show_Page has to allow
// for.
void T_Form_Setup_Options::showEvent(QShowEvent* e) {
    Settings_to_Form();
    PageControl->setCurrentIndex(Page_GettingStarted);
    QDialog::showEvent(e);
}

void T_Form_Setup_Options::Show_Page(int page) {
    // Showing a hidden window runs showEvent before show() returns, and that selects the first
    // page. The wanted page must therefore be set after it, or it would be lost.
    show();
    raise();
    // A page number outside the tabs leads to the nearest one, so -1 opens the first page.
    PageControl->setCurrentIndex(std::clamp(page, int(Page_GettingStarted), int(Page_more)));
}

void T_Form_Setup_Options::BitBtn_OKClick() {
    // Setup_Options_Set is told whether the Display page is in front at the time of the click.
    Message_Guarded([this] { Setup_Options_Set(PageControl->currentIndex() == Page_Display); });
    // Shows the state again after setting, so that a value changed on the way appears in the
    // controls. The window stays open.
    State_to_Controls();
}

void T_Form_Setup_Options::Button_ResetClick() {
    Message_Guarded([this] {
        // The controls are refilled only when the reset reports true; otherwise they keep what
        // they show.
        if (Setup_Options_Reset()) State_to_Controls();
    });
}

// Hides the window without deleting it or applying pending choices. The next showing refills it
// through showEvent.
void T_Form_Setup_Options::BitBtn_CloseClick() { hide(); }

void T_Form_Setup_Options::BitBtn_WerkseinstellungenClick() { Message_Guarded([] { Setup_Options_Factory_Reset(); }); }

void T_Form_Setup_Options::ButtonTestClick() {
    Message_Guarded([this] {
        if (!ProgrammZuHause) {
            std::string typed;
            // The phrase is compared only if the question was confirmed; after a cancel the
            // right-hand side is not evaluated and the method ends below.
            const bool match = Setup_Options_Ask_PassPhrase(typed, this) && Options_Test_PassPhrase_Matches(typed);
            std::fill(typed.begin(), typed.end(), '\0');
            if (!match) return;
        }
        // The test window is reached through a hook that may be unset; then the click has no
        // effect.
        if (Setup_Options_Test_Window_Show_hook) Setup_Options_Test_Window_Show_hook();
    });
}

void T_Form_Setup_Options::Button_MGA_FRG_moreClick() {
    T_Form_Setup_Options_MGA_FRG& w = T_Form_Setup_Options_MGA_FRG::Instance();
    w.show();
    // An already visible window is not moved by show(), so it is brought to the front separately.
    w.raise();
}

void T_Form_Setup_Options::Button_PlaySoundClick() {
    // The sound chosen in the list, before Set takes it.
    const int32_t kept = Programm_MeasurementSound;
    // The play function takes no argument, so the selected sound is lent to the program variable
    // for the call and the former value put back after it. Trying out a sound thus does not choose
    // it.
    Programm_MeasurementSound = ComboBox_MeasurementSound->currentIndex();
    Options_Play_Measurement_Sound();
    Programm_MeasurementSound = kept;
}

// Runs one step of the guided setup and moves the focus to the button of the next, so that the
// user can go on from the keyboard. If a step throws, the focus change or hiding after it is not
// reached. Steps outside 2 to 5 do nothing.
void T_Form_Setup_Options::GettingStarted_Step(int step) {
    Message_Guarded([this, step] {
        switch (step) {
            case 2:
                Setup_Options_GettingStarted_Device();
                Button_GettingStarted3->setFocus();
                break;
            case 3:
                Setup_Options_GettingStarted_Cables();
                Button_GettingStarted4->setFocus();
                break;
            case 4:
                Setup_Options_GettingStarted_Profile();
                // Brings this window to the front again after the profile step, before the last
                // button gets the focus.
                raise();
                Button_GettingStarted5->setFocus();
                break;
            case 5:
                Setup_Options_GettingStarted_Parameters();
                // The last step has no successor, so the window is hidden instead of passing the
                // focus on.
                hide();
                break;
            default: break;
        }
    });
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_options.cpp"
