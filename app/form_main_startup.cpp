/*
 * Carries the main window from creation to close. FormCreate opens the INI file and reads the
 * settings that shape the window; FormShow does the one-time rest: language, instrument, status
 * panel, tabs, Hydro settings and the command-line file; FormClose asks about unsaved data, writes
 * the settings back and switches the instrument off. The INI routines serve both directions, and
 * the shared Ini_read decides which: 1 reads, 0 writes, so it must be set before they are called.
 * Steps that belong to other units go through Form_Main_Hooks and are skipped while a hook is
 * null.
 */
#include "app/form_main_startup.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <random>

#include "app/command_line.h"
#include "app/form_main.h"
#include "app/form_main_grid.h"
#include "app/form_main_tabs.h"
#include "app/form_main_hooks.h"
#include "app/loaddata_tx0.h"
#include "app/form_test.h"
#include "app/velmora_windows.h"
#include "core/constvar.h"
#include "core/ini.h"
#include "core/sprache_velmora.h"
#include "core/tools.h"
#include "core/tools_common_getfolderar.h"
#include "core/tools_message.h"
#include "measure/adevice.h"
#include "measure/form_measureu_simulation.h"
#include "measure/form_monitoring.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/measureu_simulation.h"
#include "model/electrode_positions.h"
#include "model/hydro.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "platform/special_folders.h"
#include "survey/form_setup_options.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_options.h"

// True until FormShow has done its one-time work; later shows then return at once.
bool Main_FirstShow_pending = true;
bool StartMessage_pending = false;

namespace {

// The arguments of the last caption call, kept so that the caption and menus can be refreshed
// without the caller knowing them.
std::string g_caption_file;
bool g_caption_data = false;

const std::string kDevice_Section = "Device Orvane CorvenaL";
// Parentheses matter: they give 67 stars, while braces would make a string of two characters.
const std::string kStars(67, '*');

template <typename F, typename... A>
void Call(F* hook, A... args) {
    if (hook) hook(args...);
}

std::string Program_Folder() {
    std::string folder = QCoreApplication::applicationDirPath().toStdString();
    if (folder.empty() || folder.back() != platform::Path_Separator()) folder += platform::Path_Separator();
    return folder;
}

// Shown and hidden at once, so that the window's show handler sets up its controls.
void Show_And_Hide(const char* window_class) {
    if (QWidget* w = Velmora_Window_Of(window_class)) {
        w->show();
        w->hide();
    }
}

// A page that is not in the tab widget has index -1 and is skipped. Hiding keeps the page and its
// index, so the other tabs do not shift.
void Set_Tab_Visible(QTabWidget* tabs, QWidget* page, bool visible) {
    const int i = tabs->indexOf(page);
    if (i >= 0) tabs->setTabVisible(i, visible);
}

}  // namespace

void Form_Main_Startup_Reset() {
    Main_FirstShow_pending = true;
    StartMessage_pending = false;
    g_caption_file.clear();
    g_caption_data = false;
}

// --- INI keys --------------------------------------------------------------------------------------------

int32_t _Form_main_Read_INI_Hardware_version() {
    // Forces reading, and the direction stays at 1 for whatever runs next.
    Ini_read = 1;
    int32_t version = 2;
    Ini_Readwrite_Integer(kDevice_Section, "Hardware version", version, 2);
    // Only version 1 and below take the mains frequency from the file. Without a stored version
    // the default 2 applies, and Programm_mains_frequency keeps its value.
    if (version < 2) Ini_Readwrite_Integer(kDevice_Section, "mains frequency", Programm_mains_frequency, 0);
    return version;
}

// Outside ProgrammZuHause the GPS and sonar flags are neither read nor written, so values set by
// the program survive a call in either direction.
void _Form_main_Readwrite_INI_Program_mode() {
    Ini_Readwrite_Boolean("Program mode", "Simulation rho", ProgrammSimulation, false);
    if (ProgrammZuHause) {
        Ini_Readwrite_Boolean("Program mode", "Simulation gps", ProgrammSimulationGPS, false);
        Ini_Readwrite_Boolean("Program mode", "Simulation sonar", ProgrammSimulationSonar, false);
    }
}

