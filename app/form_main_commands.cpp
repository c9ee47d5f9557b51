/*
 * Joins the menu items to their commands through one table of pairs, each a menu member and a
 * plain function pointer. Connect_Menu_Commands walks the table once while the window is being
 * made and connects each item, and Form_Main_Command_Of searches the same table, so a lookup and a
 * click cannot disagree. Clicks go through Form_Main_Run_Command, which turns a standard exception
 * into a message. A new menu item needs a row here to do anything through this path.
 */
#include "app/form_main_commands.h"

#include <QAction>
#include <QMenu>
#include <exception>
#include <utility>
#include <vector>

#include "app/form_main.h"
#include "app/form_main_commands_export.h"
#include "app/form_main_commands_extra.h"
#include "app/form_main_commands_file.h"
#include "app/form_main_commands_help.h"
#include "app/form_main_commands_measure.h"
#include "app/form_main_commands_windows.h"
#include "app/form_main_notyet.h"
#include "app/loaddata_tx0_combine.h"
#include "app/loaddata_tx0_dialog.h"
#include "core/tools_message.h"

namespace {

using Item = QAction* T_Form_Main_Menu::*;

// The members are named by pointers to member and not by the actions themselves, so the table does
// not depend on a window: it is built on the first call and applied to a window with ->* when
// used.
const std::vector<std::pair<Item, Form_Main_Command>>& Commands() {
    using M = T_Form_Main_Menu;
    // A command must be a function without arguments or result. Functions of that form stand in
    // the table directly; the others are wrapped in lambdas that drop a result, such as the bool
    // of MainMenu_File_NewClick, or supply fixed arguments, such as true for the dialog. The
    // lambdas must capture nothing, or they would not convert to the function pointer. The Res1D
    // and Res2Dinv items share one command, which picks the format from the survey and not from
    // the item clicked.
    static const std::vector<std::pair<Item, Form_Main_Command>> table = {
        {&M::MainMenu_File_New, [] { MainMenu_File_NewClick(); }},
        {&M::MainMenu_File_Read, [] { LoadData_File_Read(); }},
        {&M::MainMenu_File_Save, [] { MainMenu_File_SaveClick(); }},
        {&M::MainMenu_File_Read_backup_file, [] { LoadData_File_Read_backup_file(); }},
        {&M::MainMenu_File_Read_and_combine, [] { LoadData_File_Read_and_combine(); }},
        {&M::File_Save_Res1D, [] { _Form_main_Save_ResXDInv(true); }},
        {&M::File_Save_Res2Dinv, [] { _Form_main_Save_ResXDInv(true); }},
        {&M::File_Save_Res3Dinv, [] { _Form_main_Save_Res3DInv(true); }},
        {&M::File_Save_SensInv2D, [] { _Form_main_Save_SensInv2D(true); }},
        {&M::File_Save_ResistivityImager2D, [] { Form_Main_Export("ResistivityImager2D"); }},
        {&M::File_Save_DC2dInvRes, [] { Form_Main_Export("DC2dInvRes"); }},
        {&M::File_Save_DC2dTree, [] { _Form_main_Save_DC2dTree(true); }},
        {&M::File_Save_DC3dInvRes, [] { Form_Main_Export("DC3dInvRes"); }},
        {&M::MainMenu_File_Save_AgiEarthImagerURF, [] { Form_Main_Export("EarthImager"); }},
        {&M::MainMenu_File_Save_ZOND, [] { Form_Main_Export("ZOND"); }},
        {&M::MainMenu_File_Save_CSV, [] { MainMenu_File_Save_CSVClick(); }},
        {&M::MainMenu_File_Save_R_CSV_TXT, [] { MainMenu_File_Save_R_CSV_TXTClick(); }},
        {&M::MainMenu_File_Batch, [] { Form_Main_Not_Available_Yet("Batch conversion", "Die Stapelkonvertierung"); }},
        {&M::MainMenu_File_AutoTomo_ControlFile_Data_read,
         [] {
             Form_Main_Not_Available_Yet("Reading the data of an autonomous measurement from the device",
                                         "Das Einlesen der Daten einer autonomen Messung vom Gerät");
         }},
        {&M::MainMenu_File_AutoTomo_ControlFile_List_save,
         [] {
             Form_Main_Not_Available_Yet("Sending a parameter set for an autonomous measurement to the device",
                                         "Das Senden eines Parametersatzes für eine autonome Messung an das Gerät");
         }},
        {&M::MainMenu_File_ExitProgram, MainMenu_File_ExitProgramClick},

        {&M::MainMenu_Setup_Cables, MainMenu_Setup_CablesClick},
        {&M::MainMenu_Set_Profile, MainMenu_Set_ProfileClick},
        {&M::MainMenu_Set_MeasurementParameters, MainMenu_Set_MeasurementParametersClick},
        {&M::MainMenu_Set_Options, MainMenu_Set_OptionsClick},

        {&M::MainMenu_Measure_ContactResistance, MainMenu_Measure_ContactResistanceClick},
        {&M::MainMenu_measure_Go, MainMenu_measure_GoClick},

        {&M::MainMenu_Data_ShowDetails, MainMenu_Data_ShowDetailsClick},
        {&M::MainMenu_Data_ShowOverview, MainMenu_Data_ShowOverviewClick},
        {&M::MainMenu_Data_ShowErrorMessages, MainMenu_Data_ShowErrorMessagesClick},
        {&M::MainMenu_DataEdit, MainMenu_DataEditClick},

        {&M::MainMenu_Device_UI, MainMenu_Device_UIClick},
        {&M::MainMenu_Device_ABMN, MainMenu_Device_ABMNClick},
        {&M::MainMenu_Device_GPS, MainMenu_Device_GPSClick},
        {&M::MainMenu_Device_Sonar, MainMenu_Device_SonarClick},

        {&M::MainMenu_Monitoring, MainMenu_MonitoringClick},
        {&M::MainMenu_Simulation, MainMenu_SimulationClick},
        {&M::MainMenu_ProgrammModus_Light, MainMenu_ProgrammModus_LightClick},
        {&M::MainMenu_ProgrammTestModus, MainMenu_ProgrammTestModusClick},
        {&M::MainMenu_German, MainMenu_GermanClick},
        {&M::MainMenu_English, MainMenu_EnglishClick},

        {&M::MainMenu_Help_Velmora, MainMenu_Help_VelmoraClick},
        {&M::MainMenu_Help_Velmora_Hydro, MainMenu_Help_Velmora_HydroClick},
        {&M::MainMenu_Help_Velmora_NORDAL, MainMenu_Help_Velmora_NORDALClick},
        {&M::MainMenu_Help_Velmora_Tutorial, MainMenu_Help_Velmora_TutorialClick},
        {&M::MainMenu_Help_Manual_CorvenaHp, MainMenu_Help_Manual_CorvenaHpClick},
        {&M::MainMenu_Help_URL, MainMenu_Help_URLClick},
        {&M::MainMenu_Help_URLlatestVersion, MainMenu_Help_URLlatestVersionClick},
        {&M::MainMenu_Help_eMail, MainMenu_Help_eMailClick},
        {&M::MainMenu_Help_about, MainMenu_Help_aboutClick},
    };
    return table;
}

}  // namespace

