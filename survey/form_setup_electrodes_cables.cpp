/*
 * Lets the user set up the electrode cables and the electrode spread, and roll the spread forwards
 * or back along a profile or mapping grid. The settings live in shared globals (eCable, the
 * Electrode_ values, mGrid); Setup_Electrodes_Cables holds what the controls show.
 * Setup_Electrodes_Cables_Paint carries settings into that state, and eCable_read_set_writeINI_OK
 * carries the state back and writes the INI. The window is a mirror: Show_State fills its widgets
 * from the state, and Edited returns the user's input to it. The commands therefore work without a
 * window, but the state must be current before it is read back.
 */
#include "survey/form_setup_electrodes_cables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "core/ini.h"
#include "core/tools.h"
#include "core/tools_message.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mdata_reshape.h"
#include "model/mgrid.h"
#include "model/setup_electrodes_cables.h"
#include "survey/setup_electrodes_cables_checks.h"

// The one copy of the controls' contents, shared by the commands and the window. Changing it
// alters no setting until eCable_read_set_writeINI_OK runs.
Setup_Electrodes_Cables_State Setup_Electrodes_Cables;
T_Form_Setup_Electrodes_Cables* _Form_Setup_Electrodes_Cables = nullptr;

// Links to other windows and to the file handling. Each call here tests its pointer first, so an
// unset hook just drops that step; for this one, unset counts as agreement.
bool (*eCable_File_New_hook)() = nullptr;
void (*eCable_Enable_File_Menu_hook)(bool dataPresent) = nullptr;
void (*eCable_Profile_Window_Refresh_hook)() = nullptr;
void (*eCable_Profile_RollOn_Controls_hook)(bool reset) = nullptr;
void (*eCable_Test_Window_Show_hook)() = nullptr;
void (*eCable_Test_Window_Repaint_hook)() = nullptr;
void (*eCable_Developer_RollOn_Show_hook)() = nullptr;
// Has a default, unlike its neighbours, so a roll reduces the list even when nobody has installed
// a hook.
void (*eCable_mData_ary_reduce_using_RollOn_RollBack_hook)() = mData_ary_reduce_using_RollOn_RollBack;
void (*eCable_RollOn_Views_Refresh_hook)() = nullptr;

namespace {

// Cable numbers run from 1 to this value in eCable, while the state's Cables vector counts from 0.
// Hence the i - 1 and k + 1 conversions below.
constexpr int32_t kCablesMax = int32_t(eCable_Array::high);
// The limits are inclusive. They also bound the first electrode in the wizard and in a roll, so a
// computed number can be shown by the spin edit.
constexpr int32_t kElectrodeMin = -1000, kElectrodeMax = 1000;  // range of the electrode number spin edits

// The number in both texts is a literal and does not follow kCablesMax; the two have to be kept
// equal by hand.
const std::string kMaxCablesEN = "Maximum allowed number of cables is " + std::string("12");
const std::string kMaxCablesDE = "Maximale Zahl der Kabel ist " + std::string("12");

// false: the user kept unsaved data (a save they asked for did not happen); nothing may be rebuilt then.
bool File_New() {
    return !eCable_File_New_hook || eCable_File_New_hook();
}

void Refresh_File_Menu() {
    // Depends on the number of points in the list, so it has to be called again after a command
    // has emptied or restored the list.
    if (eCable_Enable_File_Menu_hook) eCable_Enable_File_Menu_hook(mData_ary_max > 0);
}

void Refresh_Profile_Window() {
    if (eCable_Profile_Window_Refresh_hook) eCable_Profile_Window_Refresh_hook();
}

void Window_Follows() {
    // Without a window this does nothing, and the state alone carries the result.
    if (_Form_Setup_Electrodes_Cables) _Form_Setup_Electrodes_Cables->Show_State();
}

void Write_INI() {
    // The same routine reads and writes: 0 selects writing here, and the window's constructor sets
    // 1 to read. The flag is a shared global, so it is set directly before the call.
    Ini_read = 0;
    eCable_Readwrite_INI();
}

// A number for an edit: fixed decimals, no padding.
std::string Number_Text(double x, int decimals) { return String_Trim(Real_to_String(x, 14, decimals), false); }

// A coordinate that may be missing: empty then.
std::string Coordinate_Text(double x, int decimals) {
    return Is_Missing(x) ? std::string() : Number_Text(x, decimals);
}

// Accepts a decimal comma as well as a point: "0,5" is read as 0.5. The output is assigned even
// when the result is false, so callers must look at the result first.
bool Parse_Real(const std::string& text, double& value) {
    std::string t = String_Trim(text, false);
    std::replace(t.begin(), t.end(), ',', '.');
    bool ok = false;
    value = Text_to_Float(t, '.', ok);
    return ok;
}

// Converts twice with different defaults to detect bad text: "12" gives 12 and 12, while "abc"
// gives 0 and 1 and is refused. A single default could not tell a typed 0 from a failure. On
// failure the output keeps its old value.
bool Parse_Int(const std::string& text, int32_t& value) {
    const std::string t = String_Trim(text, false);
    // String_to_Int falls back to its default only for text that is no integer.
    const int32_t a = String_to_Int(t, 0), b = String_to_Int(t, 1);
    if (a != b) return false;
    value = a;
    return true;
}

// A typed real as the settings take it: the missing value for an empty edit, the "is not a number"
// box and the missing value for text that is no number (ok false then).
double Typed_Real(const std::string& text, bool& ok) {
    // Only ever lowers ok and never raises it, so one flag can be passed through several edits and
    // ends false if one of them was bad. A lone "-" is let through without lowering it.
    const std::string t = String_Trim(text, false);
    double v = 0;
    if (!t.empty() && t != "-" && !Parse_Real(t, v)) ok = false;
    return String_to_Real(t, true, MissingValue);
}

void Not_a_Number(const std::string& text) {
    Message_Problem_EN_DE(">" + text + "< is not a number", ">" + text + "< ist keine Zahl");
}

// Input queries that take only numbers: other text is refused and asked again. false: cancelled.
bool Ask_Int(const std::string& en, const std::string& de, int64_t proposal, int32_t& value) {
    // Ends only with an integer or a cancel. After a refusal the original proposal is offered
    // again, not the refused text.
    for (;;) {
        std::string typed;
        if (!Input_Query_EN_DE(en, de, std::to_string(proposal), typed)) return false;
        if (Parse_Int(typed, value)) return true;
        Not_a_Number(typed);
    }
}

// Takes the proposal as text, so the caller decides how many decimals are shown.
bool Ask_Real(const std::string& en, const std::string& de, const std::string& proposal, double& value) {
    for (;;) {
        std::string typed;
        if (!Input_Query_EN_DE(en, de, proposal, typed)) return false;
        if (Parse_Real(typed, value)) return true;
        Not_a_Number(typed);
    }
}

// Both limits belong to the range.
bool Address_in_Range(int32_t a) { return a >= eCable_AddressMin && a <= eCable_AddressMax; }

void Address_out_of_Range() {
    Message_Problem_EN_DE("Address out of range", "Adresse außerhalb des zulässigen Bereichs");
}

// Proposals for cable k: the entry itself for the first cable, else a cable of the same length
// continuing the previous one.
void Address_Proposals(const eCable_Array& table, int32_t k, int64_t& first, int64_t& last) {
    // For the first cable there is no predecessor, so its own entry is offered. Later cables
    // replace these values below.
    first = table[k].eNum_1st;
    last = table[k].eNum_last;
    if (k > 1) {
        const eCable_Type& prev = table[k - 1];
        // With a previous cable of 25 .. 48, first becomes 49 and last becomes 2 * 48 - 25 + 1 =
        // 72, again 24 addresses. The sums are done in 64 bits because doubling an address could
        // exceed 32 bits.
        first = int64_t(prev.eNum_last) + 1;
        last = 2 * int64_t(prev.eNum_last) - int64_t(prev.eNum_1st) + 1;
    }
}

// Asks the two addresses of cable k; false when cancelled or out of range (the box has been shown).
bool Ask_Cable_Addresses(const eCable_Array& table, int32_t k, const std::string& en1, const std::string& de1,
                         const std::string& en2, const std::string& de2, int32_t& first, int32_t& last) {
    // Asks in order and stops at the first cancel or bad address, so on false the first output may
    // already be written and must not be used. The two addresses are not compared with each other;
    // a cable may count downwards.
    int64_t p1 = 0, p2 = 0;
    Address_Proposals(table, k, p1, p2);
    const std::string cable_en = "Cable [" + std::to_string(k) + "] : ";
    const std::string cable_de = "Kabel [" + std::to_string(k) + "] : ";
    if (!Ask_Int(cable_en + en1, cable_de + de1, p1, first)) return false;
    if (!Address_in_Range(first)) {
        Address_out_of_Range();
        return false;
    }
    if (!Ask_Int(cable_en + en2, cable_de + de2, p2, last)) return false;
    if (!Address_in_Range(last)) {
        Address_out_of_Range();
        return false;
    }
    return true;
}

int32_t Used_Count(const eCable_Array& table, int32_t numMax) {
    int32_t n = 0;
    // The clamp keeps the index inside the table for a negative or too large count; a negative one
    // simply gives 0.
    for (int32_t i = 1; i <= std::clamp(numMax, 0, kCablesMax); ++i)
        if (table[i].used) ++n;
    return n;
}

// Takes 64 bits so that a caller can test a computed neighbour, such as first + 1, before using it
// as an index.
bool In_Table(int64_t n) { return Electrode_Position_Table::Contains(n); }

// Difference of two coordinates; missing when either is.
double Difference(double a, double b) { return Is_Missing(a) || Is_Missing(b) ? MissingValue : a - b; }
// Works for fields of different real types by adding in double. 12.5 moved by 24 becomes 36.5; a
// missing value stays missing, and a missing shift makes the value missing, since the new place is
// then unknown.
template <typename T>
void Shift(T& value, double d) {
    value = Is_Missing(double(value)) || Is_Missing(d) ? T(MissingValue) : T(double(value) + d);
}

// Every point of the list moves by d electrodes and by the position differences, and forgets what was
// measured at the old place.
void Shift_List(int32_t d, const Electrode_Position_Type& delta) {
    // The reset routine below takes no point and works on the shared mData record, so each point
    // passes through mData. The record's former contents are kept here and put back after the
    // loop.
    const mData_type working = mData;
    for (int32_t i = 1; i <= mData_ary_max; ++i) {
        mData_type& p = mData_ary[i];
        // With d = 24, a point with A = 1 and a missing B becomes A = 25 with B still missing.
        // Adding to the missing marker would turn it into an ordinary looking electrode number.
        for (int32_t* e : {&p.A, &p.B, &p.M, &p.N})
            if (*e != MissingValue_int) *e = int32_t(int64_t(*e) + d);  // a remote terminal stays where it is
        // The point holds its profile position twice, here and in mData_Position. Both move by the
        // same amount so that they stay in step.
        Shift(p.p_m, delta.p_m);
        Shift(p.mData_Position.p_m, delta.p_m);
        Shift(p.mData_Position.d_m, delta.d_m);
        Shift(p.mData_Position.x_m, delta.x_m);
        Shift(p.mData_Position.y_m, delta.y_m);
        Shift(p.mData_Position.z_m, delta.z_m);
        // The shifted point has to be copied into mData before the reset and back after it; in
        // another order either the shift or the reset would be lost.
        mData = p;
        mData_reset_measured_values(true);
        mData.U_Sender_V = MissingValue_single;
        p = mData;
    }
    mData = working;
    mData_ary_JustNow = 0;
}

}  // namespace

