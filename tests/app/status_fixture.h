// What the status panel's tests share: the main window's timers ticked on the program's clock (the
// tests never wait for a real tick), the panel's boxes, and the step log of the idle poll.
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "app/form_main.h"
#include "app/form_main_timers.h"
#include "measure/measure_views.h"
#include "platform/clock.h"
#include "tests/app/app_fixture.h"

// Passes time on a virtual clock in steps of 100 ms and runs each running timer's handler whenever its
// interval is full, as the window system would; a timer that is stopped, started anew or gets another
// interval starts counting from nothing.
class Window_Timers {
public:
    explicit Window_Timers(platform::VirtualClock& clock) : clock_(clock) {}

    void Pass_ms(int ms) {
        for (int t = 0; t < ms; t += kStep) {
            clock_.Advance_ms(kStep);
            for (const Entry& e : Entries()) {
                Count& c = counts_[e.timer];
                if (!e.timer->isActive() || c.interval != e.timer->interval()) {
                    c = Count{e.timer->interval(), 0};
                    if (!e.timer->isActive()) continue;
                }
                c.elapsed += kStep;
                if (c.elapsed < c.interval) continue;
                c.elapsed = 0;
                ++ticks_[e.timer];
                (_Form_Main->*e.handler)();
            }
        }
    }
    int Ticks(QTimer* t) const {
        auto it = ticks_.find(t);
        return it == ticks_.end() ? 0 : it->second;
    }

private:
    static constexpr int kStep = 100;
    struct Entry {
        QTimer* timer;
        void (T_Form_Main::*handler)();
    };
    struct Count {
        int interval = 0, elapsed = 0;
    };
    static std::vector<Entry> Entries() {
        T_Form_Main* w = _Form_Main;
        return {{w->Timer_Date_Time, &T_Form_Main::Timer_Date_TimeTimer},
                {w->Timer_Device_COM_status_UV_Battery_idle, &T_Form_Main::Timer_Device_COM_status_UV_Battery_idleTimer},
                {w->Timer_Device_COM_status_UV_Battery_while_measuring,
                 &T_Form_Main::Timer_Device_COM_status_UV_Battery_while_measuringTimer},
                {w->Timer_Programm_Sicherungsdatei, &T_Form_Main::Timer_Programm_SicherungsdateiTimer}};
    }
    platform::VirtualClock& clock_;
    std::map<QTimer*, Count> counts_;
    std::map<QTimer*, int> ticks_;
};

// The step log (Test_Memo_Log_Add) and the trace (Test_Memo_test_Add) of a test.
inline std::vector<std::string>& Status_Log() {
    static std::vector<std::string> lines;
    return lines;
}
inline std::vector<std::string>& Status_Trace() {
    static std::vector<std::string> lines;
    return lines;
}
inline void Collect_Status_Logs() {
    Status_Log().clear();
    Status_Trace().clear();
    Test_Memo_Log_Add_hook = [](const std::string& t) { Status_Log().push_back(t); };
    Test_Memo_test_Add_hook = [](const std::string& t) { Status_Trace().push_back(t); };
}
inline int Count_Of(const std::vector<std::string>& lines, const std::string& line) {
    return int(std::count(lines.begin(), lines.end(), line));
}
inline const std::string kPoll_Trace = "now measure battery voltages and show device status";
inline const std::string kPoll_Start = "Timer löst aus " + std::string(52, '.');
inline const std::string kPoll_Done = std::string(43, '.') + " Timer ist normal fertig";
inline const std::string kPoll_Refused = std::string(47, '.') + " Timer abgebrochen";

// The program started in simulation, past its first show, with every display switch as asked.
inline void Start_Simulated_Program() {
    Ini_Not_New();
    Com1_Nowhere();
    Ini_Write("Program mode", "Simulation rho", "1");
    Start_Program();
}

// The boxes of the status panel that are shown, from the top.
inline std::vector<std::string> Shown_Boxes() {
    std::vector<std::pair<int, std::string>> shown;
    for (QWidget* w : _Form_Main->Panel_Rechts_Status->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w != _Form_Main->Label_Date_Time) shown.emplace_back(w->y(), w->objectName().toStdString());
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> names;
    for (const auto& s : shown) names.push_back(s.second);
    return names;
}
