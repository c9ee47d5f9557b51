/*
 * Copies the settings variables into Setup_Electrodes_Profile_Form, the state the profile window
 * displays. Profile_Form_from_Settings fills the pages one after another, lets the electrode
 * routines add positions, remote electrodes and map, and applies the control rules last.
 * Profile_Show_Sort and Profile_RollOn_Controls refresh a small part after such a setting changed
 * elsewhere. Data runs from the settings to the state, except that Profile_RollOn_Controls also
 * writes the roll-on settings. The three public routines end with Profile_Window_Follows, after
 * the state is complete.
 */
#include "survey/setup_electrodes_profile_show.h"

#include <algorithm>

#include "core/constvar.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/gps_movingarray.h"
#include "model/mgrid.h"
#include "model/setup_electrodes_cables.h"
#include "survey/electrode_positions_window.h"
#include "survey/setup_electrodes_profile_form.h"

void (*Profile_GPS_Settings_to_ProfileForm_hook)() = nullptr;

namespace {

// An edit's text for a coordinate: empty when missing.
std::string Coordinate_Text(double x) { return String_Trim(Electrodes_Coordinate_to_Text(x), false); }

void Show_Header() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    f.Edit_Profile_Name = Profile_Name;
    f.Edit_Profile_Direction = Profile_Direction;
    f.Edit_Profile_User = Profile_User;
    f.Edit_Profile_Comment = Profile_Comment;
    f.Edit_Data_Folder = ProgrammPfadDaten;
    // Mode 1 is mapping and any other value counts as profiling, so exactly one of the two radio
    // buttons is on.
    const bool mapping = Profiling_or_Mapping == 1;
    f.RadioButton_Mapping = mapping;
    f.RadioButton_Profiling = !mapping;
    // A data file read in mapping mode opens the mapping page; other pages stay where the user is.
    if (f.PageControl_Main == Page_Profiling || f.PageControl_Main == Page_Mapping)
        f.PageControl_Main = mapping ? Page_Mapping : Page_Profiling;
}

void Show_Profiling() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    f.SpinEdit_Electrode_num_start = Electrode_num_start;
    f.Edit_Electrode_m = Profile_Number_Text(Electrode_m, 7, 3);
    f.SpinEdit_Electrode_num_1st = Electrode_num_1st;
    f.SpinEdit_Electrode_num_last = Electrode_num_last;
    f.CheckBox_RollOn = electrode_rollon;
    f.CheckBox_RollBack = electrode_rollback;
    f.SpinEdit_Electrode_num_1stRollOn = Electrode_num_1stRollOn;
    // The combo box works with a list index, so the type number goes through Profile_Type_Index
    // instead of being copied.
    f.ComboBox_Electrode_MeasurementType = Profile_Type_Index(Electrode_MeasurementType);
    f.SpinEdit_Electrode_Level_1st = Electrode_Level_1st;
    f.SpinEdit_Electrode_Level_last = Electrode_Level_last;
    f.SpinEdit_Electrode_DipoleFactor_1st = Electrode_DipoleFactor_1st;
    f.SpinEdit_Electrode_DipoleFactor_last = Electrode_DipoleFactor_last;
    // The radio item is one above the setting: spread type 1 selects item 2, and -1 would select
    // item 0. Code that takes the item back has to subtract the 1 again.
    f.RadioGroup_Electrode_DipDip_SpreadType = Electrode_DipDip_SpreadType + 1;
    f.RadioGroup_Electrode_SpreadDirection = Electrode_SpreadDirection;
    f.RadioGroup_Electrode_mDataSortBy = Electrode_mDataSortBy;
    f.RadioButton_mDataSortInc = Electrode_mDataSortInc;
    f.CheckBox_Pseudodepth_reduce = mData_ary_resort_reduce_to;
    f.Edit_Pseudodepth_min = Profile_Number_Text(mData_ary_resort_reduce_z_min, 7, 3);
    f.Edit_Pseudodepth_max = Profile_Number_Text(mData_ary_resort_reduce_z_max, 7, 3);
    f.RadioButton_Pseudodepth_inside = mData_ary_resort_reduce_inside;
    f.SpinEdit_Pseudodepth_percent = mData_ary_resort_reduce_percent;
    f.RadioGroup_Profiling_Direction = Profiling_Direction;
}