// Puts the state back to its initial values. The settings are untouched and an open window is not
// refreshed.
void Setup_Electrodes_Cables_State_Reset() { Setup_Electrodes_Cables = Setup_Electrodes_Cables_State{}; }

// Fills the state from the settings and then refreshes the window. Edits that have not been read
// back are overwritten, so a command that wants them must read them first. Label_Address_Check is
// left as the last check wrote it.
void Setup_Electrodes_Cables_Paint() {
    Setup_Electrodes_Cables_State& s = Setup_Electrodes_Cables;
    // A count outside 0 .. kCablesMax would otherwise size the vector wrongly and index past
    // eCable.
    const int32_t n = std::clamp(eCable_numMax, 0, kCablesMax);
    s.Cables.resize(size_t(n));  // cables beyond the count lose their controls
    for (int32_t i = 1; i <= n; ++i) {
        Setup_Electrodes_Cables_Cable_State& c = s.Cables[size_t(i - 1)];
        const eCable_Type& e = eCable[i];
        c.GroupBox_Caption = e.name;
        // A spin edit holds only values in its range.
        c.SpinEdit_1st = std::clamp(e.eNum_1st, eCable_AddressMin, std::max(eCable_AddressMin, eCable_AddressMax));
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // does not allow.
        c.SpinEdit_last = std::clamp(e.eNum_last, eCable_AddressMin, std::max(eCable_AddressMin, eCable_AddressMax));
        c.CheckBox_used = e.used;
    }
    s.SpinEdit_Electrode_num_1st = std::clamp(Electrode_num_1st, kElectrodeMin, kElectrodeMax);
    s.SpinEdit_Electrode_num_start = std::clamp(Electrode_num_start, kElectrodeMin, kElectrodeMax);
    s.Edit_Electrode_num_last = std::to_string(Electrode_num_last);
    // Counts both ends: electrodes -5 to 18 are 24. The subtraction is done in 64 bits to avoid an
    // overflow.
    s.Edit_Electrodes = std::to_string(int64_t(Electrode_num_last) - Electrode_num_1st + 1);
    s.Edit_Electrode_start_m = Number_Text(Electrode_start_m, 3);
    s.Edit_Electrode_m = Number_Text(Electrode_m, 3);
    s.Edit_Electrode_1st_m = Number_Text(Electrode_1st_m, 3);
    // The last position is not kept as a setting of its own; it is worked out from the start
    // electrode, the direction and the separation each time the state is filled.
    s.Edit_Electrode_last_m = Number_Text(Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction,
                                                                      Electrode_start_m, Electrode_m,
                                                                      float(Electrode_num_last)),
                                          3);
    s.Edit_mGrid_xspacing_m = Number_Text(mGrid.xspacing_m, 2);
    s.Edit_mGrid_yspacing_m = Number_Text(mGrid.yspacing_m, 2);
    // A first electrode outside the position table has no coordinates to show, and the two edits
    // then keep their former text.
    if (In_Table(Electrode_num_1st)) {
        s.Edit_mGrid_1st_x_m = Coordinate_Text(Electrode_Positions[Electrode_num_1st].x_m, 2);
        s.Edit_mGrid_1st_y_m = Coordinate_Text(Electrode_Positions[Electrode_num_1st].y_m, 2);
    }
    // Only the value 1 means mapping; everything else counts as profiling. The second flag is
    // derived from the first, so exactly one of the two is true.
    s.RadioButton_Mapping = Profiling_or_Mapping == 1;
    s.RadioButton_Profiling = !s.RadioButton_Mapping;
    // Marks the state as holding real settings. Reading back and rolling test this and call Paint
    // first if it is not set.
    s.filled = true;
    s.changed = false;  // the controls show the settings again
    Window_Follows();
}

