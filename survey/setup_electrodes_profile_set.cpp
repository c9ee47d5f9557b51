/*
 * Turns the contents of the profile window into settings, electrode positions and a new
 * measurement list. Profile_Set runs Set_Steps, whose order matters: old data cleared, header and
 * numbering, address check, array, grid, positions, remote electrodes, list. Later steps read
 * globals that earlier ones wrote, and a false from a step ends the run with the settings taken so
 * far left in place. After a full run Finish refreshes the window from the resulting settings. The
 * hooks link to the main window and may stay null; setting the header, reading a template and
 * switching the mapping origin do not go through this sequence.
 */
#include "survey/setup_electrodes_profile_set.h"

#include <algorithm>
#include <cmath>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools.h"
#include "model/electrode_positions.h"
#include "model/gps_movingarray.h"
#include "model/mdata.h"
#include "model/mdata_create.h"
#include "model/mdata_reshape.h"
#include "model/mgrid.h"
#include "model/mgrid_layout.h"
#include "model/mparameter.h"
#include "model/setup_electrodes_cables.h"
#include "platform/special_folders.h"
#include "survey/electrode_positions_window.h"
#include "survey/form_setup_electrodes_cables.h"
#include "survey/mdatashowreadwrite.h"
#include "survey/setup_electrodes_profile.h"
#include "survey/setup_electrodes_profile_form.h"
#include "survey/setup_electrodes_profile_positions.h"
#include "survey/setup_electrodes_profile_show.h"

// While set, Take_Array does not ask for the full-range gradient parameters. Profile_Set clears it
// after its steps, built or not, so it covers one run.
bool Profile_Opened_from_Edit = false;
// Its false means that the old data could not be given up, and Set stops; without a hook the data
// count as cleared.
bool (*Profile_File_New_hook)() = nullptr;
void (*Profile_Main_Mapping_Controls_hook)(bool mapping) = nullptr;
void (*Profile_Main_Progress_hook)() = nullptr;
void (*Profile_Main_Show_Tabs_hook)() = nullptr;
void (*Profile_Enable_File_Menu_hook)(bool data_present) = nullptr;
void (*Profile_GPS_Settings_from_ProfileForm_hook)() = nullptr;
void (*Profile_GPS_Run_Window_Hide_hook)() = nullptr;
void (*Profile_Read_Template_File_hook)() = nullptr;
void (*Profile_Mapping_Graph_hook)() = nullptr;

