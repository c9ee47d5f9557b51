/*
 * Shows and edits the settings of the shared serial port, sends text through it, displays its
 * traffic and starts the search for a port. The state lives outside the window, in the port object
 * ComX() and in ComX_View; Refresh copies both into the widgets, and the widgets' signals write
 * the user's changes back. Received bytes are drained into the reply, put into ComX_View and
 * announced as a change, which Refresh_Later turns into one queued Refresh while the window is
 * visible. Form_Sondrix_ComX_Create has to run first; until then the other free functions at the
 * end do nothing or return false.
 */
#include "driver/form_sondrix_comx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "core/tools_message.h"
#include "driver/sondrix_comx.h"
#include "driver/sondrix_settings.h"
#include "driver/sondrix_views.h"

using namespace sondrix;

// Null until Form_Sondrix_ComX_Create, so the free functions test it before use. The window is
// created without a parent, so no Qt parent deletes it.
T_Form_Sondrix_ComX* _Form_Sondrix_ComX = nullptr;

namespace {

// Hands back the pointer with its own type, so a widget can be created, named and assigned in one
// expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QPushButton* Button(const char* name, const char* caption) { return Named(new QPushButton(caption), name); }

QSpinBox* Spin(const char* name, int lo, int hi, int value) {
    auto* s = Named(new QSpinBox, name);
    // The range has to come before the value: a new QSpinBox stops at 99 and would cut 128 or 2048
    // down to that.
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

// A traffic memo shows what its lines gained since the last look, in one append; the widget keeps as many
// lines as the memo, so the oldest drop out of both alike.
void Fill(QPlainTextEdit* memo, const Memo_Lines_Type& lines, uint64_t& clears, uint64_t& added) {
    // A changed clear count means that what the widget shows is no longer in the memo. Counting
    // then starts again from 0, so all lines now held are shown.
    if (clears != lines.Clears()) {
        memo->clear();
        clears = lines.Clears();
        added = 0;
    }
    const uint64_t fresh = std::min<uint64_t>(lines.Added() - added, lines.size());
    added = lines.Added();
    if (fresh == 0) return;
    QStringList text;
    for (size_t i = lines.size() - size_t(fresh); i < lines.size(); ++i) text << QString::fromLatin1(lines[i].c_str());
    memo->appendPlainText(text.join('\n'));
}

// The search memo is short, and its last line grows (" ok", " failed"): it is shown anew when it changed.
void Fill(QPlainTextEdit* memo, const std::vector<std::string>& lines, std::vector<std::string>& shown) {
    // Comparing with the copy from the last look leaves the widget, and the user's scroll position
    // in it, alone while nothing changed.
    if (lines == shown) return;
    QStringList text;
    for (const std::string& l : lines) text << QString::fromLatin1(l.c_str());
    memo->setPlainText(text.join('\n'));
    shown = lines;
}

// The bytes as decimal numbers with blanks between them: "OK" and a carriage return give "79 75
// 13". Reading them as unsigned char keeps bytes from 128 up positive.
std::string Codes_of(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += std::to_string(int(c));
    }
    return out;
}

}  // namespace

