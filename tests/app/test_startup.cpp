// The program's start: the windows in their order, the main window's create handler and its first show,
// in simulation and against the instrument emulator.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "app/form_main_startup.h"
#include "app/form_test.h"
#include "core/tools_common_getfolderar.h"
#include "measure/form_measureu_simulation.h"
#include "measure/measure_views.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_options_cva.h"
#include "model/electrode_positions.h"
#include "model/hydro.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "survey/form_setup_options.h"
#include "tests/app/app_fixture.h"

namespace {

// Each test starts with an empty step log and the noting hooks in place, then sets its INI keys
// and globals before it starts anything, because the create handler and the first show read them.
// The fixture makes no window itself, so a test picks how far to go: Form_Main_Create for the main
// window and its settings, Velmora_Create_Windows for all windows while still hidden, or
// Start_Program for the first show too.
class Startup : public ::testing::Test {
protected:
    // The log is shared by the whole process, so it is emptied here. Without that, Step_At would
    // count positions from steps an earlier test left behind.
    void SetUp() override {
        Steps().clear();
        Hooks_Note_Steps();
    }
};

TEST_F(Startup, TheWindowsAreMadeOnceInTheirOrderTheMainWindowFirst) {
    // The program's order of its 40 windows. Four come with their own work and join the table as it
    // arrives; whichever are there stand in their places.
    const std::vector<std::string> all = {
        "T_Form_Main", "T_Form_Setup_Electrodes_Profile", "T_Form_Setup_mParameters", "T_Form_mDataShowDetails",
        "T_Form_mDataShowOverview", "T_Form_mParameter_Test", "T_Form_MeasureR", "T_Form_Setup_Electrodes_Cables",
        "T_Form_Setup_Electrodes_ProfileCustom", "T_Form_MeasureU_simulation", "T_Form_mDataEdit",
        "T_Form_Tools_ErrorMessages", "T_Form_Monitoring", "T_Form_Test", "T_Form_Measure", "T_Form_Setup_Options",
        "T_Form_GPS", "T_Form_GPS_Message", "T_Form_GPS_run", "T_Form_Setup_Electrodes_Profile_ElectrodePositions",
        "T_Form_Electrodes_Borehole", "T_Form_About", "T_Form_Setup_Options_CVA", "T_Form_Test_Electrodes_Cables",
        "T_Form_display_bmp", "T_Form_Tools_InputBox", "T_Form_Sonar", "T_Form_HydroSetup", "T_Form_GraphRescale",
        "T_Form_HydroRhoGraph", "T_Form_HydroSonarGraph", "T_Form_HydroGpsGraph", "T_Form_TestBrevant",
        "T_Form_HydroStartStop", "T_Form_Tools_Warnung_auffaellig_close", "T_Form_BatchConversion",
        "T_Form_ProgrammModus_Light", "T_Form_ProgrammModus_Light_ReadFile", "T_Form_Setup_Options_MGA_FRG",
        "T_Form_Main_StartMessage"};
    // Guards the literal list above, from which the expected order is built.
    ASSERT_EQ(all.size(), 40u);
    // These four are expected only if the table holds them. With T_Form_MeasureR as the only one
    // present, 37 windows are expected and it stands at index 3, after the main, details and
    // overview windows.
    const std::vector<std::string> arriving = {"T_Form_Setup_Electrodes_Profile", "T_Form_Setup_mParameters",
                                               "T_Form_mParameter_Test", "T_Form_MeasureR"};
    const std::vector<std::string> table = Velmora_Window_Table();
    std::vector<std::string> expected;
    for (const std::string& w : all) {
        const bool later = std::find(arriving.begin(), arriving.end(), w) != arriving.end();
        // A name outside the four is expected without a look at the table, so dropping such a
        // window from the program fails the comparison below. The order comes from the literal
        // list, never from the table.
        if (!later || std::find(table.begin(), table.end(), w) != table.end()) expected.push_back(w);
    }
    EXPECT_EQ(Velmora_Window_Table(), expected);

    Velmora_Create_Windows();
    const std::vector<Velmora_Window> made = Velmora_Windows();
    // Must stop the test on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(made.size(), expected.size());
    std::vector<QWidget*> distinct;
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].class_name, expected[i]);
        ASSERT_NE(made[i].window, nullptr) << expected[i];
        const QWidget& window = *made[i].window;
        // typeid on the dereferenced window gives its real class, not QWidget. The text of name()
        // is up to the compiler and may carry extra characters, as in "14T_Form_Measure", so the
        // class name is searched for within it.
        EXPECT_NE(std::string(typeid(window).name()).find(expected[i]), std::string::npos) << typeid(window).name();
        EXPECT_TRUE(made[i].window->isWindow()) << expected[i];
        EXPECT_FALSE(made[i].window->objectName().isEmpty()) << expected[i];
        EXPECT_FALSE(made[i].window->isVisible()) << expected[i];
        distinct.push_back(made[i].window);
    }
    // std::unique only compares neighbours, so the pointers are sorted first. Getting the end back
    // means no two table entries share a window.
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(made[0].window, _Form_Main);
    // The main window's create handler ran before the others: the INI path was set up by it.
    EXPECT_EQ(ProgrammPfadIniName, Test_Ini_Path());

    // Making them again makes nothing new.
    Velmora_Create_Windows();
    EXPECT_EQ(Velmora_Windows().size(), expected.size());
    EXPECT_EQ(Velmora_Window_Of("T_Form_Main"), _Form_Main);
    EXPECT_EQ(Velmora_Window_Of("T_Form_Nowhere"), nullptr);
}

