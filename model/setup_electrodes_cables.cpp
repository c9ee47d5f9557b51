/*
 * Translates between electrode numbers and cable addresses and keeps the cable table in the INI,
 * in data files and as text. The used entries of eCable, taken in table order, form one unbroken
 * run of electrode numbers, and nearly all the arithmetic walks that run while adding up cable
 * lengths. Unused entries take up no numbers. The table, its count eCable_numMax and the electrode
 * settings are shared globals, so a change to them shows in the next call, whereas the used
 * address range is cached and has to be refreshed after the table changes.
 */
#include "model/setup_electrodes_cables.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/ini.h"
#include "core/tools.h"
#include "core/tools_fileio.h"
#include "model/electrode_positions.h"
#include "model/mdata.h"
#include "model/mgrid.h"

// Every hook is tested for nullptr before its call. Without this one eCable_Find_free_Cables gives
// up at once and returns false.
bool (*eCable_MeasureR_all_Electrodes_measured_hook)() = nullptr;
void (*eCable_Free_Cables_Show_hook)(const std::string& text, int32_t from, int32_t to) = nullptr;
void (*eCable_Profile_Readwrite_INI_hook)() = nullptr;
void (*eCable_File_Read_Address_Mode_hook)() = nullptr;
std::vector<std::string> (*eCable_Check_Report_Lines_hook)() = nullptr;

// The user's default electrode settings; they take effect when eCable_Set_User_Default copies them
// into the live ones.
eCable_UserDef_Electrodes_Type eCable_UserDef_Electrodes;

namespace {

// A table read from a file may claim more entries than exist; only 1..12 are ever looked at.
int32_t Cables_in_Play() { return std::clamp<int32_t>(eCable_numMax, 0, int32_t(eCable_Array::high)); }

// Distance between the end addresses, one less than the number of electrodes: a cable 1..8 has
// span 7.
int64_t Span(const eCable_Type& c) { return std::llabs(int64_t(c.eNum_last) - int64_t(c.eNum_1st)); }

// A cable with a single address counts as descending too, which changes nothing because its only
// offset is 0.
bool Descending(const eCable_Type& c) { return c.eNum_1st >= c.eNum_last; }

// Both ends belong to the cable, whichever way it is numbered.
bool Holds_Address(const eCable_Type& c, int64_t address) {
    return address >= std::min(c.eNum_1st, c.eNum_last) && address <= std::max(c.eNum_1st, c.eNum_last);
}

}  // namespace

int32_t eCable_Electrode_to_Address(int32_t first, int32_t n) {
    if (n == MissingValue_int || n < first || n < Electrode_num_1st) return MissingValue_int;
    // Offset of n from the first electrode, starting at 0.
    const int64_t k = int64_t(n) - int64_t(first);
    int64_t s = 0;  // electrodes on the used cables before this one
    for (int32_t i = 1; i <= Cables_in_Play(); ++i) {
        const eCable_Type& c = eCable[i];
        if (!c.used) continue;
        const int64_t len = Span(c);
        // Example with cables 1..8 and 16..9, first 1 and n 10: k is 9, the first cable reaches
        // only offset 7, so s becomes 8; the second reaches 15 and, descending, gives 16 - (9 - 8)
        // = 15.
        if (len + s >= k) {
            const int64_t address = Descending(c) ? c.eNum_1st - (k - s) : c.eNum_1st + (k - s);
            return int32_t(address);
        }
        s += len + 1;
    }
    // n lies beyond the last used cable, or no cable is used.
    return MissingValue_int;
}