// Builds the three pages first and connects the signals afterwards, so the starting values of the
// boxes do not reach the port as if the user had entered them. The order in which the pages are
// added fixes their numbers: 0 port, 1 more, 2 search; Show_Page, Page_Sizes and Set_Page_Visible
// rely on it.
T_Form_Sondrix_ComX::T_Form_Sondrix_ComX(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("T_Form_Sondrix_ComX");
    setWindowTitle("Setup Com X");
    auto* top = new QVBoxLayout(this);
    PageControl = Named(new QTabWidget, "PageControl");
    top->addWidget(PageControl);

    // Page "ComX"
    auto* p1 = Named(new QWidget, "TabSheet_ComX");
    auto* g1 = new QGridLayout(p1);
    SpinEdit_port = Spin("SpinEdit_port", 1, 128, 1);
    Label_Device = Named(new QLabel, "Label_Device");
    ComboBox_baud = Named(new QComboBox, "ComboBox_baud");
    // The position in the list is the TBaudRate value itself: the change handler casts the index
    // to it and Refresh selects by it. Entries must therefore stay in the order of the
    // enumeration.
    for (int i = 0; i < kBaud_Count; ++i) ComboBox_baud->addItem(QString::fromStdString(ComX_Baud_Text(i)));
    g1->addWidget(new QLabel("Port"), 0, 0);
    g1->addWidget(SpinEdit_port, 0, 1);
    g1->addWidget(Label_Device, 0, 2);
    g1->addWidget(new QLabel("Baud"), 1, 0);
    g1->addWidget(ComboBox_baud, 1, 1);
    auto* bSetup = Button("Button_SetupComX", "Setup Com &X");
    auto* bSearchPage = Button("Button_search_port", "search port");
    Button_more = Button("Button_more", "more ...");
    auto* bSave = Button("Button_SaveIni", "&Save Ini");
    auto* bDevMgr = Button("Button_DeviceManager", "Windows device manager");
    auto* bClose = Button("Button_Close", "&Close");
    int r = 2;
    for (auto* b : {bSetup, bSearchPage, Button_more, bSave, bDevMgr, bClose}) g1->addWidget(b, r++, 0, 1, 2);
    PageControl->addTab(p1, "ComX");

    // Page "ComX - more"
    auto* p2 = Named(new QWidget, "TabSheet_more");
    auto* v2 = new QVBoxLayout(p2);
    auto* adv = Named(new QGroupBox("Advanced serial setup"), "GroupBox_Advanced");
    auto* ga = new QGridLayout(adv);
    Edit_InBufSize = Spin("Edit_InBufSize", 1, 2048, 2048);
    Edit_OutBufSize = Spin("Edit_OutBufSize", 1, 2048, 2048);
    Edit_EndChar = Spin("Edit_EndChar", 0, 255, 13);
    ga->addWidget(new QLabel("In buffer size"), 0, 0);
    ga->addWidget(Edit_InBufSize, 0, 1);
    ga->addWidget(new QLabel("Out buffer size"), 1, 0);
    ga->addWidget(Edit_OutBufSize, 1, 1);
    ga->addWidget(new QLabel("End character"), 2, 0);
    ga->addWidget(Edit_EndChar, 2, 1);
    auto* bOpen = Button("Button_Open", "Open (port)");
    auto* bOpenDef = Button("Button_OpenDef", "Open def (port)");
    auto* bSetupPort = Button("Button_Setup", "Setup (port)");
    auto* bClosePort = Button("Button_ClosePort", "Close (port)");
    ga->addWidget(bOpen, 3, 0);
    ga->addWidget(bOpenDef, 3, 1);
    ga->addWidget(bSetupPort, 4, 0);
    ga->addWidget(bClosePort, 4, 1);
    v2->addWidget(adv);
    auto* send = Named(new QGroupBox("Send"), "GroupBox_Send");
    auto* gs = new QGridLayout(send);
    Edit_Send = Named(new QLineEdit, "Edit_Send");
    CheckBox_AddEndChar = Named(new QCheckBox("Add End Char"), "CheckBox_AddEndChar");
    auto* bSend = Button("Button_Send", "Send");
    auto* bClearSend = Button("Button_ClearSend", "clear");
    Memo_Send = Named(new QPlainTextEdit, "Memo_Send");
    Memo_Send->setReadOnly(true);
    Memo_Send->setMaximumBlockCount(int(Memo_Lines_Type::kMax_Lines));
    gs->addWidget(Edit_Send, 0, 0);
    gs->addWidget(CheckBox_AddEndChar, 0, 1);
    gs->addWidget(bSend, 1, 0);
    gs->addWidget(bClearSend, 1, 1);
    gs->addWidget(Memo_Send, 2, 0, 1, 2);
    v2->addWidget(send);
    auto* read = Named(new QGroupBox("Read"), "GroupBox_Read");
    auto* gr = new QGridLayout(read);
    Edit_Read = Named(new QLineEdit, "Edit_Read");
    Edit_ReadSOrd = Named(new QLineEdit, "Edit_ReadSOrd");
    Edit_ReadOrd = Named(new QLineEdit, "Edit_ReadOrd");
    for (auto* e : {Edit_Read, Edit_ReadSOrd, Edit_ReadOrd}) e->setReadOnly(true);
    CheckBox_read = Named(new QCheckBox("read"), "CheckBox_read");
    auto* bClearRead = Button("Button_ClearRead", "clear");
    Memo_Read = Named(new QPlainTextEdit, "Memo_Read");
    Memo_Read->setReadOnly(true);
    Memo_Read->setMaximumBlockCount(int(Memo_Lines_Type::kMax_Lines));
    Memo_Read->setFont(QFont("Courier New"));
    gr->addWidget(Edit_Read, 0, 0, 1, 2);
    gr->addWidget(Edit_ReadSOrd, 1, 0, 1, 2);
    gr->addWidget(Edit_ReadOrd, 2, 0, 1, 2);
    gr->addWidget(CheckBox_read, 3, 0);
    gr->addWidget(bClearRead, 3, 1);
    gr->addWidget(Memo_Read, 4, 0, 1, 2);
    v2->addWidget(read);
    PageControl->addTab(p2, "ComX - more");

    // Page "Com X - automatic search"
    auto* p3 = Named(new QWidget, "TabSheet_search");
    auto* g3 = new QGridLayout(p3);
    Edit_Min = Spin("Edit_Min", 1, 128, 1);
    Edit_Max = Spin("Edit_Max", 1, 128, 128);
    auto* bSearch = Button("Button_Search", "Search for COM port");
    Memo_ComX = Named(new QPlainTextEdit, "Memo_ComX");
    Memo_ComX->setReadOnly(true);
    g3->addWidget(new QLabel("Min"), 0, 0);
    g3->addWidget(Edit_Min, 0, 1);
    g3->addWidget(new QLabel("Max"), 1, 0);
    g3->addWidget(Edit_Max, 1, 1);
    g3->addWidget(bSearch, 2, 0, 1, 2);
    g3->addWidget(Memo_ComX, 3, 0, 1, 2);
    PageControl->addTab(p3, "Com X - automatic search");

    // The two size boxes got their 2048 before their signals were connected, so the port is given
    // the same sizes here.
    ComX().SetInBufSize(2048);
    ComX().SetOutBufSize(2048);
    // The port keeps this callback and may outlive the window. The QPointer turns null when the
    // window is destroyed, and a late call then does nothing.
    ComX().OnCharReceived = [w = QPointer<T_Form_Sondrix_ComX>(this)](TComm*, int) {
        if (w) w->ComXCharReceived();
    };

    // The port and baud boxes are also set by Refresh. Without the flag, showing a new port number
    // would close and reopen the port just as a user's change does.
    connect(SpinEdit_port, &QSpinBox::valueChanged, this, [this] {
        if (!refreshing_) SpinEdit_portChange();
    });
    // The index is -1 when no entry is selected, which is no baud rate.
    connect(ComboBox_baud, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!refreshing_ && i >= 0) ComX().SetBaudRate(TBaudRate(i));
    });
    connect(Edit_InBufSize, &QSpinBox::valueChanged, this, [this](int v) {
        ComX_View.Edit_InBufSize = v;
        ComX().SetInBufSize(v);
    });
    connect(Edit_OutBufSize, &QSpinBox::valueChanged, this, [this](int v) {
        ComX_View.Edit_OutBufSize = v;
        ComX().SetOutBufSize(v);
    });
    // This box and the Min and Max boxes need no flag: Refresh sets them from the very values they
    // write, so the echo stores what is already there.
    connect(Edit_EndChar, &QSpinBox::valueChanged, this, [](int v) { ComX().SetEofChar(char(v)); });
    connect(Edit_Min, &QSpinBox::valueChanged, this, [](int v) { ComX_View.Edit_Min = v; });
    connect(Edit_Max, &QSpinBox::valueChanged, this, [](int v) { ComX_View.Edit_Max = v; });
    connect(bSetup, &QPushButton::clicked, this, [this] {
        ComX().ShowConfigDialog();
        Refresh();
    });
    connect(bSearchPage, &QPushButton::clicked, this, [this] { Show_Page(2); });
    connect(Button_more, &QPushButton::clicked, this, [this] { Show_Page(1); });
    connect(bSave, &QPushButton::clicked, this, [] { ComX_INI_Write(); });
    connect(bDevMgr, &QPushButton::clicked, this, [this] { Button_DevMgrClick(); });
    // Closing only hides the window, as WA_DeleteOnClose is not set here, so the global pointer
    // stays valid and the window can be shown again.
    connect(bClose, &QPushButton::clicked, this, &QWidget::close);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) { Page_Sizes(page); });
    // An open port is reported and left as it is.
    connect(bOpen, &QPushButton::clicked, this, [this] {
        if (ComX().Connected())
            ComX_Message(ComX().Port(), "already opened");
        else
            ComX().Open();
        Refresh();
    });
    connect(bOpenDef, &QPushButton::clicked, this, [this] {
        ComX_Open_Instrument_Port(true, ComX().Port(), ComX().BaudRate());
        Refresh();
    });
    connect(bSetupPort, &QPushButton::clicked, this, [this] {
        ComX().ShowConfigDialog();
        Refresh();
    });
    connect(bClosePort, &QPushButton::clicked, this, [this] {
        ComX_Close(true);
        Refresh();
    });
    connect(bSend, &QPushButton::clicked, this, [this] { Button_SendClick(); });
    connect(bClearSend, &QPushButton::clicked, this, [this] {
        // Clearing the memo in ComX_View is enough, since Refresh passes it on to the widget
        // through Fill. Edit_Send has no counterpart there and is cleared directly.
        ComX_View.Memo_Send.clear();
        Edit_Send->clear();
        Refresh();
    });
    connect(bClearRead, &QPushButton::clicked, this, [this] {
        ComX_View.Memo_Read.clear();
        ComX_View.Edit_Read.clear();
        ComX_View.Edit_ReadSOrd.clear();
        ComX_View.Edit_ReadOrd.clear();
        Refresh();
    });
    connect(bSearch, &QPushButton::clicked, this, [this] { Button_SearchClick(); });
    ComX_View.Changed = [this] { Refresh_Later(); };
    Refresh();
}