void Show_Mapping() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const mGrid_Type& g = mGrid;
    // The electrode range and the roll-on values come from the same variables as on the profiling
    // tab, so both tabs show equal numbers after a refresh.
    f.SpinEdit_mGrid_Electrode_num_1st = Electrode_num_1st;
    f.SpinEdit_mGrid_Electrode_num_last = Electrode_num_last;
    f.CheckBox_RollOn_Mapping = electrode_rollon;
    f.SpinEdit_Electrode_num_1stRollOn_Mapping = Electrode_num_1stRollOn;
    // Contains guards the table access. With a first electrode outside the table the two
    // coordinate edits keep their earlier text.
    if (Electrode_Position_Table::Contains(Electrode_num_1st)) {
        const Electrode_Position_Type& p = Electrode_Positions[Electrode_num_1st];
        f.Edit_mGrid_1st_x = Coordinate_Text(p.x_m);
        f.Edit_mGrid_1st_y = Coordinate_Text(p.y_m);
    }
    f.SpinEdit_mGrid_xsize = g.xsize;
    f.SpinEdit_mGrid_ysize = g.ysize;
    f.Edit_mGrid_xspacing_m = Profile_Number_Text(g.xspacing_m, 7, 3);
    f.Edit_mGrid_yspacing_m = Profile_Number_Text(g.yspacing_m, 7, 3);
    // The six layout values of the grid collapse into one list index. It has to be set before the
    // next line, which derives from it whether the grid size can be edited.
    f.ComboBox_mGrid_gLoops = Profile_Layout_Index(g.Loops, g.List, g.L, g.U, g.R, g.C);
    f.mGrid_Size_Enabled = Profile_Layout_Grid_Editable(f.ComboBox_mGrid_gLoops);
    f.CheckBox_mGrid_x0y0 = g.x0y0;
    f.ComboBox_mGrid_MeasurementType = Profile_Mapping_Type_Index(g.MeasurementType);
    f.RadioGroup_mGrid_SpreadType = g.SpreadType;
    f.SpinEdit_mGrid_Level_1st = g.Level_1st;
    f.SpinEdit_mGrid_Level_last = g.Level_last;
}

void Show_GPS() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const double dz = GPS_MovingArray.antenna_height_m;
    // An antenna height without a value appears as an empty edit, not as the number that marks it.
    f.Edit_GPS_dz_m = Is_Missing_Shown(dz) ? std::string() : Profile_Number_Text(dz, 7, 3);
    f.Edit_GPS_SaveFileName1 = GPS_MovingArray.SaveFileName1;
    f.Edit_GPS_SaveFileNameAll = GPS_MovingArray.SaveFilenameAll;
    // Runs after the fields above are filled, so the hook can replace what they show.
    if (Profile_GPS_Settings_to_ProfileForm_hook) Profile_GPS_Settings_to_ProfileForm_hook();
}

}  // namespace

void Profile_Show_Sort() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    f.RadioGroup_Electrode_mDataSortBy = Electrode_mDataSortBy;
    f.RadioButton_mDataSortInc = Electrode_mDataSortInc;
    Profile_Window_Follows();
}

void Profile_Form_from_Settings() {
    Show_Header();
    Show_Profiling();
    Show_Mapping();
    Electrodes_Show_Positions();
    Electrodes_Show_Remote_Electrodes();
    Electrodes_Draw_Map();
    Show_GPS();
    // The rules come after the pages because they work on the controls; run earlier, they would
    // judge values of the previous state that the Show routines then overwrite.
    Profile_Type_Controls(false);
    Profile_Direction_Controls();
    Profile_Clamp_Spin_Edits();
    Profile_Window_Follows();
}

void Profile_RollOn_Controls(bool reset) {
    // Cleared before the calculation, so that it and the check boxes below already find both
    // switched off.
    if (reset) electrode_rollon = electrode_rollback = false;
    // Local copies take the results of the call. The first roll-on electrode is stored back, while
    // the computed last electrode is dropped with its copy.
    int32_t rollon_first = Electrode_num_1stRollOn, last = Electrode_num_last;
    eCable_Calc_Last_Electrode(Electrode_num_1st, rollon_first, last);
    Electrode_num_1stRollOn = rollon_first;
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    // Each setting feeds the controls of both tabs in one assignment, which keeps the tabs from
    // drifting apart. Roll-back has a single check box.
    f.CheckBox_RollOn = f.CheckBox_RollOn_Mapping = electrode_rollon;
    f.CheckBox_RollBack = electrode_rollback;
    f.SpinEdit_Electrode_num_1stRollOn = f.SpinEdit_Electrode_num_1stRollOn_Mapping = Electrode_num_1stRollOn;
    Profile_Window_Follows();
}
