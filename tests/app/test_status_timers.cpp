// The main window's timers: the idle status poll with its refusals and its busy flag, the wait of the
// measuring commands, the while-measuring timer, the automatic backup and the timers the run steers.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>

#include "app/form_main_commands_measure.h"
#include "app/velmora_windows.h"
#include "core/tools_common_getfolderar.h"
#include "measure/measure.h"
#include "measure/setup_options_cva.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "platform/text_codec.h"
#include "survey/savedata.h"
#include "tests/app/status_fixture.h"

namespace {

// Every export call of the wrapper, by name; a test may act at one of them, inside the call's caller.
struct Export_Calls : aDevice_Library_Observer {
    std::vector<std::string> names;
    std::map<std::string, std::function<void()>> at;
    Export_Calls() { aDevice_Set_Library_Observer(this); }
    ~Export_Calls() override { aDevice_Set_Library_Observer(nullptr); }
    void Before(const char* name) override {
        names.push_back(name);
        auto it = at.find(name);
        if (it == at.end()) return;
        auto action = std::move(it->second);
        at.erase(it);
        action();
    }
    void After(const char*) override {}
    int Count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
};

// The program on a port that leads nowhere (no simulation: the poll asks the library), idle checks on.
class Idle_Poll : public ::testing::Test {
protected:
    void SetUp() override {
        Ini_Not_New();
        Com1_Nowhere();
        Start_Program();
        Options_CVA_COMcheck_while_idle = true;
        Collect_Status_Logs();
    }
    void Tick() { _Form_Main->Timer_Device_COM_status_UV_Battery_idleTimer(); }
    platform::ScopedVirtualClock clock;
};

}  // namespace

TEST_F(Idle_Poll, APollAsksTheInstrumentAndLogsItsSteps) {
    Export_Calls calls;
    Tick();
    EXPECT_EQ(Count_Of(Status_Trace(), kPoll_Trace), 1);
    EXPECT_GE(calls.Count("Device_read_firmware_set_default_parameters"), 2);
    // Nobody answered: the status check tries the link once more.
    EXPECT_EQ(Status_Log(), (std::vector<std::string>{"", kPoll_Start, "Timer_Device_COM_status_UV_Battery_active := true;",
                                                     "aDevice(false)", "aDevice(true)",
                                                     "aDevice_check_and_show_device_status_and_batteries;",
                                                     "Timer_Device_COM_status_UV_Battery_active := false;", kPoll_Done, ""}));
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);
    EXPECT_EQ(aDevice_Status_Check_Depth, 0);
    // Nobody answered: the panel says so.
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw, "not connected");
    EXPECT_EQ(Form_Main_Measure.Edit_UV_Battery, "- - -");
}

// Each condition alone holds the poll back: the instrument is left alone and the flag falls again.
TEST_F(Idle_Poll, EveryConditionAloneRefusesThePoll) {
    struct Case {
        std::string name;
        std::function<void(bool)> set;
    };
    std::vector<Case> cases = {
        {"polls blocked", [](bool on) { Timer_Device_COM_status_UV_Battery_ueberspringen = on; }},
        {"first show not finished", [](bool on) { Main_FirstShow_pending = on; }},
        {"a run", [](bool on) { mParameter.measuring = on; }},
    };
    for (const std::string& w : Idle_Poll_Blocking_Windows())
        cases.push_back({w, [w](bool on) { Velmora_Window_Of(w)->setVisible(on); }});
    ASSERT_EQ(cases.size(), 13u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Idle_Poll_Refusal(), "");
        c.set(true);
        EXPECT_NE(Idle_Poll_Refusal(), "");
        Status_Log().clear();
        Status_Trace().clear();
        Export_Calls calls;
        Tick();
        c.set(false);
        EXPECT_EQ(Count_Of(Status_Trace(), kPoll_Trace), 0);
        EXPECT_EQ(calls.Count("Device_read_firmware_set_default_parameters"), 0);
        EXPECT_EQ(Status_Log(), (std::vector<std::string>{"", kPoll_Start, "Timer_Device_COM_status_UV_Battery_active := true;",
                                                         "Timer_Device_COM_status_UV_Battery_active := false;",
                                                         kPoll_Refused, ""}));
        EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);
    }
}

