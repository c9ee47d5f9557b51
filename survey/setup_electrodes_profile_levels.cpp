/*
 * Proposes levels and dipole factors that fit the electrode line, applies pre-settings and
 * restores default settings. Most paths end in Profile_Level_Defaults, which reads type and
 * electrode range from the form, writes the proposal back, applies the control rules and redraws.
 * Pre-settings and resets therefore change the program settings first, load the form from them and
 * only then ask for a proposal. The proposal itself stays in the form, apart from the type code
 * and the values written for the full-range gradient type.
 */
#include "survey/setup_electrodes_profile_levels.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/generators_common.h"
#include "model/gps_movingarray.h"
#include "model/mgrid.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "survey/electrode_positions_window.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_show.h"

void (*Profile_mParameters_Window_Modal_hook)(int32_t preset) = nullptr;
void (*Profile_Developer_FRG_Show_hook)() = nullptr;

// Row 0 only fills the list's "none" choice; Profile_preSettings_Choice returns before reading it.
const std::array<Profile_preSetting_Type, 6> Profile_preSettings = {{
    {"none ", 0, 0, 0, 0, 0},
    {"fast measurement in disturbed area", 0, -1, 0, 0, 3},
    {"high lateral and vertical resolution", 1, -1, 0, 0, 1},
    {"high resolution, maximum data amount and quality", 1, 1, 4, 0, 2},
    {"enhanced depth penetration", 4, -1, 0, 0, 1},
    {"use data without inversion", 8, -1, 2, 5, 1},
}};

namespace {

// The span letter of a type for the level proposal; 0 for the custom type, which has none.
char Span_Letter(int32_t type) {
    // Types not listed, such as 0, 101 and 102, use 'W'. A new type has to be added here unless
    // that span suits it.
    switch (type) {
        case 1:
        case 7:
        case 9: return 'D';
        case 2: return 'U';
        case 3:
        case 30: return 'P';
        case 4:
        case 8: return 'I';
        case 5: return 'S';
        case 6: return 0;
        default: return 'W';
    }
}

bool Single_Dipole_Factor(int32_t type) {
    switch (type) {
        case 0:
        case 7:
        case 8:
        case 3:
        case 30:
        case 91:
        case 92: return true;
        default: return false;
    }
}

// An unknown code ends up at row 0 of the type table and so gives 1.
int32_t Default_Dipole_Last(int32_t type) {
    return Profile_Array_Types[size_t(Profile_Type_Index(type))].dipole_last_default;
}

void Tick_Equidistant() { Profile_Equidistant_Changed(true); }

void Load_User_Default_Cables() {
    eCable = eCable_UserDef;
    // The stored count is limited to the highest index of the cable array before the cable window
    // is painted from it.
    eCable_numMax = std::clamp<int32_t>(eCable_UserDef_num, 0, int32_t(eCable_Array::high));
    Setup_Electrodes_Cables_Paint();
}

}  // namespace

// Tries the dipole factors from n_last down to n_1st, raises the level for each as far as the span
// fits the line, and returns the level of the widest arrangement found.
int32_t Profile_Max_Level(int32_t type, int32_t first, int32_t last, int32_t level_1st, int32_t n_1st,
                          int32_t n_last) {
    const char letter = Span_Letter(type);
    // The custom type and an empty factor range have no proposal; the caller recognises the
    // missing value and keeps its last level.
    if (letter == 0 || n_last < n_1st) return MissingValue_int;
    // The line's length in electrode steps: electrodes 1..60 give 59. The 64-bit type keeps the
    // subtraction from overflowing.
    const int64_t room = int64_t(last) - int64_t(first);
    int64_t best_span = -1;
    int32_t best = MissingValue_int;
    for (int64_t n = n_last; n >= n_1st; --n) {
        int64_t a = level_1st;
        // Spans grow with the level, so the walk ends; a span of 0 never grows and stops it at once.
        while (a < Profile_Level_Max && Electrodes_Span(letter, a + 1, n) <= room &&
               Electrodes_Span(letter, a + 1, n) > Electrodes_Span(letter, a, n))
            ++a;
        const int64_t span = Electrodes_Span(letter, a, n);
        // The comparison is strict, so of two equally wide arrangements the one with the larger
        // dipole factor, tried first, is kept.
        if (span > best_span) {
            best_span = span;
            best = int32_t(a);
        }
    }
    return best;
}

