// Measure/Start and Stop in simulation (a second click stops the run, the unsaved-data questions before
// points are measured again), the contact resistances, the simulation switch and the simplified device
// values.
#include <QAction>

#include "app/form_main_commands_extra.h"
#include "app/form_main_commands_measure.h"
#include "measure/form_measurer.h"
#include "measure/measure_start_stop.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "model/gps_movingarray.h"
#include "model/sonar_settings.h"
#include "model/setup_electrodes_cables.h"
#include "tests/app/main_menu_fixture.h"

namespace {

// The start-and-stop dialog answered with another first point than it proposes; the other boxes go to
// the script.
class Start_At : public MessageResponder {
public:
    // Takes the place of the script as the installed responder, and the destructor puts the script
    // back. It must therefore be declared after its ScriptedBoxes, so that it is destroyed first
    // and never leaves a dead script installed.
    Start_At(ScriptedBoxes& script, int32_t first) : script_(script), first_(first) { Message_Service_Install(this); }
    ~Start_At() override { Message_Service_Install(&script_); }
    BoxAnswer Answer(const BoxRequest& r) override {
        // The first point is changed before the script answers, as a user would edit the field
        // before pressing OK. The request still goes to the script, which checks it like any other
        // box.
        if (r.text.find("Start and stop #") != std::string::npos) Measure_Start_Stop_Start_Changed(first_);
        return script_.Answer(r);
    }

private:
    ScriptedBoxes& script_;
    int32_t first_;
};

class MeasureCommands : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // Both members are static and outlive a test, so points or a click left by the previous
        // one are removed here.
        g_points.clear();
        g_at_point = {};
        // After each measured point the run saves its backup: here the test looks, and may click.
        Programm_BackupData_do = true;
        Programm_BackupData_minute = 0;
        Measure_Hooks.SaveData_tx0_Backup = [] {
            // Backups asked for outside a run are not measured points and must not get into the
            // list.
            if (!mParameter.measuring) return;
            // The point is noted before the action runs, so a point whose action stops the run is
            // still in the list.
            g_points.push_back(mData_ary_JustNow);
            if (g_at_point) g_at_point(mData_ary_JustNow);
        };
    }
    // Twelve Wenner points on electrodes 1..20, none measured.
    static void Unmeasured_Survey() {
        Profile_Line(1, 20);
        // Clears the old points before the Wenner points are created.
        mData_ary_reset();
        Electrodes_Wenner(1, 1, 1);
        mData_ary_check();
        _Form_main_Enable_File_Menu(true);
    }
    static std::string Caption() { return _Form_Main->MainMenu_measure_Go->text().toStdString(); }

    static inline std::vector<int32_t> g_points;
    // Called with the number of the point just measured, from inside the run. An empty function
    // means that nothing is done.
    static inline std::function<void(int32_t)> g_at_point;
};

TEST_F(MeasureCommands, StartMeasuresTheChosenPointsAndTheCaptionShowsTheRun) {
    Unmeasured_Survey();
    // At spacing 1 a Wenner point spans four neighbouring electrodes, so 20 electrodes give 20 - 3
    // = 17 points.
    ASSERT_EQ(mData_ary_max, 17);
    // Static, so that the lambda can use it without a capture; it is cleared because its content
    // would outlast a repeated run of the test.
    static std::vector<std::string> captions;
    captions.clear();
    g_at_point = [](int32_t) { captions.push_back(Caption()); };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Start and stop #").Expect(BoxKind::InfoBox, "Ready with 17 measurements");
    Click("MainMenu_measure_Go");
    ASSERT_EQ(g_points.size(), 17u);
    EXPECT_EQ(captions.front(), "... Stop");
    EXPECT_EQ(Caption(), "Start ...");
    // The caption is kept twice, in the menu item and in the measuring view, and both must return
    // to "Start ...".
    EXPECT_EQ(Form_Main_Measure.MainMenu_measure_Go, "Start ...");
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_TRUE(mData_ary[17].measured_OK);
    // The backup made after each point does not count as a save.
    EXPECT_FALSE(mData_saved);
}

TEST_F(MeasureCommands, ASecondClickDuringTheRunStopsIt) {
    Unmeasured_Survey();
    g_at_point = [](int32_t num) {
        // The click arrives while the first click's command is still running. It must end that run
        // and not start a second one: point 3 is complete and point 4 is never measured.
        if (num == 3) Click("MainMenu_measure_Go");
    };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Start and stop #").Expect(BoxKind::InfoBox, "Ready with 3 measurements");
    Click("MainMenu_measure_Go");
    EXPECT_EQ(g_points, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Caption(), "Start ...");
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_FALSE(mData_ary[4].measured_OK);
}