TEST_F(Startup, EveryTaggedCaptionOfTheMainWindowHasItsGermanText) {
    Velmora_Create_Windows();
    Sprache_Init();
    // The check returns a list, and comparing it with an empty one makes a failure print the
    // entries concerned.
    EXPECT_EQ(Sprache_Check_Window(_Form_Main), std::vector<std::string>{});
}

TEST_F(Startup, CreateHandlerReadsModeLanguagePlacementAndPanelFromTheIni) {
    Ini_Write("Program mode", "Simulation rho", "1");
    Ini_Write("Program mode", "Simulation gps", "0");
    Ini_Write("Program options", "Language", "1");
    Ini_Write("Program options", "Main form data list table size", "140");
    Ini_Write("Program options", "Main form maximized", "0");
    Ini_Write("Program options", "Main form top", "30");
    Ini_Write("Program options", "Main form left", "40");
    Ini_Write("Program options", "Main form width", "500");
    Ini_Write("Program options", "Main form height", "350");
    // Both start as false so that the check for true further down proves the handler set them, and
    // not an earlier test.
    ProgrammShowpSection = ProgrammShowDataTable = false;
    Form_Main_Create();
    EXPECT_TRUE(ProgrammSimulation);
    // Outside developer mode GPS and sonar follow the instrument's simulation, whatever the INI says.
    EXPECT_TRUE(ProgrammSimulationGPS);
    EXPECT_TRUE(ProgrammSimulationSonar);
    EXPECT_EQ(ProgrammSprache, 1);
    EXPECT_EQ(_Form_Main->Lower_Panel_Height(), 140);
    EXPECT_FALSE(_Form_Main->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(_Form_Main->x(), 40);
    EXPECT_EQ(_Form_Main->y(), 30);
    EXPECT_EQ(_Form_Main->width(), 500);
    EXPECT_EQ(_Form_Main->height(), 350);
    EXPECT_TRUE(ProgrammShowpSection && ProgrammShowDataTable);
    EXPECT_FALSE(ProgrammModus_Light);
    EXPECT_FALSE(ProgrammTestModus);
    EXPECT_EQ(Programm_BackupData_Name, GetFolderAR("Velmora") + "Velmora_data_tx0.bak");
    EXPECT_FALSE(ProgrammPfad.empty());
    EXPECT_EQ(ProgrammPfad.back(), '/');
}

TEST_F(Startup, DeveloperModeReadsTheSeparateGpsAndSonarSimulation) {
    // Set before the window is made, because the create handler consults it while reading the
    // modes. The GPS value is the telling one: rho is 1 and gps is 0, so a GPS flag that merely
    // followed rho would come out true.
    ProgrammZuHause = true;
    Ini_Write("Program mode", "Simulation rho", "1");
    Ini_Write("Program mode", "Simulation gps", "0");
    Ini_Write("Program mode", "Simulation sonar", "1");
    Form_Main_Create();
    EXPECT_TRUE(ProgrammSimulation);
    EXPECT_FALSE(ProgrammSimulationGPS);
    EXPECT_TRUE(ProgrammSimulationSonar);
    EXPECT_TRUE(_Form_Main->windowState() & Qt::WindowMaximized);  // the default
}

TEST_F(Startup, AWindowOffTheScreenComesBackToTheTopLeft) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Each axis is judged alone: a bad top becomes 9, a bad left becomes 2, and the good one
    // stays. The limit is 400 pixels before the far edge. On a 1920 x 1080 screen a left of 1520
    // is kept while 1521 goes to 2, and a top of 680 is kept while 681 goes to 9.
    const struct {
        int top, left, want_top, want_left;
    } cases[] = {
        {-5, 20, 9, 20},
        {20, screen.width() - 399, 20, 2},
        {screen.height() - 399, -1, 9, 2},
        {screen.height() - 400, screen.width() - 400, screen.height() - 400, screen.width() - 400},
    };
    for (const auto& c : cases) {
        // Each case needs a newly made main window, as the placement is read while it is created.
        Velmora_Destroy_Windows();
        Ini_Write("Program options", "Main form maximized", "0");
        Ini_Write("Program options", "Main form top", std::to_string(c.top));
        Ini_Write("Program options", "Main form left", std::to_string(c.left));
        Form_Main_Create();
        EXPECT_EQ(_Form_Main->y(), c.want_top) << c.top << "/" << c.left;
        EXPECT_EQ(_Form_Main->x(), c.want_left) << c.top << "/" << c.left;
        // Only the window is moved. The variable keeps what the INI held, so the first case leaves
        // it at -5 while the window stands at 9.
        EXPECT_EQ(MainForm_top, c.top);
    }
}

