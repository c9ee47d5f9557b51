/*
 * Moves the profile settings of a survey between the global settings variables and two stores, the
 * data file and the INI file, with one key list per store that serves both reading and writing.
 * For a data file the electrode range is checked before any setting is assigned. Then the sections
 * run in a fixed order, because the later ones index the position table, rebuild the grid and
 * derive profile positions from numbers the earlier ones read. Coordinates go straight into the
 * shared electrode records, and the first electrode's record is reached through several keys.
 * Hooks pass control on to the profile window and the GPS settings last.
 */
#include "survey/setup_electrodes_profile.h"

#include <algorithm>
#include <sstream>

#include "core/constvar.h"
#include "core/ini.h"
#include "core/tools.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "model/gps_movingarray.h"
#include "model/mgrid.h"
#include "model/mgrid_layout.h"

void (*Setup_Electrodes_Profile_GPS_Readwrite_INI_hook)() = nullptr;
void (*Setup_Electrodes_Profile_Settings_to_Form_hook)() = nullptr;
std::string Profile_Data_Folder_of_File;

namespace {

// Both stores walk the roles in this order, so it also fixes the order of the remote electrode
// blocks in a written data file.
constexpr Electrode_Role kRoles[4] = {Electrode_Role::A, Electrode_Role::B, Electrode_Role::M, Electrode_Role::N};

// The letter becomes part of the data-file keys and of the INI section names, so a changed letter
// would leave remote electrodes in existing files unfound. N shares the final return with values
// outside the four roles.
char Role_Letter(Electrode_Role role) {
    switch (role) {
        case Electrode_Role::A: return 'A';
        case Electrode_Role::B: return 'B';
        case Electrode_Role::M: return 'M';
        case Electrode_Role::N: break;
    }
    return 'N';
}

// The record of electrode n, or a scratch record when n lies outside the table: a number read from a
// damaged file must not index past it.
Electrode_Position_Type& Position_of(int64_t n) {
    // One static record serves all numbers outside the table, so two references obtained for such
    // numbers name the same record. It is reset on each such call, which keeps values written by
    // one caller from showing up for the next.
    static Electrode_Position_Type outside;
    if (!Electrode_Position_Table::Contains(n)) {
        outside = Electrode_Position_Type{};
        return outside;
    }
    return Electrode_Positions[n];
}

// Key lookups match every line whose key begins with the one sought, so "Mapping L" would also find
// "Mapping Loops", "Mapping List" and the "Mapping Level" keys written after it. This reads the last
// line of exactly that key, as a Boolean (true exactly when its value is the integer 1).
void Read_Boolean_Exact_Key(const std::string& key, bool& value, bool def) {
    // The blank and the equals sign belong to the text sought. That is what makes the match exact:
    // in "Mapping Level 1st =" an "e" stands where "Mapping L =" needs the blank.
    const std::string head = key + " =";
    std::string text, line;
    bool found = false;
    // The search has to begin at the top of the file, wherever earlier reads left the position.
    FileIO_reset();
    while (!FileIO_eof()) {
        FileIO_readln(line);
        // A key starts at the third character of a line, hence the offset 2. The length test comes
        // first so that compare is not given a start beyond the end of a short line.
        if (line.size() >= 2 + head.size() && line.compare(2, head.size(), head) == 0) {
            // The loop goes on after a hit, so a later line with the same key replaces the earlier
            // value.
            text = line.substr(2 + head.size());
            found = true;
        }
    }
    // The text is converted twice with different fallbacks to detect one that is no integer. "abc"
    // gives 0 and then 1, the two differ, and def is taken; "1" gives 1 both times and means true;
    // "2" gives 2 both times and means false.
    const int32_t n = String_to_Int(text, 0);
    value = (!found || n != String_to_Int(text, 1)) ? def : n == 1;
}

// The width pads the number with blanks inside the brackets: electrode 7 gives "[  7]" with width
// 3, "[ 7]" with width 2 and "[7]" with width 0. The writer uses 3, and the reader tries the
// others as well.
std::string Position_Key(int64_t n, int width) {
    return "Electrode [" + Int_to_String(n, width) + "] x y z (m)";
}

// Builds the text that Position_from_Value takes apart again, so the two must change together. A
// locked electrode in borehole 2 gets its three coordinates followed by " X B2"; a free one on the
// surface gets the coordinates alone.
std::string Position_Value(const Electrode_Position_Type& p) {
    std::string v = Electrodes_Coordinate_to_Text_0(p.x_m);
    v += " ";
    v += Electrodes_Coordinate_to_Text_0(p.y_m);
    v += " ";
    v += Electrodes_Coordinate_to_Text_0(p.z_m);
    if (!p.used) v += " X";
    if (p.borehole != 0) v += " B" + std::to_string(p.borehole);
    return v;
}

// x y z and the type part ("X" locked, "B<n>" borehole n) of a position value; numbers that are absent
// count as 0.
void Position_from_Value(const std::string& value, Electrode_Position_Type& p) {
    // Counts from 1, so end - 1 is an offset into the string. If no number is found it stays 1,
    // and the whole value is then searched for type words.
    int end = 1;
    double xyz[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        int e = 0;
        const double v = String_Number_n(value, k + 1, e);
        // The first missing number ends the search. Coordinates found so far are kept, the rest
        // stay 0, and end still belongs to the last number found.
        if (Is_Missing(v)) break;
        xyz[k] = v;
        end = e;
    }
    p.x_m = xyz[0];
    p.y_m = xyz[1];
    p.z_m = xyz[2];
    // Lock and borehole are cleared before the type words are read, because a value without "X" or
    // "B" must also undo what the record held from an earlier survey.
    p.used = true;
    p.borehole = 0;
    // The offset is limited to the length of the value, since substr throws when its start lies
    // beyond the end.
    std::istringstream type(String_Trim(value.substr(std::min<size_t>(size_t(end - 1), value.size())), true));
    std::string word;
    // The type words may come in either order. Unknown words are ignored, as is a "B" without
    // anything after it, and when several borehole words occur the last one counts.
    while (type >> word) {
        if (word == "X")
            p.used = false;
        else if (word.size() > 1 && word[0] == 'B')
            p.borehole = String_to_Int(word.substr(1), 0);
    }
}

void Section_Profile_and_Data_File(int mode) {
    if (mode == 0) FileIO_write_Section_Header("Profile and data file settings");
    FileIO_Readwrite_String(mode, "Profile name", Profile_Name, 0);
    FileIO_Readwrite_String(mode, "Profile direction", Profile_Direction, 0);
    FileIO_Readwrite_String(mode, "User", Profile_User, 0);
    FileIO_Readwrite_String(mode, "Comment", Profile_Comment, 0);
    if (mode == 0) FileIO_Readwrite_String(0, "Data folder", ProgrammPfadDaten, 0);
    if (mode == 1) FileIO_Readwrite_String(1, "Data folder", Profile_Data_Folder_of_File, 0);
    // The mode is stored as a word. The variable is filled before the call because writing needs
    // the current mode in it; after reading, the word is turned back into the number that
    // Section_Mapping later tests.
    std::string pm = Electrodes_Mode_to_Text(Profiling_or_Mapping);
    FileIO_Readwrite_String(mode, "Configuration Profiling or Mapping", pm, 0);
    if (mode == 1) Profiling_or_Mapping = uint8_t(Electrodes_Text_to_Mode(pm));
}

// Must run before the mapping and position sections when reading: it supplies the first and last
// electrode numbers, the start, the separation and the direction that they work with.
void Section_Profiling(int mode) {
    if (mode == 0) FileIO_write_Section_Header("Profiling settings");
    FileIO_Readwrite_Integer(mode, "Electrode start num", Electrode_num_start, 3, 1);
    FileIO_Readwrite_Single(mode, "Electrode start (m)", Electrode_start_m, 7, 3, 0.0f);
    FileIO_Readwrite_Single(mode, "Electrode separation (m)", Electrode_m, 7, 3, 5.0f);
    FileIO_Readwrite_Integer(mode, "Electrode 1st num", Electrode_num_1st, 3, 1);
    FileIO_Readwrite_Single(mode, "Electrode 1st (m)", Electrode_1st_m, 7, 3, 0.0f);
    FileIO_Readwrite_Integer(mode, "Electrode last num", Electrode_num_last, 3, 60);
    FileIO_Readwrite_Boolean(mode, "Electrode Roll on OK", electrode_rollon, false);
    FileIO_Readwrite_Boolean(mode, "Electrode Roll back OK", electrode_rollback, false);
    FileIO_Readwrite_Integer(mode, "Electrode Roll on 1st", Electrode_num_1stRollOn, 3, 26);
    FileIO_Readwrite_Integer(mode, "Level 1st", Electrode_Level_1st, 3, 1);
    FileIO_Readwrite_Integer(mode, "Level last", Electrode_Level_last, 3, 16);
    FileIO_Readwrite_Integer(mode, "Level 102 1st", Electrode_Level102_1st, 3, 1);
    FileIO_Readwrite_Integer(mode, "Level 102 last", Electrode_Level102_last, 3, 1);
    FileIO_Readwrite_Integer(mode, "SP type", Electrode_SP_type, 3, 0);
    FileIO_Readwrite_Integer(mode, "Dipole factor 1st", Electrode_DipoleFactor_1st, 3, 1);
    FileIO_Readwrite_Integer(mode, "Dipole factor last", Electrode_DipoleFactor_last, 3, 12);
    FileIO_Readwrite_Integer(mode, "FRG step", Electrode_FRG_sStep, 2, 4);
    FileIO_Readwrite_Single(mode, "FRG Kmax (m)", Electrode_FRG_KMax, 9, 3, 15000.0f);
    FileIO_Readwrite_Boolean(mode, "FRG configuration NM_A_B", Electrode_FRG_NM_A_B, true);
    FileIO_Readwrite_Boolean(mode, "FRG configuration A_MN_B", Electrode_FRG_A_MN_B, true);
    FileIO_Readwrite_Boolean(mode, "FRG configuration A_B_NM", Electrode_FRG_A_B_NM, true);
    FileIO_Readwrite_Integer(mode, "Measurement type", Electrode_MeasurementType, 3, 0);
    // The descriptive line is for people reading the file. It has no key and is not read back; the
    // type is restored from its number alone.
    if (mode == 0) {
        const std::string line = Profile_MeasurementType_Description(Electrode_MeasurementType);
        if (!line.empty()) FileIO_writeln(line);
    }
    FileIO_Readwrite_Integer(mode, "Spread Direction", Electrode_SpreadDirection, 3, 0);
    FileIO_Readwrite_Integer(mode, "Spread Type", Electrode_DipDip_SpreadType, 3, 1);
    FileIO_Readwrite_Integer(mode, "Sort by", Electrode_mDataSortBy, 3, 0);
    FileIO_Readwrite_Boolean(mode, "Sort increasing", Electrode_mDataSortInc, true);
    FileIO_Readwrite_Boolean(mode, "Pseudodepth confine", mData_ary_resort_reduce_to, false);
    FileIO_Readwrite_Single(mode, "Pseudodepth min (m)", mData_ary_resort_reduce_z_min, 7, 3, 0.0f);
    FileIO_Readwrite_Single(mode, "Pseudodepth max (m)", mData_ary_resort_reduce_z_max, 7, 3, 0.0f);
    FileIO_Readwrite_Boolean(mode, "Pseudodepth between min and max", mData_ary_resort_reduce_inside, false);
    FileIO_Readwrite_Integer(mode, "Pseudodepth reduction to (%)", mData_ary_resort_reduce_percent, 3, 100);
    // The record can be chosen only now, after "Electrode 1st num" has been read above. Taken
    // earlier, the reference would point at the first electrode of the previous survey, and the
    // start coordinates would land there.
    Electrode_Position_Type& first = Position_of(Electrode_num_1st);
    FileIO_Readwrite_Real(mode, "Profiling Start X (m)", first.x_m, 11, 3, 0.0);
    FileIO_Readwrite_Real(mode, "Profiling Start Y (m)", first.y_m, 11, 3, 0.0);
    FileIO_Readwrite_Real(mode, "Profiling Start Z (m)", first.z_m, 11, 3, 0.0);
    FileIO_Readwrite_Integer(mode, "Profiling Direction", Profiling_Direction, 2, 0);
}

void Section_Mapping(int mode) {
    if (mode == 0) FileIO_write_Section_Header("Mapping settings");
    // Node (1,1) of the grid is tied to the first electrode number in both directions, so writing
    // a file sets it too. It is set ahead of the layout call at the end of this section.
    mGrid.xy(1, 1) = Electrode_num_1st;
    Electrode_Position_Type& first = Position_of(Electrode_num_1st);
    // This is the same record the "Profiling Start" keys use. The writer therefore stores the
    // start twice with equal values, and on reading the mapping keys come second and replace what
    // the profiling keys gave.
    FileIO_Readwrite_Real(mode, "Mapping Start X (m)", first.x_m, 11, 3, 0.0);
    FileIO_Readwrite_Real(mode, "Mapping Start Y (m)", first.y_m, 11, 3, 0.0);
    FileIO_Readwrite_Real(mode, "Mapping Start Z (m)", first.z_m, 11, 3, 0.0);
    FileIO_Readwrite_Integer(mode, "Mapping Grid Size x", mGrid.xsize, 3, 5);
    FileIO_Readwrite_Integer(mode, "Mapping Grid Size y", mGrid.ysize, 3, 5);
    FileIO_Readwrite_Single(mode, "Mapping Grid spacing x (m)", mGrid.xspacing_m, 7, 3, 5.0f);
    FileIO_Readwrite_Single(mode, "Mapping Grid spacing y (m)", mGrid.yspacing_m, 7, 3, 5.0f);
    FileIO_Readwrite_Boolean(mode, "Mapping Loops", mGrid.Loops, true);
    FileIO_Readwrite_Boolean(mode, "Mapping List", mGrid.List, false);
    // Written after "Mapping Loops" and "Mapping List", but the "Mapping Level" keys follow it.
    if (mode == 0) FileIO_Readwrite_Boolean(0, "Mapping L", mGrid.L, false);
    if (mode == 1) Read_Boolean_Exact_Key("Mapping L", mGrid.L, false);
    FileIO_Readwrite_Boolean(mode, "Mapping U", mGrid.U, false);
    FileIO_Readwrite_Boolean(mode, "Mapping R", mGrid.R, false);
    FileIO_Readwrite_Boolean(mode, "Mapping C", mGrid.C, false);
    FileIO_Readwrite_Boolean(mode, "Mapping x0y0", mGrid.x0y0, true);
    FileIO_Readwrite_Integer(mode, "Mapping Measurement type", mGrid.MeasurementType, 3, 3);
    if (mode == 0)
        for (const std::string& line : Profile_Mapping_MeasurementType_Description(mGrid.MeasurementType))
            FileIO_writeln(line);
    FileIO_Readwrite_Integer(mode, "Mapping Spread type", mGrid.SpreadType, 3, 0);
    FileIO_Readwrite_Integer(mode, "Mapping Level 1st", mGrid.Level_1st, 3, 1);
    FileIO_Readwrite_Integer(mode, "Mapping Level last", mGrid.Level_last, 3, 16);
    // The node table is not stored: the layout rebuilds it from the flags. A profile has no grid.
    if (mode == 1 && Profiling_or_Mapping == 1) Electrodes_Calc_Layout(false);
}

// Handles the electrodes from the first to the last number; records outside that range are not
// touched here. When the last number is below the first, the loops do not run at all.
void Section_Electrode_Positions(int mode) {
    if (mode == 0) FileIO_write_Section_Header("Electrode positions");
    // The range is cut to the table because writing has no prior range check. With a first number
    // of -1200 and a table starting at -1000, writing begins at -1000.
    const int64_t first = std::max<int64_t>(Electrode_num_1st, Electrode_Position_Table::low);
    const int64_t last = std::min<int64_t>(Electrode_num_last, Electrode_Position_Table::high);
    if (mode == 0) {
        for (int64_t n = first; n <= last; ++n) {
            std::string value = Position_Value(Electrode_Positions[n]);
            FileIO_Readwrite_String(0, Position_Key(n, 3), value, 0);
        }
        return;
    }
    if (mode != 1) return;
    bool borehole = false;
    for (int64_t n = first; n <= last; ++n) {
        // Older files wrote the number with width 2 or without blanks.
        std::string value;
        // The current format is tried first and the first key found ends the search. For numbers
        // of three digits the widths give the same key.
        for (int width : {3, 2, 0}) {
            int line = 0;
            FileIO_find_Key_Line(line, Position_Key(n, width), value);
            if (line > 0) break;
        }
        Electrode_Position_Type& p = Electrode_Positions[n];
        Position_from_Value(value, p);
        // The distance along the profile is not stored in the file. It is worked out from the
        // start number, direction, start and separation that Section_Profiling has just read.
        p.p_m = Electrodes_Profile_Position(Electrode_num_start, Profiling_Direction, Electrode_start_m, Electrode_m,
                                            float(n));
        p.d_m = 0;
        borehole = borehole || p.borehole != 0;
    }
    // Assigned after the loop, so a file without boreholes also clears the flag left by an earlier
    // survey.
    Electrodes_Borehole_present = borehole;
    // Has to follow the loop, since the answer depends on the coordinates just placed in the
    // table.
    Electrodes_Equidistant = Electrodes_Equidistant_XY();
}

void Section_Remote_Electrodes(int mode) {
    if (mode == 0) FileIO_write_Section_Header("Remote electrode positions");
    for (Electrode_Role role : kRoles) {
        Electrode_Position_Type& r = Electrode_Remote_of(role);
        // Unused remote electrodes are left out of the file. Reading still asks for all four
        // roles, with missing coordinates and "used" false as defaults, so a role absent from the
        // file does not count as used.
        if (mode == 0 && !r.used) continue;
        const std::string head = std::string("Electrode remote ") + Role_Letter(role) + " ";
        // A's coordinate keys are written with capitals.
        const bool capital = role == Electrode_Role::A;
        FileIO_Readwrite_Real(mode, head + (capital ? "X (m)" : "x (m)"), r.x_m, 11, 3, MissingValue);
        FileIO_Readwrite_Real(mode, head + (capital ? "Y (m)" : "y (m)"), r.y_m, 11, 3, MissingValue);
        FileIO_Readwrite_Real(mode, head + (capital ? "Z (m)" : "z (m)"), r.z_m, 11, 3, MissingValue);
        FileIO_Readwrite_Boolean(mode, head + "used", r.used, false);
        FileIO_Readwrite_Integer(mode, head + "num", Electrode_Remote_num_of(role), 6, MissingValue_int);
    }
}

// The electrode range every table of the survey is indexed with (positions, locks, the grid's first node)
// must lie in the position table; a number outside would index past it.
bool Electrode_Range_in_Table() {
    struct Key {
        const char* key;
        int32_t def;
        const char* en;
        const char* de;
    };
    for (const Key& k : {Key{"Electrode 1st num", 1, "the first electrode number ", "die Nummer der ersten Elektrode "},
                         Key{"Electrode last num", 60, "the last electrode number ", "die Nummer der letzten Elektrode "}}) {
        // The number is read into a local variable, not into the survey's own setting, so a
        // refusal leaves the current survey as it is. A file without the key yields the default, 1
        // or 60, which lies inside the table.
        int32_t n = k.def;
        FileIO_Readwrite_Integer(1, k.key, n, 3, k.def);
        if (Electrode_Position_Table::Contains(n)) continue;
        // The line is looked up only for the message. A last number of 1200, for example, is
        // reported with its line and the range -1000 .. 1000, and the result is false.
        int line = 0;
        std::string value;
        FileIO_find_Key_Line(line, k.key, value);
        const std::string range = std::to_string(Electrode_Position_Table::low) + " .. " +
                                  std::to_string(Electrode_Position_Table::high);
        Message_Problem_EN_DE("Line " + std::to_string(line) + " of the data file: " + k.en + std::to_string(n) +
                                  " lies outside " + range + ".\rThe file was not read; the survey in the program is unchanged.",
                              "Zeile " + std::to_string(line) + " der Datei: " + k.de + std::to_string(n) +
                                  " liegt nicht in " + range + ".\rDie Datei wurde nicht gelesen; die Messung im Programm ist unverändert.");
        return false;
    }
    return true;
}

}  // namespace