// Measuring again what was measured: the unsaved-data questions come first. From the first unmeasured
// point on nothing is asked.
TEST_F(MeasureCommands, MeasuringPointsAgainAsksAboutUnsavedData) {
    Unmeasured_Survey();
    g_at_point = [](int32_t num) {
        if (num == 5) Click("MainMenu_measure_Go");
    };
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Dialog, "Start and stop #").Expect(BoxKind::InfoBox, "Ready with 5 measurements");
        Click("MainMenu_measure_Go");
    }
    // The rest of the test builds on these two facts, so it ends here if the first run did not
    // leave five unsaved points.
    ASSERT_EQ(mData_ary_JustNow, 5);
    ASSERT_FALSE(mData_saved);
    g_at_point = nullptr;
    g_points.clear();
    {
        // Proposed from point 6 on: no question.
        ScriptedBoxes boxes;
        // Five of the 17 points are done, so 6 to 17 remain, which makes 12. No measured point is
        // overwritten, so no question is asked although the data are unsaved.
        boxes.Expect(BoxKind::Dialog, "Start and stop #").Expect(BoxKind::InfoBox, "Ready with 12 measurements");
        Click("MainMenu_measure_Go");
        EXPECT_EQ(Measure_Start_Stop.SpinEdit_Start.Value, 6);
    }
    EXPECT_EQ(g_points.front(), 6);
    // From point 1 again: the question, and a save asked for that did not happen keeps the points.
    mData_saved = false;
    // Kept to show that point 1 was not measured again.
    const float rho_1 = mData_ary[1].rho_ohmm;
    g_points.clear();
    {
        ScriptedBoxes boxes;
        // The question can only come after the dialog, as it depends on the first point chosen
        // there. Yes followed by a cancelled save dialog must stop the start.
        boxes.Expect(BoxKind::Dialog, "Start and stop #")
            .Expect(BoxKind::Confirm, "Measured data not yet saved. Save now")
            .Expect(BoxKind::Dialog, "Save Program data", {false, {}});
        // Declared after boxes, so that it hands the service back while the script still exists.
        Start_At user(boxes, 1);
        Click("MainMenu_measure_Go");
    }
    EXPECT_TRUE(g_points.empty());
    EXPECT_EQ(mData_ary[1].rho_ohmm, rho_1);
    EXPECT_EQ(Caption(), "Start ...");
    EXPECT_FALSE(mParameter.measuring);
}

TEST_F(MeasureCommands, WhatStopsAStartBeforeTheRun) {
    Unmeasured_Survey();
    // Each case sets up a single obstacle and takes it away again, so that the next one meets only
    // its own. The last one changes just the point count, which is why putting back 17 is enough.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        BoxKind kind;
        const char* message;
        std::function<void()> undo;
    } cases[] = {
        // The contact-resistance measurement holds the run flag while the item still reads "Start ...".
        {"contact resistances", [] { mParameter.measuring = true; }, BoxKind::Problem,
         "Contact resistances measurement is running", [] { mParameter.measuring = false; }},
        {"addresses twice",
         [] {
             // The ranges 1 to 20 and 10 to 30 share the addresses 10 to 20. Taking the second
             // cable out of use ends the conflict.
             eCable[1] = eCable_Type{1, 20, true, "1"};
             eCable[2] = eCable_Type{10, 30, true, "2"};
             eCable_numMax = 2;
         },
         BoxKind::Problem, "Zelkor addresses not unique", [] { eCable[2].used = false; }},
        {"hydro", [] { Sonar_Settings.used = true; }, BoxKind::Info,
         "The Hydro measurement is not available yet", [] { Sonar_Settings.used = false; }},
        {"GPS stop and go",
         [] {
             GPS_MovingArray.used = true;
             GPS_MovingArray.do_continue = false;
         },
         BoxKind::Info, "The stop-and-go measurement with GPS is not available yet", [] { GPS_MovingArray.used = false; }},
        {"no points", [] { mData_ary_max = 0; }, BoxKind::Problem, "Measure: First set electrodes and profile header",
         [] { mData_ary_max = 17; }},
    };
    for (const Case& c : cases) {
        // Adds the name of the case to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.name);
        c.arrange();
        {
            ScriptedBoxes boxes;
            boxes.Expect(c.kind, c.message);
            Click("MainMenu_measure_Go");
        }
        // Must come before the checks: the first case sets the run flag itself, and the check that
        // no measurement is running would otherwise see that flag.
        c.undo();
        EXPECT_TRUE(g_points.empty());
        EXPECT_EQ(Caption(), "Start ...");
        EXPECT_FALSE(mParameter.measuring);
    }
    // The dialog cancelled: nothing measured, the item reads "Start ..." again.
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Dialog, "Start and stop #", {false, {}});
    Click("MainMenu_measure_Go");
    EXPECT_TRUE(g_points.empty());
    EXPECT_EQ(Caption(), "Start ...");
    EXPECT_FALSE(mParameter.measuring);
}

