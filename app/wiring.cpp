#include "app/wiring.h"

#include "app/form_main_commands_wiring.h"
#include "app/form_main_commands_measure.h"
#include "app/form_main_grid.h"
#include "app/form_main_hooks.h"
#include "app/form_main_startup.h"
#include "app/form_main_status.h"
#include "app/form_main_status_layout.h"
#include "app/form_main_tabs.h"
#include "app/form_main_tabs_hover.h"
#include "app/form_main_timers.h"
#include "app/loaddata_tx0.h"

#include "core/sprache_velmora.h"
#include "measure/adevice.h"
#include "measure/adevice_link.h"
#include "measure/adevice_operations.h"
#include "measure/form_setup_mparameters.h"
#include "measure/measure_hooks.h"
#include "measure/measure_views.h"
#include "measure/measurer.h"
#include "measure/measurer_file.h"
#include "measure/measurer_window.h"
#include "measure/setup_mparameters.h"
#include "measure/setup_options_cva.h"
#include "model/mdata.h"
#include "model/mdata_reciprocal.h"
#include "model/mdata_sort.h"
#include "model/mdata_summary.h"
#include "model/mgrid_layout.h"
#include "model/psection_values.h"
#include "model/setup_electrodes_cables.h"
#include "survey/form_mdatashowoverview.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/form_setup_electrodes_profile.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/psection_draw.h"
#include "survey/savedata.h"
#include "survey/setup_electrodes_cables_checks.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_levels.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "survey/setup_electrodes_profile_set.h"
#include "survey/setup_electrodes_profile_show.h"
#include "survey/setup_options.h"