std::string Profile_MeasurementType_Description(int32_t type) {
    switch (type) {
        case 0: return "* Wenner (Wenner alpha) * A..M..N..B *";
        case 1: return "* Dipole-Dipole * A.B.....N.M *";
        case 2: return "* Schlumberger * A...M.N...B *";
        case 3: return "* Pole-Pole * A...M -> N,B *";
        case 4: return "* Pole-Dipole = Schlumberger/2 * A...M.N -> B *";
        case 5: return "* Sounding * A.....MN.....B *";
        case 6: return "* Custom made Electrode positions *";
        case 7: return "* Wenner beta * A..B..N..M *";
        case 8: return "* Wenner/2 * A..M..N -> B *";
        case 9: return "* MGA Multiple Gradient Array * A..M.N.......B *";
        case 10: return "* FRG Full Range Gradient Array * N.M..A.......B *";
        case 30: return "* Gradient * M..N -> A,B *";
        case 91: return "* Self Potential (SP) * M -> N *";
        case 92: return "* Self Potential (SP) * M..N *";
        case 100: return "* ? * mixed array *";
        case 101: return "* Wenner + Dipole-Dipole * mixed array *";
        case 102: return "* Wenner + Schlumberger * mixed array *";
        default: return "";
    }
}

std::vector<std::string> Profile_Mapping_MeasurementType_Description(int32_t type) {
    switch (type) {
        case 0: return {"* Wenner * A...M...N...B *"};
        case 3: return {"* Pole-Pole * A...M -> N,B *"};
        case 6: return {"* Custom made Electrode positions *"};
        case 7: return {"* Wenner beta * A...B...N...M *"};
        // The two lines together draw the square, with A and B above M and N, so they have to be
        // written one after the other.
        case 20: return {"* Square * A.B *", "*        * M.N *"};
        case 30:
        case 91:
        // These codes share the text of the profiling section, so a change there also shows in the
        // mapping section. The other codes here have their own wording.
        case 92: return {Profile_MeasurementType_Description(type)};
        default: return {};
    }
}