namespace {

using Form = Setup_Electrodes_Profile_Form_State;
using Electrodes = Setup_Electrodes_Profile_State;

// While this is true, Set leaves out its questions for FRG, self potential and type 102, and the
// stored values are used as they are.
bool Monitoring() { return Moni_active_hook && Moni_active_hook(); }

// Args is deduced from the hook and from the arguments, so both must agree exactly in type; an int
// passed for a bool parameter does not compile.
template <typename... Args>
void Call(void (*hook)(Args...), Args... args) {
    if (hook) hook(args...);
}

bool Is_Separator(char c) { return c == '/' || c == '\\'; }

// A typed integer for an input box: the proposal when the text is no number (after the message).
int32_t Typed_Int(const std::string& text, int32_t proposal) {
    const double v = Profile_Typed_Real(text, proposal);
    // Rounded and limited before the cast, since converting a double beyond the int32_t range is
    // undefined. 2.6 becomes 3 and 1e12 becomes 1000000000.
    return Is_Missing(v) ? proposal : int32_t(std::clamp(std::nearbyint(v), -1e9, 1e9));
}

// The full-range gradient's step, sides and K limit; false when the step or the limit is below 1.
bool Ask_FRG() {
    const std::string ref_en = "Reference: the original publication of the full-range gradient array (manual)";
    const std::string ref_de = "Referenz: die Originalveröffentlichung der Full-Range-Gradient-Anordnung (Handbuch)";
    std::string text;
    const std::string step = std::to_string(Electrode_FRG_sStep);
    Input_Box_EN_DE("Full-Range Gradient (FRG)", ref_en, "Forward moving step s of the A-B dipole", "s = ", step,
                    "Full-Range Gradient (FRG)", ref_de, "Vorwärtsschritt s des A-B-Dipols", "s = ", step, text);
    // Read into a local right away, because the K[max] box below reuses text for its own answer.
    const double s = String_to_Real(String_Trim(text, false), true, MissingValue);
    const std::string en = "Use FRG configuration ", de = "Verwende FRG Konfiguration ";
    const std::string left = ">N.M...A..........B......<", inside = ">......A..M.N.....B......< = MGA",
                      right = ">......A..........B...N.M<";
    // The three sides are independent yes/no answers and are stored at once, so they stay changed
    // even if the numbers are refused below.
    Electrode_FRG_NM_A_B = Message_Confirm_EN_DE(en + left, de + left);
    Electrode_FRG_A_MN_B = Message_Confirm_EN_DE(en + inside, de + inside);
    Electrode_FRG_A_B_NM = Message_Confirm_EN_DE(en + right, de + right);
    const std::string kmax = Profile_Number_Text(Electrode_FRG_KMax, 9, 0);
    Input_Box_EN_DE("Full-Range Gradient (FRG)", ref_en, "Maximum geometrical factor K", "K[max] (m) = ", kmax,
                    "Full-Range Gradient (FRG)", ref_de, "Maximaler Geometriefaktor K", "K[max] (m) = ", kmax, text);
    const double k = String_to_Real(String_Trim(text, false), true, MissingValue);
    // Both numbers are checked before either is stored, so a refusal leaves the old step and limit
    // in force. The test comes before the rounding: 0.8 is refused although it would round to 1.
    if (Is_Missing(s) || s < 1 || Is_Missing(k) || k < 1) return false;
    // 2.4 becomes 2; the upper limit of 1e6 keeps the cast within range.
    Electrode_FRG_sStep = int32_t(std::min(std::nearbyint(s), 1e6));
    Electrode_FRG_KMax = float(k);
    return true;
}

void Ask_SP_Type() {
    std::string text;
    const std::string now = std::to_string(Electrode_SP_type);
    Input_Box_EN_DE("Self potential", "Measure voltage between M and N = ..", "  0 : N is neighbour electrode to M",
                    "  n : N is fixed electrode number n", now, "Eigenpotential",
                    "Spannungsmessung zwischen M und N = ..", "  0 : N ist Nachbar-Elektrode zu M",
                    "  n : N ist Elektrode mit der fixen Nummer n", now, text);
    // The present value serves as the proposal, so an answer that is no number leaves the type
    // unchanged.
    Electrode_SP_type = Typed_Int(text, Electrode_SP_type);
}

// The levels of the Schlumberger half of type 102, both in one line.
void Ask_Levels_102() {
    std::string text;
    const std::string now = std::to_string(Electrode_Level102_1st) + " " + std::to_string(Electrode_Level102_last);
    Input_Box_EN_DE("Schlumberger", "first and last level", "", "", now, "Schlumberger", "erster und letzter Level", "",
                    "", now, text);
    int end = 0;
    const double a = String_Number_n(text, 1, end), b = String_Number_n(text, 2, end);
    // One missing number refuses the whole answer, and both stored levels stay as they were. Set
    // itself goes on with them.
    if (Is_Missing(a) || Is_Missing(b)) {
        Message_Problem_EN_DE(">" + text + "< is not a number", ">" + text + "< ist keine Zahl");
        return;
    }
    int32_t l1 = std::clamp(int32_t(std::nearbyint(a)), Profile_Level_Min, Profile_Level_Max);
    int32_t l2 = std::clamp(int32_t(std::nearbyint(b)), Profile_Level_Min, Profile_Level_Max);
    // Limits and order are settled on the locals, so the two globals receive finished values.
    Profile_Keep_Order(l1, l2, true);
    Electrode_Level102_1st = l1;
    Electrode_Level102_last = l2;
}

// Counts from Electrode_num_start at Electrode_start_m and not from the first electrode of the
// line, so numbering, spacing and direction must be taken before the first call.
double Along(int32_t n) {
    return Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction, Electrode_start_m, Electrode_m,
                                       float(n));
}