TEST_F(MeasureCommands, ContactResistancesOpenTheirWindowUnlessAMeasurementRuns) {
    Unmeasured_Survey();
    mParameter.measuring = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Measurement is running");
        Click("MainMenu_Measure_ContactResistance");
    }
    // The window may not have been created yet, so the pointer is tested before it is used.
    EXPECT_FALSE(_Form_MeasureR && _Form_MeasureR->isVisible());
    mParameter.measuring = false;
    // The same overlap of 10 to 20 as for Measure/Start, but this command reports it in its own
    // words.
    eCable[1] = eCable_Type{1, 20, true, "1"};
    eCable[2] = eCable_Type{10, 30, true, "2"};
    eCable_numMax = 2;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Error in electrode addresses");
        Click("MainMenu_Measure_ContactResistance");
    }
    EXPECT_FALSE(_Form_MeasureR && _Form_MeasureR->isVisible());
    eCable[2].used = false;
    Click("MainMenu_Measure_ContactResistance");
    EXPECT_TRUE(_Form_MeasureR && _Form_MeasureR->isVisible());
}

TEST_F(MeasureCommands, TheSimulationSwitchNamesWhatIsSimulatedAndStoresTheMode) {
    ProgrammSprache = 1;
    // GPS in use adds the line "- GPS" to the question. In the second question, with GPS off, that
    // line is missing.
    GPS_MovingArray.used = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm,
                     "Aus dem Simulationsmodus in den normalen Modus wechseln\r\rAlle 'echten' Messungen sind möglich\r"
                     "- geoelektrisches Gerät Corvena\r- Elektroden Zelkor\r- GPS\r\rSind Sie sicher?");
        Click("MainMenu_Simulation");
    }
    GPS_MovingArray.used = false;
    // One click switches all three simulation flags together, also that of the sonar, which the
    // question does not name.
    EXPECT_FALSE(ProgrammSimulation || ProgrammSimulationGPS || ProgrammSimulationSonar);
    EXPECT_FALSE(Item("MainMenu_Simulation")->isChecked());
    EXPECT_EQ(_Form_Main->windowTitle().toStdString(), "Velmora");
    EXPECT_EQ(Ini_Value("Program mode", "Simulation rho"), "0");

    ProgrammSprache = 0;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Confirm,
                     "Switch into the simulation modus\r\rAll measurements will be simulated, no 'real' measurements "
                     "are possible\r- geoelectrical device Corvena\r- electrodes Zelkor\r\rAre you sure?");
        Click("MainMenu_Simulation");
    }
    EXPECT_TRUE(ProgrammSimulation && ProgrammSimulationGPS && ProgrammSimulationSonar);
    EXPECT_EQ(Ini_Value("Program mode", "Simulation rho"), "1");
    // In test mode without the question; never under a running measurement.
    ProgrammTestModus = true;
    // No script is set up here: in test mode the click has to switch without showing a box.
    Click("MainMenu_Simulation");
    EXPECT_FALSE(ProgrammSimulation);
    // The test mode is still on, so this shows that it skips the question but not the refusal
    // during a run.
    mParameter.measuring = true;
    {
        ScriptedBoxes boxes;
        boxes.Expect(BoxKind::Problem, "Measurement is running");
        Click("MainMenu_Simulation");
    }
    EXPECT_FALSE(ProgrammSimulation);
    // A checkable action flips its mark by itself when it is triggered, so the refused command has
    // to leave the mark matching the mode.
    EXPECT_FALSE(Item("MainMenu_Simulation")->isChecked());
    mParameter.measuring = false;
    ProgrammTestModus = false;
}

TEST_F(MeasureCommands, ClearingTheDeviceValuesKeepsWhatTheFlagsKeep) {
    Form_Main_Measure_View& v = Form_Main_Measure;
    auto fill = [&v] {
        v.Edit_Sender2_I_mA = "12.5";
        v.Edit_Sender2_U_V = "48";
        v.Edit_Receiver2_U_or_U90_mV = "100";
    };
    fill();
    mParameter.use_U_not_U90 = false;
    // The first flag clears the two sender values and the second the receiver value: false, true
    // keeps 12.5 and 48 and empties the 100, and true, false further down does the reverse.
    _Form_main_Clear_Device_Values(false, true);
    EXPECT_EQ((std::vector<std::string>{v.Edit_Sender2_I_mA, v.Edit_Sender2_U_V, v.Edit_Receiver2_U_or_U90_mV}),
              (std::vector<std::string>{"12.5", "48", ""}));
    EXPECT_EQ(v.Label_Receiver2_U_or_U90_mV, "U90 (mV)");
    fill();
    mParameter.use_U_not_U90 = true;
    _Form_main_Clear_Device_Values(true, false);
    EXPECT_EQ((std::vector<std::string>{v.Edit_Sender2_I_mA, v.Edit_Sender2_U_V, v.Edit_Receiver2_U_or_U90_mV}),
              (std::vector<std::string>{"", "", "100"}));
    // The label follows use_U_not_U90 even when the receiver value beside it is kept.
    EXPECT_EQ(v.Label_Receiver2_U_or_U90_mV, "U (mV)");
}

}  // namespace