// Carries the state into the settings, recalculates what depends on them and writes the INI. False
// means that some edit held no number, but the values are stored all the same, so the caller
// decides whether to go on.
bool eCable_read_set_writeINI_OK() {
    Setup_Electrodes_Cables_State& s = Setup_Electrodes_Cables;
    // An unfilled state holds only initial values, and reading those back would overwrite the real
    // settings.
    if (!s.filled) Setup_Electrodes_Cables_Paint();
    // Only cables that have controls are read back. Table entries beyond them and eCable_numMax
    // stay as they are.
    const size_t n = std::min(s.Cables.size(), size_t(kCablesMax));
    for (size_t k = 0; k < n; ++k) {
        eCable_Type& e = eCable[int64_t(k) + 1];
        e.eNum_1st = s.Cables[k].SpinEdit_1st;
        e.eNum_last = s.Cables[k].SpinEdit_last;
        e.used = s.Cables[k].CheckBox_used;
        e.name = s.Cables[k].GroupBox_Caption;
    }
    bool ok = true;
    // The start electrode, its position and the separation have to be set before the position of
    // the first electrode is derived from them further down.
    Electrode_num_start = s.SpinEdit_Electrode_num_start;
    Electrode_start_m = float(Typed_Real(s.Edit_Electrode_start_m, ok));
    Electrode_m = float(Typed_Real(s.Edit_Electrode_m, ok));
    mGrid.xspacing_m = float(Typed_Real(s.Edit_mGrid_xspacing_m, ok));
    mGrid.yspacing_m = float(Typed_Real(s.Edit_mGrid_yspacing_m, ok));
    Electrode_num_1st = s.SpinEdit_Electrode_num_1st;
    Electrode_1st_m = float(Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction, Electrode_start_m,
                                                        Electrode_m, float(Electrode_num_1st)));
    // The grid's first node is the first electrode, at the x and y typed for it. A profile keeps its
    // positions: the mapping edits are shown rounded and cannot be typed into then.
    mGrid.xy(1, 1) = Electrode_num_1st;
    if (Profiling_or_Mapping == 1) {
        // Both texts are converted before the table range is tested, so a bad entry lowers ok even
        // when there is no place to store it.
        const double x = Typed_Real(s.Edit_mGrid_1st_x_m, ok);
        const double y = Typed_Real(s.Edit_mGrid_1st_y_m, ok);
        if (In_Table(Electrode_num_1st)) {
            Electrode_Positions[Electrode_num_1st].x_m = x;
            Electrode_Positions[Electrode_num_1st].y_m = y;
        }
    }
    // Needs the cable table and the first electrode just stored, so it comes after them and before
    // Paint, which shows the result.
    eCable_Calc_Last_Electrode(Electrode_num_1st, Electrode_num_1stRollOn, Electrode_num_last);
    // Shows the stored values in place of the typed text, rounded to the decimals of each edit,
    // together with the newly derived last electrode.
    Setup_Electrodes_Cables_Paint();
    Refresh_Profile_Window();
    Write_INI();
    s.changed = false;
    return ok;
}

// Applies the state in stages: let the file handling agree, read the state back, check the
// addresses, then tell the instrument. A false result can come after the settings and the INI have
// been written; the address length is sent only when the check has passed.
bool Setup_Electrodes_Cables_Set() {
    Setup_Electrodes_Cables_State& s = Setup_Electrodes_Cables;
    if (!File_New()) return false;
    // A value that is no number has been reported; the settings are not applied to the instrument.
    if (!eCable_read_set_writeINI_OK()) return false;
    // Works from the cable table, so it must follow the reading of the state; run earlier it would
    // still see the old cables.
    eCable_Update_Used_Addresses();
    std::string en, de;
    const bool ok = eCable_check_addresses_OK(en, de);
    // Assigned for both outcomes, so the label belongs to this check and not to an earlier one.
    s.Label_Address_Check = Sprache_Text(en, de);
    if (!ok) {
        // The early return skips the final Paint, so the window is refreshed here, before the
        // message box holds up the program.
        Window_Follows();
        Message_Problem_EN_DE(en, de);
        return false;
    }
    eCable_Tell_Address_Length();
    Refresh_File_Menu();
    // Set only once the whole sequence has passed; the early returns above leave it as it was.
    s.result_set = true;
    if (eCable_Test_Window_Repaint_hook) eCable_Test_Window_Repaint_hook();
    if (eCable_Developer_RollOn_Show_hook) eCable_Developer_RollOn_Show_hook();
    Setup_Electrodes_Cables_Paint();
    return true;
}

void Setup_Electrodes_Cables_Show() {
    std::string en, de;
    // Only the texts are wanted, so the result is not used. Unlike Set, this applies nothing and
    // opens no message box.
    eCable_check_addresses_OK(en, de);
    Setup_Electrodes_Cables.Label_Address_Check = Sprache_Text(en, de);
    Window_Follows();
}

void Setup_Electrodes_Cables_Close() {
    // Without edits there is no question at all. The result of Set is not used, so closing goes on
    // even if Set stops early.
    if (Setup_Electrodes_Cables.changed && Message_Confirm_EN_DE("Set changed values", "geänderte Werte setzen"))
        Setup_Electrodes_Cables_Set();
}

void Setup_Electrodes_Cables_Profiling_or_Mapping(bool mapping) {
    // The mode takes effect at once, without waiting for Set. It does not raise the changed flag,
    // so switching the mode alone brings no question on closing.
    Profiling_or_Mapping = mapping ? 1 : 0;
    Setup_Electrodes_Cables.RadioButton_Mapping = mapping;
    Setup_Electrodes_Cables.RadioButton_Profiling = !mapping;
    Window_Follows();
}

// Replaces the current setup by the stored user default and writes it to the INI. Used both by the
// reset button and by the wizard, which stores its answers as the user default first.
void eCable_Apply_User_Default() {
    electrode_rollon = false;
    electrode_rollback = false;
    if (!File_New()) return;
    eCable_Set_User_Default();
    Profiling_Direction = 0;
    Electrodes_Equidistant = true;
    // The default starts at its start electrode, so the first electrode takes over that position.
    Electrode_1st_m = Electrode_start_m;
    eCable_Calc_Last_Electrode(Electrode_num_1st, Electrode_num_1stRollOn, Electrode_num_last);
    // Has to come before eCable_read_set_writeINI_OK below, which copies the state into the
    // settings: with the old state still in place, the former setup would overwrite the defaults
    // just loaded.
    Setup_Electrodes_Cables_Paint();  // also drops the controls of cables beyond the user default
    Refresh_Profile_Window();
    Electrodes_Clear_Locks();
    eCable_read_set_writeINI_OK();
    Refresh_File_Menu();
}

void Setup_Electrodes_Cables_Reset() {
    if (Message_Confirm_EN_DE("Reset to user default settings", "Zurücksetzen auf die User-Voreinstellungen"))
        eCable_Apply_User_Default();
}