// With `defaults` the remote numbers are reset and the first level and factors start from 1.
// Without it the typed first values are the basis and mainly the upper bounds are recalculated.
void Profile_Level_Defaults(bool defaults) {
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const int32_t type = Profile_Type_Code(f.ComboBox_Electrode_MeasurementType);
    if (defaults) {
        Electrode_Remote_Numbers_Reset();
        Electrodes_Show_Remote_Electrodes();
    }
    const int32_t first = f.SpinEdit_Electrode_num_1st, last = f.SpinEdit_Electrode_num_last;
    int32_t L1 = defaults ? 1 : f.SpinEdit_Electrode_Level_1st;
    int32_t L2 = f.SpinEdit_Electrode_Level_last;
    int32_t n1 = defaults ? 1 : f.SpinEdit_Electrode_DipoleFactor_1st;
    int32_t n2 = defaults ? Default_Dipole_Last(type) : f.SpinEdit_Electrode_DipoleFactor_last;
    const bool gradient = type == 9 || type == 10;
    if (gradient) {
        n1 = 10;
        // Short lines get a smaller factor: electrodes 1..10 give 9 - 2 = 7, and 1..2 would give
        // -1, which is raised to 1. From a difference of 12 the factor stays 10.
        if (int64_t(last) - first < 12) n1 = int32_t(std::max<int64_t>(int64_t(last) - first - 2, 1));
        n2 = n1;
        L1 = 1;
        L2 = 3;
        if (type == 10) {
            Electrode_FRG_sStep = 4;
            Electrode_FRG_KMax = 15000.0f;
            Electrode_FRG_NM_A_B = Electrode_FRG_A_MN_B = Electrode_FRG_A_B_NM = true;
        }
    }
    // Must precede the level search, which takes n2 as the upper end of the factors to try.
    if (Single_Dipole_Factor(type)) n2 = 1;
    if (!gradient) {
        const int32_t max = Profile_Max_Level(type, first, last, L1, n1, n2);
        if (max != MissingValue_int) L2 = max;
    }
    if (type == 5 && !defaults) {
        const int64_t room = int64_t(last) - first;
        // Replaces the result of the search for a sounding. Choosing 1 for an odd and 2 for an
        // even length makes the remainder divisible by two: electrodes 1..60 give (59 - 1) / 2 =
        // 29, and 1..61 give (60 - 2) / 2 = 29.
        L2 = room % 2 != 0 ? 1 : 2;
        n2 = int32_t(std::max<int64_t>((room - L2) / 2, 1));
        L1 = n1 = 1;
    }
    f.SpinEdit_Electrode_Level_1st = L1;
    f.SpinEdit_Electrode_Level_last = L2;
    f.SpinEdit_Electrode_DipoleFactor_1st = n1;
    f.SpinEdit_Electrode_DipoleFactor_last = n2;
    f.RadioGroup_Electrode_DipDip_SpreadType = 2;
    Profile_Type_Controls(false);  // a fixed MGA variant keeps its factors at 1
    // Comes after the type rules, which may still change the factors, and before the redraw, so
    // the window gets limited and ordered values.
    Profile_Clamp_Spin_Edits();
    if (Profile_Developer_FRG_Show_hook) Profile_Developer_FRG_Show_hook();
    Profile_Window_Follows();
}

void Profile_Button_Defaults() {
    Tick_Equidistant();
    Profile_Level_Defaults(true);
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    const int32_t type = Profile_Type_Code(f.ComboBox_Electrode_MeasurementType);
    // Wenner and Schlumberger are sorted by item 7, induced polarization; the rest keep the
    // generated order. The proposal has already redrawn the window, so this change needs a redraw
    // of its own.
    f.RadioGroup_Electrode_mDataSortBy = (type == 0 || type == 2) ? 7 : 0;
    Profile_Window_Follows();
}

void Profile_Button_CalculateMax() {
    Tick_Equidistant();
    Profile_Level_Defaults(false);
}

void Profile_preSettings_Choice(int32_t index) {
    if (index <= 0 || index >= int32_t(Profile_preSettings.size())) return;
    const Profile_preSetting_Type& p = Profile_preSettings[size_t(index)];
    Electrodes_Equidistant = true;
    GPS_MovingArray.used = false;
    Electrode_MeasurementType = p.type;
    // This is the stored form of the spread type; the list index set further down is one higher,
    // so -1 selects item 0, "only increasing".
    Electrode_DipDip_SpreadType = p.spread_type;
    Electrode_SpreadDirection = p.direction;
    Electrode_mDataSortBy = p.sort_by;
    Electrode_mDataSortInc = true;
    // Has to stand between the settings and the proposal, because the proposal takes the type from
    // the form's combo box.
    Profile_Form_from_Settings();
    Profile_Level_Defaults(true);
    // The proposals choose their own spread type; the pre-setting's wins.
    Setup_Electrodes_Profile_Form.RadioGroup_Electrode_DipDip_SpreadType = p.spread_type + 1;
    Profile_Window_Follows();
    // The question is asked even when no hook is set; the hook runs only after a yes.
    if (Message_Confirm_EN_DE("Set presettings for measurement parameters too",
                              "Voreinstellungen für Messparameter ebenfalls setzen") &&
        Profile_mParameters_Window_Modal_hook)
        Profile_mParameters_Window_Modal_hook(p.parameter_preset);
}

