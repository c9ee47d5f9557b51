// The command-line forms: light mode, test mode (developer mode only), a data file with or without
// "monitoring".
#include <QTabWidget>

#include "app/form_main_startup.h"
#include "app/form_test.h"
#include "app/loaddata_tx0.h"
#include "core/tools_common_getfolderar.h"
#include "core/tools_fileio.h"
#include "measure/form_monitoring.h"
#include "measure/measureu_simulation.h"
#include "model/electrode_positions.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_profile.h"
#include "tests/app/app_fixture.h"

namespace {

// Starts the program with different argument lists and checks which mode, window or data file
// results. The fixture only prepares the INI, the step-noting hooks and a virtual clock; each test
// sets its own globals and hooks first and then calls Start_Program, because the arguments are
// evaluated during the start. Tests with a data file first write one through Survey_File, which
// empties the model again, so that points present after the start can only come from reading the
// file.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        Steps().clear();
        // Installed before the test body, so a test that needs its own hook can replace a single
        // one afterwards.
        Hooks_Note_Steps();
        Ini_Not_New();
        Com1_Nowhere();
        Ini_Write("Program mode", "Simulation rho", "1");
    }
    platform::ScopedVirtualClock clock;
};

TEST_F(CommandLine, ArgumentsAreComparedExactly) {
    CommandLine_Args = {"Light", "einschalten"};
    EXPECT_EQ(CommandLine_Arg(1), "Light");
    // Arguments count from 1; index 0 and an index past the end both give an empty string.
    EXPECT_EQ(CommandLine_Arg(2), "einschalten");
    EXPECT_EQ(CommandLine_Arg(3), "");
    EXPECT_EQ(CommandLine_Arg(0), "");
    EXPECT_TRUE(CommandLine_Pair("Light", "einschalten"));
    EXPECT_FALSE(CommandLine_Pair("light", "einschalten"));
    EXPECT_FALSE(CommandLine_Pair("Light", "Einschalten"));
}

TEST_F(CommandLine, LightEinschaltenStartsTheLightModeAndStoresItAtClose) {
    // The INI says light mode off, so the mode can come only from the arguments, and the 1 found
    // after the close was written by it.
    Ini_Write("Program options", "Light modus", "0");
    Form_Main_Hooks.ProgrammModus_Light_Settings_Read = [] { Step("light settings"); };
    Form_Main_Hooks.ProgrammModus_Light_Apply_Layout = [] { Step("light layout"); };
    Start_Program({"Light", "einschalten"});
    EXPECT_TRUE(ProgrammModus_Light);
    // Index 0 means that reading the light settings is the first step noted in the whole start.
    EXPECT_EQ(Step_At("light settings"), 0);
    EXPECT_GE(Step_Count("light layout"), 2);  // the caption routine and the first show
    EXPECT_EQ(Step_At("start message"), -1);
    EXPECT_TRUE(_Form_Main->close());
    EXPECT_EQ(Ini_Value("Program options", "Light modus"), "1");
}

TEST_F(CommandLine, OtherSpellingsOfTheLightSwitchAreIgnored) {
    const std::vector<std::vector<std::string>> spellings = {{"light", "einschalten"}, {"Light"}, {"einschalten", "Light"}};
    for (const auto& args : spellings) {
        // Each pass starts the program anew, so the windows of the pass before have to go first;
        // the start-up state is reset at the end of the pass.
        Velmora_Destroy_Windows();
        Start_Program(args);
        EXPECT_FALSE(ProgrammModus_Light) << args[0];
        Form_Main_Startup_Reset();
    }
}

TEST_F(CommandLine, TestModusNeedsDeveloperMode) {
    ProgrammZuHause = false;
    CommandLine_Args = {"testmodus", "einschalten"};
    // Creating the main window is enough here, since test mode is decided at that point; the
    // arguments are set by hand because Start_Program is not used.
    Form_Main_Create();
    EXPECT_FALSE(ProgrammTestModus);
}