namespace {

// The data file's sections whose units lie above the writer.
void Wire_Data_File_Sections() {
    SaveData_Sections[SaveData_Profile].write = [] { Setup_Electrodes_Profile_Readwrite_To_File(0); };
    SaveData_Sections[SaveData_Program_options].write = [] { Setup_Options_Readwrite_To_File(0); };
    SaveData_Sections[SaveData_Measurement_settings].write = [] { mParameter_Readwrite_To_File(0); };
    SaveData_Sections[SaveData_Measurements].write = [] { Measurements_Readwrite_To_File(0); };
    LoadData_Hook.mParameter_Readwrite_To_File = mParameter_Readwrite_To_File;
    SaveData_Sections[SaveData_Contact_resistances].write = [] { MeasureR_Readwrite_To_File(0, true); };
    LoadData_Hook.MeasureR_Readwrite_To_File = MeasureR_Readwrite_To_File;
    LoadData_Hook.MeasureR_all_Electrodes_measured = MeasureR_all_Electrodes_measured;
    LoadData_Hook.MeasureR_Show_All_Rows = MeasureR_Show_All_Rows;
    // The records' reset runs the contact-resistance window's Reset; the cable table asks whether every
    // electrode is measured.
    MeasureR_Install_Model_Hooks();
}

// The measurement-parameter window as the options and profile windows open it.
void Wire_Parameter_Window() {
    Setup_Options_mParameters_Window_Modal_hook = Form_Setup_mParameters_Show_Modal;
    Profile_mParameters_Window_Modal_hook = Form_Setup_mParameters_Show_Modal_with_Preset;
    Profile_mParameters_Captions_hook = Setup_mParameters_Captions;
}

// What the version block of a data file says about the instrument.
void Device_Info(SaveData_Device_Info& d) {
    aDevice_DLL_Version(d.dll_version);
    aDevice_Name(d.name);
    aDevice_Firmware_Version(d.firmware);
    d.settling_ms = aDevice_wait_ms_before_measurement_Read();
    d.multi_channel = Options_CVA.multi_channel;
    d.address_2byte_allowed = Options_CVA.Device_allow_Zelkor2byte;
    d.address_2byte = Options_CVA.Orvane_ENum_address_2byte;
    d.COM_port = Options_CVA.COM_port;
    d.baud_text = Options_CVA.COM_baud_text;
}

// What the measurement run tells the units above it.
void Wire_Measurement_Run() {
    Measure_Hooks.SaveData_tx0_Backup = SaveData_tx0_Backup;
    Measure_Hooks.Options_Play_Measurement_Sound = Options_Play_Measurement_Sound;
    Measure_Hooks.mDataShow_Refresh_Grids = mDataShow_Refresh_Grids;
}

// The profile window as the cable window, the options window and the list building reach it.
void Wire_Profile_Window() {
    Electrodes_Calc_Layout_List_hook = Profile_Layout_from_Table;
    eCable_Profile_Window_Refresh_hook = [] { Profile_Settings_to_Form(false, false); };
    eCable_Profile_RollOn_Controls_hook = Profile_RollOn_Controls;
    Setup_Options_Profile_Window_Modal_hook = [] { Form_Setup_Electrodes_Profile_Show_Modal(); };
    Setup_Electrodes_Profile_Settings_to_Form_hook = [] { Profile_Settings_to_Form(false, false); };
    Setup_Electrodes_Profile_Show_Sort_hook = Profile_Show_Sort;
    // Its redraw of the pseudo sections and its tabs go through the main window's (Wire_Main_Grid).
}

// Whoever changes the language, the file or the run renews the main window's caption and menus.
void Wire_Main_Window_Caption() {
    Sprache_Caption_and_Menus_hook = _Form_main_Caption_and_Menus_again;
    Measure_Hooks.Form_main_Caption_and_Menus = _Form_main_Caption_and_Menus_again;
    SaveData_Caption_and_Menus_hook = [](const std::string& f) { _Form_main_Caption_and_Menus(f, true); };
    LoadData_Hook.Caption_and_Menus = _Form_main_Caption_and_Menus;
}

// The main window's data grid and pseudo-section tabs, and who redraws through them.
void Wire_Main_Grid() {
    Form_Main_Hooks_Type& h = Form_Main_Hooks;
    h.pSection_Readwrite_INI = pSection_Readwrite_INI;
    h.pSection_Reset = pSection_Reset;
    h.pSection_Clear_All = pSection_Clear_All;
    h.pSection_Depth_List_Count = [] { return int32_t(pSection_pZ_Choice.Items.size()); };
    h.Form_main_pSection_Limits_to_Edits = Form_main_pSection_Limits_to_Edits;
    h.Form_main_Show_Tabs = LoadData_Hook.Show_Tabs = Setup_mParameters_Hooks.Form_main_Show_Tabs =
        Profile_Main_Show_Tabs_hook = _Form_main_Show_Tabs;
    LoadData_Hook.Rho_Log_Checked = Form_main_Rho_Log;
    LoadData_Hook.Rho_Scale_Update = Profile_pSection_Redraw_hook = Setup_Options_Main_Redraw_hook =
        [] { Form_main_Tab_Update(pSection_Quantity::rho); };
    LoadData_Hook.pSection_Depth_Panel_Place = Form_main_Depth_Panel_Place;
    pSection_pZ_Choice_changed_hook = Form_main_Depth_Choice_Show;
    Setup_Options_Main_Layout_hook = Form_main_FormResize;
    Setup_Options_pSection_Draw_All_hook = [] { pSection_Draw_All(Form_main_Rho_Log()); };
    eCable_RollOn_Views_Refresh_hook = [] {
        mDataShow_Refresh_Grids(true, 0);
        Form_main_Tab_Update(pSection_Quantity::rho);
    };
    mDataShow_Focus_Main_Table_hook = [] {
        if (_Form_Main_Grid) _Form_Main_Grid->Focus_Main_Table();
    };
    Measure_Hooks.pSection_Draw_mData_i = [](int32_t i) { pSection_Draw_mData_i(i, Form_main_Rho_Log(), true); };
    Measure_Hooks.pSection_Hover_Page = Form_main_pSection_Hover_Page;
    Measure_Hooks.pSection_Level_Text = [](int32_t A, int32_t B, int32_t M, int32_t N) {
        std::string text;
        pSection_Level_Text(A, B, M, N, text);
        return text;
    };
}

// The status panel as the start-up, the options window and the run reach it; it shows what the driver
// wrapper and the run write, and its timers follow the run.
void Wire_Status_Panel() {
    Form_Main_Hooks.Status_Panel_Hardware = _Form_main_Status_Panel_Hardware;
    Form_Main_Hooks.Status_Panel_Starting_Values = _Form_main_Status_Panel_Starting_Values;
    Setup_Options_Show_Status_Panel_hook = _Form_main_Show_Status_Panel;
    Measure_Hooks.Form_main_Show_Status_Panel = _Form_main_Show_Status_Panel;
    Measure_Views_Changed_hook = Form_Main_Measure_Views_Changed;
    Status_Panel_Measurement_Click_hook = MainMenu_measure_GoClick;
    // A file read back sets the frequency choice and the sliders to the survey it holds.
    LoadData_Hook.ComboBox_f_Enable = [](bool enabled) {
        Form_Main_Measure.ComboBox_f_Enabled = enabled;
        Measure_Views_Changed();
    };
    LoadData_Hook.Sliders = [](int32_t first, int32_t last, int32_t points) {
        Form_Main_Measure_View& v = Form_Main_Measure;
        v.CWSlide_ABMN.Min = first;
        v.CWSlide_ABMN.Max = last;
        v.CWSlide_num.Caption = std::string(1, ' ');
        v.CWSlide_num.Min = 0;
        v.CWSlide_num.Max = points;
        Measure_Views_Changed();
    };
}

}  // namespace

void Velmora_Wiring() {
    // The list's reset also empties the reciprocal groups.
    mData_reciprocal_reset_hook = mData_reciprocal_reset;
    // Reading a file's cable section sets the address length the cables need.
    eCable_File_Read_Address_Mode_hook = eCable_Address_Mode_after_File_Read;
    // The coincident-point statistics read their columns from the overview table.
    mData_Overview_Cell_hook = mDataShowOverview_Cell;
    Wire_Data_File_Sections();
    // Storing the cable setup stores the profile's INI keys with it.
    eCable_Profile_Readwrite_INI_hook = Setup_Electrodes_Profile_Readwrite_INI;
    // The error log's time-out count and the parameter tables come from the driver wrapper.
    aDevice_Install_Model_Hooks();
    SaveData_Device_Info_hook = Device_Info;
    mDataShow_f_num_of_Hz_hook = aDevice_f_num_of_Hz;
    Wire_Measurement_Run();
    Wire_Profile_Window();
    Wire_Parameter_Window();
    Wire_Main_Window_Caption();
    Wire_Status_Panel();
    Form_Main_Commands_Wiring();
    Wire_Main_Grid();
}
