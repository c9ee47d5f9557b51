/*
 * Keeps the rules between the profile window's controls and translates between list positions and
 * the numeric codes the program stores. The functions work on one shared state,
 * Setup_Electrodes_Profile_Form, and some also write program settings such as
 * Electrode_MeasurementType, mParameter and Profiling_or_Mapping straight away. The rule functions
 * do not redraw: a caller changes the state, applies the rules it needs and then calls
 * Profile_Window_Follows, which does nothing while no window is registered. Type, layout, spread,
 * sorting and direction choices are held as list indexes, so the order of the lists is part of
 * their meaning.
 */
#include "survey/setup_electrodes_profile_form.h"

#include <algorithm>

#include "core/constvar.h"
#include "core/devsettings.h"
#include "core/tools.h"
#include "model/gps_movingarray.h"
#include "model/mparameter.h"
#include "survey/electrode_positions_window.h"

Setup_Electrodes_Profile_Form_State Setup_Electrodes_Profile_Form;
Setup_Electrodes_Profile_View* Setup_Electrodes_Profile_Window = nullptr;
void (*Profile_mParameters_Captions_hook)() = nullptr;

// A row's position is the combo box index and differs from its code: Dipole-Dipole is row 3 with
// code 1. Row 0 must stay Wenner with code 0, because both lookup functions fall back to 0. The
// third column feeds the default of the last dipole factor.
const std::array<Profile_Array_Type_Item, 16> Profile_Array_Types = {{
    {"Wenner", 0, 1, "A..M..N..B"},
    {"Wenner beta", 7, 1, "A..B..N..M"},
    {"Wenner half", 8, 1, "A...M...N"},
    {"Dipole-Dipole", 1, 5, "A.B......N.M"},
    {"Schlumberger", 2, 14, "A.....MN.....B"},
    {"Multiple Gradient Array (MGA)", 9, 10, "A..M.N.......B"},
    {"Full-Range Gradient (FRG)", 10, 10, "N.M..A.......B"},
    {"Pole-Pole", 3, 1, "A.....M"},
    {"Pole-Dipole= Schlumberger/2", 4, 5, "A.....MN"},
    {"Sounding", 5, 14, "A.......MN.......B"},
    {"Wenner + Dipole-Dipole", 101, 5, "A.M.N.B + A.B..N.M"},
    {"Wenner + Schlumberger", 102, 14, "A.M.N.B + A..MN..B"},
    {"Gradient", 30, 1, "M.....N"},
    {"Self Potential (SP): N remote", 91, 1, "M"},
    {"Self Potential (SP): M and N", 92, 1, "M.....N"},
    {"[ Custom made ]", 6, 1, ""},
}};

const std::array<const char*, 7> Profile_Mapping_Type_Items = {
    "Pole-Pole", "Wenner (alpha)", "Wenner (beta)", "Square", "Gradient", "SP Self Potential", "[ Custom made ]"};
const std::array<const char*, 7> Profile_Mapping_Layout_Items = {
    "regular loops", "regular zig-zag", "Rectangle", "U-shaped", "L-shaped", "Circle", "electrodes table"};
// The stored value is one less than the position here: item 0 is stored as -1, and item 2, the
// form's start value, as 1. Inserting an item would shift the meaning of stored values.
const std::array<const char*, 4> Profile_SpreadType_Items = {
    "only increasing", "all", "all with min. step = 1 electrode", "all with min. step = 2 electrodes"};
const std::array<const char*, 5> Profile_SpreadDirection_Items = {"normal", "reverse", "normal + reverse",
                                                                  "reciprocal", "normal + reciprocal"};
// Profile_Mapping_Layout_Choice selects item 4, "all", by number for the circle.
const std::array<const char*, 5> Profile_Mapping_SpreadType_Items = {"x and y", "x and y and diagonal", "x only",
                                                                     "y only", "all"};