// The defaults of 0 for width and height mean "never stored", which FormCreate checks before it
// resizes. The call at the end moves the program-mode keys in the same direction.
void _Form_main_Readwrite_INI_Program_options() {
    const std::string s = "Program options";
    Ini_Readwrite_Integer(s, "Main form data list table size", MainForm_DataTable_height, 106);
    Ini_Readwrite_Boolean(s, "Main form maximized", MainForm_maximized, true);
    Ini_Readwrite_Integer(s, "Main form top", MainForm_top, 0);
    Ini_Readwrite_Integer(s, "Main form left", MainForm_left, 0);
    Ini_Readwrite_Integer(s, "Main form width", MainForm_width, 0);
    Ini_Readwrite_Integer(s, "Main form height", MainForm_height, 0);
    _Form_main_Readwrite_INI_Program_mode();
}

// --- Caption and menus -----------------------------------------------------------------------------------

std::string Form_Main_Caption_Text(const std::string& file_name) {
    // Hydro mode has its own caption, without the data file and the test and simulation notes.
    // Otherwise the parts add up: simulation with file a.tx0 gives "Velmora * Simulation modus CVA
    // + Zelkor [a.tx0]".
    if (Hydro_Mode()) {
        std::string c = "Velmora * Hydro mode";
        if (Hydro.templ.read_ok) c += " * template = [" + Hydro.templ.filename + "]";
        return c;
    }
    std::string c = "Velmora";
    if (ProgrammTestModus) c += " * Test modus";
    if (ProgrammSimulation) c += " * Simulation modus CVA + Zelkor";
    if (!file_name.empty()) c += " [" + file_name + "]";
    return c;
}

// Brings the title, ticks and visible items in line with the program's flags, and can be called
// again after each change of them. The window may still be missing: the parts that need it are
// guarded, while the hooks run regardless.
void _Form_main_Caption_and_Menus(const std::string& file_name, bool data) {
    g_caption_file = file_name;
    g_caption_data = data;
    const Form_Main_Hooks_Type& h = Form_Main_Hooks;
    T_Form_Main* w = _Form_Main;
    if (w) {
        w->setWindowTitle(QString::fromStdString(Form_Main_Caption_Text(file_name)));
        w->MainMenu_File->menuAction()->setEnabled(true);
        w->MainMenu_Measure->menuAction()->setEnabled(true);
    }
    if (_Form_MeasureU_simulation) _Form_MeasureU_simulation->setVisible(ProgrammSimulation);
    // Runs after the File menu itself was enabled, so the hook can still restrict what is in it.
    Call(h.Form_main_Enable_File_Menu, data);
    if (w) {
        const bool device_files = Programm_Orvane_HardwareVersion > 1;
        w->MainMenu_File_AutoTomo_ControlFile_List_save->setVisible(device_files);
        w->MainMenu_File_AutoTomo_ControlFile_Data_read->setVisible(device_files);
        w->MainMenu_File_Separator_Exit->setVisible(device_files);
        w->MainMenu_Simulation->setChecked(ProgrammSimulation);
        w->MainMenu_ProgrammTestModus->setChecked(ProgrammTestModus);
        // ProgrammSprache is 1 for German and 0 for English; another value would leave both
        // unticked.
        w->MainMenu_German->setChecked(ProgrammSprache == 1);
        w->MainMenu_English->setChecked(ProgrammSprache == 0);
        w->MainMenu_ProgrammModus_Light->setChecked(ProgrammModus_Light);
        w->MainMenu_ProgrammModus_Light->setVisible(true);
        w->MainMenu_Help_Velmora_NORDAL->setVisible(true);
        w->MainMenu_ProgrammTestModus->setVisible(ProgrammZuHause);
    }
    if (ProgrammModus_Light) Call(h.ProgrammModus_Light_Apply_Layout);
    if (ProgrammTestModus && _Form_Test) _Form_Test->show();
    if (w) {
        // Without the hook the depth list counts as empty and the panel stays hidden; with it, the
        // panel also needs Profiling_or_Mapping to be 1.
        const int32_t depths = h.pSection_Depth_List_Count ? h.pSection_Depth_List_Count() : 0;
        w->Panel_pSection_pZ_mAryNum->setVisible(Profiling_or_Mapping == 1 && depths > 0);
    }
}

