/*
 * Builds the main window in code and passes its show and close events to the handlers FormShow and
 * FormClose. The constructor makes the menu, the left column of tabs, splitter and lower panel,
 * the status panel and the timers, in an order where each part exists before something is joined
 * to it. Form_Main_Create then publishes the window in _Form_Main and runs FormCreate. While the
 * constructor runs _Form_Main is still null, so code called from there has to work through the
 * object itself.
 */
#include "app/form_main.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/tools_message.h"

T_Form_Main* _Form_Main = nullptr;

namespace {

// The splitter above the lower panel: dragging it changes the panel's height, as a splitter aligned to
// the bottom does.
class Bottom_Splitter : public QWidget {
public:
    Bottom_Splitter(QWidget* parent, QWidget* below) : QWidget(parent), below_(below) {
        setFixedHeight(5);
        setCursor(Qt::SplitVCursor);
    }

protected:
    // The start point is kept in global coordinates because the splitter itself moves during the
    // drag, which would shift positions measured relative to it.
    void mousePressEvent(QMouseEvent* e) override {
        start_y_ = e->globalPosition().y();
        start_height_ = below_->height();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!(e->buttons() & Qt::LeftButton)) return;
        // Keeps at least 20 pixels for the tabs: in a parent 600 high with this splitter's 5, the
        // limit is 575. In a very low parent it becomes 0 and not negative, since std::clamp needs
        // its upper bound not below the lower one.
        const int limit = std::max(0, parentWidget()->height() - height() - 20);
        // Global y grows downwards, so dragging up enlarges the panel: from height 106, a move of
        // 30 pixels up gives 106 + 30 = 136.
        const int h = start_height_ - int(e->globalPosition().y() - start_y_);
        below_->setFixedHeight(std::clamp(h, 0, limit));
    }

private:
    QWidget* below_;
    double start_y_ = 0;
    int start_height_ = 0;
};

// Pages are appended, so the order of the calls fixes the tab indexes, counted from 0.
QWidget* Tab(QTabWidget* tabs, const char* name, const char* caption) {
    auto* page = new QWidget(tabs);
    page->setObjectName(name);
    tabs->addTab(page, QString::fromUtf8(caption));
    return page;
}

// The owner deletes the timer. One started here ticks only once the event loop runs, so its
// handler may be connected later in the constructor.
QTimer* Timer(QObject* owner, const char* name, int interval_ms, bool enabled) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(interval_ms);
    if (enabled) t->start();
    return t;
}

}  // namespace

T_Form_Main::T_Form_Main(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form_Main");
    setWindowTitle("Velmora");
    Build_Menu(this);
    // Needs the actions that Build_Menu has just made, as it connects to each of them.
    Connect_Menu_Commands();

    auto* client = new QWidget(this);
    client->setObjectName("Panel_Client");
    auto* columns = new QHBoxLayout(client);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(2);

    Panel_Links = new QWidget(client);
    Panel_Links->setObjectName("Panel_Links");
    auto* left = new QVBoxLayout(Panel_Links);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    PageControl_rho_phi_rhof_phif_U_Hydro = new QTabWidget(Panel_Links);
    QTabWidget* tabs = PageControl_rho_phi_rhof_phif_U_Hydro;
    tabs->setObjectName("PageControl_rho_phi_rhof_phif_U_Hydro");
    TabSheet_1_rho = Tab(tabs, "TabSheet_1_rho", "rho (Ohmm)");
    TabSheet_2_phi = Tab(tabs, "TabSheet_2_phi", "phi (mrad)");
    TabSheet_3_RhoR = Tab(tabs, "TabSheet_3_RhoR", "roh (Ohmm) - reciprocal error (%)");
    TabSheet_4_DeltaRho = Tab(tabs, "TabSheet_4_DeltaRho", "rho (f)");
    TabSheet_5_DeltaPhi = Tab(tabs, "TabSheet_5_DeltaPhi", "phi (f)");
    TabSheet_6_U = Tab(tabs, "TabSheet_6_U", "U (mV)");
    TabSheet_7_Hydro = Tab(tabs, "TabSheet_7_Hydro", "Hydrographic sub-bottom investigation");
    TabSheet_8_ProgrammModus_Light = Tab(tabs, "TabSheet_8_ProgrammModus_Light", "NORDAL");
    // Stays out of the layout, which therefore neither places nor sizes it; made after the tabs,
    // it is stacked above them.
    Panel_pSection_pZ_mAryNum = new QWidget(Panel_Links);
    Panel_pSection_pZ_mAryNum->setObjectName("Panel_pSection_pZ_mAryNum");
    Panel_pSection_pZ_mAryNum->hide();
    Panel_Links_unten = new QWidget(Panel_Links);
    Panel_Links_unten->setObjectName("Panel_Links_unten");
    // The splitter keeps a pointer to the lower panel, so that panel is made first.
    Splitter_Links = new Bottom_Splitter(Panel_Links, Panel_Links_unten);
    Splitter_Links->setObjectName("Splitter_Links");
    // Only the tabs stretch: they take whatever height the splitter and the fixed lower panel
    // leave.
    left->addWidget(tabs, 1);
    left->addWidget(Splitter_Links);
    left->addWidget(Panel_Links_unten);
    Set_Lower_Panel_Height(106);

    Panel_Rechts_Status = new QWidget(client);
    Panel_Rechts_Status->setObjectName("Panel_Rechts_Status");
    Panel_Rechts_Status->setFixedWidth(220);  // wide enough for the large values of the status panel
    columns->addWidget(Panel_Links, 1);
    columns->addWidget(Panel_Rechts_Status);
    setCentralWidget(client);

    Timer_Date_Time = Timer(this, "Timer_Date_Time", 1000, true);
    Timer_Device_COM_status_UV_Battery_idle = Timer(this, "Timer_Device_COM_status_UV_Battery_idle", 5000, false);
    Timer_Device_COM_status_UV_Battery_while_measuring =
        Timer(this, "Timer_Device_COM_status_UV_Battery_while_measuring", 30000, true);
    Timer_Programm_Sicherungsdatei = Timer(this, "Timer_Programm_Sicherungsdatei", 30000, false);
    Build_Status_Panel(Panel_Rechts_Status);
    Connect_Timers();
    resize(900, 600);
}

void Form_Main_Create() {
    if (_Form_Main) return;
    // The pointer is set before FormCreate runs, so code reached from there already finds the
    // window through _Form_Main.
    _Form_Main = new T_Form_Main();
    _Form_Main->FormCreate();
}

int T_Form_Main::Lower_Panel_Height() const { return Panel_Links_unten->height(); }

void T_Form_Main::Set_Lower_Panel_Height(int height) { Panel_Links_unten->setFixedHeight(std::max(0, height)); }

// No exception may leave an event handler.
void T_Form_Main::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    try {
        // Runs on every show event; no first-show flag is kept here.
        FormShow();
    } catch (const std::exception& x) {
        Message_Problem(x.what());
    }
}

void T_Form_Main::closeEvent(QCloseEvent* e) {
    // Starts as a refusal, so an exception in FormClose leaves the window open.
    bool close = false;
    try {
        close = FormClose();
    } catch (const std::exception& x) {
        Message_Problem(x.what());
    }
    if (close)
        e->accept();
    else
        e->ignore();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_main.cpp"