// Item 7 is selected by number in Profile_Button_Defaults, so new sort keys belong at the end.
const std::array<const char*, 8> Profile_SortBy_Items = {
    "num (as generated)", "A", "B", "M", "N", "Profile position", "Pseudodepth", "IP (induced polarization)"};
// Item 4 is the one Profile_Direction_Controls tests for, as it alone needs an end electrode.
const std::array<const char*, 5> Profile_Direction_Items = {"+x", "-x", "+y", "-y",
                                                            "straight line from 1st to last electrode"};

namespace {

// Runs parallel to Profile_Mapping_Type_Items: entry i is the code of item i, for example item 1,
// "Wenner (alpha)", has code 0. Both lists must be reordered together.
constexpr std::array<int32_t, 7> kMapping_Codes = {3, 0, 7, 20, 30, 91, 6};

bool Type_Needs_Levels(int32_t code) { return code != 91 && code != 92 && code != 6; }

// The codes listed here are exactly the rows of Profile_Array_Types whose default last dipole
// factor is above 1. A new type with several factors needs an entry in both places.
bool Type_Needs_Dipole_Factors(int32_t code) {
    switch (code) {
        case 1:
        case 2:
        case 9:
        case 10:
        case 4:
        case 5:
        case 101:
        case 102: return true;
        default: return false;
    }
}

bool Type_Has_Spread_Direction(int32_t code) { return code != 30 && code != 91 && code != 92 && code != 6; }

// The remote roles A, B, M, N that a type wires to a remote electrode; custom may use any of them.
std::array<bool, 4> Remote_Roles_of(int32_t code) {
    // The order is A, B, M, N, as in Panel_Remote_Visible. Pole-pole (3) needs B and N remote, the
    // pole-dipole and half-Wenner types (4, 8) only B. Self potential with both M and N in the
    // line (92) falls to the default and needs none.
    switch (code) {
        case 3: return {false, true, false, true};
        case 4:
        case 8: return {false, true, false, false};
        case 30: return {true, true, false, false};
        case 91: return {false, false, false, true};
        case 6: return {true, true, true, true};
        default: return {false, false, false, false};
    }
}

// The developer window runs a multiple-gradient variant without dipole factors.
bool MGA_Without_Dipole_Factors() {
    return !DevSettings.RadioButton_FRG_Electrodes_multiple_gradient_array_FRG &&
           DevSettings.SpinEdit_Electrodes_multiple_gradient_arrayOption == 1;
}

// std::clamp is undefined when the upper limit is below the lower one, so the upper limit is
// raised first. Clamp(5, 10, 3) therefore gives 10: the lower limit wins.
int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return std::clamp(v, lo, std::max(lo, hi)); }

}  // namespace

int32_t Profile_Type_Index(int32_t code) {
    // A linear search by code; the result is a valid row even for an unknown code, so callers may
    // index the table with it unchecked.
    for (size_t i = 0; i < Profile_Array_Types.size(); ++i)
        if (Profile_Array_Types[i].code == code) return int32_t(i);
    return 0;
}

int32_t Profile_Type_Code(int32_t index) {
    if (index < 0 || index >= int32_t(Profile_Array_Types.size())) return 0;
    return Profile_Array_Types[size_t(index)].code;
}

int32_t Profile_Mapping_Type_Code(int32_t index) {
    // An index outside the list gives the first code, 3 (pole-pole), unlike Profile_Type_Code,
    // which gives 0.
    if (index < 0 || index >= int32_t(kMapping_Codes.size())) return kMapping_Codes[0];
    return kMapping_Codes[size_t(index)];
}

int32_t Profile_Mapping_Type_Index(int32_t code) {
    // Code 92 has no item of its own and shares the one of 91. The way back yields 91, so a round
    // trip through the index turns 92 into 91.
    if (code == 92) code = 91;
    for (size_t i = 0; i < kMapping_Codes.size(); ++i)
        if (kMapping_Codes[i] == code) return int32_t(i);
    return 0;
}