// Compares the address of the item with each member of the current window, so a row's position
// does not matter and the first match wins. Before _Form_Main is set nothing can be looked up and
// the answer is nullptr, as for a null item.
Form_Main_Command Form_Main_Command_Of(const QAction* item) {
    if (!_Form_Main || !item) return nullptr;
    for (const auto& [member, command] : Commands())
        if (_Form_Main->*member == item) return command;
    return nullptr;
}

// A null command does nothing, so the result of Form_Main_Command_Of can be passed on without a
// check.
void Form_Main_Run_Command(Form_Main_Command command) {
    if (!command) return;
    try {
        command();
    } catch (const std::exception& e) {
        Message_Problem(e.what());
    }
}

// Called from the constructor, when _Form_Main is not set yet, so the members are reached through
// this. A second call would connect everything twice and run each command twice per click.
void T_Form_Main::Connect_Menu_Commands() {
    for (const auto& [member, command] : Commands()) {
        // Copied into a plain variable because a lambda cannot capture a structured binding before
        // C++20. Passing this as the context ends the connection when the window is destroyed.
        const Form_Main_Command c = command;
        connect(this->*member, &QAction::triggered, this, [c] { Form_Main_Run_Command(c); });
    }
    // The Measure entry is a menu and not an action, so it has no row in the table; its command
    // runs each time just before the menu opens.
    connect(MainMenu_Measure, &QMenu::aboutToShow, this, [] { Form_Main_Run_Command(MainMenu_MeasureClick); });
}