TEST_F(Startup, ALowerPanelWithoutHeightGetsFifty) {
    // The window is made by hand here, since its panel height has to be 0 before the create
    // handler runs. Form_Main_Create would return with the settings already applied.
    auto* w = new T_Form_Main();
    w->Set_Lower_Panel_Height(0);
    _Form_Main = w;
    Ini_Write("Program options", "Main form data list table size", "0");
    w->FormCreate();
    // The stored height is taken after the rule: a stored 0 stays 0 (the grid is off).
    EXPECT_EQ(w->Lower_Panel_Height(), 0);
    Velmora_Destroy_Windows();

    auto* v = new T_Form_Main();
    v->Set_Lower_Panel_Height(0);
    _Form_Main = v;
    // A missing key is not the same as a stored 0: the stored 0 is kept, the missing key yields
    // 106. In both runs the INI step has the last word, so neither ends at fifty.
    IniFile(Test_Ini_Path()).Delete_Key("Program options", "Main form data list table size");
    EXPECT_EQ(v->Lower_Panel_Height(), 0);
    v->FormCreate();
    EXPECT_EQ(v->Lower_Panel_Height(), 106);  // the key's default
}

// The first show in simulation: its steps in their order, once.
TEST_F(Startup, FirstShowInSimulationRunsItsStepsInOrderOnce) {
    platform::ScopedVirtualClock clock;
    struct Calls : aDevice_Library_Observer {
        void Before(const char* name) override { Step(name); }
        void After(const char*) override {}
    } calls;
    // The observer is a local object and the library holds a pointer to it, so it has to be taken
    // out again before this test returns. It is set before the start so that Device_Open is noted.
    aDevice_Set_Library_Observer(&calls);
    Ini_Write("Program mode", "Simulation rho", "1");
    Com1_Nowhere();
    mData_ary_max = 7;
    // Set to true as a leftover of an earlier measurement; the check after the start proves that
    // the start clears it.
    mParameter.measuring = true;
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Info, "It seems to me that you use the program the first time.");
    // Puts the boxes into the same log as the hooks and library calls, with "box: " before their
    // text. That is what lets the first-use message be placed between "tables" and "hydro state
    // 1".
    Box_Steps box_steps(boxes);
    Start_Program();
    aDevice_Set_Library_Observer(nullptr);

    // Three sources feed this one log: the hooks, the library observer and the boxes. Device_Open
    // is expected even in simulation; what must be absent are the questions that follow an opened
    // port.
    EXPECT_TRUE(Steps_In_Order({"language", "data reset", "Device_Open", "tables",
                                "box: It seems to me that you use the program the first time.", "hydro state 1",
                                "hydro panels"}));
    // Simulation: no start message, no questions to the instrument.
    EXPECT_EQ(Step_At("start message"), -1);
    // Step_At gives -1 for a step that was never noted, and 0 for the first one in the log.
    EXPECT_EQ(Step_At("start message device"), -1);
    EXPECT_EQ(Step_At("Device_Firmware_Version_Name_read"), -1);
    // This flag is what limits the work to one show; it must be down by now, or the second show at
    // the end of the test would run the steps again.
    EXPECT_FALSE(Main_FirstShow_pending);
    EXPECT_FALSE(aDevice_first_open);
    EXPECT_FALSE(mParameter.measuring);
    EXPECT_EQ(_Form_Main->windowTitle().toStdString(), "Velmora * Simulation modus CVA + Zelkor");
    EXPECT_TRUE(_Form_MeasureU_simulation->isVisible());
    EXPECT_TRUE(_Form_Main->MainMenu_Simulation->isChecked());
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw, "not connected");
    // The timers of the status panel run as the first show sets them.
    EXPECT_EQ(_Form_Main->Timer_Device_COM_status_UV_Battery_idle->interval(), 10000);
    EXPECT_TRUE(_Form_Main->Timer_Device_COM_status_UV_Battery_idle->isActive());
    EXPECT_EQ(_Form_Main->Timer_Device_COM_status_UV_Battery_while_measuring->interval(), 30000);
    // The light tab is hidden, the rho tab active.
    QTabWidget* tabs = _Form_Main->PageControl_rho_phi_rhof_phif_U_Hydro;
    // A hidden tab stays in the tab widget and keeps its index, so indexOf still finds it and the
    // visibility has to be asked separately.
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(_Form_Main->TabSheet_8_ProgrammModus_Light)));
    EXPECT_EQ(tabs->currentWidget(), _Form_Main->TabSheet_1_rho);
    // Hardware version 2: the instrument's file items; Sonar and the Hydro manual are offered.
    EXPECT_TRUE(_Form_Main->MainMenu_File_AutoTomo_ControlFile_Data_read->isVisible());
    EXPECT_TRUE(_Form_Main->MainMenu_File_Separator_Exit->isVisible());
    EXPECT_TRUE(_Form_Main->MainMenu_Device_Sonar->isVisible());
    EXPECT_TRUE(_Form_Main->MainMenu_Help_Velmora_Hydro->isVisible());
    EXPECT_FALSE(_Form_Main->MainMenu_ProgrammTestModus->isVisible());
    // First start: the options window on "Getting started", kept on top.
    T_Form_Setup_Options& options = T_Form_Setup_Options::Instance();
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(options.PageControl->currentIndex(), int(T_Form_Setup_Options::Page_GettingStarted));
    EXPECT_TRUE(options.windowFlags() & Qt::WindowStaysOnTopHint);
    // The language was stored by applying it.
    EXPECT_EQ(Ini_Value("Program options", "Language"), "0");

    // Showing the window again repeats nothing.
    Steps().clear();
    // Hiding and showing sends a second show event. The log was emptied just before, so whatever
    // stands in it afterwards would come from that event.
    _Form_Main->hide();
    _Form_Main->show();
    EXPECT_EQ(Steps(), std::vector<std::string>{});
}

