/*
 * Does the main window's periodic work from four timers that Connect_Timers ties to their
 * handlers: layout and status panel, the idle instrument poll, the status request during a
 * measurement, and the backup. Form_Main_Timers_Follow_Views carries the settings in
 * Form_Main_Measure over to the last three. A tick can arrive while an earlier one is still inside
 * an exchange or a message box, so the poll and the backup each hold a busy flag that a destructor
 * clears. The poll also gives way to certain windows, to a running measurement and to an
 * unfinished first show.
 */
#include "app/form_main_timers.h"

#include <QTimer>
#include <QWidget>
#include <exception>

#include "app/form_main.h"
#include "app/form_main_startmessage.h"
#include "app/form_main_startup.h"
#include "app/form_main_status_layout.h"
#include "app/velmora_windows.h"
#include "core/constvar.h"
#include "core/tools_message.h"
#include "measure/adevice.h"
#include "measure/measure.h"
#include "measure/measure_views.h"
#include "measure/setup_options_cva.h"
#include "model/mparameter.h"
#include "survey/savedata.h"

// While false, the timers keep running but their ticks do nothing; the handlers can still be
// called directly.
bool Form_Main_Timers_Tick_by_Themselves = true;

namespace {

const std::string kTimer_Start = "Timer löst aus " + std::string(52, '.');
const std::string kActive_True = "Timer_Device_COM_status_UV_Battery_active := true;";
const std::string kActive_False = "Timer_Device_COM_status_UV_Battery_active := false;";

bool g_backup_running = false;

// A window that has not been made counts as not visible.
bool Window_Visible(const std::string& class_name) {
    const QWidget* w = Velmora_Window_Of(class_name);
    return w && w->isVisible();
}

// A timer takes a setting only when it changes: setting it anew restarts its count.
void Follow(QTimer* t, bool enabled, int interval_ms) {
    // The interval is set before the start below, so a timer that is switched on counts with the
    // new value from its first tick.
    if (t->interval() != interval_ms) t->setInterval(interval_ms);
    if (enabled && !t->isActive()) t->start();
    if (!enabled && t->isActive()) t->stop();
}

// The poll's owner: the busy flag falls when the poll ends, whichever way it ends.
struct Poll_Busy {
    Poll_Busy() { Timer_Device_COM_status_UV_Battery_active = true; }
    ~Poll_Busy() { Timer_Device_COM_status_UV_Battery_active = false; }
    Poll_Busy(const Poll_Busy&) = delete;
    Poll_Busy& operator=(const Poll_Busy&) = delete;
};

}  // namespace

// --- Conditions of the idle poll -------------------------------------------------------------------------

const std::vector<std::string>& Idle_Poll_Blocking_Windows() {
    static const std::vector<std::string> windows = {
        "T_Form_GPS",          "T_Form_GPS_run",          "T_Form_HydroSetup",        "T_Form_HydroStartStop",
        "T_Form_mParameter_Test", "T_Form_ProgrammModus_Light", "T_Form_Setup_mParameters", "T_Form_Setup_Options_CVA",
        "T_Form_Sonar",        "T_Form_Test_Electrodes_Cables"};
    return windows;
}

// An empty text means the poll may run. The first reason that applies is returned, so the driver
// library is asked about its windows only after the cheaper conditions have passed.
std::string Idle_Poll_Refusal() {
    if (Timer_Device_COM_status_UV_Battery_ueberspringen) return "status polls are blocked";
    if (Main_FirstShow_pending) return "the first show has not finished";
    for (const std::string& w : Idle_Poll_Blocking_Windows())
        if (Window_Visible(w)) return w + " is open";
    if (mParameter.measuring) return "a measurement runs";
    if (aDevice_DLL_Formular_sichtbar()) return "a window of the driver library is open";
    return "";
}

// --- The timers and the run ------------------------------------------------------------------------------

void Form_Main_Measure_Views_Changed() {
    T_Form_Main* w = _Form_Main;
    if (!w) return;
    // The status panel is refreshed only if Status_Panel_Show_Views answers true, whereas the
    // timers are matched on each call.
    if (w->Status_Panel_Show_Views()) _Form_main_Show_Status_Panel(false);
    Form_Main_Timers_Follow_Views();
}