Profile_Layout_Flags_Type Profile_Layout_Flags(int32_t index) {
    Profile_Layout_Flags_Type f;
    // Rectangle, U-shape and circle set Loops as well as their own flag, while L-shape and table
    // do not. Zig-zag (1) is the state with no flag set, and an unknown index counts as regular
    // loops.
    switch (index) {
        case 0: f.Loops = true; break;
        case 1: break;
        case 2: f.Loops = f.R = true; break;
        case 3: f.Loops = f.U = true; break;
        case 4: f.L = true; break;
        case 5: f.Loops = f.C = true; break;
        case 6: f.List = true; break;
        default: f.Loops = true; break;
    }
    return f;
}

int32_t Profile_Layout_Index(bool Loops, bool List, bool L, bool U, bool R, bool C) {
    // The specific shapes are tested before Loops because several of them carry it too. Index 3
    // gives Loops and U; testing Loops first would turn it into 0 instead of returning 3.
    if (List) return 6;
    if (C) return 5;
    if (L) return 4;
    if (U) return 3;
    if (R) return 2;
    return Loops ? 0 : 1;
}

bool Profile_Layout_Grid_Editable(int32_t index) { return index >= 0 && index <= 4; }

// The member initialisers of the struct are the start values. The window is not told, and settings
// outside this state keep their values.
void Setup_Electrodes_Profile_Form_Reset() { Setup_Electrodes_Profile_Form = Setup_Electrodes_Profile_Form_State{}; }

void Profile_Window_Follows() {
    if (Setup_Electrodes_Profile_Window) Setup_Electrodes_Profile_Window->Profile_State_Changed();
}

void Profile_Type_Controls(bool chosen) {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    // The index is forced into the list before it is used to read the sketch unchecked below.
    f.ComboBox_Electrode_MeasurementType =
        std::clamp(f.ComboBox_Electrode_MeasurementType, 0, int32_t(Profile_Array_Types.size()) - 1);
    const int32_t code = Profile_Type_Code(f.ComboBox_Electrode_MeasurementType);
    // The program setting changes here even when `chosen` is false, so a mere refresh of the
    // controls also commits the type.
    Electrode_MeasurementType = code;
    f.Label_Sketch = Profile_Array_Types[size_t(f.ComboBox_Electrode_MeasurementType)].sketch;
    f.Levels_Enabled = Type_Needs_Levels(code);
    f.DipoleFactors_Enabled = Type_Needs_Dipole_Factors(code);
    f.RadioGroup_Electrode_SpreadDirection_Enabled = Type_Has_Spread_Direction(code);
    // A disabled group must not keep a direction picked for the previous type, since the user
    // could no longer change it.
    if (!f.RadioGroup_Electrode_SpreadDirection_Enabled) f.RadioGroup_Electrode_SpreadDirection = 0;
    f.Panel_Remote_Visible = Remote_Roles_of(code);
    // Has to come after the general enabling, which would switch the factors on for code 9.
    // Profile_Level_Defaults also relies on it: it writes its own factors first and lets this step
    // put them back to 1.
    if (code == 9 && MGA_Without_Dipole_Factors()) {
        f.SpinEdit_Electrode_DipoleFactor_1st = f.SpinEdit_Electrode_DipoleFactor_last = 1;
        f.DipoleFactors_Enabled = false;
    }
    // A refresh ends here, so that loading or proposing values does not overwrite measurement
    // parameters the user has set.
    if (!chosen) return;
    // A and B stay switched on only where the instrument allows it and the array gains from it.
    const bool gradient = code == 30 || ((code == 9 || code == 10) && mParameter.allow_AB_on);
    // Code 30 always turns the switching off. Codes 9 and 10 do so only with allow_AB_on; without
    // it they switch A and B like the other types.
    mParameter.switchAB_during_measurement = !gradient;
    mParameter.U_SP_V = code == 91 || code == 92;
    if (code == 9 || code == 10) {
        f.RadioGroup_Electrode_DipDip_SpreadType = 1;
        f.RadioGroup_Electrode_SpreadDirection = 0;
    }
    // Called last, when the parameters it is to show are final.
    if (Profile_mParameters_Captions_hook) Profile_mParameters_Captions_hook();
}