int32_t eCable_Address_to_Electrode(int32_t first, int32_t address) {
    int64_t before = int64_t(first) - 1;  // the electrode just before the current cable
    int64_t found = 0;
    bool any = false;
    for (int32_t i = 1; i <= Cables_in_Play(); ++i) {
        const eCable_Type& c = eCable[i];
        if (!c.used) continue;
        // The search goes on after a hit, so with overlapping cables the last one wins: two used
        // cables 1..8 turn address 3 into electrode 11, not 3.
        if (Holds_Address(c, address)) {
            // Reverse of the example in eCable_Electrode_to_Address: address 15 on the second
            // cable 16..9 gives 8 + 1 + 1 = 10.
            found = before + 1 + std::llabs(int64_t(address) - int64_t(c.eNum_1st));
            any = true;
        }
        before += Span(c) + 1;
    }
    // An address on no used cable comes back unchanged, so the result alone does not tell whether
    // it was found.
    return any ? int32_t(found) : address;
}

bool eCable_Electrodes_have_Addresses(int32_t first, int32_t from, int32_t to) {
    // An empty range needs no address.
    if (from > to) return true;
    // The numbers with an address are one unbroken run: from the first electrode through the used cables.
    const int64_t lowest = std::max(first, Electrode_num_1st);
    // Without a used cable this is first - 1, below lowest, so no non-empty range passes.
    const int64_t highest = int64_t(first) + int64_t(eCable_Total_Electrodes()) - 1;
    return from != MissingValue_int && from >= lowest && to <= highest;
}

bool eCable_Numbering_is_Identity() {
    // Runs over the whole permitted range, so a table too short to reach Electrode_num_last is not
    // an identity either: the missing address differs from n.
    for (int64_t n = Electrode_num_1st; n <= Electrode_num_last; ++n)
        if (eCable_Electrode_to_Address(Electrode_num_1st, int32_t(n)) != n) return false;
    return true;
}

void eCable_set_min_max_addresses(bool usedOnly, int32_t& min, int32_t& max) {
    // If no cable counts, both start values are returned as they are.
    min = std::numeric_limits<int32_t>::max();
    max = MissingValue_int;
    for (int32_t i = 1; i <= Cables_in_Play(); ++i) {
        const eCable_Type& c = eCable[i];
        if (usedOnly && !c.used) continue;
        min = std::min({min, c.eNum_1st, c.eNum_last});
        max = std::max({max, c.eNum_1st, c.eNum_last});
    }
}

void eCable_Calc_Last_Electrode(int32_t first, int32_t& rollOnFirst, int32_t& last) {
    // l is the last electrode placed so far, r the roll-on mark. Without a used cable both results
    // equal first.
    int64_t l = first, r = first;
    int32_t seen = 0;  // used cables so far
    for (int32_t i = 1; i <= Cables_in_Play(); ++i) {
        const eCable_Type& c = eCable[i];
        if (!c.used) continue;
        // The first cable starts on electrode first itself; later ones start one past l.
        const int64_t extra = seen == 0 ? 0 : 1;
        // Roll-on: the new part starts on the last used cable. Roll-back: the new part ends on the
        // first used cable, so the mark is that cable's last electrode (taken when the second used
        // cable comes up, so a gap of unused entries before it does not move the mark).
        if (!electrode_rollback)
            r = l + extra;
        else if (seen == 1)
            r = l;
        // Three used cables of 8 with first 1 take l through 8, 16 and 24. Roll-on leaves the mark
        // at 17, roll-back at 8.
        l += Span(c) + extra;
        ++seen;
    }
    rollOnFirst = int32_t(r);
    last = int32_t(l);
}

int32_t eCable_Total_Electrodes() {
    int64_t total = 0;
    for (int32_t i = 1; i <= Cables_in_Play(); ++i)
        if (eCable[i].used) total += Span(eCable[i]) + 1;
    return int32_t(total);
}

bool eCable_Fits_Mapping_Grid() {
    const int32_t xs = mGrid.xsize, ys = mGrid.ysize;
    int64_t first_count = -1;  // electrodes on the first used cable
    for (int32_t i = 1; i <= Cables_in_Play(); ++i) {
        if (!eCable[i].used) continue;
        first_count = std::llabs(int64_t(eCable[i].eNum_last) - eCable[i].eNum_1st) + 1;
        break;
    }
    // Also keeps the modulo below from dividing by 0.
    if (first_count < 0 || xs <= 1) return false;
    // The first used cable has to fill whole grid rows and all used cables together exactly the
    // grid. With xs 8 and ys 3, cables of 16 and 8 fit; 12 and 12 do not, as 12 leaves a remainder
    // of 4.
    return first_count % xs == 0 && first_count >= xs && int64_t(eCable_Total_Electrodes()) == int64_t(xs) * ys;
}