// Asks for a complete cable setup and makes it the user default and the current setup. A cancel or
// a bad address on the way gives false and leaves the tables unchanged.
bool eCable_New_Setup_Wizard() {
    if (!Message_Confirm_EN_DE("New cable setup: Set new user default settings",
                               "Neues Kabel-Setup: User-Voreinstellungen neu setzen"))
        return false;
    if (!File_New()) return false;
    // The answers go into a working copy; only a wizard that runs to its end changes the tables.
    eCable_Array table = eCable;
    int32_t numMax = eCable_numMax;
    // The order of the values is start number, start position, separation, first number. Of this
    // record only the separation is used later, as a proposal.
    eCable_UserDef_Electrodes_Type electrodes{Electrode_num_start, Electrode_start_m, Electrode_m, Electrode_num_1st};
    // With a new INI the proposals come from the built-in table with three cables instead of the
    // current one.
    if (Ini_IsNew()) {
        table = eCable_Default;
        numMax = 3;
        electrodes = eCable_UserDef_Electrodes_Type{};
    }

    int32_t count = 0;
    do {
        // The proposal is the number of cables marked as used, which may be 0. Accepting 0 just
        // brings the question again.
        if (!Ask_Int("Number of cables used", "Anzahl der verwendeten Kabel", Used_Count(table, numMax), count))
            return false;
    } while (count < 1);  // a setup has at least one cable
    if (count > kCablesMax) {
        // Too large a number is reported and cut to the maximum; the wizard carries on with it.
        Message_Problem_EN_DE(kMaxCablesEN, kMaxCablesDE);
        count = kCablesMax;
    }
    for (int32_t k = 1; k <= count; ++k) {
        int32_t first = 0, last = 0;
        // The proposals are read from the working copy, so each answer feeds the next question: 1
        // .. 24 for cable 1 proposes 25 .. 48 for cable 2, and accepting that proposes 49 .. 72
        // for cable 3.
        if (!Ask_Cable_Addresses(table, k, "Address of first electrode", "Adresse der ersten Elektode",
                                 "Address of last electrode", "Adresse der letzten Elektode", first, last))
            return false;
        table[k] = {first, last, true, std::to_string(k)};
    }
    // Entries above the count keep their addresses but are marked unused.
    for (int32_t k = count + 1; k <= kCablesMax; ++k) table[k].used = false;

    int32_t first_electrode = 0;
    if (!Ask_Int("Number of 1st electrode (transformed)", "Nummer der ersten Elektrode (transformiert)", 1,
                 first_electrode))
        return false;
    // Cut without a message: 1500 becomes 1000.
    first_electrode = std::clamp(first_electrode, kElectrodeMin, kElectrodeMax);
    double separation = 0, position = 0;
    if (!Ask_Real("Electrode separation", "Elektrodenabstand", Number_Text(electrodes.separation_m, 2), separation))
        return false;
    if (!Ask_Real("Profile position of start electrode (m)", "Profilposition der Startelektrode (m)",
                  Number_Text(0.0, 2), position))
        return false;

    // From here on nothing can be cancelled by an input box, and the answers replace the user
    // default in one go.
    eCable_UserDef = table;
    eCable_UserDef_num = count;
    // The typed number serves as both start and first electrode, so the typed position is that of
    // the first electrode too. Position comes before separation in this record, the reverse of the
    // order of the questions.
    eCable_UserDef_Electrodes = {first_electrode, float(position), float(separation), first_electrode};
    eCable_Apply_User_Default();
    Setup_Electrodes_Cables_Paint();
    Write_INI();
    Refresh_File_Menu();
    return true;
}

// Appends one used cable behind the present ones. False means that nothing was added: the user
// declined, the table is full, or an address was cancelled or out of range.
bool Setup_Electrodes_Cables_Add_Cable() {
    if (!Message_Confirm_EN_DE("Add a new cable to your cable setup",
                               "Neues Kabel zum aktuellen Kabel-Setup hinzufügen"))
        return false;
    if (!File_New()) return false;
    if (eCable_numMax >= kCablesMax) {
        Message_Problem_EN_DE(kMaxCablesEN, kMaxCablesDE);
        return false;
    }
    // A negative count is treated as 0, so the new entry has at least number 1, the first valid
    // index.
    const int32_t n = std::max(eCable_numMax, 0) + 1;
    int32_t first = 0, last = 0;
    if (!Ask_Cable_Addresses(eCable, n, "Number of first electrode", "Nummer der ersten Elektode",
                             "Number of last electrode", "Nummer der letzten Elektode", first, last))
        return false;
    eCable[n] = {first, last, true, std::to_string(n)};
    eCable_numMax = n;
    // The whole current table becomes the user default, so a later reset keeps the added cable.
    eCable_UserDef = eCable;
    eCable_UserDef_num = n;
    // Shows and stores the new cable only. The address check and the message to the instrument
    // belong to Setup_Electrodes_Cables_Set.
    Setup_Electrodes_Cables_Paint();
    Write_INI();
    return true;
}

// Moves the spread on or back by the length of the first used cable. The new arrangement is
// written into the state, and Set then turns it into settings. In a profile with data, the point
// list is kept aside, restored after Set and shifted to the new place; in mapping mode the work
// ends with Set.
bool Setup_Electrodes_Cables_Roll(Cables_Roll_Sender sender) {
    Setup_Electrodes_Cables_State& s = Setup_Electrodes_Cables;
    if (!s.filled) Setup_Electrodes_Cables_Paint();
    const bool mapping = Profiling_or_Mapping == 1;
    // Every sender other than Roll_back rolls forwards; the two forward buttons differ only in
    // their window group, since the mode is taken from Profiling_or_Mapping.
    const bool back = sender == Cables_Roll_Sender::Roll_back;
    if (mapping && back) {
        Message_Problem_EN_DE("Not possible in mapping mode", "Nicht möglich im Mapping Modus");
        return false;
    }
    // The layout "regular loops": serpentine rows and no other shape.
    const bool regular_loops = mGrid.Loops && !mGrid.List && !mGrid.L && !mGrid.U && !mGrid.R && !mGrid.C;
    if (mapping) {
        // A last electrode outside the table or without an x coordinate is taken as a sign that
        // the grid has not been calculated yet.
        if (!In_Table(Electrode_num_last) || Is_Missing(Electrode_Positions[Electrode_num_last].x_m)) {
            Message_Problem_EN_DE("Please set mapping grid first", "Bitte erst Mapping Grid berechnen");
            return false;
        }
        if (!eCable_Fits_Mapping_Grid()) {
            Message_Problem_EN_DE("Roll-on does not fit mapping grid", "Roll-on passt nicht zum Mapping Grid");
            return false;
        }
    }
    // The cables as the controls show them. With fewer than two there is nothing to roll, and the data
    // are left as they are.
    std::vector<Setup_Electrodes_Cables_Cable_State> cables = s.Cables;
    // Indexes of the used cables only. Unused cables between them are passed over by the rotation
    // and keep their place.
    std::vector<size_t> used;
    for (size_t k = 0; k < cables.size(); ++k)
        if (cables[k].CheckBox_used) used.push_back(k);
    if (used.size() < 2) {
        Message_Problem_EN_DE("Roll on with only 1 cable is not possible",
                              "Roll on mit nur 1 Kabel ist nicht möglich");
        return false;
    }

    // Copied before File_New and Set, since the originals are put back after them. The unique_ptrs
    // release the copies on each early return as well.
    const auto kept_list = std::make_unique<mData_List>(mData_ary);
    const int32_t kept_max = mData_ary_max;
    const auto kept_positions = std::make_unique<Electrode_Position_Table>(Electrode_Positions);
    if (!File_New()) return false;

    const Setup_Electrodes_Cables_Cable_State& first_cable = cables[used.front()];
    // Counts the addresses of the first used cable with both ends, so 1 .. 24 gives 24. The
    // absolute value makes a cable entered as 24 .. 1 count the same.
    const int64_t c = std::llabs(int64_t(first_cable.SpinEdit_last) - first_cable.SpinEdit_1st) + 1;
    if (!back) {
        // The first used cable goes to the end: A, B, C becomes B, C, A. Whole entries move, so
        // the caption travels with the addresses, and the first one is saved because the loop
        // overwrites it.
        const Setup_Electrodes_Cables_Cable_State moved = cables[used.front()];
        for (size_t j = 0; j + 1 < used.size(); ++j) cables[used[j]] = cables[used[j + 1]];
        cables[used.back()] = moved;
    } else {
        // The reverse of a roll-on: A, B, C becomes C, A, B. The loop runs downwards so that each
        // entry is read before it is overwritten.
        const Setup_Electrodes_Cables_Cable_State moved = cables[used.back()];
        for (size_t j = used.size() - 1; j > 0; --j) cables[used[j]] = cables[used[j - 1]];
        cables[used.front()] = moved;
    }
    // Exactly one of the two flags is raised after a roll; loading the user default lowers both.
    electrode_rollon = !back;
    electrode_rollback = back;
    if (eCable_Developer_RollOn_Show_hook) eCable_Developer_RollOn_Show_hook();

    // Remembered now because Set below overwrites both globals, and the shift of the list needs
    // the old first electrode.
    const int32_t old_first = Electrode_num_1st, old_last = Electrode_num_last;
    const int32_t new_first =
        int32_t(std::clamp<int64_t>(back ? old_first - c : old_first + c, kElectrodeMin, kElectrodeMax));
    // The number of electrodes stays the same: with c = 24, a spread of 1 .. 72 becomes 25 .. 96
    // on a roll-on, and a roll-back returns it to 1 .. 72.
    const int64_t new_last = int64_t(new_first) + old_last - old_first;
    s.Cables = cables;
    s.SpinEdit_Electrode_num_1st = new_first;
    s.Edit_Electrode_num_last = std::to_string(new_last);
    s.Edit_Electrodes = std::to_string(new_last - new_first + 1);
    // Uses the start electrode, position and separation still in force, for the display only; Set
    // works the positions out again.
    auto along = [](int64_t n) {
        return Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction, Electrode_start_m, Electrode_m,
                                           float(n));
    };
    s.Edit_Electrode_1st_m = Number_Text(along(new_first), 3);
    s.Edit_Electrode_last_m = Number_Text(along(new_last), 3);
    // In regular loops the new first electrode and its neighbour give the x spacing. The neighbour
    // must be in the table too before it is looked up.
    if (mapping && regular_loops && In_Table(new_first) && In_Table(int64_t(new_first) + 1)) {
        const double dx = Difference((*kept_positions)[new_first + 1].x_m, (*kept_positions)[new_first].x_m);
        // Serpentine rows can run towards smaller x, hence the absolute value: x of 10 and then 8
        // gives a spacing of 2.
        if (!Is_Missing(dx)) s.Edit_mGrid_xspacing_m = Number_Text(std::fabs(dx), 2);
    }
    // The flags come from the kept copy, as the table itself may have changed since. The bounds
    // are cut to the electrode range because new_last can lie beyond it.
    for (int64_t n = std::max<int64_t>(new_first, kElectrodeMin); n <= std::min<int64_t>(new_last, kElectrodeMax); ++n)
        Electrode_Positions[n].used = (*kept_positions)[n].used;
    Window_Follows();

    // Turns the state prepared above into settings; until here the cable table and the electrode
    // numbers are unchanged.
    if (!Setup_Electrodes_Cables_Set()) return false;
    if (kept_max <= 0 || mapping) return true;

    // A profile with data: the list comes along to the new spread.
    if (!Setup_Electrodes_Cables_Set()) return false;
    // Put back only after the last call of Set, which asks for a new file itself. The count and
    // the list have to be restored together.
    mData_ary_max = kept_max;
    mData_ary = *kept_list;
    Electrode_Positions = *kept_positions;
    // Equidistant electrodes get their positions recalculated for the new spread; otherwise the
    // restored table stands as it was.
    if (Electrodes_Equidistant) Electrodes_Calc_Positions();
    // Taken from the numbers really in force and not from c, because the new first electrode may
    // have been cut at the limit of its range.
    const int32_t d = Electrode_num_1st - old_first;
    Electrode_Position_Type delta;
    // Stays missing if either electrode is outside the table. Shift then makes the positions of
    // the points missing too, instead of leaving them at the old place.
    delta.p_m = delta.d_m = delta.x_m = delta.y_m = delta.z_m = MissingValue;
    if (In_Table(Electrode_num_1st) && In_Table(old_first)) {
        // Both places are read from the same, already updated table. If the old first electrode
        // lies at 0 m and the new one at 48 m, each known profile position in the list grows by 48
        // m.
        const Electrode_Position_Type& now = Electrode_Positions[Electrode_num_1st];
        const Electrode_Position_Type& before = Electrode_Positions[old_first];
        delta.p_m = Difference(now.p_m, before.p_m);
        delta.d_m = Difference(now.d_m, before.d_m);
        delta.x_m = Difference(now.x_m, before.x_m);
        delta.y_m = Difference(now.y_m, before.y_m);
        delta.z_m = Difference(now.z_m, before.z_m);
    }
    Shift_List(d, delta);
    // The endings pile up: a roll-on followed by a roll-back leaves a name ending in
    // "_rollon_rollback".
    Profile_Name += back ? "_rollback" : "_rollon";
    // Must follow Shift_List, so that the reduction sees the new electrode numbers. The views are
    // refreshed after it and show the reduced list.
    if (eCable_mData_ary_reduce_using_RollOn_RollBack_hook) eCable_mData_ary_reduce_using_RollOn_RollBack_hook();
    if (eCable_RollOn_Views_Refresh_hook) eCable_RollOn_Views_Refresh_hook();
    if (eCable_Profile_RollOn_Controls_hook) eCable_Profile_RollOn_Controls_hook(false);
    Refresh_File_Menu();
    return true;
}