TEST_F(Idle_Poll, AnOpenDriverWindowRefusesThePoll) {
    Export_Calls calls;
    // The library is asked last, and only when nothing else refused.
    mParameter.measuring = true;
    Tick();
    EXPECT_EQ(calls.Count("Device_DLL_Formular_sichtbar"), 0);
    mParameter.measuring = false;
    Tick();
    EXPECT_EQ(calls.Count("Device_DLL_Formular_sichtbar"), 1);
}

// With the idle check off the poll only keeps "Check COM" usable when nothing else uses the port.
TEST_F(Idle_Poll, WithoutIdleChecksCheckComIsUsableOnlyWhenTheInstrumentIsFree) {
    Options_CVA_COMcheck_while_idle = false;
    const struct {
        const char* name;
        bool measuring;
        const char* window;
        bool enabled;
    } cases[] = {{"idle", false, nullptr, true},
                 {"a run", true, nullptr, false},
                 {"the instrument options window", false, "T_Form_Setup_Options_CVA", false},
                 {"the cable test", false, "T_Form_Test_Electrodes_Cables", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mParameter.measuring = c.measuring;
        if (c.window) Velmora_Window_Of(c.window)->show();
        Status_Log().clear();
        Export_Calls calls;
        Tick();
        if (c.window) Velmora_Window_Of(c.window)->hide();
        EXPECT_TRUE(calls.names.empty());
        EXPECT_EQ(Form_Main_Measure.BitBtn_Device_RMT_check_Enabled, c.enabled);
        EXPECT_EQ(_Form_Main->BitBtn_Device_RMT_check->isEnabled(), c.enabled);
        EXPECT_EQ(Status_Log(), (std::vector<std::string>{"", kPoll_Start,
                                                         "Timer .. (not Options_CVA_COMcheck_while_idle) .. abgebrochen",
                                                         std::string(50, '.') + " Timer ist fertig", ""}));
    }
}

// A tick that comes while the poll waits for the instrument returns at once: the busy flag stays set
// until the poll itself ends, so nothing can start in the middle of its exchange.
TEST_F(Idle_Poll, ANestedTickLeavesTheRunningPollAlone) {
    Export_Calls calls;
    bool flag_after_nested = false;
    size_t calls_before = 0, calls_after = 0;
    calls.at["Device_read_firmware_set_default_parameters"] = [&] {
        calls_before = calls.names.size();
        Tick();
        calls_after = calls.names.size();
        flag_after_nested = Timer_Device_COM_status_UV_Battery_active;
    };
    Tick();
    EXPECT_TRUE(flag_after_nested);
    EXPECT_EQ(calls_after, calls_before);
    EXPECT_EQ(Count_Of(Status_Log(), kPoll_Start), 1);
    EXPECT_EQ(Count_Of(Status_Log(), kPoll_Done), 1);
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);
}

// While a status check holds the instrument (the options window does so while open), a tick changes
// nothing, whether idle checks are on or off.
TEST_F(Idle_Poll, ATickDuringAnotherStatusCheckChangesNothing) {
    for (const bool idle_check : {true, false}) {
        SCOPED_TRACE(idle_check);
        Options_CVA_COMcheck_while_idle = idle_check;
        Timer_Device_COM_status_UV_Battery_active = true;
        Status_Log().clear();
        Export_Calls calls;
        Tick();
        EXPECT_TRUE(Timer_Device_COM_status_UV_Battery_active);
        EXPECT_TRUE(calls.names.empty());
        EXPECT_TRUE(Status_Log().empty());
    }
    Timer_Device_COM_status_UV_Battery_active = false;
}