// Reads until the line has no more bytes, so the count passed to the callback is not needed and a
// call that finds nothing leaves the view untouched. The reply gathers over several calls, and
// both texts are made anew from the whole of it, not just from the new bytes.
void T_Form_Sondrix_ComX::ComXCharReceived() {
    ComX_Line_Type& line = ComX_Line();
    bool any = false;
    char c;
    while (line.Read(c)) {
        any = true;
        ComX_Reply_Add(c);
    }
    if (!any) return;
    ComX_View.Edit_ReadSOrd = ComX_Printable(ComX_Reply);
    ComX_View.Edit_ReadOrd = Codes_of(ComX_Reply);
    ComX_View.CheckBox_read = ComX_Reply_Complete;
    ComX_View_Changed();
}

// Copies the port's and the view's state into the widgets. The flag does two jobs: it stops a
// nested call, and it tells the port and baud handlers that a change comes from here and not from
// the user.
void T_Form_Sondrix_ComX::Refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    TComm& p = ComX();
    SpinEdit_port->setValue(p.Port());
    // Looking up the device reads the INI file, so it is done only when the port number differs
    // from the one last shown.
    if (device_shown_for_ != p.Port()) {
        device_shown_for_ = p.Port();
        Label_Device->setText(QString::fromStdString(TComm_Port_Device(p.Port())));
    }
    ComboBox_baud->setCurrentIndex(p.BaudRate());
    // The cast undoes the storing as char: 200 comes back as -56 where char is signed, and the box
    // would clamp that to 0.
    Edit_EndChar->setValue((unsigned char)p.EofChar());
    Edit_Read->setText(QString::fromLatin1(ComX_View.Edit_Read.c_str()));
    Edit_ReadSOrd->setText(QString::fromLatin1(ComX_View.Edit_ReadSOrd.c_str()));
    Edit_ReadOrd->setText(QString::fromStdString(ComX_View.Edit_ReadOrd));
    CheckBox_read->setChecked(ComX_View.CheckBox_read);
    Edit_Min->setValue(ComX_View.Edit_Min);
    Edit_Max->setValue(ComX_View.Edit_Max);
    Fill(Memo_Send, ComX_View.Memo_Send, send_shown_.clears, send_shown_.added);
    Fill(Memo_Read, ComX_View.Memo_Read, read_shown_.clears, read_shown_.added);
    Fill(Memo_ComX, ComX_View.Memo_ComX, comx_shown_);
    refreshing_ = false;
}

