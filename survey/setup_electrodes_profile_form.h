// The profile window's controls as plain state, beside its electrode controls (survey/
// electrode_positions_window.h): data header and data folder, profiling or mapping, the profiling tab
// (electrodes, array type, levels and dipole factors, spread, sorting, pseudo-depth band), the mapping
// tab, the line direction, and the texts of the GPS tab; the choice lists with their codes; and the rules
// the controls follow among themselves. The window shows and edits this state, Set reads it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/electrode_positions.h"

// The array-type choice: item, type code, last dipole factor of the defaults, sketch.
struct Profile_Array_Type_Item {
    const char* item;
    int32_t code;
    int32_t dipole_last_default;
    const char* sketch;
};
extern const std::array<Profile_Array_Type_Item, 16> Profile_Array_Types;
// The list index of a type code; 0 (Wenner) for a code the list does not have.
int32_t Profile_Type_Index(int32_t code);
int32_t Profile_Type_Code(int32_t index);  // the code of a list index; 0 outside the list

// The mapping-type choice and its codes ("SP Self Potential" stands for 91 and 92).
extern const std::array<const char*, 7> Profile_Mapping_Type_Items;
int32_t Profile_Mapping_Type_Code(int32_t index);
int32_t Profile_Mapping_Type_Index(int32_t code);

// The mapping-layout choice and the layout flags of each item.
extern const std::array<const char*, 7> Profile_Mapping_Layout_Items;
constexpr int32_t Profile_Layout_Circle = 5, Profile_Layout_Table = 6;
struct Profile_Layout_Flags_Type {
    bool Loops = false, List = false, L = false, U = false, R = false, C = false;
};
Profile_Layout_Flags_Type Profile_Layout_Flags(int32_t index);
int32_t Profile_Layout_Index(bool Loops, bool List, bool L, bool U, bool R, bool C);
// Size and spacing of the grid are typed only for the first five layouts.
bool Profile_Layout_Grid_Editable(int32_t index);

extern const std::array<const char*, 4> Profile_SpreadType_Items;       // stored as index - 1
extern const std::array<const char*, 5> Profile_SpreadDirection_Items;  // Electrode_SpreadDirection
extern const std::array<const char*, 5> Profile_Mapping_SpreadType_Items;
extern const std::array<const char*, 8> Profile_SortBy_Items;           // Electrode_mDataSortBy
extern const std::array<const char*, 5> Profile_Direction_Items;        // Profiling_Direction

// Limits of the spin edits.
constexpr int32_t Profile_Electrode_Min = -1000, Profile_Electrode_Max = 1000;  // electrode numbers
constexpr int32_t Profile_Level_Min = 1, Profile_Level_Max = 1000;  // levels and dipole factors
constexpr int32_t Profile_Grid_Size_Max = 1000;                     // nodes per grid direction
constexpr int32_t Profile_Percent_Max = 100;

// Pages of the main page control; the header pages "Data header" and "Data folder" sit above it.
enum Profile_Page { Page_Profiling, Page_Mapping, Page_Positions, Page_Remote, Page_GPS };
enum Profile_Header_Page { Page_Data_Header, Page_Data_Folder };

struct Setup_Electrodes_Profile_Form_State {
    // Header pages.
    int32_t PageControl_Header = Page_Data_Header;
    std::string Edit_Profile_Name, Edit_Profile_Direction, Edit_Profile_User, Edit_Profile_Comment;
    std::string Edit_Data_Folder;  // the folder chosen in the folder list
    bool Header_Only = false;      // opened to edit only the data header: BitBtn_Set_Header, no main pages

    // Profiling or mapping, and the main page control.
    bool RadioButton_Profiling = true, RadioButton_Mapping = false;
    int32_t PageControl_Main = Page_Profiling;

    // Profiling tab: electrodes (start position and the shown positions are in Setup_Electrodes_Profile).
    int32_t SpinEdit_Electrode_num_start = 1;
    std::string Edit_Electrode_m;  // separation
    bool Edit_Electrode_m_Enabled = true;
    int32_t SpinEdit_Electrode_num_1st = 1, SpinEdit_Electrode_num_last = 60;
    bool CheckBox_RollOn = false, CheckBox_RollBack = false;
    int32_t SpinEdit_Electrode_num_1stRollOn = 26;
    // Array type and its parameters.
    int32_t ComboBox_Electrode_MeasurementType = 0;
    std::string Label_Sketch;
    int32_t ComboBox_preSettings = 0;
    int32_t SpinEdit_Electrode_Level_1st = 1, SpinEdit_Electrode_Level_last = 16;
    int32_t SpinEdit_Electrode_DipoleFactor_1st = 1, SpinEdit_Electrode_DipoleFactor_last = 12;
    bool Levels_Enabled = true, DipoleFactors_Enabled = false;
    int32_t RadioGroup_Electrode_DipDip_SpreadType = 2;  // list index
    int32_t RadioGroup_Electrode_SpreadDirection = 0;
    bool RadioGroup_Electrode_SpreadDirection_Enabled = true;
    // The remote electrodes' panels on the remote tab that the type needs (A, B, M, N).
    std::array<bool, 4> Panel_Remote_Visible{};
    // Sorting and the pseudo-depth band.
    int32_t RadioGroup_Electrode_mDataSortBy = 0;
    bool RadioButton_mDataSortInc = true;  // else decreasing
    bool CheckBox_Pseudodepth_reduce = false;
    std::string Edit_Pseudodepth_min, Edit_Pseudodepth_max;
    bool RadioButton_Pseudodepth_inside = false;  // else outside the band
    int32_t SpinEdit_Pseudodepth_percent = 100;

