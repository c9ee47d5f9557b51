// Cutting and extending the measurement list after its generator: the mirrored and the reciprocal
// configurations, the roll-on/roll-back cut, the pseudo-depth band, the K limit, the remote-electrode
// filters that the profile window runs after building, and dropping every second electrode. Deleting
// keeps the remaining points in their order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The mirrored configuration by Electrode_MeasurementType: 0, 2, 5 (B, A, N, M); 1, 7 (M, N, A, B);
// 3 (M, B, A, N); 4 (N, B, A + N - M, A); 8 (N, B, M, A). Any other type shows the box
// "Problem in procedure "reverse_ABMN"" and gives false.
bool reverse_ABMN(int32_t A, int32_t B, int32_t M, int32_t N, int32_t& A2, int32_t& B2, int32_t& M2, int32_t& N2);

// For every point i = 1..L of the list, its mirrored (reverse_ABMN) or its reciprocal configuration
// (A' = M, B' = N, M' = A, N' = B) through the append routine: in place of point i, or with keep after
// the L points, in the same order (past 45000 points the rest is dropped with the append routine's box).
// A point that has no mirror stays as it is, or gets no partner.
void mData_ary_reverse(bool keep);
void mData_ary_reciprocal(bool keep);

// The roll-on/roll-back cut chosen by DevSettings.RadioGroup2. With roll-back on a point stays when one
// of its electrodes is <= Electrode_num_1stRollOn, else with roll-on when one is >= it; remote roles
// take no part. Variant 2 cuts in place and writes its log to Form_Test_MemoRollOnBack; 0 and 1 rebuild
// the list through mData_ary_reset and the append routine, with their boxes; 3 does nothing.
void mData_ary_reduce_using_RollOn_RollBack();
// The developer window's MemoRollOnBack: the lines of the last cut. A tested point's two lines are kept
// as its numbers and become text only when read, so cutting a list of 45000 points formats nothing.
class Roll_Log {
public:
    void clear() { entries_.clear(), texts_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void Add(const std::string& line);
    // "<prefix>i=<i> mData_ary_max=<count> A=.. B=.. M=.. N=.. <verdict>"
    void Add_Point(const char* prefix, int32_t i, int32_t count, int32_t A, int32_t B, int32_t M, int32_t N,
                   const char* verdict);
    // "i=<i> mData_ary_max=<count>"
    void Add_Count(int32_t i, int32_t count);
    std::string operator[](size_t k) const;  // 0-based
    std::vector<std::string> Lines() const;

private:
    struct Entry {
        const char* prefix;   // nullptr: a text line (texts_[i]) or, with verdict nullptr, a count line
        const char* verdict;
        int32_t i, count, A, B, M, N;
    };
    std::vector<Entry> entries_;
    std::vector<std::string> texts_;
};
extern Roll_Log Form_Test_MemoRollOnBack;

// When mData_ary_resort_reduce_to is on: mData_ary_reduce_depth with the profile's band and percentage.
void mData_ary_reduce_depth_settings();
// Thins the points "in" the band [min(z1, z2), max(z1, z2)] of pZ_m (inside: within it, else at or beyond
// its edges) to the fraction 0 <= fraction < 1 (below 0.001 all of them go): about every 1/fraction-th
// point of each run of such points stays, the first after a point outside the band included.
void mData_ary_reduce_depth(bool inside, float z1, float z2, double fraction);

// Keeps the points whose K_m is not above limit; a missing K stays.
void mData_ary_delete_K_above(double limit);

// After building, in this order: the remote electrode numbers into the points
// (Electrodes_Remote_Numbers_to_mData), mData_ary_filter_remote_AB, mData_ary_filter_by_configuration.
void mData_ary_filters_after_building();
// Gradient (30) with remote A or B wired to an electrode: only points whose M and N lie on the inner side
// of those electrodes stay; each one writes its case to the light-mode window's memo.
void mData_ary_filter_remote_AB();
// Pole-dipole and Wenner half (4, 8) with B, pole-pole (3) with B and/or N, self potential (91) with N
// wired to an electrode: only points whose wired electrode lies beyond the others (91: N differs from M)
// stay. Every other case leaves the list as it is.
void mData_ary_filter_by_configuration();
// The light-mode window's memo gets a line (set by the light-mode window in app/); nullptr = no log.
extern void (*Light_Memo_Add_hook)(const std::string& line);

// Keeps the points whose electrodes all have the parity of Electrode_num_1st (remote roles take no part)
// and marks the electrodes Electrode_num_1st..Electrode_num_last used exactly when they have it; when no
// point would stay, nothing changes.
void mData_ary_delete_inactive_electrodes();

// In profiling, with four line electrodes and no remote electrode wired to one: M and N lie strictly
// between A and B.
bool mData_MN_inside_AB(int32_t A, int32_t B, int32_t M, int32_t N);