// Every byte sent and every chunk received changes the view; laying out its text on each, shown or not,
// was most of an exchange's own time.
void T_Form_Sondrix_ComX::Refresh_Later() {
    // However many changes arrive before the event loop gets to the queued call, they share one
    // Refresh. A hidden window queues none, because showEvent refreshes it anyway.
    if (refresh_queued_ || !isVisible()) return;
    refresh_queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before refreshing, so that a change arriving from now on can queue the next
            // call. The window may have been hidden since the call was queued, hence the second
            // test.
            refresh_queued_ = false;
            if (isVisible()) Refresh();
        },
        Qt::QueuedConnection);
}

void T_Form_Sondrix_ComX::Show_Page(int page) {
    PageControl->setTabVisible(page, true);
    PageControl->setCurrentIndex(page);
    // currentChanged is not emitted when the page is already the current one, so the size is set
    // here as well.
    Page_Sizes(page);
}

// The "more" page is large and sizeable; the other two fit their controls with a fixed border.
void T_Form_Sondrix_ComX::Page_Sizes(int page) {
    if (page == 1) {
        setMinimumSize(0, 0);
        // Lifts the fixed size that another page may have left; otherwise resize would be held to
        // it.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(478, 772);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QSize fit = sizeHint();
        setFixedSize(fit);
    }
}