TEST_F(CommandLine, TestModusInDeveloperModeMakesASmallWindowAndSwitchesTheSimulation) {
    ProgrammZuHause = true;
    Start_Program({"testmodus", "einschalten"});
    EXPECT_TRUE(ProgrammTestModus);
    EXPECT_FALSE(_Form_Main->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(_Form_Main->pos(), QPoint(10, 10));
    EXPECT_EQ(_Form_Main->size(), QSize(600, 300));
    EXPECT_EQ(Step_Count("simulation command"), 1);
    EXPECT_EQ(Simulation_wait_ms, 10);
    EXPECT_TRUE(_Form_Test->isVisible());
    EXPECT_TRUE(_Form_Main->MainMenu_ProgrammTestModus->isVisible());
    EXPECT_EQ(Step_At("start message"), -1);
}

// A Wenner survey on 60 electrodes, electrode 5 not used, written as a data file; then the program
// holds nothing of it any more.
std::string Survey_File(const std::string& name, int32_t& points) {
    Wenner_Profile(2);
    // One unused electrode gives the file something from which the reader must derive a lock.
    Electrode_Positions[5].used = false;
    const std::string path = GetFolderAR("Velmora") + name;
    EXPECT_TRUE(SaveData_tx0(path, false, false));
    // The count has to be taken before the reset below, which clears it.
    points = mData_ary_max;
    mData_ary_reset();
    Electrodes_Reset_Positions();
    FileIO_Clear_Version_Info();
    return path;
}

TEST_F(CommandLine, ADataFileIsReadWithDisplayAndItsUnusedElectrodesLocked) {
    int32_t points = 0;
    const std::string file = Survey_File("survey.tx0", points);
    ASSERT_GT(points, 0);
    Form_Main_Hooks.AutoTomo_Monitoring_check = [] { Step("autotomo check"); };
    Setup_Electrodes_Profile_Settings_to_Form_hook = [] { Step("profile to form"); };
    LoadData_Hook.Caption_and_Menus = [](const std::string& name, bool) { Step("read " + name); };
    // Three electrodes cover the cases: 2 is locked beforehand and must be freed, 5 is unused in
    // the file and must become locked, 6 is used and stays free.
    Electrode_Locked[2] = true;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "File >" + file + "< is loaded into Velmora");
    // Enters the boxes in the step list too, so that their place among the hook calls can be
    // checked.
    Box_Steps box_steps(boxes);
    Start_Program({file});
    const std::vector<std::string> order = {"read " + file, "box: File >" + file + "< is loaded into Velmora",
                                            "profile to form", "autotomo check"};
    // The search begins at the "hydro panels" step, so the file has to be read after that part of
    // the start.
    EXPECT_TRUE(Steps_In_Order(order, Step_At("hydro panels")));
    EXPECT_EQ(mData_ary_max, points);
    EXPECT_EQ(Step_At("start message"), -1);
    EXPECT_FALSE(Electrode_Locked[2]);  // the earlier locks are cleared
    EXPECT_TRUE(Electrode_Locked[5]);
    EXPECT_FALSE(Electrode_Locked[6]);
    EXPECT_FALSE(_Form_Monitoring->isVisible());
}

TEST_F(CommandLine, MonitoringAfterTheFileOpensTheMonitoringWindowAndWaits) {
    int32_t points = 0;
    const std::string file = Survey_File("cycle.tx0", points);
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "is loaded into Velmora");
    // The time is taken from the virtual clock, so the wait of at least 1500 ms can be checked
    // without really waiting.
    const double before = platform::Monotonic_ms();
    Start_Program({file, "monitoring"});
    EXPECT_EQ(mData_ary_max, points);
    EXPECT_TRUE(_Form_Monitoring->isVisible());
    EXPECT_GE(platform::Monotonic_ms() - before, 1500.0);
}

TEST_F(CommandLine, AFileThatCannotBeReadIsReportedAndOpensNoMonitoring) {
    const std::string file = GetFolderAR("Velmora") + "lost.tx0";
    ScriptedBoxes boxes;
    // Two boxes are expected in this order: the missing file itself, then the failed load as a
    // whole. The word "monitoring" has no effect after that.
    boxes.Expect(BoxKind::Problem, "does not exist")
        .Expect(BoxKind::Problem, "Problem while loading file >" + file + "< into Velmora");
    Start_Program({file, "monitoring"});
    EXPECT_FALSE(_Form_Monitoring->isVisible());
    EXPECT_EQ(mData_ary_max, 0);
}

TEST_F(CommandLine, AFileWithTheExtensionInCapitalsIsNotLoaded) {
    int32_t points = 0;
    // The file exists and holds points, so only the spelling of its extension can keep it from
    // being loaded; no box is scripted, as it is passed over silently.
    const std::string file = Survey_File("SURVEY.TX0", points);
    Start_Program({file, "monitoring"});
    EXPECT_EQ(mData_ary_max, 0);
    EXPECT_FALSE(_Form_Monitoring->isVisible());
}

}  // namespace
