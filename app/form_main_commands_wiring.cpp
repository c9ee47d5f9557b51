/*
 * Fills the function hooks through which the load, profile, cable and measuring code call
 * main-window commands without including its headers. One assignment per hook is enough; nothing
 * is called here, so the order of the lines does not matter. File/New and the File menu update
 * each serve several hooks, so a change to either reaches all those callers.
 */
#include "app/form_main_commands_wiring.h"

#include "app/form_main_commands_extra.h"
#include "app/form_main_commands_file.h"
#include "app/form_main_commands_measure.h"
#include "app/form_main_enable_file_menu.h"
#include "app/form_main_hooks.h"
#include "app/form_main_notyet.h"
#include "app/form_main_startup.h"
#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_dialog.h"
#include "measure/measure_hooks.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "survey/setup_electrodes_profile_set.h"

void Form_Main_Commands_Wiring() {
    Form_Main_Hooks.Form_main_Enable_File_Menu = _Form_main_Enable_File_Menu;
    Form_Main_Hooks.MainMenu_File_SaveClick = MainMenu_File_SaveClick;
    Form_Main_Hooks.MainMenu_SimulationClick = MainMenu_SimulationClick;

    LoadData_Hook.File_New = MainMenu_File_NewClick;
    LoadData_Hook.Enable_File_Menu = _Form_main_Enable_File_Menu;

    // The profile and cable windows start over with File/New and refresh the File items.
    Profile_File_New_hook = MainMenu_File_NewClick;
    Profile_Enable_File_Menu_hook = _Form_main_Enable_File_Menu;
    // The lambda calls the read without arguments and drops any result.
    Profile_Read_Template_File_hook = [] { LoadData_File_Read_Template(); };
    Profile_Ask_Save_Data_hook = _Form_main_Frage_ob_alle_Daten_gesichert_sind;
    eCable_File_New_hook = MainMenu_File_NewClick;
    eCable_Enable_File_Menu_hook = _Form_main_Enable_File_Menu;
    eCable_Test_Window_Show_hook = [] { Form_Main_Not_Available_Yet("The cable test", "Der Kabeltest"); };

    // The measuring code empties the simplified device values through this hook.
    Measure_Hooks.Form_main_Clear_Device_Values = _Form_main_Clear_Device_Values;
}