bool Setup_Electrodes_Profile_Readwrite_To_File(int mode) {
    if (mode != 0 && mode != 1) return true;
    // Stands before the first section because the sections assign settings directly and nothing
    // rolls them back.
    if (mode == 1 && !Electrode_Range_in_Table()) return false;
    Section_Profile_and_Data_File(mode);
    Section_Profiling(mode);
    Section_Mapping(mode);
    Section_Electrode_Positions(mode);
    Section_Remote_Electrodes(mode);
    if (mode == 1) {
        GPS_Readwrite_To_File(1);
        // Called after the sections and the GPS block, so the window is filled from the finished
        // state and not from a mixture of two surveys.
        if (Setup_Electrodes_Profile_Settings_to_Form_hook) Setup_Electrodes_Profile_Settings_to_Form_hook();
    }
    return true;
}

void Setup_Electrodes_Profile_Readwrite_INI() {
    if (Ini_read != 0 && Ini_read != 1) return;
    const bool reading = Ini_read == 1;

    Ini_Readwrite_String("Profile", "Name", Profile_Name, "test");
    Ini_Readwrite_String("Profile", "Direction", Profile_Direction, "");
    Ini_Readwrite_String("Profile", "User", Profile_User, "");
    Ini_Readwrite_String("Profile", "Comment", Profile_Comment, "");
    Ini_Readwrite_String("Profile", "Data folder", ProgrammPfadDaten, "");

    const std::string c = "Configuration";
    std::string pm = Electrodes_Mode_to_Text(Profiling_or_Mapping);
    Ini_Readwrite_String(c, "Profiling or Mapping", pm, "Profiling");
    if (reading) Profiling_or_Mapping = uint8_t(Electrodes_Text_to_Mode(pm));
    Ini_Readwrite_Integer(c, "Level 1st", Electrode_Level_1st, 1);
    Ini_Readwrite_Integer(c, "Level last", Electrode_Level_last, 16);
    Ini_Readwrite_Integer(c, "Level 102 1st", Electrode_Level102_1st, 1);
    Ini_Readwrite_Integer(c, "Level 102 last", Electrode_Level102_last, 1);
    Ini_Readwrite_Integer(c, "SP type", Electrode_SP_type, 0);
    // Key names here differ from those in the data file, where this one is "Dipole factor 1st". A
    // renamed or added setting needs its own entry in each list.
    Ini_Readwrite_Integer(c, "Dip factor 1st", Electrode_DipoleFactor_1st, 1);
    Ini_Readwrite_Integer(c, "Dip factor last", Electrode_DipoleFactor_last, 12);
    Ini_Readwrite_Integer(c, "FRG step", Electrode_FRG_sStep, 4);
    Ini_Readwrite_Single(c, "FRG Kmax (m)", Electrode_FRG_KMax, 9, 3, 15000.0f);
    Ini_Readwrite_Boolean(c, "FRG NM_A_B", Electrode_FRG_NM_A_B, true);
    Ini_Readwrite_Boolean(c, "FRG A_MN_B", Electrode_FRG_A_MN_B, true);
    Ini_Readwrite_Boolean(c, "FRG A_B_NM", Electrode_FRG_A_B_NM, true);
    Ini_Readwrite_Integer(c, "Type", Electrode_MeasurementType, 0);
    Ini_Readwrite_Integer(c, "Spread Type", Electrode_DipDip_SpreadType, 1);
    Ini_Readwrite_Integer(c, "Spread Direction", Electrode_SpreadDirection, 0);
    Ini_Readwrite_Integer(c, "Sort by", Electrode_mDataSortBy, 0);
    Ini_Readwrite_Boolean(c, "Sort increasing", Electrode_mDataSortInc, true);
    Ini_Readwrite_Boolean(c, "Pseudodepth confine", mData_ary_resort_reduce_to, false);
    Ini_Readwrite_Single(c, "Pseudodepth min (m)", mData_ary_resort_reduce_z_min, 7, 3, 0.0f);
    Ini_Readwrite_Single(c, "Pseudodepth max (m)", mData_ary_resort_reduce_z_max, 7, 3, 0.0f);
    Ini_Readwrite_Boolean(c, "Pseudodepth between min and max", mData_ary_resort_reduce_inside, false);
    Ini_Readwrite_Integer(c, "Pseudodepth reduction to (%)", mData_ary_resort_reduce_percent, 100);

    const std::string e = "Electrodes";
    Ini_Readwrite_Integer(e, "Start num", Electrode_num_start, 1);
    Ini_Readwrite_Single(e, "Start (m)", Electrode_start_m, 7, 3, 0.0f);
    Ini_Readwrite_Single(e, "Separation (m)", Electrode_m, 7, 3, 5.0f);
    Ini_Readwrite_Integer(e, "1st num", Electrode_num_1st, 1);
    // The limit must be applied before the start coordinates below are read, because they go into
    // the record of Electrode_num_1st. A stored -1500 becomes -1000.
    if (reading) {
        // Electrode numbers begin at -1000; a lower one would index below the position table.
        Electrode_num_start = std::max(Electrode_num_start, -1000);
        Electrode_num_1st = std::max(Electrode_num_1st, -1000);
    }
    Ini_Readwrite_Single(e, "1st (m)", Electrode_1st_m, 7, 3, 0.0f);
    Ini_Readwrite_Integer(e, "Last num", Electrode_num_last, 60);
    Ini_Readwrite_Boolean(e, "Roll on", electrode_rollon, false);
    Ini_Readwrite_Boolean(e, "Roll back", electrode_rollback, false);
    Ini_Readwrite_Integer(e, "Roll on 1st", Electrode_num_1stRollOn, 26);

    const std::string m = "Mapping";
    {
        // Position_of also covers a number above the table, which the limit above does not change:
        // the coordinates then go to the scratch record.
        Electrode_Position_Type& first = Position_of(Electrode_num_1st);
        Ini_Readwrite_Extended(m, "Start X (m)", first.x_m, 11, 3, 0.0);
        Ini_Readwrite_Extended(m, "Start Y (m)", first.y_m, 11, 3, 0.0);
        Ini_Readwrite_Extended(m, "Start Z (m)", first.z_m, 11, 3, 0.0);
    }
    Ini_Readwrite_Integer(m, "Grid Size x", mGrid.xsize, 5);
    Ini_Readwrite_Integer(m, "Grid Size y", mGrid.ysize, 5);
    Ini_Readwrite_Single(m, "Grid spacing x (m)", mGrid.xspacing_m, 7, 3, 5.0f);
    Ini_Readwrite_Single(m, "Grid spacing y (m)", mGrid.yspacing_m, 7, 3, 5.0f);
    Ini_Readwrite_Boolean(m, "Loops", mGrid.Loops, true);
    Ini_Readwrite_Boolean(m, "List", mGrid.List, false);
    Ini_Readwrite_Boolean(m, "L", mGrid.L, false);
    Ini_Readwrite_Boolean(m, "U", mGrid.U, false);
    Ini_Readwrite_Boolean(m, "R", mGrid.R, false);
    Ini_Readwrite_Boolean(m, "C", mGrid.C, false);
    Ini_Readwrite_Boolean(m, "x0y0", mGrid.x0y0, true);
    Ini_Readwrite_Integer(m, "Measurement type", mGrid.MeasurementType, 3);
    Ini_Readwrite_Integer(m, "Spread type", mGrid.SpreadType, 0);
    Ini_Readwrite_Integer(m, "Level 1st", mGrid.Level_1st, 1);
    Ini_Readwrite_Integer(m, "Level last", mGrid.Level_last, 16);

    const std::string p = "Electrode positions profiling";
    {
        // The same record as for the "Mapping" start keys. If the two sections hold different
        // starts, for example 10 and 20 for X, reading ends with 20, since this section comes
        // later.
        Electrode_Position_Type& first = Position_of(Electrode_num_1st);
        Ini_Readwrite_Extended(p, "Start X (m)", first.x_m, 11, 3, 0.0);
        Ini_Readwrite_Extended(p, "Start Y (m)", first.y_m, 11, 3, 0.0);
        Ini_Readwrite_Extended(p, "Start Z (m)", first.z_m, 11, 3, 0.0);
    }
    Ini_Readwrite_Integer(p, "Direction", Profiling_Direction, 0);
    {
        // No stored end: the straight-line direction then asks for it.
        Electrode_Position_Type& last = Position_of(Electrode_num_last);
        Ini_Readwrite_Extended(p, "End X (m)", last.x_m, 11, 3, MissingValue);
        Ini_Readwrite_Extended(p, "End Y (m)", last.y_m, 11, 3, MissingValue);
        Ini_Readwrite_Extended(p, "End Z (m)", last.z_m, 11, 3, MissingValue);
    }

    // Unlike the data file, the INI file receives the four remote electrodes whether they are used
    // or not, so coordinates of an unused one survive until the next start.
    for (Electrode_Role role : kRoles) {
        const std::string r = std::string("Electrodes remote ") + Role_Letter(role);
        Electrode_Position_Type& rec = Electrode_Remote_of(role);
        Ini_Readwrite_Extended(r, "x (m)", rec.x_m, 11, 3, MissingValue);
        Ini_Readwrite_Extended(r, "y (m)", rec.y_m, 11, 3, MissingValue);
        Ini_Readwrite_Extended(r, "z (m)", rec.z_m, 11, 3, MissingValue);
        Ini_Readwrite_Boolean(r, "used", rec.used, false);
    }
    // The numbers follow in a second pass but go to the same sections, so both loops must build
    // the section name alike.
    for (Electrode_Role role : kRoles)
        Ini_Readwrite_Integer(std::string("Electrodes remote ") + Role_Letter(role), "num",
                              Electrode_Remote_num_of(role), MissingValue_int);

    Ini_Readwrite_Boolean("Program options", "GeoFactor save exact", Options_GeoFactor_save_exact, false);

    // The hook takes no argument, so Ini_read has to keep its value until this call for the GPS
    // keys to go in the same direction.
    if (Setup_Electrodes_Profile_GPS_Readwrite_INI_hook) Setup_Electrodes_Profile_GPS_Readwrite_INI_hook();
}
