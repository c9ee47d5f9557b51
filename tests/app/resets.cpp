// The app's tests run with the program's hooks connected, as main() connects them. Before that, every
// test starts from the start values of the units below: no window, no command line, the wrapper, the run,
// the options and their hooks.
#include <filesystem>

#include "app/command_line.h"
#include "app/form_main_commands_windows.h"
#include "app/form_main_grid_view.h"
#include "app/form_main_hooks.h"
#include "app/form_main_select.h"
#include "app/form_main_tabs.h"
#include "app/form_main_tabs_hover.h"
#include "app/form_main_startup.h"
#include "app/form_main_status_layout.h"
#include "app/form_main_timers.h"
#include "app/loaddata_tx0.h"
#include "app/loaddata_tx0_filedialog.h"
#include "app/velmora_windows.h"
#include "app/wiring.h"
#include "core/constvar.h"
#include "core/tools_common_getfolderar.h"
#include "core/tools_errormessages.h"
#include "measure/adevice.h"
#include "measure/measure.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/measurer.h"
#include "measure/measurer_window.h"
#include "measure/measureu_simulation.h"
#include "measure/setup_options_cva.h"
#include "model/adevice_tables.h"
#include "model/hydro.h"
#include "model/mdata.h"
#include "model/mparameter.h"
#include "model/sonar_settings.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_draw.h"
#include "survey/psection_hittest.h"
#include "survey/psection_legend.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_options.h"
#include "tests/support/test_resets.h"

namespace {

void Reset_Program() {
    Velmora_Destroy_Windows();
    // The tests of one program share its application-data folder: each starts without a settings file.
    std::error_code ec;
    std::filesystem::remove_all(GetFolderAR("Velmora") + "Velmora.INI", ec);
    CommandLine_Args.clear();
    Form_Main_Startup_Reset();
    Form_Main_Status_Layout_Reset();
    // The tests tick the main window's timers themselves.
    Form_Main_Timers_Tick_by_Themselves = false;
    Form_Main_Hooks_Reset();
    LoadData_Hook = LoadData_Hooks{};
    File_Dialogs_Reset();
    Device_Form_reopen = true;
    // A port an earlier test of this process left open is let go without asking the instrument.
    if (aDevice_COM_port_is_open && !aDevice_Exit) {
        ProgrammSimulation = true;
        aDevice(false, false);
        ProgrammSimulation = false;
    }
    aDevice_Reset();
    aDevice_Set_Library_Observer(nullptr);
    Measure_Reset();
    Measure_Views_Reset();
    Measure_Hooks_Reset();
    MeasureR_Reset();
    MeasureR_Form_Reset();
    Options_CVA_Reset();
    MeasureU_Simulation = MeasureU_Simulation_State{};
    mParameter = mParameter_Type{};
    ErrorMessages_Counters = ErrorMessages_Counters_Type{};
    ErrorMessages_Lines.clear();
    Test_Memo_test_Add_hook = Test_Memo_Log_Add_hook = nullptr;
    Sonar_Settings_Default(Sonar_Settings);
    Hydro_Record_Reset();
    mData_ary_reset();
    Setup_Options_Reset_State();
    Setup_Options_File_Exit_hook = nullptr;
    Setup_Options_Device_Options_Write_INI_hook = nullptr;
    Setup_Electrodes_Profile_Settings_to_Form_hook = nullptr;
    // The pseudo sections, the tables and the main window's tabs and grids.
    pSection_Geometry_Start_Values();
    pSection_Draw_Start_Values();
    pSection_Legend_Start_Values();
    pSection_Hittest_Start_Values();
    mDataShow_Grids_Reset();
    Form_main_Tabs_Start_Values();
    Form_main_Hover_Start_Values();
    Form_main_Grid_Highlight = Form_main_Grid_Highlight_Type{};
    Form_Main_Select_Hooks = Form_Main_Select_Hooks_Type{};
    Form_main_Light_U_Tab_Visible_hook = nullptr;
    Form_main_Hydro_pSection_Min_Max_hook = nullptr;
}

}  // namespace

static Test_Reset reset_device_tables(aDevice_Tables_Reset);
static Test_Reset reset_program(Reset_Program);
static Test_Reset wire_hooks(Velmora_Wiring);
