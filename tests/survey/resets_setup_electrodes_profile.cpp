// The profile window's state, its flags and every hook of its units start clean before every test; a
// test sets the hooks it watches.
#include "model/gps_movingarray.h"
#include "model/mdata_coincident.h"
#include "model/mdata_create.h"
#include "model/mgrid_layout.h"
#include "survey/electrode_positions_window.h"
#include "survey/form_setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_gps.h"
#include "survey/setup_electrodes_profile_levels.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "survey/setup_electrodes_profile_set.h"
#include "survey/setup_electrodes_profile_show.h"
#include "tests/support/test_resets.h"

namespace {

// Runs before each test through the Test_Reset below. A hook is a global that outlives the test
// that set it, so a new hook needs its line here too, or later tests could still call it.
void Reset_Profile_Window() {
    // The window goes first, so what its destruction leaves in the state and flags below is
    // overwritten. On a null pointer delete does nothing.
    delete _Form_Setup_Electrodes_Profile;  // clears the pointer and the registered view itself
    Setup_Electrodes_Profile_Form_Reset();
    Setup_Electrodes_Profile = Setup_Electrodes_Profile_State{};
    GPS_MovingArray_Default(GPS_MovingArray);
    Profile_Opened_from_Edit = false;
    Profile_Keep_Positions = false;
    Profile_mParameters_Captions_hook = nullptr;
    Profile_GPS_Settings_to_ProfileForm_hook = nullptr;
    Profile_mParameters_Window_Modal_hook = nullptr;
    Profile_Developer_FRG_Show_hook = nullptr;
    Profile_Ask_Save_Data_hook = nullptr;
    Profile_pSection_Redraw_hook = nullptr;
    Profile_File_New_hook = nullptr;
    Profile_Main_Mapping_Controls_hook = nullptr;
    Profile_Main_Progress_hook = nullptr;
    Profile_Main_Show_Tabs_hook = nullptr;
    Profile_Enable_File_Menu_hook = nullptr;
    Profile_GPS_Settings_from_ProfileForm_hook = nullptr;
    Profile_GPS_Run_Window_Hide_hook = nullptr;
    Profile_Read_Template_File_hook = nullptr;
    Profile_Mapping_Graph_hook = nullptr;
    Profile_GPS_Use_Changed_hook = nullptr;
    Profile_GPS_Window_Show_hook = nullptr;
    Profile_Help_Picture_hook = nullptr;
    Profile_Positions_List_Window_hook = nullptr;
    Moni_active_hook = nullptr;
    mData_ary_Custom_List_hook = nullptr;
    // The one hook here that does not start empty: it goes back to the function mData_ary_check,
    // also when a test had replaced or cleared it.
    mData_ary_check_hook = mData_ary_check;
    Electrodes_Calc_Layout_List_hook = nullptr;
}

}  // namespace

// Registered during static initialisation, before main. The order against resets from other source
// files is not fixed, so this one must not rely on them.
static Test_Reset reset_profile_window(Reset_Profile_Window);