void _Form_main_Caption_and_Menus_again() { _Form_main_Caption_and_Menus(g_caption_file, g_caption_data); }

// --- Unsaved data ----------------------------------------------------------------------------------------

namespace {

// File/Save; without it nothing is saved.
bool File_Save() { return Form_Main_Hooks.MainMenu_File_SaveClick && Form_Main_Hooks.MainMenu_File_SaveClick(); }

}  // namespace

// True means the caller may go on. Declining a question also counts as going on; only a save that
// was wanted and did not succeed gives false.
bool _Form_main_Frage_ob_alle_Daten_gesichert_sind() {
    if (!mData_saved && Message_Confirm_EN_DE("Measured data not yet saved. Save now",
                                              "Gemessene Daten sind noch nicht gespeichert. Jetzt speichern")) {
        if (!File_Save()) return false;
    }
    // Tested after the first save, so if that one also set mDataR_saved, the second question does
    // not come.
    if (!mDataR_saved &&
        Message_Confirm_EN_DE(
            "Contact resistances data not yet saved. Save now",
            "Daten der Übergangswiderstandsmessungen sind noch nicht gespeichert. Jetzt speichern")) {
        if (!File_Save()) return false;
    }
    return true;
}

// --- Command-line file -----------------------------------------------------------------------------------

void _Form_main_Load_CommandLine_File() {
    // Without a data file on the command line nothing happens, not even a message.
    if (!CommandLine_Has_Tx0_File()) return;
    const Form_Main_Hooks_Type& h = Form_Main_Hooks;
    const std::string name = CommandLine_Arg(1);
    // A failed read ends here, before the forms, tabs and electrode locks are touched.
    if (!_Form_main_Read_File(name, true)) {
        Message_Problem_EN_DE("Problem while loading file >" + name + "< into Velmora",
                              "Problem beim Laden der Datei >" + name + "< in Velmora");
        return;
    }
    Message_Info_EN_DE("File >" + name + "< is loaded into Velmora", "Datei >" + name + "< wird in Velmora geladen");
    Call(Setup_Electrodes_Profile_Settings_to_Form_hook);
    Call(h.Form_main_Show_Tabs);
    Call(h.AutoTomo_Monitoring_check);
    // Old locks go first, then electrodes from the first to the last number that the loaded data
    // does not use are locked. Numbers outside the range of Electrode_Locked are passed over.
    Electrodes_Clear_Locks();
    for (int32_t n = Electrode_num_1st; n <= Electrode_num_last; ++n) {
        if (Electrode_Locked.Contains(n) && !Electrode_Positions[n].used) Electrode_Locked[n] = true;
    }
    // The second argument must be exactly "monitoring", in small letters.
    if (CommandLine_Arg(2) == "monitoring") {
        if (_Form_Monitoring) _Form_Monitoring->show();
        Delay_ms(true, 1500);
    }
}

// One of the four conditions is enough to suppress the message, so a start with a data file goes
// without it.
bool StartMessage_Due() {
    return !(ProgrammModus_Light || ProgrammTestModus || ProgrammSimulation || CommandLine_Has_Tx0_File());
}

// --- Create handler --------------------------------------------------------------------------------------