// Steps 2 to 4: header, mode and the electrode numbering; false when the data folder is refused.
bool Take_Header_and_Numbering(const Form& f, const Electrodes& e, bool mapping) {
    Profile_Name = String_to_FileName(f.Edit_Profile_Name);
    Profile_Direction = f.Edit_Profile_Direction;
    Profile_User = f.Edit_Profile_User;
    Profile_Comment = f.Edit_Profile_Comment;
    ProgrammPfadDaten = Profile_Folder_with_Separator(f.Edit_Data_Folder);
    // Reads ProgrammPfadDaten, so the folder must be stored first. A true result means that the
    // folder was refused.
    if (Profile_Check_Data_Folder()) return false;
    Profiling_or_Mapping = mapping ? 1 : 0;
    Call(Profile_Main_Mapping_Controls_hook, mapping);
    Electrode_num_start = f.SpinEdit_Electrode_num_start;
    // An entry that is no number falls back on the value already in force; the spacing below does
    // the same.
    Electrode_start_m = float(Profile_Typed_Real(e.Edit_Electrode_start_m, Electrode_start_m));
    Electrode_m = float(Profile_Typed_Real(f.Edit_Electrode_m, Electrode_m));
    // Each tab has its own first and last electrode; just the pair of the chosen mode counts.
    Electrode_num_1st = mapping ? f.SpinEdit_mGrid_Electrode_num_1st : f.SpinEdit_Electrode_num_1st;
    Electrode_num_last = mapping ? f.SpinEdit_mGrid_Electrode_num_last : f.SpinEdit_Electrode_num_last;
    // The positions below follow the direction of the line.
    Profiling_Direction = f.RadioGroup_Profiling_Direction;
    return true;
}

// Steps 6 to 10: positions along the line, roll-along, the array and its parameters.
bool Take_Array(const Form& f, Electrodes& e, bool mapping) {
    // Uses the numbering taken in the step before. The two edits are results here, not input: they
    // are overwritten with the calculated positions.
    Electrode_1st_m = float(Along(Electrode_num_1st));
    e.Edit_Electrode_1st_m = Real_to_String(Along(Electrode_num_1st), 8, 3);
    e.Edit_Electrode_last_m = Real_to_String(Along(Electrode_num_last), 8, 3);
    electrode_rollon = f.CheckBox_RollOn;
    electrode_rollback = f.CheckBox_RollBack;
    Electrode_num_1stRollOn = f.SpinEdit_Electrode_num_1stRollOn;
    Electrode_Level_1st = f.SpinEdit_Electrode_Level_1st;
    Electrode_Level_last = f.SpinEdit_Electrode_Level_last;
    Electrode_DipoleFactor_1st = f.SpinEdit_Electrode_DipoleFactor_1st;
    Electrode_DipoleFactor_last = f.SpinEdit_Electrode_DipoleFactor_last;
    const int32_t type = Profile_Type_Code(f.ComboBox_Electrode_MeasurementType);
    Electrode_MeasurementType = type;
    // Asked for profiling with type 10 alone, and not when monitoring or when the window was
    // opened from Edit. A refusal ends Set, with type 10 already stored.
    if (!mapping && type == 10 && !Monitoring() && !Profile_Opened_from_Edit && !Ask_FRG()) return false;
    if (!mapping && (type == 30 || type == 92) && !Monitoring())
        Message_Info_EN_DE("Calculated pseudodepth is not real and is only used for displaying the pseudosection",
                           "Die berechnete Pseudotiefe ist nicht reel und wird nur für die Darstellung der "
                           "Pseudosektion verwendet");
    // The group's items count from 0 while the spread type starts at -1: item 0 gives -1, item 1
    // gives 0.
    Electrode_DipDip_SpreadType = f.RadioGroup_Electrode_DipDip_SpreadType - 1;
    Electrode_SpreadDirection = f.RadioGroup_Electrode_SpreadDirection;
    Electrode_mDataSortBy = f.RadioGroup_Electrode_mDataSortBy;
    Electrode_mDataSortInc = f.RadioButton_mDataSortInc;
    mData_ary_resort_reduce_to = f.CheckBox_Pseudodepth_reduce;
    mData_ary_resort_reduce_z_min = float(Profile_Typed_Real(f.Edit_Pseudodepth_min, 0));
    mData_ary_resort_reduce_z_max = float(Profile_Typed_Real(f.Edit_Pseudodepth_max, 0));
    mData_ary_resort_reduce_inside = f.RadioButton_Pseudodepth_inside;
    mData_ary_resort_reduce_percent = f.SpinEdit_Pseudodepth_percent;
    // Must stay behind the profiling values above, which it replaces with those of the mapping
    // tab; roll-back is switched off in mapping.
    if (mapping) {
        electrode_rollon = f.CheckBox_RollOn_Mapping;
        electrode_rollback = false;
        Electrode_num_1stRollOn = f.SpinEdit_Electrode_num_1stRollOn_Mapping;
    }
    return true;
}

