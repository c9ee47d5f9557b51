// The cable table's rules (Unit_Setup_Electrodes_Cables, the part that needs no device and no window):
// electrode numbers to chain addresses and back, the address ranges, the last electrode of the spread,
// the table as text, the free cables of a running survey.
//
// The electrodes are numbered consecutively from the first electrode number through the used cables in
// table order; a cable's addresses run from eNum_1st to eNum_last, counting down when eNum_1st is the
// larger. Only entries 1..eCable_numMax take part.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/constvar.h"

// The chain address of electrode n, counting from electrode `first` (callers pass Electrode_num_1st).
// MissingValue_int when n lies below first or Electrode_num_1st, beyond all used cables, or is itself
// MissingValue_int (a remote electrode at an instrument terminal).
int32_t eCable_Electrode_to_Address(int32_t first, int32_t n);
// The electrode number of a chain address; the address itself when no used cable holds it. When two
// used cables share the address, the later one wins.
int32_t eCable_Address_to_Electrode(int32_t first, int32_t address);
// Every number from..to has an address (true for an empty range).
bool eCable_Electrodes_have_Addresses(int32_t first, int32_t from, int32_t to);
// Every electrode Electrode_num_1st..Electrode_num_last has its own number as address.
bool eCable_Numbering_is_Identity();
// Lowest and highest address over the cables (only the used ones when asked). An empty table leaves
// min at the largest integer and max at MissingValue_int.
void eCable_set_min_max_addresses(bool usedOnly, int32_t& min, int32_t& max);
// The last electrode of the spread, and the first electrode of the part that a roll-on (or roll-back)
// adds: the first electrode of the last used cable, or with electrode_rollback the last electrode of
// the first used cable.
void eCable_Calc_Last_Electrode(int32_t first, int32_t& rollOnFirst, int32_t& last);
// Sum of the electrode counts of the used cables.
int32_t eCable_Total_Electrodes();
// The mapping grid takes a roll-on: the first used cable's electrodes fill whole rows of the grid (more
// than one node wide) and all used cables fill the grid.
bool eCable_Fits_Mapping_Grid();

// The table as "first last used first last used ..." for entries 1..eCable_numMax (used as 1 or 0),
// and back: fields 3k-2, 3k-1, 3k (0 when absent) into entry k, used when the third is 1.
std::string eCable_Table_to_String();
void eCable_Table_from_String(const std::string& text);

// Which used cables no point still to be measured (mData_ary_JustNow + 1 .. mData_ary_max) needs:
// "Cable 1,2 free" / "Kabel 1,2 frei", cables counted among the used ones. Empty text and false unless
// active, every contact resistance is measured, the light mode is off, the list is not empty and a
// used cable exists.
bool eCable_Find_free_Cables(bool active, std::string& text);

// MeasureR_all_Electrodes_measured of the contact-resistance measurement; set by the wiring. nullptr
// counts as "not all measured": no cable is called free while that is unknown, so nobody unplugs a
// cable on a guess.
extern bool (*eCable_MeasureR_all_Electrodes_measured_hook)();
// The developer window shows the free-cables text and the range of points looked at.
extern void (*eCable_Free_Cables_Show_hook)(const std::string& text, int32_t from, int32_t to);

// The four electrode values of the user default, beside eCable_UserDef and eCable_UserDef_num.
struct eCable_UserDef_Electrodes_Type {
    int32_t num_start = 1;      // reference electrode number
    float start_m = 0.0f;       // profile position of the reference electrode
    float separation_m = 5.0f;  // electrode separation
    int32_t num_1st = 1;        // first electrode number
};
extern eCable_UserDef_Electrodes_Type eCable_UserDef_Electrodes;

// Factory table: eCable_Default with cables 1..3, reference electrode 1 at 0 m, separation 5 m, first
// electrode 1.
void eCable_Default_Settings();
// The user default into the table and the electrode values; the mapping grid's spacing becomes the
// separation, its first node the reference electrode.
void eCable_Set_User_Default();
// The number of used cables among entries 1..eCable_numMax.
int32_t eCable_Used_Count();
// eCable_addressMin_used and eCable_addressMax_used from the used cables.
void eCable_Update_Used_Addresses();

// The INI sections "Cable setup", "Cable(i)", "Cable User Def cables", "Cable User Def(i)" and
// "Cable User Def electrodes", direction by Ini_read; then the used address range and the profile's
// INI keys in the same direction. The reference electrode is stored as "Start num", the first
// electrode as "1st num"; a file without "1st num" (older versions wrote both under "Start num")
// gives the first electrode the value of "Start num". Throws Ini_Error when the file cannot be written.
void eCable_Readwrite_INI();
constexpr const char* eCable_INI_Key_UserDef_num_1st = "1st num";

// The data-file section "Cable settings": the letter 'w' or 'W' writes, any other letter reads. Reading
// looks at all twelve entries; eCable_numMax becomes the highest used one.
void eCable_Readwrite_To_File(char letter);
// The data-file section "Cable check results": the cable test window's report, when it has lines.
void eCable_Write_Check_Results();

// The profile's INI keys (Setup_Electrodes_Profile_Readwrite_INI), read or written with the cable keys.
extern void (*eCable_Profile_Readwrite_INI_hook)();
// After the "Cable settings" section is read: the address length and limits for the addresses read
// (eCable_Address_Mode_after_File_Read of the cable window's checks). nullptr leaves the limits alone.
extern void (*eCable_File_Read_Address_Mode_hook)();
// The cable test window's report lines (its Memo_tx0). nullptr: no report.
extern std::vector<std::string> (*eCable_Check_Report_Lines_hook)();
// Start values of this unit's own variables (tests).
void eCable_Reset();