// A measuring command waits for the poll; started from inside the poll's own exchange that wait could
// never end, so the command is refused with a plain word instead of hanging the program.
TEST_F(Idle_Poll, AMeasuringCommandWaitsForThePollAndIsRefusedInsideIt) {
    // Outside: the wait ends when the poll's flag falls.
    Timer_Device_COM_status_UV_Battery_active = true;
    QTimer::singleShot(0, [] { Timer_Device_COM_status_UV_Battery_active = false; });
    EXPECT_TRUE(aDevice_Wait_Status_Check_Finished());
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);

    // Inside: a click handled while the poll waits for the instrument.
    Export_Calls calls;
    int answer = -1;
    calls.at["Device_read_firmware_set_default_parameters"] = [&] { answer = aDevice_Wait_Status_Check_Finished(); };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "The instrument is being checked just now.\rPlease try again in a moment.");
    Tick();
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);
    // The same inside the status check of a command (the simulation switch, a run's set-up).
    calls.at["Device_read_firmware_set_default_parameters"] = [&] { answer = aDevice_Wait_Status_Check_Finished(); };
    boxes.Expect(BoxKind::Info, "The instrument is being checked just now.");
    aDevice_check_and_show_device_status_and_batteries();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(aDevice_Status_Check_Depth, 0);
}

// Start and the contact resistances clicked while the poll waits for the instrument: refused, no run.
TEST_F(Idle_Poll, StartAndTheContactResistancesInsideThePollAreRefused) {
    Wenner_Profile(1);
    const struct {
        const char* name;
        void (*click)();
    } cases[] = {{"Measure/Start", MainMenu_measure_GoClick},
                 {"Measure/Contact resistance", MainMenu_Measure_ContactResistanceClick}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Export_Calls calls;
        calls.at["Device_read_firmware_set_default_parameters"] = c.click;
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Info, "The instrument is being checked just now.");
        Tick();
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_FALSE(mParameter.measuring);
        EXPECT_EQ(Form_Main_Measure.MainMenu_measure_Go, "Start ...");
        EXPECT_FALSE(Timer_Device_COM_status_UV_Battery_active);
    }
}

// The while-measuring timer asks for a status poll only during a run.
TEST_F(Idle_Poll, TheWhileMeasuringTimerAsksForAPollOnlyDuringARun) {
    for (const bool measuring : {true, false, true}) {
        mParameter.measuring = measuring;
        _Form_Main->Timer_Device_COM_status_UV_Battery_while_measuringTimer();
        EXPECT_EQ(Status_Check_due, measuring);
    }
}

// The run switches the backup timer and the idle poll, and the status check sets the while-measuring
// interval; a timer is restarted only when its setting changes.
TEST_F(Idle_Poll, TheTimersFollowTheRun) {
    Form_Main_Measure_View& v = Form_Main_Measure;
    QTimer* backup = _Form_Main->Timer_Programm_Sicherungsdatei;
    QTimer* idle = _Form_Main->Timer_Device_COM_status_UV_Battery_idle;
    QTimer* measuring = _Form_Main->Timer_Device_COM_status_UV_Battery_while_measuring;
    ASSERT_TRUE(idle->isActive());
    v.Timer_Programm_Sicherungsdatei_Enabled = true;
    v.Timer_Programm_Sicherungsdatei_Interval = 5 * 60000;
    v.Timer_Device_COM_status_UV_Battery_while_measuring_Interval = 10000;
    v.Timer_Device_COM_status_UV_Battery_idle_Enabled = false;
    Measure_Views_Changed();
    EXPECT_TRUE(backup->isActive());
    EXPECT_EQ(backup->interval(), 300000);
    EXPECT_EQ(measuring->interval(), 10000);
    EXPECT_TRUE(measuring->isActive());
    EXPECT_FALSE(idle->isActive());
    const int running = backup->timerId();
    Measure_Views_Changed();
    EXPECT_EQ(backup->timerId(), running);

    v.Timer_Programm_Sicherungsdatei_Enabled = false;
    v.Timer_Device_COM_status_UV_Battery_idle_Enabled = true;
    Measure_Views_Changed();
    EXPECT_FALSE(backup->isActive());
    EXPECT_TRUE(idle->isActive());
}

