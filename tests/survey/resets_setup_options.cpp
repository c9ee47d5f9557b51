// The options, their window state and every hook of the options and profile-settings units start clean
// before every test; a test sets the hooks it watches.
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_options.h"
#include "tests/support/test_resets.h"

namespace {

void Reset_Options_And_Hooks() {
    Setup_Options_Reset_State();
    Setup_Options_Backup_Menu_Enable_hook = nullptr;
    Setup_Options_Main_Layout_hook = nullptr;
    Setup_Options_Show_Status_Panel_hook = nullptr;
    Setup_Options_pSection_Draw_All_hook = nullptr;
    Setup_Options_Main_Redraw_hook = nullptr;
    Setup_Options_File_Exit_hook = nullptr;
    Setup_Options_Device_Options_Write_INI_hook = nullptr;
    Setup_Options_Device_Window_Modal_hook = nullptr;
    Setup_Options_Profile_Window_Modal_hook = nullptr;
    Setup_Options_mParameters_Window_Modal_hook = nullptr;
    Setup_Options_Test_Window_Show_hook = nullptr;
    Setup_Electrodes_Profile_GPS_Readwrite_INI_hook = nullptr;
    Setup_Electrodes_Profile_Settings_to_Form_hook = nullptr;
    Profile_Data_Folder_of_File.clear();
}

}  // namespace

static Test_Reset reset_options(Reset_Options_And_Hooks);