// Step 11: the mapping grid.
void Take_Grid(const Form& f) {
    mGrid_Type& g = mGrid;
    g.xsize = f.SpinEdit_mGrid_xsize;
    g.ysize = f.SpinEdit_mGrid_ysize;
    g.xspacing_m = float(Profile_Typed_Real(f.Edit_mGrid_xspacing_m, g.xspacing_m));
    g.yspacing_m = float(Profile_Typed_Real(f.Edit_mGrid_yspacing_m, g.yspacing_m));
    // One choice in the list is spread over six flags; Take_Positions later reads List to decide
    // whether the typed first position holds.
    const Profile_Layout_Flags_Type flags = Profile_Layout_Flags(f.ComboBox_mGrid_gLoops);
    g.Loops = flags.Loops;
    g.List = flags.List;
    g.L = flags.L;
    g.U = flags.U;
    g.R = flags.R;
    g.C = flags.C;
    g.x0y0 = f.CheckBox_mGrid_x0y0;
    g.MeasurementType = Profile_Mapping_Type_Code(f.ComboBox_mGrid_MeasurementType);
    g.SpreadType = f.RadioGroup_mGrid_SpreadType;
    g.Level_1st = f.SpinEdit_mGrid_Level_1st;
    g.Level_last = f.SpinEdit_mGrid_Level_last;
    // Node (1,1) receives the first electrode of the line, unless its number lies outside the
    // position table.
    if (Electrode_Position_Table::Contains(Electrode_num_1st)) g.xy(1, 1) = Electrode_num_1st;
}

// The first electrode's position from the edits: the mapping tab's x and y in mapping mode, else the
// profiling edits; a coordinate that is not typed is 0.
Electrode_Position_Type Typed_First_Position(const Form& f, const Electrodes& e, bool mapping) {
    // The height comes from the profiling edit in both modes; x and y alone have edits of their
    // own on the mapping tab.
    Electrode_Position_Type p;
    p.x_m = Profile_Typed_Real(mapping ? f.Edit_mGrid_1st_x : e.Edit_Electrode_1st_x, 0);
    p.y_m = Profile_Typed_Real(mapping ? f.Edit_mGrid_1st_y : e.Edit_Electrode_1st_y, 0);
    p.z_m = Profile_Typed_Real(e.Edit_Electrode_1st_z, 0);
    return p;
}

// Writes the coordinates and leaves lock, borehole number and along-line position as they are. A
// first electrode outside the table is passed over without a message.
void Place_First(const Electrode_Position_Type& p) {
    if (!Electrode_Position_Table::Contains(Electrode_num_1st)) return;
    Electrode_Position_Type& first = Electrode_Positions[Electrode_num_1st];
    first.x_m = p.x_m;
    first.y_m = p.y_m;
    first.z_m = p.z_m;
}

// Steps 11 and 12: the electrode positions; false when a message stopped Set.
bool Take_Positions(const Form& f, Electrodes& e, bool mapping) {
    // Kept in a local because Profile_Positions_from_Grid overwrites the first electrode with
    // table row 1; the copy is put back afterwards where the typed position has to win.
    const Electrode_Position_Type typed = Typed_First_Position(f, e, mapping);
    Place_First(typed);
    // Direction 4 needs a real end point. Unlike the first electrode, whose blank edits count as
    // 0, blanks are stored as missing here so that the check below can notice them.
    if (Profiling_Direction == 4 && Electrode_Position_Table::Contains(Electrode_num_last)) {
        Electrode_Position_Type& last = Electrode_Positions[Electrode_num_last];
        last.x_m = String_to_Real_Missing(String_Trim(e.Edit_Electrode_last_x, false));
        last.y_m = String_to_Real_Missing(String_Trim(e.Edit_Electrode_last_y, false));
        last.z_m = String_to_Real_Missing(String_Trim(e.Edit_Electrode_last_z, false));
        if (!Electrodes_Position_valid(last)) {
            Message_Problem_EN_DE("Missing last electrode position", "Position der letzten Elektrode fehlt");
            return false;
        }
    }
    if (mapping || !e.CheckBox_Electrodes_Equidistant) {
        // Mapping takes the table in any case, profiling when the equidistant box is off. False
        // also comes from a declined or failed save and from a table with every electrode locked.
        if (!Profile_Positions_from_Grid()) return false;
        // The grid's layouts start from the first node the mapping tab gives.
        if (mapping && !mGrid.List) Place_First(typed);
    } else {
        Electrodes_Equidistant = true;
        Electrodes_Calc_Positions();
    }
    // Runs on the grid settings from Take_Grid and on the positions just taken, so it cannot move
    // further up.
    if (mapping) Electrodes_Calc_Layout(!Monitoring());
    Electrodes_Show_Positions();
    Electrodes_Draw_Map();
    return true;
}