std::string eCable_Table_to_String() {
    std::string s;
    for (int32_t i = 1; i <= Cables_in_Play(); ++i) {
        const eCable_Type& c = eCable[i];
        if (!s.empty()) s += ' ';
        // Three words per cable, unused ones included, because eCable_Table_from_String finds the
        // entries by word position. Names are not part of the text.
        s += std::to_string(c.eNum_1st) + ' ' + std::to_string(c.eNum_last) + ' ' + Bool_to_10(c.used);
    }
    return s;
}

void eCable_Table_from_String(const std::string& text) {
    // eCable_numMax decides how many entries are filled, so it must be set beforehand; entries
    // above it keep their contents. Cable 2 takes words 4, 5 and 6.
    for (int32_t k = 1; k <= Cables_in_Play(); ++k) {
        eCable_Type& c = eCable[k];
        c.eNum_1st = String_to_Int(String_Word_n(text, 3 * k - 2, ' '), 0);
        c.eNum_last = String_to_Int(String_Word_n(text, 3 * k - 1, ' '), 0);
        c.used = String_to_Int(String_Word_n(text, 3 * k, ' '), 0) == 1;
    }
}

bool eCable_Find_free_Cables(bool active, std::string& text) {
    // Cleared first, so each early return leaves an empty text.
    text.clear();
    if (!active || !eCable_MeasureR_all_Electrodes_measured_hook || !eCable_MeasureR_all_Electrodes_measured_hook())
        return false;
    if (ProgrammModus_Light || mData_ary_max <= 0) return false;
    std::vector<int32_t> used;  // table indices of the used cables, in order
    for (int32_t i = 1; i <= Cables_in_Play(); ++i)
        if (eCable[i].used) used.push_back(i);
    if (used.empty()) return false;

    std::vector<bool> needed(used.size(), false);
    size_t still_free = used.size();
    // Only points after mData_ary_JustNow count; a cable needed solely by earlier ones is free.
    const int32_t from = std::max(mData_ary_JustNow + 1, 1);
    const int32_t to = std::min(mData_ary_max, mData_ary_maxTotal);
    for (int32_t p = from; p <= to && still_free > 0; ++p) {
        const mData_type& d = mData_ary[p];
        for (int32_t n : {d.A, d.B, d.M, d.N}) {
            const int32_t address = eCable_Electrode_to_Address(Electrode_num_1st, n);
            // An electrode number without an address, such as a negative remote one, occupies no
            // cable.
            if (address == MissingValue_int) continue;
            // No stop at the first hit: where cables overlap, each one holding the address is
            // needed.
            for (size_t u = 0; u < used.size(); ++u) {
                if (!needed[u] && Holds_Address(eCable[used[u]], address)) {
                    needed[u] = true;
                    --still_free;
                }
            }
        }
    }
    std::string list;
    for (size_t u = 0; u < used.size(); ++u) {
        if (needed[u]) continue;
        if (!list.empty()) list += ',';
        // Counts along the used cables, not the table: with entries 1 and 3 used and entry 3 free,
        // the text names cable 2.
        list += std::to_string(u + 1);
    }
    if (!list.empty()) text = Sprache_Text("Cable " + list + " free", "Kabel " + list + " frei");
    // Called with an empty text as well, so the display learns that no cable is free any more. The
    // early returns above do not get here.
    if (eCable_Free_Cables_Show_hook) eCable_Free_Cables_Show_hook(text, from, to);
    return !text.empty();
}

// Touches only the user's electrode defaults; the cable tables stay.
void eCable_Reset() { eCable_UserDef_Electrodes = eCable_UserDef_Electrodes_Type{}; }

