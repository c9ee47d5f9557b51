// Reordering the measurement list: the stable sort by an electrode, the profile position or the pseudo
// depth, the round order for induced-polarisation measuring and the interleave of the full-range
// gradient. Every routine works on entries 1..mData_ary_max and keeps the records as they are.
#pragma once
#include <cstdint>
#include <vector>

// Puts the records in the given order: new entry k is old entry order[k - 1]; order holds every index
// 1..mData_ary_max once.
void mData_ary_reorder(const std::vector<int32_t>& order);

// Stable sort by key: 1 A, 2 B, 3 M, 4 N (as numbers, so a remote role comes first), 5 p_m, 6 pZ_m; any
// other key (0, 7) sorts by index and leaves the list as it is. Equal keys keep their order.
void mData_ary_sort(int32_t key, bool increasing);

// False when the key names a remote role of the type: type 3 with key 2 or 4, types 4 and 8 with key 2,
// types 30 and 92 with key 1 or 2, type 91 with key 1, 2 or 4, types 6 and 100 always. Then key := 0 and
// the profile window shows it.
bool mData_ary_sort_allowed(int32_t type, int32_t& key);

// The order for induced polarisation: in round after round, the list is taken in order, and a point is
// taken when neither M nor N (type 3: M) has been a current electrode (A or B, numbers > 0) of a point
// taken before it in the same round. The list becomes the taking order, or its reverse when decreasing.
void mData_ary_sort_IP_rounds(bool increasing);

// The full-range gradient's order: a point whose M or N was a current electrode of the point before it
// (in the order generated) is held back behind the next point, which is taken without the test; a held
// back last point stays where it is.
void mData_ary_interleave_FRG();

// The profile window shows Electrode_mDataSortBy and Electrode_mDataSortInc again after a build changed
// them (set by the profile window in survey/); nullptr = nothing shown.
extern void (*Setup_Electrodes_Profile_Show_Sort_hook)();