void Form_Main_Timers_Follow_Views() {
    T_Form_Main* w = _Form_Main;
    if (!w) return;
    const Form_Main_Measure_View& v = Form_Main_Measure;
    QTimer* idle = w->Timer_Device_COM_status_UV_Battery_idle;
    // The timer's own interval is handed back to it, so only on and off follow the view here.
    Follow(idle, v.Timer_Device_COM_status_UV_Battery_idle_Enabled, idle->interval());
    QTimer* measuring = w->Timer_Device_COM_status_UV_Battery_while_measuring;
    // The reverse of the idle timer: its present running state is handed back, so only the
    // interval follows and this call neither starts nor stops it.
    Follow(measuring, measuring->isActive(), v.Timer_Device_COM_status_UV_Battery_while_measuring_Interval);
    Follow(w->Timer_Programm_Sicherungsdatei, v.Timer_Programm_Sicherungsdatei_Enabled,
           v.Timer_Programm_Sicherungsdatei_Interval);
}

void T_Form_Main::Connect_Timers() {
    // No exception may leave a timer's handler.
    auto connect_timer = [this](QTimer* t, void (T_Form_Main::*handler)()) {
        // The switch is tested at each tick rather than at connecting, so it can be changed at any
        // time. With the window as context object, the connection ends when the window is
        // destroyed.
        connect(t, &QTimer::timeout, this, [this, handler] {
            if (!Form_Main_Timers_Tick_by_Themselves) return;
            try {
                (this->*handler)();
            } catch (const std::exception& e) {
                Message_Problem(e.what());
            }
        });
    };
    connect_timer(Timer_Date_Time, &T_Form_Main::Timer_Date_TimeTimer);
    connect_timer(Timer_Device_COM_status_UV_Battery_idle, &T_Form_Main::Timer_Device_COM_status_UV_Battery_idleTimer);
    connect_timer(Timer_Device_COM_status_UV_Battery_while_measuring,
                  &T_Form_Main::Timer_Device_COM_status_UV_Battery_while_measuringTimer);
    connect_timer(Timer_Programm_Sicherungsdatei, &T_Form_Main::Timer_Programm_SicherungsdateiTimer);
}

// --- Housekeeping, every second --------------------------------------------------------------------------

void T_Form_Main::Timer_Date_TimeTimer() {
    // The start message cannot get lost behind other windows.
    if (StartMessage_pending && !Main_FirstShow_pending && _Form_Main_StartMessage) {
        // Repeated each second until StartMessage_pending is cleared, so the message returns to
        // the front even if another window was raised over it.
        _Form_Main_StartMessage->show();
        _Form_Main_StartMessage->raise();
        _Form_Main_StartMessage->activateWindow();
        if (auto* ok = _Form_Main_StartMessage->findChild<QWidget*>("Button_OK")) ok->setFocus();
    }
    if (!Main_FirstShow_pending) {
        // The heights first: sections shown again must not meet a lower panel as high as the whole.
        const int full = Panel_Links->height();
        if (!ProgrammShowpSection) {
            Splitter_Links->hide();
            Set_Lower_Panel_Height(full);
        }
        // Runs after the section case and so wins when both parts are switched off: the lower
        // panel ends at height 0.
        if (!ProgrammShowDataTable) {
            Splitter_Links->hide();
            Set_Lower_Panel_Height(0);
        }
        if (ProgrammShowpSection && ProgrammShowDataTable) {
            // Only the two extreme heights left by the single-part cases are replaced. With a full
            // height of 600, a lower panel of 0 or 600 becomes 300, while one the user dragged to
            // 250 stays.
            const int lower = Lower_Panel_Height();
            if (lower == 0 || lower == full) {
                Splitter_Links->show();
                Set_Lower_Panel_Height(full / 2);
            }
        }
        PageControl_rho_phi_rhof_phif_U_Hydro->setVisible(ProgrammShowpSection);
        if (auto* grid = Panel_Links_unten->findChild<QWidget*>("StringGrid_mData")) grid->setVisible(ProgrammShowDataTable);
        Panel_Rechts_Status->setVisible(ProgrammShowStatusRechts);
    }
    // Stands outside the first-show test, so the status panel is refreshed each second even while
    // the first show is pending.
    if (ProgrammShowStatusRechts) _Form_main_Show_Status_Panel(false);
}