// A pulled instrument lengthens nothing: a poll that finds no answer sets the 10 s status interval of a
// run, and the poll is done within its own tick of the program's clock.
TEST_F(Idle_Poll, OnePollAfterTenSecondsShowsTheMissingInstrument) {
    Window_Timers timers(clock.clock);
    aDevice_show_COM_status(true);
    Form_Main_Measure.Edit_UV_Battery = "4.80";
    Measure_Views_Changed();
    timers.Pass_ms(9900);
    EXPECT_EQ(Count_Of(Status_Log(), kPoll_Start), 0);
    timers.Pass_ms(100);
    EXPECT_EQ(Count_Of(Status_Log(), kPoll_Start), 1);
    EXPECT_EQ(_Form_Main->Label_Device_fw->text().toStdString(), "not connected");
    EXPECT_EQ(_Form_Main->Edit_UV_Battery->text().toStdString(), "- - -");
    EXPECT_EQ(_Form_Main->Timer_Device_COM_status_UV_Battery_while_measuring->interval(), 10000);
}

// --- Automatic backup ------------------------------------------------------------------------------------

namespace {

class Backup_Timer : public ::testing::Test {
protected:
    void SetUp() override {
        Start_Simulated_Program();
        std::filesystem::remove(Programm_BackupData_Name);
        Wenner_Profile(1);
        mData_ary[1].measured_OK = true;
        mData_ary[1].rho_ohmm = 123.5;
        mData_saved = false;
    }
    platform::ScopedVirtualClock clock;
};

// Answers the backup's problem box and meanwhile ticks the backup timer once more.
struct Tick_While_Box_Is_Open : MessageResponder {
    ScriptedBoxes& script;
    explicit Tick_While_Box_Is_Open(ScriptedBoxes& s) : script(s) { Message_Service_Install(this); }
    ~Tick_While_Box_Is_Open() override { Message_Service_Install(&script); }
    BoxAnswer Answer(const BoxRequest& r) override {
        _Form_Main->Timer_Programm_SicherungsdateiTimer();
        return script.Answer(r);
    }
};

}  // namespace

TEST_F(Backup_Timer, ATickWritesTheBackupWithoutMarkingTheDataSaved) {
    ASSERT_FALSE(Programm_BackupData_Name.empty());
    Window_Timers timers(clock.clock);
    Programm_BackupData_do = true;
    Programm_BackupData_minute = 1;
    Form_Main_Measure.Timer_Programm_Sicherungsdatei_Enabled = true;
    Form_Main_Measure.Timer_Programm_Sicherungsdatei_Interval = 60000;
    Measure_Views_Changed();
    timers.Pass_ms(59900);
    EXPECT_FALSE(std::filesystem::exists(Programm_BackupData_Name));
    timers.Pass_ms(100);
    ASSERT_TRUE(std::filesystem::exists(Programm_BackupData_Name));
    EXPECT_FALSE(mData_saved);
    // It holds the survey's points.
    std::string bytes;
    platform::Read_File_Bytes(Programm_BackupData_Name, bytes);
    EXPECT_NE(bytes.find("123.5"), std::string::npos);
}

TEST_F(Backup_Timer, ABackupThatCannotBeWrittenIsReportedOnceAndTheTimerGoesOn) {
    Programm_BackupData_Name = GetFolderAR("Velmora") + "no such folder/Velmora_data_tx0.bak";
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Velmora_data_tx0.bak< can not be written");
    {
        Tick_While_Box_Is_Open ticking(boxes);
        _Form_Main->Timer_Programm_SicherungsdateiTimer();
    }
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The next tick tries again.
    boxes.Expect(BoxKind::Problem, "Velmora_data_tx0.bak< can not be written");
    _Form_Main->Timer_Programm_SicherungsdateiTimer();
    EXPECT_EQ(boxes.shown.size(), 2u);
}