// Shows the address limits, the cable table and the outcome of the address check in three boxes.
// It changes no settings; "\r" separates the lines of a message.
void Setup_Electrodes_Cables_Diagnosis() {
    Message_Info("eCable_AddressMin = " + std::to_string(eCable_AddressMin) + "\reCable_AddressMax = " +
                 std::to_string(eCable_AddressMax) + "\reCable_addressMin_used = " +
                 std::to_string(eCable_addressMin_used) + "\reCable_addressMax_used = " +
                 std::to_string(eCable_addressMax_used));
    std::string table = "eCable_numMax = " + std::to_string(eCable_numMax);
    for (int32_t i = 1; i <= std::clamp(eCable_numMax, 0, kCablesMax); ++i) {
        const eCable_Type& c = eCable[i];
        table += "\rCable(" + std::to_string(i) + ") " + std::to_string(c.eNum_1st) + " .. " +
                 std::to_string(c.eNum_last) + " used=" + Bool_to_10(c.used) + " name=" + c.name;
    }
    Message_Info(table);
    std::string en, de;
    const bool ok = eCable_check_addresses_OK(en, de);
    Message_Info("eCable_check_addresses_OK = " + Bool_to_OK_ERROR(ok) + (ok ? "" : "\r" + Sprache_Text(en, de)));
}

// ---------------------------------------------------------------------------------------------------
// The window