// Steps 14 and 15: the list and what follows it.
void Build_List(bool mapping) {
    mData_ary_max = 0;  // the list starts empty, with or without a main window's File/New
    if (mapping) {
        mData_ary_create_XYZ();
        // Follows the creation of the list, as it puts the remote numbers into data that must
        // exist by then.
        Electrodes_Remote_Numbers_to_mData();
    } else {
        const int32_t type = Electrode_MeasurementType;
        // Type 91 sets its value without a question, while 92 lets the user choose. Both are
        // settled before mData_ary_create builds the list.
        if (type == 91) Electrode_SP_type = -1;
        if (type == 92 && !Monitoring()) Ask_SP_Type();
        if (type == 102 && !Monitoring()) Ask_Levels_102();
        mData_ary_create();
        // If 120 points are built and the filters delete 5, the count of 115 differs and the list
        // is checked again; if it stays at 120, or falls to 0, the second check is left out.
        const int32_t before = mData_ary_max;
        mData_ary_filters_after_building();
        // The build checked the list already; the filters only delete, so an unchanged count is an
        // unchanged list.
        if (mData_ary_max != before && mData_ary_max > 0 && mData_ary_check_hook) mData_ary_check_hook();
    }
    mData_ary_JustNow = 0;
    mDataShow_Refresh_Grids(true, 0);
    Call(Profile_pSection_Redraw_hook);
    Call(Profile_Main_Progress_hook);
}

// Step 16.
void Finish(int32_t page) {
    Call(Profile_Main_Show_Tabs_hook);
    // Switches the display on when sounding is in use but does not switch it off otherwise.
    if (mParameter.f_sounding) ProgrammShowFrequency = true;
    Call(Profile_Enable_File_Menu_hook, mData_ary_max > 0);
    // The window is filled from the settings, so it now shows the values as they were limited,
    // rounded or taken by default.
    Profile_Form_from_Settings();
    Profile_RollOn_Controls(false);
    if (!GPS_MovingArray.used) Call(Profile_GPS_Run_Window_Hide_hook);
    // With roll-along every electrode that is not locked counts as used again, over the part of
    // the line that the position table holds.
    if (electrode_rollon || electrode_rollback) {
        const int64_t first = std::max<int64_t>(Electrode_num_1st, Electrode_Position_Table::low);
        const int64_t last = std::min<int64_t>(Electrode_num_last, Electrode_Position_Table::high);
        for (int64_t n = first; n <= last; ++n) Electrode_Positions[n].used = !Electrode_Locked[n];
    }
    // The page the user had open, remembered by Profile_Set before the steps began, is put back
    // after the form has been refilled.
    Setup_Electrodes_Profile_Form.PageControl_Main = page;
    Profile_Window_Follows();
    Ini_read = 0;
    Setup_Electrodes_Profile_Readwrite_INI();
}

bool Set_Steps() {
    Form& f = Setup_Electrodes_Profile_Form;
    Electrodes& e = Setup_Electrodes_Profile;
    // Read once and handed on, so that all steps work in the same mode even if the form changes on
    // the way.
    const bool mapping = f.RadioButton_Mapping;
    {
        // Positions typed into the table survive the File/New; they are taken below.
        const bool keep_was = Profile_Keep_Positions;
        Profile_Keep_Positions = keep_was || mapping || !e.CheckBox_Electrodes_Equidistant;
        const bool cleared = !Profile_File_New_hook || Profile_File_New_hook();
        // Lowered before the result is looked at, so that the early return below does not leave
        // the flag raised.
        Profile_Keep_Positions = keep_was;
        // Data a save was asked for, and did not store, are never built over.
        if (!cleared) return false;
    }
    // Emptied before anything is taken from the window: if a later step stops, no points remain
    // that belong to the former electrodes.
    mData_ary_max = 0;
    // The steps below read the spin edits directly and rely on their values being within limits.
    Profile_Clamp_Spin_Edits();
    if (!Take_Header_and_Numbering(f, e, mapping)) return false;
    // Needs the first and last electrode just taken. When addresses are missing, the cable window
    // is opened and Set ends, so the user has to start it again afterwards.
    if (!eCable_Electrodes_have_Addresses(Electrode_num_1st, Electrode_num_1st, Electrode_num_last)) {
        Message_Problem_EN_DE("Electrode addresses are not defined", "Elektrodenadressen sind nicht definiert");
        Form_Setup_Electrodes_Cables_Create();
        _Form_Setup_Electrodes_Cables->show();
        _Form_Setup_Electrodes_Cables->raise();
        return false;
    }
    if (!Take_Array(f, e, mapping)) return false;
    // Comes before Take_Positions, which reads mGrid.List and lays out the grid.
    Take_Grid(f);
    if (!Take_Positions(f, e, mapping)) return false;
    Profile_Clamp_Spin_Edits();  // a remote electrode's number within the new first..last
    Electrodes_Read_Remote_Electrodes();
    Call(Profile_GPS_Settings_from_ProfileForm_hook);
    Build_List(mapping);
    return true;
}

}  // namespace