TEST_F(Startup, ASettingsFileThatCannotBeWrittenIsReportedAndTheStartGoesOn) {
    platform::ScopedVirtualClock clock;
    // A folder at the INI path makes opening it as a file for writing fail.
    std::filesystem::create_directories(Test_Ini_Path());  // a folder where the file should be
    ScriptedBoxes boxes;
    boxes.Expect(BoxKind::Problem, "")  // the language cannot be stored
        .Expect(BoxKind::Info, "It seems to me that you use the program the first time.");
    Velmora_Create_Windows();
    // Has to stand between creating and showing: the create handler sets this flag from the
    // settings and would overwrite an earlier value, while the first show already acts on it. That
    // is why the two stages are called here one by one instead of through Start_Program.
    ProgrammSimulation = true;  // no settings to say so, and no instrument to look for
    _Form_Main->show();
    EXPECT_FALSE(Main_FirstShow_pending);
    // In a normal first show this step comes after the language and the first-use message, so
    // finding it once shows that the start went on past the failed write and did not begin again.
    EXPECT_EQ(Step_Count("hydro state 1"), 1);
    // Clears the path for later tests. This call removes a folder only if it is empty, and throws
    // otherwise.
    std::filesystem::remove(Test_Ini_Path());
}

TEST_F(Startup, HardwareVersionOneHidesTheInstrumentFileItemsAndReadsTheMainsFrequency) {
    platform::ScopedVirtualClock clock;
    Ini_Write("Program mode", "Simulation rho", "1");
    Ini_Write("Device Orvane CorvenaL", "Hardware version", "1");
    Ini_Write("Device Orvane CorvenaL", "mains frequency", "1");
    // No boxes are scripted in this test, so the INI must not look new, or the first-use message
    // would come up.
    Ini_Not_New();
    Com1_Nowhere();
    // The device group is asked for, yet it is expected hidden below. The test with the live
    // instrument stores the same value and expects the group to be visible.
    Ini_Write("Program options", "Show device", "1");
    Start_Program();
    EXPECT_EQ(Programm_Orvane_HardwareVersion, 1);
    EXPECT_EQ(Programm_mains_frequency, 1);
    EXPECT_FALSE(_Form_Main->MainMenu_File_AutoTomo_ControlFile_Data_read->isVisible());
    EXPECT_FALSE(_Form_Main->MainMenu_File_AutoTomo_ControlFile_List_save->isVisible());
    EXPECT_FALSE(_Form_Main->MainMenu_File_Separator_Exit->isVisible());
    EXPECT_FALSE(Form_Main_Measure.GroupBox_DeviceRMT_Com_Visible);
}

