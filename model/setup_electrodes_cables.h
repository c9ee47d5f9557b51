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