int32_t eCable_Used_Count() {
    int32_t n = 0;
    for (int32_t i = 1; i <= Cables_in_Play(); ++i)
        if (eCable[i].used) ++n;
    return n;
}

// The cached range does not follow the table by itself; eCable_Readwrite_INI and the reading
// branch of eCable_Readwrite_To_File call this once the table is filled.
void eCable_Update_Used_Addresses() {
    eCable_set_min_max_addresses(true, eCable_addressMin_used, eCable_addressMax_used);
}

void eCable_Default_Settings() {
    eCable = eCable_Default;
    eCable_numMax = 3;
    Electrode_num_start = 1;
    Electrode_start_m = 0.0f;
    Electrode_m = 5.0f;
    Electrode_num_1st = 1;
}

void eCable_Set_User_Default() {
    eCable = eCable_UserDef;
    // The count bounds loops over eCable, so it is held to the array's size.
    eCable_numMax = std::clamp<int32_t>(eCable_UserDef_num, 0, int32_t(eCable_Array::high));
    const eCable_UserDef_Electrodes_Type& u = eCable_UserDef_Electrodes;
    Electrode_num_start = u.num_start;
    Electrode_start_m = u.start_m;
    Electrode_m = u.separation_m;
    Electrode_num_1st = u.num_1st;
    mGrid.xspacing_m = mGrid.yspacing_m = Electrode_m;
    mGrid.xy(1, 1) = Electrode_num_start;
    // The start number is a user setting and may lie outside the position table.
    if (Electrode_Position_Table::Contains(Electrode_num_start)) {
        Electrode_Positions[Electrode_num_start].x_m = Electrode_m;
        Electrode_Positions[Electrode_num_start].y_m = Electrode_m;
    }
}

namespace {

// One table entry's keys in the INI; `withName` false: the name is written but never read back.
void Readwrite_INI_Entry(const std::string& section, eCable_Type& c, const eCable_Type& def, bool withName) {
    Ini_Readwrite_Integer(section, "Electrode 1st", c.eNum_1st, def.eNum_1st);
    Ini_Readwrite_Integer(section, "Electrode last", c.eNum_last, def.eNum_last);
    Ini_Readwrite_Boolean(section, "used", c.used, def.used);
    if (withName) {
        Ini_Readwrite_String(section, "name", c.name, def.name);
    } else if (Ini_read == 0) {
        Ini_Write_String(section, "name", c.name);
    } else if (Ini_read == 1) {
        // Reading takes the name from the default entry, whatever the INI holds.
        c.name = def.name;
    }
}

}  // namespace

void eCable_Readwrite_INI() {
    constexpr int32_t kMax = int32_t(eCable_Array::high);
    Ini_Readwrite_Integer("Cable setup", "number of cables", eCable_numMax, 3);
    // Must come before the loop, which indexes eCable with the count read from the INI.
    if (Ini_read == 1) eCable_numMax = std::clamp(eCable_numMax, 0, kMax);
    // Entries above the count are neither read nor written and keep their values in memory.
    for (int32_t i = 1; i <= eCable_numMax; ++i)
        Readwrite_INI_Entry("Cable(" + std::to_string(i) + ")", eCable[i], eCable_Default[i], true);

    Ini_Readwrite_Integer("Cable User Def cables", "num", eCable_UserDef_num, 3);
    if (Ini_read == 1) eCable_UserDef_num = std::clamp(eCable_UserDef_num, 0, kMax);
    for (int32_t i = 1; i <= eCable_UserDef_num; ++i)
        Readwrite_INI_Entry("Cable User Def(" + std::to_string(i) + ")", eCable_UserDef[i], eCable_Default[i], false);

    const std::string electrodes = "Cable User Def electrodes";
    eCable_UserDef_Electrodes_Type& u = eCable_UserDef_Electrodes;
    // Has to precede the first-electrode key, whose default is u.num_start: an INI with just
    // "Start num" 5 yields 5 for both.
    Ini_Readwrite_Integer(electrodes, "Start num", u.num_start, 1);
    Ini_Readwrite_Single(electrodes, "Start (m)", u.start_m, 7, 3, 0.0f);
    Ini_Readwrite_Single(electrodes, "Separation (m)", u.separation_m, 7, 3, 5.0f);
    // Older files hold the first electrode under "Start num" (written after the reference electrode).
    Ini_Readwrite_Integer(electrodes, eCable_INI_Key_UserDef_num_1st, u.num_1st, u.num_start);

    eCable_Update_Used_Addresses();
    if (eCable_Profile_Readwrite_INI_hook) eCable_Profile_Readwrite_INI_hook();
}