// --- Idle status poll ------------------------------------------------------------------------------------

void T_Form_Main::Timer_Device_COM_status_UV_Battery_idleTimer() {
    // A tick that comes while a status check holds the instrument (this poll's own exchange processes
    // messages, and the instrument options window holds it while open) leaves everything alone:
    // clearing the busy flag here would let a measuring command start in the middle of an exchange.
    if (Timer_Device_COM_status_UV_Battery_active || aDevice_Status_Check_Depth > 0) return;

    // With idle checks switched off the tick makes no exchange with the instrument. It only logs
    // the abort and works out anew whether the check button may be used: no measurement running
    // and neither of the two windows visible.
    if (!Options_CVA_COMcheck_while_idle) {
        Timer_Device_COM_status_UV_Battery_active = false;
        Test_Memo_Log_Add("");
        Test_Memo_Log_Add(kTimer_Start);
        Test_Memo_Log_Add("Timer .. (not Options_CVA_COMcheck_while_idle) .. abgebrochen");
        Test_Memo_Log_Add(std::string(50, '.') + " Timer ist fertig");
        Test_Memo_Log_Add("");
        Form_Main_Measure.BitBtn_Device_RMT_check_Enabled = !mParameter.measuring &&
                                                             !Window_Visible("T_Form_Setup_Options_CVA") &&
                                                             !Window_Visible("T_Form_Test_Electrodes_Cables");
        Measure_Views_Changed();
        return;
    }

    // Both guards are taken before the conditions are tested and last until the handler returns,
    // by refusal, normal end or exception. They are released in reverse order, so the status check
    // ends before the busy flag falls. The log lines about the flag are only text; the flag itself
    // changes in the guard.
    const Poll_Busy busy;
    const aDevice_Status_Check_Scope check;
    Test_Memo_Log_Add("");
    Test_Memo_Log_Add(kTimer_Start);
    Test_Memo_Log_Add(kActive_True);
    const std::string refusal = Idle_Poll_Refusal();
    // Leaving here releases both guards without any status exchange having been started.
    if (!refusal.empty()) {
        Test_Memo_Log_Add(kActive_False);
        Test_Memo_Log_Add(std::string(47, '.') + " Timer abgebrochen");
        Test_Memo_Log_Add("");
        return;
    }
    // The plain status check comes first, and the longer one that includes the batteries follows
    // within the same hold on the instrument.
    aDevice_check_and_show_device_status();
    Test_Memo_test_Add("now measure battery voltages and show device status");
    aDevice_check_and_show_device_status_and_batteries();
    Test_Memo_Log_Add("aDevice_check_and_show_device_status_and_batteries;");
    Test_Memo_Log_Add(kActive_False);
    Test_Memo_Log_Add(std::string(43, '.') + " Timer ist normal fertig");
    Test_Memo_Log_Add("");
}

// --- While measuring -------------------------------------------------------------------------------------

void T_Form_Main::Timer_Device_COM_status_UV_Battery_while_measuringTimer() { Status_Check_due = mParameter.measuring; }

// --- Automatic backup ------------------------------------------------------------------------------------

void T_Form_Main::Timer_Programm_SicherungsdateiTimer() {
    // A backup whose problem box is still open is not started again behind it.
    if (g_backup_running) return;
    // Set before the save starts, because a message box opened by it processes events and lets
    // this timer tick again.
    g_backup_running = true;
    // The destructor clears the flag even when the save throws. The exception then reaches the
    // handler in Connect_Timers, which reports it, and the next tick can try again; a flag left
    // set would stop the backups until the program ends.
    struct Done {
        ~Done() { g_backup_running = false; }
    } done;
    SaveData_tx0_Backup();
}