void T_Form_Main::FormCreate() {
    // Order counts in this handler: panels first, then the INI file, then the settings read from
    // it, then the modes, and the window's place last.
    const Form_Main_Hooks_Type& h = Form_Main_Hooks;
    // The tabs and the grid fill their panels by their layouts; a lower panel without height gets some.
    if (Lower_Panel_Height() <= 0) Set_Lower_Panel_Height(50);
    Form_Main_Tabs_Create(*this);
    Form_Main_Grid_Create(*this);

    // The program folder and the backup file's name are in place before the INI file is opened; no
    // key is read ahead of that.
    ProgrammPfad = Program_Folder();
    Programm_BackupData_Name = GetFolderAR("Velmora") + "Velmora_data_tx0.bak";
    Message_Guarded([] { Ini_Init(); });
    Ini_read = 1;

    _Form_main_Readwrite_INI_Program_mode();
    // Outside ProgrammZuHause both follow the rho simulation. The options routine below reads the
    // program mode a second time, but leaves these two alone in that case.
    if (!ProgrammZuHause) ProgrammSimulationGPS = ProgrammSimulationSonar = ProgrammSimulation;
    // Only stored here; the texts change in FormShow, once Sprache_Init has run.
    ProgrammSprache = uint8_t(Ini_Read_Integer("Program options", "Language", 0));
    _Form_main_Readwrite_INI_Program_options();
    Set_Lower_Panel_Height(MainForm_DataTable_height);
    Call(h.pSection_Readwrite_INI);

    // Test mode needs ProgrammZuHause as well as the command-line pair; the pair alone does
    // nothing.
    ProgrammTestModus = ProgrammZuHause && CommandLine_Pair("testmodus", "einschalten");
    // The INI key or the command line can switch the light mode on. FormClose writes the flag
    // back, so a start by command line also sets the key unless the mode is switched off
    // meanwhile.
    ProgrammModus_Light =
        Ini_Read_Boolean("Program options", "Light modus", false) || CommandLine_Pair("Light", "einschalten");
    if (ProgrammModus_Light) {
        Call(h.ProgrammModus_Light_Settings_Read);
    } else {
        // The light mode may have switched them off.
        ProgrammShowpSection = ProgrammShowDataTable = true;
    }
    // The command line's "reset" has run before any window was made (Velmora_Main): its freshly written
    // defaults are what every window reads.

    if (MainForm_maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        int top = MainForm_top, left = MainForm_left;
        // Keeps at least 400 pixels between the window's corner and the screen's far edge. On a
        // screen 1080 high, a top of 680 is kept while 700 or a negative value becomes 9. Only the
        // primary screen's size counts, so a place further right on a second monitor is drawn back
        // to left 2.
        if (top < 0 || top > screen.height() - 400) top = 9;
        if (left < 0 || left > screen.width() - 400) left = 2;
        // A size never stored (0) keeps the window's own.
        if (MainForm_width > 0 && MainForm_height > 0) resize(MainForm_width, MainForm_height);
        move(left, top);
    }
    Electrodes_Clear_Locks();
}

// --- First show ------------------------------------------------------------------------------------------