void eCable_Readwrite_To_File(char letter) {
    // Any letter other than w or W reads.
    if (letter == 'w' || letter == 'W') {
        FileIO_write_Section_Header("Cable settings");
        // Written for information; the reading branch works out its count from the entries
        // instead.
        int32_t used = eCable_Used_Count();
        FileIO_Readwrite_Integer(0, "Number of used cables", used, 2, 0);
        for (int32_t i = 1; i <= Cables_in_Play(); ++i) {
            const std::string cable = "Cable(" + std::to_string(i) + ")";
            eCable_Type& c = eCable[i];
            int32_t u = c.used ? 1 : 0;
            // The reading branch repeats these key texts, trailing blank included, so both must be
            // changed together.
            FileIO_Readwrite_Integer(0, cable + " used ", u, 1, 0);
            FileIO_Readwrite_Integer(0, cable + " Electrode 1st ", c.eNum_1st, 3, 0);
            FileIO_Readwrite_Integer(0, cable + " Electrode last", c.eNum_last, 3, 0);
        }
        return;
    }
    int32_t highest_used = 0;
    // Covers the whole array, not eCable_numMax, as the count is only known once all entries have
    // been read.
    for (int32_t i = 1; i <= int32_t(eCable_Array::high); ++i) {
        const std::string cable = "Cable(" + std::to_string(i) + ")";
        eCable_Type& c = eCable[i];
        // -1 marks an absent key and so stays distinct from a stored 0, which means unused.
        int32_t u = -1;
        FileIO_Readwrite_Integer(1, cable + " used ", u, 1, -1);
        FileIO_Readwrite_Integer(1, cable + " Electrode 1st ", c.eNum_1st, 3, -1);
        FileIO_Readwrite_Integer(1, cable + " Electrode last", c.eNum_last, 3, -1);
        c.name = std::to_string(i);
        // Files without the used key name only the cables they used.
        c.used = u == -1 ? (c.eNum_1st != -1 && c.eNum_last != -1) : u == 1;
        if (c.used) highest_used = i;
    }
    // The highest used index, not the number of used cables: with 1 and 3 used it is 3, so that
    // entry 3 stays within the loops.
    eCable_numMax = highest_used;
    eCable_Update_Used_Addresses();
    // Comes last, when the table, its count and the address range already agree.
    if (eCable_File_Read_Address_Mode_hook) eCable_File_Read_Address_Mode_hook();
}

void eCable_Write_Check_Results() {
    if (!eCable_Check_Report_Lines_hook) return;
    const std::vector<std::string> report = eCable_Check_Report_Lines_hook();
    // Leaves before the header, so an empty report adds no section.
    if (report.empty()) return;
    FileIO_write_Section_Header("Cable check results");
    if (ProgrammSimulation) FileIO_writeln(std::string("* ") + "simulation mode");
    for (const std::string& line : report) {
        // Blank entries and separators starting with "---" are left out.
        if (line.empty() || line.rfind("---", 0) == 0) continue;
        // A report line may hold several lines of its own.
        size_t start = 0;
        for (;;) {
            const size_t end = line.find_first_of("\r\n", start);
            FileIO_writeln("* " + line.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            // A CR LF pair counts as one break: "a\r\nb" gives "* a" and "* b", with no blank line
            // between.
            start = end + (line.compare(end, 2, "\r\n") == 0 ? 2 : 1);
            // A break at the very end adds no further line, while a blank line in the middle is
            // kept as "* ".
            if (start >= line.size()) break;
        }
    }
}