void Profile_Mapping_Layout_Choice() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const int32_t layout = f.ComboBox_mGrid_gLoops;
    f.mGrid_Size_Enabled = Profile_Layout_Grid_Editable(layout);
    if (layout == Profile_Layout_Circle) {
        f.ComboBox_mGrid_MeasurementType = Profile_Mapping_Type_Index(3);
        f.RadioGroup_mGrid_SpreadType = 4;
    }
    // Loops, zig-zag and the electrodes table leave the tick as it is. Going back to one of them
    // does not restore a tick removed here.
    if (layout >= 2 && layout <= 5) f.CheckBox_RollOn_Mapping = false;
}

void Profile_Direction_Controls() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    f.Edit_Electrode_last_xyz_Enabled = f.RadioGroup_Profiling_Direction == 4;
    // The two are strict opposites: the separation is either typed or follows from the end
    // electrode, not both.
    f.Edit_Electrode_m_Enabled = !f.Edit_Electrode_last_xyz_Enabled;
}

void Profile_Equidistant_Changed(bool on) {
    // Both flags live in the electrode controls, not in the form state, and are written together
    // whichever box was clicked.
    Setup_Electrodes_Profile.CheckBox_Electrodes_Equidistant = on;
    Setup_Electrodes_Profile.CheckBox_Electrodes_Equidistant2 = on;
}

void Profile_Page_Changed(int32_t page) {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    f.PageControl_Main = page;
    // The positions, remote and GPS pages serve both modes, so opening one keeps the current mode
    // and radio buttons.
    if (page != Page_Profiling && page != Page_Mapping) return;
    Profiling_or_Mapping = page == Page_Mapping ? 1 : 0;
    f.RadioButton_Mapping = page == Page_Mapping;
    f.RadioButton_Profiling = !f.RadioButton_Mapping;
}

// Goes through the page change so that page, mode and both radio buttons are set in one place and
// cannot disagree.
void Profile_Mode_Radio(bool mapping) { Profile_Page_Changed(mapping ? Page_Mapping : Page_Profiling); }

// With 8 and 3 the result is 8..8 if the first bound was edited and 3..3 if the last one was.
// Equal bounds are valid and stay.
void Profile_Keep_Order(int32_t& first, int32_t& last, bool first_edited) {
    if (first <= last) return;
    if (first_edited)
        last = first;
    else
        first = last;
}