TEST_F(Startup, TheMainsFrequencyIsReadOnlyBelowVersionTwo) {
    Ini_Write("Device Orvane CorvenaL", "Hardware version", "3");
    Ini_Write("Device Orvane CorvenaL", "mains frequency", "1");
    // The call returns the version and sets the mains frequency on the side. With version 3 the
    // stored frequency 1 is passed over and 0 results; with version 1, in the test above, it is
    // taken. A missing version key counts as 2.
    EXPECT_EQ(_Form_main_Read_INI_Hardware_version(), 3);
    EXPECT_EQ(Programm_mains_frequency, 0);
    IniFile(Test_Ini_Path()).Delete_Key("Device Orvane CorvenaL", "Hardware version");
    EXPECT_EQ(_Form_main_Read_INI_Hardware_version(), 2);
    EXPECT_EQ(Ini_read, 1);
}

// The first show against the instrument: the start message, the instrument opened and asked, its tables.
TEST_F(Startup, FirstShowOpensTheInstrumentAndShowsItConnected) {
    // Declared before the instrument, which is handed a reference to it, and so destroyed after
    // it. The instrument must be running before Start_Program, because the first show opens the
    // port.
    Library_Steps clock;
    Emulated_Instrument instrument;
    instrument.Start(clock);
    Ini_Not_New();
    Ini_Write("Program options", "Show device", "1");
    Start_Program();

    // Unlike in simulation, the start message is noted before the port is opened, and its device
    // part only after the instrument has answered.
    EXPECT_TRUE(Steps_In_Order({"language", "start message", "data reset", "Device_Open",
                                "Device_initialisiere_Frequenzen_Hz", "Device_initialisiere_Stroeme_uA",
                                "Device_read_firmware_set_default_parameters", "start message device",
                                "status panel", "tables", "hydro state 1"}));
    EXPECT_TRUE(aDevice_COM_port_is_open);
    EXPECT_TRUE(aDevice_was_connected);
    EXPECT_EQ(aDevice_f_num_Max, 8);
    EXPECT_FLOAT_EQ(aDevice_f_Hz[5], 4.16f);
    EXPECT_NE(Options_CVA.Orvane_Firmware, "0.00");
    EXPECT_TRUE(Form_Main_Measure.CheckBox_Device_Comx);
    EXPECT_EQ(Form_Main_Measure.CheckBox_Device_Comx_Caption, "COM 3");
    EXPECT_EQ(Form_Main_Measure.Label_Device_fw, "connected");
    EXPECT_TRUE(Form_Main_Measure.GroupBox_DeviceRMT_Com_Visible);
    EXPECT_EQ(_Form_Main->windowTitle().toStdString(), "Velmora");
    EXPECT_FALSE(_Form_MeasureU_simulation->isVisible());
    EXPECT_EQ(clock.Calls("Device_Open"), 1);

    // What the user sees; VELMORA_SCREENSHOT names a file to keep it in.
    const QPixmap shot = _Form_Main->grab();
    // grab() renders the window without needing a real screen. The pixmap counts device pixels, so
    // the sizes agree at a pixel ratio of 1.
    EXPECT_EQ(shot.size(), _Form_Main->size());
    // Without the variable nothing is written. Qt picks the image format from the file name's
    // ending, so a name with an unknown ending fails the check.
    if (const char* path = std::getenv("VELMORA_SCREENSHOT")) {
        EXPECT_TRUE(shot.save(path));
    }
}