void T_Form_Sondrix_ComX::Set_Page_Visible(int page, bool visible) { PageControl->setTabVisible(page, visible); }

void T_Form_Sondrix_ComX::showEvent(QShowEvent* e) {
    // 0 lies below the lowest number of the port box, so the Refresh below looks the device up
    // again.
    device_shown_for_ = 0;  // the mapping may have changed while hidden
    if (first_show_) {
        // Only the first showing places the window and empties texts and memos, dropping traffic
        // gathered before it. Later showings keep what has been collected and leave the window
        // where the user put it.
        first_show_ = false;
        move(48, 90);
        ComX_View.Memo_Send.clear();
        ComX_View.Memo_Read.clear();
        ComX_View.Memo_ComX.clear();
        ComX_View.Edit_Read.clear();
        ComX_View.Edit_ReadSOrd.clear();
        ComX_View.Edit_ReadOrd.clear();
        Edit_Send->clear();
        Set_Page_Visible(1, true);
        Set_Page_Visible(2, true);
        Button_more->setVisible(true);
    }
    // Checked at each showing, so another hardware version takes effect the next time the window
    // appears. The first generation is held at 1200 baud with the box locked; the rate is set
    // before Refresh so that the box shows it.
    if (!CVA_Hardware(CVA_Hardware_Version).first_generation) {
        ComboBox_baud->setEnabled(true);
    } else {
        ComX().SetBaudRate(cbr1200);
        ComboBox_baud->setEnabled(false);
    }
    Refresh();
    QWidget::showEvent(e);
}