// Gives a folder exactly one separator at its end: "data//" and "data" both become "data" plus the
// platform's separator. An empty text stays empty, and a root such as "/" is returned unchanged
// because at least one character is kept.
std::string Profile_Folder_with_Separator(const std::string& folder) {
    if (folder.empty()) return folder;
    std::string t = folder;
    while (t.size() > 1 && Is_Separator(t.back())) t.pop_back();
    if (Is_Separator(t.back())) return t;  // the root
    return t + platform::Path_Separator();
}

bool Profile_Check_Data_Folder() {
    // Both folders go through the same normalising, so a trailing separator makes no difference to
    // the comparison.
    const std::string program = Profile_Folder_with_Separator(ProgrammPfad);
    // The result is true for a refused folder and false for an accepted one. An unknown (empty)
    // program folder refuses nothing.
    if (program.empty() || Profile_Folder_with_Separator(ProgrammPfadDaten) != program) return false;
    Message_Problem_EN_DE("Data folder must not be identical with the program folder\r\rPlease change data folder",
                          "Ordner für Daten darf nicht identisch sein mit dem Programmordner\r\rBitte Ordner für Daten "
                          "ändern");
    return true;
}

bool Profile_Set() {
    if (mParameter.measuring) return false;
    const int32_t page = Setup_Electrodes_Profile_Form.PageControl_Main;
    const bool built = Set_Steps();
    if (built) Finish(page);
    Profile_Opened_from_Edit = false;
    // Finish has already updated the window after a successful run; a stopped run needs it here,
    // because some settings may have changed before the stop.
    if (!built) Profile_Window_Follows();
    return built;
}

void Profile_Set_Header() {
    // Takes the header fields alone: positions and measurement list are not touched, so it does
    // not need the steps of Profile_Set.
    Form& f = Setup_Electrodes_Profile_Form;
    Profile_Name = String_to_FileName(f.Edit_Profile_Name);
    Profile_Direction = f.Edit_Profile_Direction;
    Profile_User = f.Edit_Profile_User;
    Profile_Comment = f.Edit_Profile_Comment;
    ProgrammPfadDaten = Profile_Folder_with_Separator(f.Edit_Data_Folder);
    // The edits receive the stored forms, so the user sees the name after its conversion to a file
    // name and the folder with its separator.
    f.Edit_Profile_Name = Profile_Name;
    f.Edit_Data_Folder = ProgrammPfadDaten;
    f.Header_Only = false;
    Profile_Window_Follows();
}

bool Profile_Read_Settings_from_File() {
    if (mParameter.measuring) return false;
    if (!Message_Confirm_EN_DE("Read data file as a template for all settings and positions",
                               "Datei als Vorlage für alle Einstellungen und Positionen einlesen"))
        return false;
    // Switched off before the template is read: for profiling, Take_Positions uses the table's
    // positions just when the window's equidistant box is off, and would calculate them otherwise.
    Electrodes_Equidistant = false;
    Profile_Equidistant_Changed(false);
    Call(Profile_Read_Template_File_hook);
    Profile_Window_Follows();
    // Tells that the user agreed, not that a file was read; the hook returns nothing.
    return true;
}

void Profile_Mapping_Top(bool x0y0) {
    // Setting and check box change together, because Take_Grid copies the box into mGrid at the
    // next Set and would otherwise undo the choice.
    mGrid.x0y0 = x0y0;
    Setup_Electrodes_Profile_Form.CheckBox_mGrid_x0y0 = x0y0;
    Call(Profile_Mapping_Graph_hook);
}