void T_Form_Main::FormShow() {
    if (!Main_FirstShow_pending) return;
    const Form_Main_Hooks_Type& h = Form_Main_Hooks;
    Form_Main_Measure_View& status = Form_Main_Measure;

    Timer_Device_COM_status_UV_Battery_idle->setInterval(10000);
    Timer_Device_COM_status_UV_Battery_while_measuring->setInterval(30000);
    // The interval is also written to the view state, which holds its own copy beside the Qt
    // timer.
    status.Timer_Device_COM_status_UV_Battery_while_measuring_Interval = 30000;
    Tools_Random_Seed(std::random_device{}());

    Sprache_Init();
    // Uses the language number read in FormCreate; the texts are set before the caption and the
    // first messages.
    Message_Guarded([] { Sprache_Set(ProgrammSprache); });
    Set_Tab_Visible(PageControl_rho_phi_rhof_phif_U_Hydro, TabSheet_8_ProgrammModus_Light, false);

    // Cleared before the hook runs, since the hook raises the flag itself; clearing it afterwards
    // would lose that.
    StartMessage_pending = false;
    if (StartMessage_Due()) Call(h.StartMessage_Show);
    // Test mode overrides the place and the maximized state that FormCreate took from the INI
    // file.
    if (ProgrammTestModus) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        move(10, 10);
        resize(600, 300);
    }
    // The hardware version is read from the INI file only further down, so the device items set
    // here are set again after it.
    _Form_main_Caption_and_Menus("", false);

    mData_ary_reset();
    Call(h.pSection_Reset);
    Programm_Orvane_HardwareVersion = _Form_main_Read_INI_Hardware_version();

    // The library opens its port also in simulation. A missing instrument is not reported here: the
    // device status shows the COM state.
    aDevice(true, false);
    aDevice_first_open = false;
    if (!ProgrammSimulation) aDevice_check_and_show_device_status();
    const bool above_1 = Programm_Orvane_HardwareVersion > 1;
    MainMenu_File_AutoTomo_ControlFile_Data_read->setVisible(above_1);
    MainMenu_File_AutoTomo_ControlFile_List_save->setVisible(above_1);
    MainMenu_File_Separator_Exit->setVisible(above_1);
    // Firmware is read only from a connected instrument and never in simulation.
    if (!ProgrammSimulation && aDevice_was_connected) {
        bool new_firmware = false;
        aDevice_read_firmware_set_default_parameters(new_firmware);
    }
    aDevice_show_COM_status(aDevice_was_connected);

    MainMenu_Device_Sonar->setVisible(true);
    MainMenu_Help_Velmora_Hydro->setVisible(true);
    Call(h.Hydro_Splitters_Moved);

    // Settled before the idle timer starts, so its first tick finds no run marked as going.
    mParameter.measuring = false;
    Timer_Device_COM_status_UV_Battery_idle->start();
    status.Timer_Device_COM_status_UV_Battery_idle_Enabled = true;
    if (!ProgrammSimulation) Call(h.StartMessage_Show_Device);

    status.GroupBox_DeviceRMT_Com_Visible = above_1 && ProgrammShowDevice;
    Call(h.Status_Panel_Hardware, above_1);
    // Comes before the battery query, so that a fresh reading is not reset again.
    Call(Measure_Hooks.Battery_Reset);
    if (!ProgrammSimulation && aDevice_was_connected) aDevice_check_and_show_device_status_and_batteries();
    Call(h.Status_Panel_Starting_Values);

    Call(h.Form_main_pSection_Limits_to_Edits);
    Call(h.pSection_Clear_All);
    PageControl_rho_phi_rhof_phif_U_Hydro->setCurrentWidget(TabSheet_1_rho);
    Call(h.Form_main_Show_Tabs);
    mDataShow_Refresh_Grids(true, 0);

    Show_And_Hide("T_Form_Setup_mParameters");
    Show_And_Hide("T_Form_mParameter_Test");
    if (ProgrammTestModus) {
        Call(h.MainMenu_SimulationClick);
        Simulation_wait_ms = 10;
    }
    // The caption routine has applied this layout once already; the tabs, grids and status panel
    // were set up since, so it is applied again on top of them.
    if (ProgrammModus_Light) Call(h.ProgrammModus_Light_Apply_Layout);

    // A newly made INI file marks the first start: the options window opens on its first-steps
    // page and stays above the main window.
    if (Ini_IsNew()) {
        Message_Info_EN_DE("It seems to me that you use the program the first time.",
                           "Es sieht so aus, als würden Sie das Programm zum ersten Mal starten.");
        T_Form_Setup_Options& options = T_Form_Setup_Options::Instance();
        options.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        options.Show_Page(T_Form_Setup_Options::Page_GettingStarted);
        if (options.RadioGroup_GettingStarted0.box) options.RadioGroup_GettingStarted0.box->setFocus();
    }

    // Defaults first, then the reset, then the stored section, so that stored values win. Ini_read
    // is set again because the steps before may have left it at writing.
    Hydro_Set_Default_Extensions();
    Call(h.Hydro_Reset);
    Ini_read = 1;
    Call(h.HydroSetup_Readwrite_INI);
    Call(h.Hydro_Show_Graph_Windows);
    Call(h.Hydro_Settings_to_Form, true);
    Call(h.Hydro_Set_State, 1);
    // The record's status-panel flag means something only once the Hydro section was read: until then
    // the panel keeps the program's own setting.
    if (h.HydroSetup_Readwrite_INI) {
        ProgrammShowStatusRechts = Hydro.status_panel_show;
        Panel_Rechts_Status->setVisible(ProgrammShowStatusRechts);
    }
    // Cleared before the panels are arranged and the command-line file is loaded, so a further
    // show during either returns at the top.
    Main_FirstShow_pending = false;

    // Arranging the panels moves the group boxes; their stored places must survive it.
    Hydro_Graph_Settings* graphs[] = {&Hydro.rho.graph, &Hydro.sonar.graph, &Hydro.gps.graph};
    int32_t places[3][2];
    // Each row holds top, then height. They are written back straight after the hook, before the
    // settings go to the form again, so the form gets the stored places.
    for (int i = 0; i < 3; ++i) places[i][0] = graphs[i]->GroupBox_top, places[i][1] = graphs[i]->GroupBox_height;
    Call(h.Hydro_Arrange_Panels, Hydro.rho.show, Hydro.sonar.show, Hydro.gps.show);
    for (int i = 0; i < 3; ++i) graphs[i]->GroupBox_top = places[i][0], graphs[i]->GroupBox_height = places[i][1];
    Call(h.Hydro_Settings_to_Form, false);

    // Last, because it needs the finished tabs and grid and may show messages.
    _Form_main_Load_CommandLine_File();
}