// Runs for the user's changes only, see the flag in Refresh. The old port is closed before the
// number changes, and the new one is opened at once, whether or not the old one was open.
void T_Form_Sondrix_ComX::SpinEdit_portChange() {
    TComm& p = ComX();
    p.Close();
    p.SetPort(SpinEdit_port->value());
    p.Open();
    Refresh();
}

// No device manager here: list the serial devices the system knows, and which COM number reaches each.
void T_Form_Sondrix_ComX::Button_DevMgrClick() {
    std::string text = "Serial devices of this computer:\n";
    const auto ports = QSerialPortInfo::availablePorts();
    if (ports.isEmpty()) text += "\n  none found";
    // Each number's device once (each lookup reads the INI file), the lowest number first.
    std::map<std::string, int> com_of;
    // Counting down lets a lower number overwrite a higher one: if COM7 and COM3 both lead to the
    // same device, 7 is entered first and 3 replaces it.
    for (int n = 128; n >= 1; --n) com_of[TComm_Port_Device(n)] = n;
    for (const QSerialPortInfo& info : ports) {
        const std::string dev = info.systemLocation().toStdString();
        const auto found = com_of.find(dev);
        // A device that none of the numbers 1 to 128 reaches is listed without a COM number.
        const std::string com = found == com_of.end() ? "" : "COM" + std::to_string(found->second);
        text += "\n  " + dev + (com.empty() ? "" : "  =  " + com);
        if (!info.description().isEmpty()) text += "  (" + info.description().toStdString() + ")";
    }
    Message_Info(text);
}

void T_Form_Sondrix_ComX::Button_SendClick() {
    TComm& p = ComX();
    if (!p.Connected()) {
        ComX_Message(p.Port(), "not ready");
        return;
    }
    // Latin-1 makes one byte of each character, matching the way received bytes are turned into
    // text. The end character follows as a byte of its own, and only when its box is ticked.
    for (unsigned char c : Edit_Send->text().toLatin1()) ComX_Send_Byte(c, true);
    if (CheckBox_AddEndChar->isChecked()) ComX_Send_Byte((unsigned char)p.EofChar(), true);
}

void T_Form_Sondrix_ComX::Button_SearchClick() {
    const int n = ComX_Search_Port_and_Open();
    (void)n;
    // The search works on the shared port and view, so the window has to take over the result
    // before the settings are written.
    Refresh();
    ComX_INI_Write();
}

// Calling it again keeps the existing window, so the signal connections and the port's callback
// are set up once.
void Form_Sondrix_ComX_Create() {
    if (!_Form_Sondrix_ComX) _Form_Sondrix_ComX = new T_Form_Sondrix_ComX;
}

void Form_Sondrix_ComX_Refresh() {
    if (_Form_Sondrix_ComX) _Form_Sondrix_ComX->Refresh();
}

void Form_Sondrix_ComX_Page_ComX() {
    if (_Form_Sondrix_ComX) _Form_Sondrix_ComX->Show_Page(0);
}

void Form_Sondrix_ComX_Show_Search() {
    // A window already on screen keeps the page the user is on.
    if (!_Form_Sondrix_ComX || _Form_Sondrix_ComX->isVisible()) return;
    _Form_Sondrix_ComX->Show_Page(2);
    _Form_Sondrix_ComX->Set_Page_Visible(0, true);
    _Form_Sondrix_ComX->Set_Page_Visible(1, false);
    _Form_Sondrix_ComX->show();
}

bool Form_Sondrix_ComX_Visible() { return _Form_Sondrix_ComX && _Form_Sondrix_ComX->isVisible(); }

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_sondrix_comx.cpp"