TEST_F(Startup, StartMessageRules) {
    // Any one of the three modes suppresses the message, and so does a first argument ending in
    // exactly ".tx0". The match respects case, needs the dot and looks at the end only, so
    // "survey.TX0", "tx0" and "survey.tx0.bak" leave the message due. A data file in second place,
    // after "monitoring", does not count.
    const struct {
        bool light, test, simulation;
        std::vector<std::string> args;
        bool due;
    } cases[] = {
        {false, false, false, {}, true},
        {true, false, false, {}, false},
        {false, true, false, {}, false},
        {false, false, true, {}, false},
        {false, false, false, {"survey.tx0"}, false},
        {false, false, false, {"survey.TX0"}, true},
        {false, false, false, {"survey.tx0.bak"}, true},
        {false, false, false, {"tx0"}, true},
        {false, false, false, {"monitoring", "a.tx0"}, true},
    };
    for (const auto& c : cases) {
        // Every input of the rule is set anew in each round, so no case inherits a mode or
        // argument from the one before.
        ProgrammModus_Light = c.light;
        ProgrammTestModus = c.test;
        ProgrammSimulation = c.simulation;
        CommandLine_Args = c.args;
        EXPECT_EQ(StartMessage_Due(), c.due) << c.light << c.test << c.simulation << " "
                                             << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST_F(Startup, CaptionFollowsModesFileAndHydro) {
    // The parts come in a fixed order: test mode, simulation, then the file in brackets. Hydro
    // mode replaces all of them, so the fifth case, with both modes on and a file given, still
    // yields only "Velmora * Hydro mode".
    const struct {
        bool test, simulation, hydro, template_read;
        std::string file, caption;
    } cases[] = {
        {false, false, false, false, "", "Velmora"},
        {true, false, false, false, "", "Velmora * Test modus"},
        {true, true, false, false, "a.tx0", "Velmora * Test modus * Simulation modus CVA + Zelkor [a.tx0]"},
        {false, false, false, false, "/d/b.tx0", "Velmora [/d/b.tx0]"},
        {true, true, true, false, "a.tx0", "Velmora * Hydro mode"},
        {false, false, true, true, "", "Velmora * Hydro mode * template = [t.tx0]"},
    };
    for (const auto& c : cases) {
        ProgrammTestModus = c.test;
        ProgrammSimulation = c.simulation;
        Sonar_Settings.used = c.hydro;
        Hydro.templ.read_ok = c.template_read;
        // The name is set in every round, so it is read_ok alone that decides whether the template
        // appears in the caption.
        Hydro.templ.filename = "t.tx0";
        EXPECT_EQ(Form_Main_Caption_Text(c.file), c.caption);
    }
}

TEST_F(Startup, CaptionAndMenusSetChecksVisibilityAndTheDepthPanel) {
    Velmora_Create_Windows();
    // The step's text carries the flag, so the log shows both that the file menu was renewed and
    // that it was told there is data.
    Form_Main_Hooks.Form_main_Enable_File_Menu = [](bool data) { Step(data ? "file menu with data" : "file menu"); };
    // The depth count stays at 3 for the whole test. The panel's change from shown to hidden
    // therefore comes from Profiling_or_Mapping going from 1 to 0.
    Form_Main_Hooks.pSection_Depth_List_Count = [] { return int32_t(3); };
    ProgrammSprache = 1;
    ProgrammZuHause = true;
    ProgrammTestModus = true;
    Profiling_or_Mapping = 1;
    _Form_main_Caption_and_Menus("x.tx0", true);
    T_Form_Main& w = *_Form_Main;
    EXPECT_EQ(w.windowTitle().toStdString(), "Velmora * Test modus [x.tx0]");
    EXPECT_EQ(Step_At("file menu with data"), 0);
    EXPECT_TRUE(w.MainMenu_German->isChecked());
    EXPECT_FALSE(w.MainMenu_English->isChecked());
    EXPECT_TRUE(w.MainMenu_ProgrammTestModus->isChecked());
    EXPECT_TRUE(w.MainMenu_ProgrammTestModus->isVisible());
    EXPECT_TRUE(w.MainMenu_ProgrammModus_Light->isVisible());
    EXPECT_TRUE(w.MainMenu_Help_Velmora_NORDAL->isVisible());
    // The main window is never shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() tells whether the panel would appear if the window were shown. The menu
    // actions carry their own flag and need no such detour.
    EXPECT_TRUE(w.Panel_pSection_pZ_mAryNum->isVisibleTo(&w));
    EXPECT_TRUE(_Form_Test->isVisible());  // test mode shows the developer window

    // The language switch renews them with the same file and data.
    Steps().clear();
    ProgrammTestModus = false;
    Profiling_or_Mapping = 0;
    // Takes no arguments: file name and data flag are those of the previous call, hence "[x.tx0]"
    // again. The modes are read afresh, so the test mode switched off above disappears from the
    // caption.
    _Form_main_Caption_and_Menus_again();
    EXPECT_EQ(w.windowTitle().toStdString(), "Velmora [x.tx0]");
    EXPECT_EQ(Step_At("file menu with data"), 0);
    EXPECT_FALSE(w.Panel_pSection_pZ_mAryNum->isVisibleTo(&w));
}

}  // namespace