void Profile_Clamp_Spin_Edits() {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    // Electrode numbers may be zero or negative, down to -1000, whereas levels and dipole factors
    // below start at 1.
    for (int32_t* n : {&f.SpinEdit_Electrode_num_start, &f.SpinEdit_Electrode_num_1st, &f.SpinEdit_Electrode_num_last,
                       &f.SpinEdit_Electrode_num_1stRollOn, &f.SpinEdit_mGrid_Electrode_num_1st,
                       &f.SpinEdit_mGrid_Electrode_num_last, &f.SpinEdit_Electrode_num_1stRollOn_Mapping})
        *n = Clamp(*n, Profile_Electrode_Min, Profile_Electrode_Max);
    for (int32_t* n : {&f.SpinEdit_Electrode_Level_1st, &f.SpinEdit_Electrode_Level_last,
                       &f.SpinEdit_Electrode_DipoleFactor_1st, &f.SpinEdit_Electrode_DipoleFactor_last,
                       &f.SpinEdit_mGrid_Level_1st, &f.SpinEdit_mGrid_Level_last})
        *n = Clamp(*n, Profile_Level_Min, Profile_Level_Max);
    // Ordering follows the range limits, so the bound that is copied is already valid. Passing
    // false lets the upper bound win: levels 9..4 become 4..4.
    Profile_Keep_Order(f.SpinEdit_Electrode_Level_1st, f.SpinEdit_Electrode_Level_last, false);
    Profile_Keep_Order(f.SpinEdit_Electrode_DipoleFactor_1st, f.SpinEdit_Electrode_DipoleFactor_last, false);
    Profile_Keep_Order(f.SpinEdit_mGrid_Level_1st, f.SpinEdit_mGrid_Level_last, false);
    f.SpinEdit_mGrid_xsize = Clamp(f.SpinEdit_mGrid_xsize, 1, Profile_Grid_Size_Max);
    f.SpinEdit_mGrid_ysize = Clamp(f.SpinEdit_mGrid_ysize, 1, Profile_Grid_Size_Max);
    f.SpinEdit_Pseudodepth_percent = Clamp(f.SpinEdit_Pseudodepth_percent, 0, Profile_Percent_Max);
    // Choice groups are limited by the size of their own list, so an added item is accepted
    // without a change here.
    f.RadioGroup_Electrode_DipDip_SpreadType =
        Clamp(f.RadioGroup_Electrode_DipDip_SpreadType, 0, int32_t(Profile_SpreadType_Items.size()) - 1);
    f.RadioGroup_Electrode_SpreadDirection =
        Clamp(f.RadioGroup_Electrode_SpreadDirection, 0, int32_t(Profile_SpreadDirection_Items.size()) - 1);
    f.RadioGroup_Electrode_mDataSortBy = Clamp(f.RadioGroup_Electrode_mDataSortBy, 0, int32_t(Profile_SortBy_Items.size()) - 1);
    f.RadioGroup_Profiling_Direction = Clamp(f.RadioGroup_Profiling_Direction, 0, int32_t(Profile_Direction_Items.size()) - 1);
    f.RadioGroup_mGrid_SpreadType =
        Clamp(f.RadioGroup_mGrid_SpreadType, 0, int32_t(Profile_Mapping_SpreadType_Items.size()) - 1);
    // A remote electrode wired to the chain is one of the line's electrodes.
    const int32_t first = Clamp(Electrode_num_1st, Profile_Electrode_Min, Profile_Electrode_Max);
    // The range comes from the program's electrode numbers, not from the form's spin edits. The
    // lower limit is already clamped, so a reversed pair collapses: with 20 as first and 10 as
    // last, each remote number becomes 20.
    const int32_t last = Clamp(Electrode_num_last, first, Profile_Electrode_Max);
    for (Electrode_Role role : {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N}) {
        // Remote_Controls gives access to the controls by reference, so the assignment to n
        // changes the stored number itself.
        int32_t& n = Remote_Controls(Setup_Electrodes_Profile, role).SpinEdit_num;
        n = Clamp(n, first, last);
    }
}

void Profile_Remote_Controls() {
    for (Electrode_Role role : {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N}) {
        // The object is const, but its members refer to the real controls, which is why the
        // assignment below takes effect outside this loop.
        const Remote_Electrode_Controls c = Remote_Controls(Setup_Electrodes_Profile, role);
        c.SpinEdit_num_Enabled = c.CheckBox_active && !c.CheckBox_direkt;
    }
}

// Each flag includes the one before it. With `used` off, all three are false even if do_restart
// and do_save_FileAll are still set, and those record values are kept for later.
Profile_GPS_Enabled_Type Profile_GPS_Enabled() {
    Profile_GPS_Enabled_Type e;
    e.options = GPS_MovingArray.used;
    e.run = e.options && GPS_MovingArray.do_restart;
    e.Button_Dateiname = e.run && GPS_MovingArray.do_save_FileAll;
    return e;
}

std::string Profile_Number_Text(double x, int width, int decimals) {
    return String_Trim(Real_to_String(x, width, decimals), false);
}

double Profile_Typed_Real(const std::string& text, double def) {
    const std::string t = String_Trim(text, false);
    // A blank edit is an answer of its own and returns before the number conversion, so it does
    // not count as a wrong number.
    if (t.empty()) return def;
    return String_to_Real(t, true, def);
}