    // Positions tab: the line direction (the edits and the table are in Setup_Electrodes_Profile).
    int32_t RadioGroup_Profiling_Direction = 0;
    bool Edit_Electrode_last_xyz_Enabled = false;  // the end electrode, only for the straight line

    // Mapping tab.
    int32_t SpinEdit_mGrid_Electrode_num_1st = 1, SpinEdit_mGrid_Electrode_num_last = 60;
    bool CheckBox_RollOn_Mapping = false;
    int32_t SpinEdit_Electrode_num_1stRollOn_Mapping = 26;
    std::string Edit_mGrid_1st_x, Edit_mGrid_1st_y;
    int32_t SpinEdit_mGrid_xsize = 5, SpinEdit_mGrid_ysize = 5;
    std::string Edit_mGrid_xspacing_m, Edit_mGrid_yspacing_m;
    bool mGrid_Size_Enabled = true;
    int32_t ComboBox_mGrid_gLoops = 0;
    bool CheckBox_mGrid_x0y0 = true;  // "top"
    int32_t ComboBox_mGrid_MeasurementType = 0;
    int32_t RadioGroup_mGrid_SpreadType = 0;
    int32_t SpinEdit_mGrid_Level_1st = 1, SpinEdit_mGrid_Level_last = 16;

    // GPS tab: the texts (its check boxes and radio groups show GPS_MovingArray directly).
    std::string Edit_GPS_dz_m, Edit_GPS_SaveFileName1, Edit_GPS_SaveFileNameAll;
};
extern Setup_Electrodes_Profile_Form_State Setup_Electrodes_Profile_Form;
// The state as the window starts (tests).
void Setup_Electrodes_Profile_Form_Reset();

// The window that shows the state; it registers itself while it exists.
class Setup_Electrodes_Profile_View {
public:
    virtual ~Setup_Electrodes_Profile_View() = default;
    virtual void Profile_State_Changed() = 0;
};
extern Setup_Electrodes_Profile_View* Setup_Electrodes_Profile_Window;
// The window, when there is one, shows the state again.
void Profile_Window_Follows();

// Rules among the controls.
// Profile_Type_Controls: the array type of the choice becomes Electrode_MeasurementType; enables levels,
// dipole factors and the spread direction (reset to "normal" where disabled), shows the remote panels
// the type needs and the sketch. `chosen` (the user picked the type) also applies what a choice sets:
// switching A and B between readings, the self-potential flag, MGA/FRG spread and direction, and the
// fixed dipole factors of the developer window's MGA option 1.
void Profile_Type_Controls(bool chosen);
// Setup_mParameters_Captions of the measurement-parameter window: it shows the parameters again after a
// type choice changed them (set by the wiring; nullptr = nothing shown).
extern void (*Profile_mParameters_Captions_hook)();
// The mapping layout's rules: the grid size is typed only for the first five; "Circle" selects
// pole-pole with spread "all"; rectangle, U, L and circle switch the mapping roll-on off.
void Profile_Mapping_Layout_Choice();
// "Direction": the end electrode's edits for the straight line only, the separation otherwise.
void Profile_Direction_Controls();
// The two "equidistant" check boxes mirror each other.
void Profile_Equidistant_Changed(bool on);
// A page change to Profiling or Mapping sets the mode; the radio buttons follow.
void Profile_Page_Changed(int32_t page);
// A radio button sets the mode and switches the page.
void Profile_Mode_Radio(bool mapping);
// first <= last, moving the bound that was not edited.
void Profile_Keep_Order(int32_t& first, int32_t& last, bool first_edited);
// Every spin edit's value within its limits (a remote number within first..last).
void Profile_Clamp_Spin_Edits();
// "Direct connection": a remote number is typed only while the remote is active and not direct.
void Profile_Remote_Controls();
// The GPS tab's enabling: everything needs "use", the run options need "Restart", the name button the
// combined file.
struct Profile_GPS_Enabled_Type {
    bool options = false, run = false, Button_Dateiname = false;
};
Profile_GPS_Enabled_Type Profile_GPS_Enabled();

// Texts of the edits: a number with width and decimals, leading blanks removed.
std::string Profile_Number_Text(double x, int width, int decimals);
// A typed real: the default for an empty edit, ">text< is not a number" and the default otherwise.
double Profile_Typed_Real(const std::string& text, double def);
