// The command-line forms: light mode, test mode (developer mode only), a data file with or without
// "monitoring".
#include <QTabWidget>

#include "app/form_main_startup.h"
#include "app/form_test.h"
#include "measure/form_monitoring.h"
#include "measure/measureu_simulation.h"
#include "model/electrode_positions.h"
#include "survey/setup_electrodes_profile.h"
#include "tests/app/app_fixture.h"

namespace {

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        Steps().clear();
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
    EXPECT_EQ(CommandLine_Arg(2), "einschalten");
    EXPECT_EQ(CommandLine_Arg(3), "");
    EXPECT_EQ(CommandLine_Arg(0), "");
    EXPECT_TRUE(CommandLine_Pair("Light", "einschalten"));
    EXPECT_FALSE(CommandLine_Pair("light", "einschalten"));
    EXPECT_FALSE(CommandLine_Pair("Light", "Einschalten"));
}

TEST_F(CommandLine, LightEinschaltenStartsTheLightModeAndStoresItAtClose) {
    Ini_Write("Program options", "Light modus", "0");
    Form_Main_Hooks.ProgrammModus_Light_Settings_Read = [] { Step("light settings"); };
    Form_Main_Hooks.ProgrammModus_Light_Apply_Layout = [] { Step("light layout"); };
    Start_Program({"Light", "einschalten"});
    EXPECT_TRUE(ProgrammModus_Light);
    EXPECT_EQ(Step_At("light settings"), 0);
    EXPECT_GE(Step_Count("light layout"), 2);  // the caption routine and the first show
    EXPECT_EQ(Step_At("start message"), -1);
    EXPECT_TRUE(_Form_Main->close());
    EXPECT_EQ(Ini_Value("Program options", "Light modus"), "1");
}

TEST_F(CommandLine, OtherSpellingsOfTheLightSwitchAreIgnored) {
    const std::vector<std::vector<std::string>> spellings = {{"light", "einschalten"}, {"Light"}, {"einschalten", "Light"}};
    for (const auto& args : spellings) {
        Velmora_Destroy_Windows();
        Start_Program(args);
        EXPECT_FALSE(ProgrammModus_Light) << args[0];
        Form_Main_Startup_Reset();
    }
}

TEST_F(CommandLine, TestModusNeedsDeveloperMode) {
    ProgrammZuHause = false;
    CommandLine_Args = {"testmodus", "einschalten"};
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

TEST_F(CommandLine, ADataFileIsReadWithDisplayAndItsUnusedElectrodesLocked) {
    Form_Main_Hooks.Form_main_Read_File = [](const std::string& name, bool& ok, bool show) {
        Step("read " + name + (show ? " with display" : ""));
        Electrode_num_1st = 1;
        Electrode_num_last = 4;
        for (int n = 1; n <= 4; ++n) Electrode_Positions[n].used = n != 3;
        Electrode_Locked[2] = true;
        ok = true;
    };
    Form_Main_Hooks.AutoTomo_Monitoring_check = [] { Step("autotomo check"); };
    Setup_Electrodes_Profile_Settings_to_Form_hook = [] { Step("profile to form"); };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "File >survey.tx0< is loaded into Velmora");
    Box_Steps box_steps(boxes);
    Start_Program({"survey.tx0"});
    const std::vector<std::string> order = {"read survey.tx0 with display",
                                            "box: File >survey.tx0< is loaded into Velmora", "profile to form",
                                            "autotomo check"};
    int last = Step_At("hydro panels");
    for (const std::string& s : order) {
        const int at = Step_At(s);
        EXPECT_GT(at, last) << s;
        last = at;
    }
    EXPECT_GT(Step_Count("tables"), 1);  // the tabs again after the read
    EXPECT_FALSE(Electrode_Locked[1]);
    EXPECT_FALSE(Electrode_Locked[2]);  // the earlier locks are cleared
    EXPECT_TRUE(Electrode_Locked[3]);
    EXPECT_FALSE(Electrode_Locked[4]);
    EXPECT_FALSE(_Form_Monitoring->isVisible());
}

TEST_F(CommandLine, MonitoringAfterTheFileOpensTheMonitoringWindowAndWaits) {
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "is loaded into Velmora");
    const double before = platform::Monotonic_ms();
    Start_Program({"cycle.tx0", "monitoring"});
    EXPECT_EQ(Step_Count("read cycle.tx0 with display"), 1);
    EXPECT_TRUE(_Form_Monitoring->isVisible());
    EXPECT_GE(platform::Monotonic_ms() - before, 1500.0);
}

TEST_F(CommandLine, AFileThatCannotBeReadIsReportedAndOpensNoMonitoring) {
    Form_Main_Hooks.Form_main_Read_File = [](const std::string&, bool& ok, bool) { ok = false; };
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Problem while loading file >lost.tx0< into Velmora");
    Start_Program({"lost.tx0", "monitoring"});
    EXPECT_FALSE(_Form_Monitoring->isVisible());
}

TEST_F(CommandLine, AFileWithTheExtensionInCapitalsIsNotLoaded) {
    Start_Program({"SURVEY.TX0", "monitoring"});
    EXPECT_EQ(Step_At("read SURVEY.TX0 with display"), -1);
    EXPECT_FALSE(_Form_Monitoring->isVisible());
}

TEST_F(CommandLine, ADataFileWithoutItsReaderIsNotLoaded) {
    Form_Main_Hooks.Form_main_Read_File = nullptr;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "Problem while loading file >survey.tx0<");
    Start_Program({"survey.tx0"});
}

}  // namespace