// --- Close handler ---------------------------------------------------------------------------------------

bool T_Form_Main::FormClose() {
    // Closed already: the instrument is off and everything is stored.
    if (aDevice_Exit) return true;
    // A running measurement refuses the close before any question is asked or anything is written.
    if (mParameter.measuring) {
        Message_Problem_EN_DE("Please stop running measurement first", "Bitte zunächst die aktuelle Messung beenden");
        return false;
    }
    Test_Memo_Log_Add("");
    Test_Memo_Log_Add(kStars);
    Test_Memo_Log_Add("_Form_Main.FormClose ... beginnt");
    Test_Memo_Log_Add("_Form_main_Frage_ob_alle_Daten_gesichert_sind;");
    // Asked before settings are written and data is emptied, so a refusal leaves the program as it
    // was.
    if (!_Form_main_Frage_ob_alle_Daten_gesichert_sind()) {
        Test_Memo_Log_Add("_Form_Main.FormClose ... abgebrochen: Daten nicht gespeichert");
        return false;
    }

    Test_Memo_Log_Add("in INI schreiben");
    Message_Guarded([this] {
        // Turns the shared INI routines to writing; each call in this block depends on it.
        Ini_read = 0;
        // Written ahead of the restart check, so the light mode is stored even when the other
        // settings are not. The return below leaves only this block; the close goes on.
        Ini_Readwrite_Boolean("Program options", "Light modus", ProgrammModus_Light, false);
        // After a factory reset with restart the fresh defaults stay as they are.
        if (Options_Restart_pending) return;
        Call(Form_Main_Hooks.HydroSetup_Readwrite_INI);
        MainForm_maximized = isMaximized();
        // While maximized, the window's current size is not its normal one. The four values then
        // keep what they held and are written back unchanged.
        if (!MainForm_maximized) {
            MainForm_top = y();
            MainForm_left = x();
            MainForm_width = width();
            MainForm_height = height();
        }
        MainForm_DataTable_height = Lower_Panel_Height();
        _Form_main_Readwrite_INI_Program_options();
        Setup_Options_Readwrite_INI();
    });

    Test_Memo_Log_Add("mData_ary zurücksetzen");
    // Empties the points only after the question about unsaved data was settled.
    mData_ary_reset();
    // The status timer is not stopped in this handler, so the flag is raised before the instrument
    // is switched off.
    Timer_Device_COM_status_UV_Battery_ueberspringen = true;
    Test_Memo_Log_Add("Device ausschalten");
    Test_Memo_Log_Add("aDevice(false,false);");
    aDevice(false, false);
    Test_Memo_Log_Add("_Form_Main.FormClose ...... fertig");
    Test_Memo_Log_Add(kStars);
    Test_Memo_Log_Add("");
    aDevice_Timeout_factor_set(1);
    // Set before quitting: if the quit or the events handled after it bring another close request,
    // that one returns true at the top and nothing is stored or switched off twice.
    aDevice_Exit = true;

    QCoreApplication::quit();
    QCoreApplication::processEvents();
    return true;
}