// Resets program settings only and leaves the form alone; Profile_Settings_to_Form loads the form
// afterwards. Cable settings and electrode numbers are not touched.
void Profile_Settings_Defaults() {
    Profile_Name.clear();
    Profile_Direction.clear();
    Profile_User.clear();
    Profile_Comment.clear();
    ProgrammPfadDaten.clear();
    Profiling_or_Mapping = 0;
    Electrode_MeasurementType = 0;
    Electrode_DipDip_SpreadType = 1;
    Electrode_SpreadDirection = 0;
    Electrode_Level_1st = 1;
    Electrode_Level_last = 16;
    Electrode_Level102_1st = Electrode_Level102_last = 1;
    Electrode_SP_type = 0;
    Electrode_DipoleFactor_1st = 1;
    Electrode_DipoleFactor_last = 12;
    Electrode_mDataSortBy = 0;
    Electrode_mDataSortInc = true;
    mData_ary_resort_reduce_to = false;
    mData_ary_resort_reduce_z_min = mData_ary_resort_reduce_z_max = 0.0f;
    Electrodes_Equidistant = true;
    // The mapping grid for electrodes 1..60 with its first node at the origin.
    constexpr int32_t count = 60;
    // Both steps drop the fraction: the root of 60 is about 7.7 and gives 7 columns, and 60 / 7
    // gives 8 rows.
    mGrid.xsize = int32_t(std::sqrt(double(count)));
    mGrid.ysize = count / mGrid.xsize;
    mGrid.xspacing_m = mGrid.yspacing_m = 5.0f;
    mGrid.Loops = true;
    mGrid.List = mGrid.L = mGrid.U = mGrid.R = mGrid.C = false;
    mGrid.x0y0 = true;
    // A type code, not a list position: 3 is pole-pole, which is item 0 of the mapping list.
    mGrid.MeasurementType = 3;
    mGrid.SpreadType = 0;
    mGrid.Level_1st = 1;
    mGrid.Level_last = 16;
    // The first electrode number is checked against the table's range before it is used as an
    // index.
    if (Electrode_Position_Table::Contains(Electrode_num_1st)) {
        Electrode_Position_Type& p = Electrode_Positions[Electrode_num_1st];
        p.x_m = p.y_m = p.z_m = 0;
    }
}

// Cables and defaults are applied before the form is loaded, or it would show the old values. The
// level proposal comes last because it works on the loaded form.
void Profile_Settings_to_Form(bool defaults, bool user_cables) {
    if (user_cables) Load_User_Default_Cables();
    if (defaults) Profile_Settings_Defaults();
    Profile_Form_from_Settings();
    if (!defaults) return;
    Setup_Electrodes_Profile_Form_State& f = Setup_Electrodes_Profile_Form;
    f.SpinEdit_mGrid_Electrode_num_1st = 1;
    f.SpinEdit_mGrid_Electrode_num_last = 60;
    f.Edit_mGrid_1st_x = f.Edit_mGrid_1st_y = "0";
    Profile_Level_Defaults(true);
}

bool Profile_Reset() {
    // Refuses before any question is asked, so a running measurement keeps its settings.
    if (mParameter.measuring) return false;
    if (!Message_Confirm_EN_DE("Overwrite actual values with defaults",
                               "Aktuelle Einstellungen mit Standardwerten überschreiben"))
        return false;
    // A no here skips only the chain settings; the other defaults are still applied.
    if (Message_Confirm_EN_DE("Reset cable / electrode chains settings too",
                              "Kabel / Elektrodenketten Einstellungen auch zurücksetzen")) {
        Electrode_num_1st = Electrode_num_start = 1;
        Electrode_start_m = Electrode_1st_m = 0.0f;
        Electrode_m = 5.0f;
        Electrode_num_1stRollOn = 26;
        Profiling_Direction = 0;
        Load_User_Default_Cables();
    }
    electrode_rollon = electrode_rollback = false;
    // Needs the first electrode and the roll-on number, which the block above may just have
    // changed, and so follows it.
    eCable_Calc_Last_Electrode(Electrode_num_1st, Electrode_num_1stRollOn, Electrode_num_last);
    // The second argument is false because the cables were already loaded above if the user
    // agreed; true would replace them even after a no.
    Profile_Settings_to_Form(true, false);
    return true;
}