T_Form_Setup_Electrodes_Cables::T_Form_Setup_Electrodes_Cables(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Every widget is given a parent, so Qt deletes it with the window and no destructor work is
    // needed for it. Texts are left to Captions and values to Show_State.
    setObjectName("Form_Setup_Electrodes_Cables");
    auto* main = new QVBoxLayout(this);

    GroupBox_Cables = new QGroupBox(this);
    GroupBox_Cables->setObjectName("GroupBox_Cables");
    Grid_Cables = new QGridLayout(GroupBox_Cables);
    Grid_Cables->setHorizontalSpacing(8);
    Grid_Cables->setVerticalSpacing(6);
    // Four equal columns, matching the division by 4 that places the cable boxes in
    // Build_Cable_Controls. Both have to change together.
    for (int column = 0; column < 4; ++column) Grid_Cables->setColumnStretch(column, 1);
    main->addWidget(GroupBox_Cables);

    // Stores the new button in the member passed by reference and also returns it, so that it can
    // be handed straight to a layout, as done for the bottom row.
    auto button = [this](QPushButton*& b, const char* name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        b->setMinimumHeight(28);
        return b;
    };
    button(Button_SetUserDEF, "Button_SetUserDEF");
    button(BitBtn1, "BitBtn1");
    button(Button_reset, "Button_reset");
    button(Button_check, "Button_check");

    GroupBox_Electrodes = new QGroupBox(this);
    GroupBox_Electrodes->setObjectName("GroupBox_Electrodes");
    auto* electrodes = new QGridLayout(GroupBox_Electrodes);
    RadioButton_Profiling = new QRadioButton(GroupBox_Electrodes);
    RadioButton_Profiling->setObjectName("RadioButton_Profiling");
    RadioButton_Mapping = new QRadioButton(GroupBox_Electrodes);
    RadioButton_Mapping->setObjectName("RadioButton_Mapping");
    auto* mode_group = new QButtonGroup(this);
    mode_group->addButton(RadioButton_Profiling);
    mode_group->addButton(RadioButton_Mapping);
    auto* modes = new QHBoxLayout;
    modes->addWidget(RadioButton_Profiling);
    modes->addWidget(RadioButton_Mapping);
    modes->addStretch();
    electrodes->addLayout(modes, 0, 0, 1, 6);

    auto label = [](QLabel*& l, QWidget* parent, const char* name) {
        l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };
    auto spin = [](QSpinBox*& sp, QWidget* parent, const char* name, int lo, int hi) {
        sp = new QSpinBox(parent);
        sp->setObjectName(name);
        sp->setRange(lo, hi);
        sp->setMinimumWidth(90);
        return sp;
    };
    // Read-only edits hold derived values. They are neither connected to Edited nor read by
    // Take_Edits.
    auto edit = [](QLineEdit*& e, QWidget* parent, const char* name, bool readOnly) {
        e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        e->setMaximumWidth(110);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    electrodes->addWidget(label(Label_Electrode_num_1st, GroupBox_Electrodes, "Label_Electrode_num_1st"), 1, 0);
    electrodes->addWidget(spin(SpinEdit_Electrode_num_1st, GroupBox_Electrodes, "SpinEdit_Electrode_num_1st",
                               kElectrodeMin, kElectrodeMax), 1, 1);
    electrodes->addWidget(label(Label_Electrode_num_last, GroupBox_Electrodes, "Label_Electrode_num_last"), 1, 2);
    electrodes->addWidget(edit(Edit_Electrode_num_last, GroupBox_Electrodes, "Edit_Electrode_num_last", true), 1, 3);
    electrodes->addWidget(label(Label_Electrodes, GroupBox_Electrodes, "Label_Electrodes"), 1, 4);
    electrodes->addWidget(edit(Edit_Electrodes, GroupBox_Electrodes, "Edit_Electrodes", true), 1, 5);

    GroupBox_Profiling = new QGroupBox(GroupBox_Electrodes);
    GroupBox_Profiling->setObjectName("GroupBox_Profiling");
    auto* profiling = new QGridLayout(GroupBox_Profiling);
    profiling->addWidget(label(Label_Electrode_num_start, GroupBox_Profiling, "Label_Electrode_num_start"), 0, 0);
    profiling->addWidget(spin(SpinEdit_Electrode_num_start, GroupBox_Profiling, "SpinEdit_Electrode_num_start",
                              kElectrodeMin, kElectrodeMax), 0, 1);
    profiling->addWidget(label(Label_Electrode_start_m, GroupBox_Profiling, "Label_Electrode_start_m"), 1, 0);
    profiling->addWidget(edit(Edit_Electrode_start_m, GroupBox_Profiling, "Edit_Electrode_start_m", false), 1, 1);
    profiling->addWidget(label(Label_Electrode_m, GroupBox_Profiling, "Label_Electrode_m"), 2, 0);
    profiling->addWidget(edit(Edit_Electrode_m, GroupBox_Profiling, "Edit_Electrode_m", false), 2, 1);
    profiling->addWidget(label(Label_Electrode_1st_m, GroupBox_Profiling, "Label_Electrode_1st_m"), 3, 0);
    profiling->addWidget(edit(Edit_Electrode_1st_m, GroupBox_Profiling, "Edit_Electrode_1st_m", true), 3, 1);
    profiling->addWidget(label(Label_Electrode_last_m, GroupBox_Profiling, "Label_Electrode_last_m"), 4, 0);
    profiling->addWidget(edit(Edit_Electrode_last_m, GroupBox_Profiling, "Edit_Electrode_last_m", true), 4, 1);
    auto* rolls = new QHBoxLayout;
    BitBtn_RollOn = new QPushButton(GroupBox_Profiling);
    BitBtn_RollOn->setObjectName("BitBtn_RollOn");
    BitBtn_RollBack = new QPushButton(GroupBox_Profiling);
    BitBtn_RollBack->setObjectName("BitBtn_RollBack");
    rolls->addWidget(BitBtn_RollOn);
    rolls->addWidget(BitBtn_RollBack);
    profiling->addLayout(rolls, 5, 0, 1, 2);
    electrodes->addWidget(GroupBox_Profiling, 2, 0, 1, 3);

    GroupBox_Mapping = new QGroupBox(GroupBox_Electrodes);
    GroupBox_Mapping->setObjectName("GroupBox_Mapping");
    auto* mapping = new QGridLayout(GroupBox_Mapping);
    mapping->addWidget(label(Label_mGrid_xspacing_m, GroupBox_Mapping, "Label_mGrid_xspacing_m"), 0, 0);
    mapping->addWidget(edit(Edit_mGrid_xspacing_m, GroupBox_Mapping, "Edit_mGrid_xspacing_m", false), 0, 1);
    mapping->addWidget(label(Label_mGrid_yspacing_m, GroupBox_Mapping, "Label_mGrid_yspacing_m"), 1, 0);
    mapping->addWidget(edit(Edit_mGrid_yspacing_m, GroupBox_Mapping, "Edit_mGrid_yspacing_m", false), 1, 1);
    mapping->addWidget(label(Label_mGrid_1st_x_m, GroupBox_Mapping, "Label_mGrid_1st_x_m"), 2, 0);
    mapping->addWidget(edit(Edit_mGrid_1st_x_m, GroupBox_Mapping, "Edit_mGrid_1st_x_m", false), 2, 1);
    mapping->addWidget(label(Label_mGrid_1st_y_m, GroupBox_Mapping, "Label_mGrid_1st_y_m"), 3, 0);
    mapping->addWidget(edit(Edit_mGrid_1st_y_m, GroupBox_Mapping, "Edit_mGrid_1st_y_m", false), 3, 1);
    BitBtn_RollOn_Mapping = new QPushButton(GroupBox_Mapping);
    BitBtn_RollOn_Mapping->setObjectName("BitBtn_RollOn_Mapping");
    mapping->addWidget(BitBtn_RollOn_Mapping, 5, 0, 1, 2);
    mapping->setRowStretch(4, 1);
    electrodes->addWidget(GroupBox_Mapping, 2, 3, 1, 3);
    main->addWidget(GroupBox_Electrodes);

    Label_Address_Check = new QLabel(this);
    Label_Address_Check->setObjectName("Label_Address_Check");
    Label_Address_Check->setStyleSheet("color: #c00000; font-weight: bold;");
    Label_Address_Check->setWordWrap(true);
    main->addWidget(Label_Address_Check);

    // One row of commands under everything: the cable commands, then Set and Close.
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {Button_SetUserDEF, BitBtn1, Button_reset, Button_check}) bottom->addWidget(b);
    bottom->addWidget(button(Button1, "Button1"));
    bottom->addStretch();
    bottom->addWidget(button(BitBtn_set, "BitBtn_set"));
    bottom->addWidget(button(BitBtn_Close, "BitBtn_Close"));
    BitBtn_set->setMinimumWidth(110);
    BitBtn_Close->setMinimumWidth(110);
    main->addLayout(bottom);
    main->addStretch();

    connect(BitBtn_set, &QPushButton::clicked, this, [this] { BitBtn_setClick(); });
    connect(Button_reset, &QPushButton::clicked, this, [this] { Button_resetClick(); });
    connect(Button_SetUserDEF, &QPushButton::clicked, this, [this] { Button_SetUserDEFClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button_check, &QPushButton::clicked, this, [this] { Button_checkClick(); });
    connect(BitBtn_RollOn, &QPushButton::clicked, this, [this] { BitBtn_RollOnClick(Cables_Roll_Sender::Roll_on); });
    connect(BitBtn_RollBack, &QPushButton::clicked, this,
            [this] { BitBtn_RollOnClick(Cables_Roll_Sender::Roll_back); });
    connect(BitBtn_RollOn_Mapping, &QPushButton::clicked, this,
            [this] { BitBtn_RollOnClick(Cables_Roll_Sender::Roll_on_Mapping); });
    // Changing the mode toggles both buttons, so the handler can run twice for one click. It reads
    // the current choice each time, which makes the second run harmless.
    connect(RadioButton_Profiling, &QRadioButton::toggled, this, [this] { RadioButton_MappingClick(); });
    connect(RadioButton_Mapping, &QRadioButton::toggled, this, [this] { RadioButton_MappingClick(); });
    connect(BitBtn_Close, &QPushButton::clicked, this, [this] { BitBtn_CloseClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // These signals also fire when the program itself sets a value; Edited tells the two cases
    // apart by showing_state_.
    for (QSpinBox* sp : {SpinEdit_Electrode_num_1st, SpinEdit_Electrode_num_start})
        connect(sp, &QSpinBox::valueChanged, this, [this] { Edited(); });
    for (QLineEdit* e : {Edit_Electrode_start_m, Edit_Electrode_m, Edit_mGrid_xspacing_m, Edit_mGrid_yspacing_m,
                         Edit_mGrid_1st_x_m, Edit_mGrid_1st_y_m})
        connect(e, &QLineEdit::textChanged, this, [this] { Edited(); });

    // FormCreate: the table as the INI keeps it.
    Ini_read = 1;
    // Reads the settings only. They reach the controls when showEvent calls Paint.
    eCable_Readwrite_INI();
    resize(860, 600);
    Captions();
}

// Called by the constructor and again by each Show_State, so a change of language appears with the
// next refresh.
void T_Form_Setup_Electrodes_Cables::Captions() {
    setWindowTitle(QString::fromStdString(
        Sprache_Text("Setup cables / electrode chains", "Kabel / Elektrodenketten einstellen")));
    auto text = [](const std::string& en, const std::string& de) {
        return QString::fromStdString(Sprache_Text(en, de));
    };
    GroupBox_Cables->setTitle(
        text("Electrode chains (electrode addresses #)", "Elektrodenketten (Elektrodenadressen #)"));
    Button_SetUserDEF->setText(text("New cable setup", "Neues Kabel-Setup"));
    BitBtn1->setText(text("Add cable ...", "Ergänze ein Kabel"));
    Button_reset->setText(text("&Reset", "&Zurücksetzen"));
    Button_check->setText(text("Check electrode chains", "Elektrodenketten prüfen"));
    GroupBox_Electrodes->setTitle(text("Electrodes used (transformed #)", "Verwendete Elektroden (transformierte #)"));
    RadioButton_Profiling->setText(text("Profiling", "Profil"));
    RadioButton_Mapping->setText(text("Mapping", "Mapping"));
    Label_Electrode_num_1st->setText(text("1st electrode", "Erste Elektrode"));
    Label_Electrode_num_last->setText(text("Last electrode", "Letzte Elektrode"));
    Label_Electrodes->setText(text("Electrodes", "Elektroden"));
    GroupBox_Profiling->setTitle(text("Profiling", "Profil"));
    Label_Electrode_num_start->setText(text("Start electrode", "Startelektrode"));
    Label_Electrode_start_m->setText(
        text("Profile position of start electrode (m)", "Profilposition der Startelektrode (m)"));
    Label_Electrode_m->setText(text("Electrode separation (m)", "Elektrodenabstand (m)"));
    Label_Electrode_1st_m->setText(
        text("Profile position of 1st electrode (m)", "Profilposition der ersten Elektrode (m)"));
    Label_Electrode_last_m->setText(
        text("Profile position of last electrode (m)", "Profilposition der letzten Elektrode (m)"));
    BitBtn_RollOn->setText(text("Roll &on", "Roll &on"));
    BitBtn_RollBack->setText(text("Roll &back", "Roll &back"));
    GroupBox_Mapping->setTitle(text("Mapping", "Mapping"));
    Label_mGrid_xspacing_m->setText(text("Spacing x (m)", "Abstand x (m)"));
    Label_mGrid_yspacing_m->setText(text("Spacing y (m)", "Abstand y (m)"));
    Label_mGrid_1st_x_m->setText(text("x of 1st electrode (m)", "x der ersten Elektrode (m)"));
    Label_mGrid_1st_y_m->setText(text("y of 1st electrode (m)", "y der ersten Elektrode (m)"));
    BitBtn_RollOn_Mapping->setText(text("Roll &on", "Roll &on"));
    Button1->setText("?");
    Button1->setVisible(ProgrammZuHause);  // a diagnosis for the developer
    BitBtn_set->setText(text("&Set", "&Setzen"));
    BitBtn_Close->setText(text("&Close", "&Schließen"));
}

// Adjusts the number of cable boxes at the end of the list only. Existing boxes stay, and their
// indexes remain valid for the handlers that captured them.
void T_Form_Setup_Electrodes_Cables::Build_Cable_Controls(size_t count) {
    while (cables_.size() > count) {  // cables beyond the count lose their controls
        // Deleting the box also deletes its label, edits, check box and layout, which are its
        // children. The entry then holds dangling pointers and is dropped at once.
        delete cables_.back().GroupBox;
        cables_.pop_back();
    }
    while (cables_.size() < count) {
        const int i = int(cables_.size()) + 1;
        const std::string n = std::to_string(i);
        Cable_Controls c;
        c.GroupBox = new QGroupBox(GroupBox_Cables);
        c.GroupBox->setMinimumWidth(195);
        c.GroupBox->setObjectName(QString::fromStdString("GroupBox_Cable" + n));
        auto* layout = new QGridLayout(c.GroupBox);
        c.Label = new QLabel("Adresses", c.GroupBox);
        c.Label->setObjectName(QString::fromStdString("Label_Cable" + n));
        c.SpinEdit_1st = new QSpinBox(c.GroupBox);
        c.SpinEdit_1st->setObjectName(QString::fromStdString("SpinEdit_Cable" + n + "_1st"));
        c.SpinEdit_last = new QSpinBox(c.GroupBox);
        c.SpinEdit_last->setObjectName(QString::fromStdString("SpinEdit_Cable" + n + "_last"));
        c.CheckBox_used = new QCheckBox(c.GroupBox);
        c.CheckBox_used->setObjectName(QString::fromStdString("CheckBox_Cable" + n + "_used"));
        for (QSpinBox* sp : {c.SpinEdit_1st, c.SpinEdit_last}) {
            sp->setMinimumWidth(72);
            sp->setAlignment(Qt::AlignRight);
        }
        layout->addWidget(c.Label, 0, 0);
        layout->addWidget(c.CheckBox_used, 0, 1, Qt::AlignRight);
        layout->addWidget(c.SpinEdit_1st, 1, 0);
        layout->addWidget(c.SpinEdit_last, 1, 1);
        // Four boxes to a row: cable 4 goes to row 0, column 3, and cable 5 to row 1, column 0.
        Grid_Cables->addWidget(c.GroupBox, (i - 1) / 4, (i - 1) % 4);
        c.GroupBox->show();  // a layout shows a widget added to a visible window only later
        // Equals the index this entry gets from push_back below. The handler captures the index
        // and not a reference, because the vector may move its elements when it grows.
        const size_t k = cables_.size();
        for (QSpinBox* sp : {c.SpinEdit_1st, c.SpinEdit_last})
            connect(sp, &QSpinBox::valueChanged, this, [this] { Edited(); });
        connect(c.CheckBox_used, &QCheckBox::toggled, this, [this, k](bool on) {
            cables_[k].SpinEdit_1st->setEnabled(on);
            cables_[k].SpinEdit_last->setEnabled(on);
            Edited();
        });
        cables_.push_back(c);
    }
}

// Copies the state into the widgets and enables the group of the active mode. It never writes to
// the state.
void T_Form_Setup_Electrodes_Cables::Show_State() {
    const Setup_Electrodes_Cables_State& s = Setup_Electrodes_Cables;
    // Setting the widgets fires their change signals. Without this flag Edited would read a
    // half-filled window back into the state and mark it as changed.
    showing_state_ = true;
    Captions();
    // Has to come before the loop, which relies on the window and the state having the same number
    // of cables.
    Build_Cable_Controls(s.Cables.size());
    for (size_t k = 0; k < cables_.size(); ++k) {
        const Cable_Controls& c = cables_[k];
        const Setup_Electrodes_Cables_Cable_State& v = s.Cables[k];
        c.GroupBox->setTitle(QString::fromStdString(v.GroupBox_Caption));
        c.CheckBox_used->setText(QString::fromStdString(Sprache_Text("use", "verwenden")));
        // The range comes before the value: a new QSpinBox reaches only to 99 and would cut an
        // address of 120 down to that.
        for (QSpinBox* sp : {c.SpinEdit_1st, c.SpinEdit_last})
            sp->setRange(eCable_AddressMin, std::max(eCable_AddressMin, eCable_AddressMax));
        c.SpinEdit_1st->setValue(v.SpinEdit_1st);
        c.SpinEdit_last->setValue(v.SpinEdit_last);
        c.CheckBox_used->setChecked(v.CheckBox_used);
        // Set here as well as in the toggled handler, because that signal comes only on a change.
        // A new, unchecked box for an unused cable would otherwise leave its addresses editable.
        c.SpinEdit_1st->setEnabled(v.CheckBox_used);
        c.SpinEdit_last->setEnabled(v.CheckBox_used);
    }
    SpinEdit_Electrode_num_1st->setValue(s.SpinEdit_Electrode_num_1st);
    SpinEdit_Electrode_num_start->setValue(s.SpinEdit_Electrode_num_start);
    Edit_Electrode_num_last->setText(QString::fromStdString(s.Edit_Electrode_num_last));
    Edit_Electrodes->setText(QString::fromStdString(s.Edit_Electrodes));
    Edit_Electrode_start_m->setText(QString::fromStdString(s.Edit_Electrode_start_m));
    Edit_Electrode_m->setText(QString::fromStdString(s.Edit_Electrode_m));
    Edit_Electrode_1st_m->setText(QString::fromStdString(s.Edit_Electrode_1st_m));
    Edit_Electrode_last_m->setText(QString::fromStdString(s.Edit_Electrode_last_m));
    Edit_mGrid_xspacing_m->setText(QString::fromStdString(s.Edit_mGrid_xspacing_m));
    Edit_mGrid_yspacing_m->setText(QString::fromStdString(s.Edit_mGrid_yspacing_m));
    Edit_mGrid_1st_x_m->setText(QString::fromStdString(s.Edit_mGrid_1st_x_m));
    Edit_mGrid_1st_y_m->setText(QString::fromStdString(s.Edit_mGrid_1st_y_m));
    // In an exclusive group, Qt ignores unchecking the active button; checking the other one does
    // the switch. That works here because exactly one of the two flags is true.
    RadioButton_Profiling->setChecked(s.RadioButton_Profiling);
    RadioButton_Mapping->setChecked(s.RadioButton_Mapping);
    GroupBox_Profiling->setEnabled(s.RadioButton_Profiling);
    GroupBox_Mapping->setEnabled(s.RadioButton_Mapping);
    // The check separates its lines by "\r", while the label breaks lines at "\n".
    Label_Address_Check->setText(QString::fromStdString(s.Label_Address_Check).replace('\r', '\n'));
    Label_Address_Check->setVisible(!s.Label_Address_Check.empty());
    showing_state_ = false;
}

// The way back from Show_State, for the controls a user can change. Captions and derived values in
// the state are left alone.
void T_Form_Setup_Electrodes_Cables::Take_Edits() {
    Setup_Electrodes_Cables_State& s = Setup_Electrodes_Cables;
    const size_t n = std::min(cables_.size(), s.Cables.size());
    for (size_t k = 0; k < n; ++k) {
        s.Cables[k].SpinEdit_1st = cables_[k].SpinEdit_1st->value();
        s.Cables[k].SpinEdit_last = cables_[k].SpinEdit_last->value();
        s.Cables[k].CheckBox_used = cables_[k].CheckBox_used->isChecked();
    }
    s.SpinEdit_Electrode_num_1st = SpinEdit_Electrode_num_1st->value();
    s.SpinEdit_Electrode_num_start = SpinEdit_Electrode_num_start->value();
    // The text is kept as typed and converted only when the settings are read back, so an
    // unfinished number while typing raises no complaint.
    s.Edit_Electrode_start_m = Edit_Electrode_start_m->text().toStdString();
    s.Edit_Electrode_m = Edit_Electrode_m->text().toStdString();
    s.Edit_mGrid_xspacing_m = Edit_mGrid_xspacing_m->text().toStdString();
    s.Edit_mGrid_yspacing_m = Edit_mGrid_yspacing_m->text().toStdString();
    s.Edit_mGrid_1st_x_m = Edit_mGrid_1st_x_m->text().toStdString();
    s.Edit_mGrid_1st_y_m = Edit_mGrid_1st_y_m->text().toStdString();
}

void T_Form_Setup_Electrodes_Cables::Edited() {
    // Ignores changes made by Show_State, so only the user's own input is taken over and marked.
    if (showing_state_) return;
    Take_Edits();
    Setup_Electrodes_Cables.changed = true;
}

void T_Form_Setup_Electrodes_Cables::Focus_Roll_on() { BitBtn_RollOn->setFocus(); }

void T_Form_Setup_Electrodes_Cables::BitBtn_setClick() {
    // Needs no Take_Edits first, since each edit has already brought the state up to date.
    Message_Guarded([] { Setup_Electrodes_Cables_Set(); });
}

void T_Form_Setup_Electrodes_Cables::Button_resetClick() {
    Message_Guarded([] { Setup_Electrodes_Cables_Reset(); });
}

void T_Form_Setup_Electrodes_Cables::Button_SetUserDEFClick() {
    Message_Guarded([] { eCable_New_Setup_Wizard(); });
}

void T_Form_Setup_Electrodes_Cables::BitBtn1Click() {
    Message_Guarded([] { Setup_Electrodes_Cables_Add_Cable(); });
}

void T_Form_Setup_Electrodes_Cables::Button_checkClick() {
    if (eCable_Test_Window_Show_hook) eCable_Test_Window_Show_hook();
}

void T_Form_Setup_Electrodes_Cables::BitBtn_RollOnClick(Cables_Roll_Sender sender) {
    Message_Guarded([sender] { Setup_Electrodes_Cables_Roll(sender); });
}

void T_Form_Setup_Electrodes_Cables::RadioButton_MappingClick() {
    // Show_State moves the radio buttons too; without this test it would set the mode and call
    // itself again through Window_Follows.
    if (showing_state_) return;
    Setup_Electrodes_Cables_Profiling_or_Mapping(RadioButton_Mapping->isChecked());
}

// Goes through closeEvent, so this button and the window frame ask the same question about unset
// changes.
void T_Form_Setup_Electrodes_Cables::BitBtn_CloseClick() { close(); }

void T_Form_Setup_Electrodes_Cables::Button1Click() {
    Message_Guarded([] { Setup_Electrodes_Cables_Diagnosis(); });
}

// Each showing checks the addresses and then fills the controls from the settings, so edits left
// over from an earlier closing without Set disappear.
void T_Form_Setup_Electrodes_Cables::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Message_Guarded([] {
        Setup_Electrodes_Cables_Show();
        Setup_Electrodes_Cables_Paint();
        Setup_Electrodes_Cables_State& s = Setup_Electrodes_Cables;
        if (s.first_paint) {
            // Lowered before Set runs, so the stored setup is tried only once, even if Set fails.
            s.first_paint = false;
            // A run that starts without data applies the stored setup once.
            if (mData_ary_max == 0) Setup_Electrodes_Cables_Set();
        }
    });
}

void T_Form_Setup_Electrodes_Cables::closeEvent(QCloseEvent* e) {
    // The question comes before the base class handles the event. Closing only hides the window,
    // so the global pointer to it stays valid.
    Message_Guarded([] { Setup_Electrodes_Cables_Close(); });
    QWidget::closeEvent(e);
}

void Form_Setup_Electrodes_Cables_Create() {
    // Has no parent and is not deleted here. The constructor reads the INI, so the first call also
    // loads the stored settings, while later calls do nothing.
    if (!_Form_Setup_Electrodes_Cables) _Form_Setup_Electrodes_Cables = new T_Form_Setup_Electrodes_Cables();
}

// The meta-object code goes into this unit's own object, so a library takes it only with the unit.
#include "moc_form_setup_electrodes_cables.cpp"
