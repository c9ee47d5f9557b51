// Reciprocal groups: each configuration of the measurement list with its reversed (B A N M), reciprocal
// (M N A B) and reversed reciprocal (N M B A) forms found later in the list, up to four members, and the
// repeatability of rho and phase over the measured members.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/missing_values.h"
#include "core/range_array.h"

// The four member slots of a group, 1..4; a slot outside is a fault, as with every ranged array.
template <typename T>
struct mData_reciprocal_Slots {
    T slot[4];
    T& operator[](int64_t i) { return slot[Index(i)]; }
    const T& operator[](int64_t i) const { return slot[Index(i)]; }

private:
    static size_t Index(int64_t i) {
        if (i < 1 || i > 4) throw std::out_of_range("reciprocal slot " + std::to_string(i) + " outside 1..4");
        return size_t(i - 1);
    }
};

constexpr int32_t mData_reciprocal_members_max = 4;

struct mData_reciprocal_Type {
    bool taken = false;  // the list entry with this record's index belongs to a group
    int32_t num_per_Position = 0;
    int32_t num_valid = 0;
    mData_reciprocal_Slots<float> rho{};
    mData_reciprocal_Slots<float> phi{};
    mData_reciprocal_Slots<int32_t> index{};
    float rho_mean = 0;
    float rho_error_proz = 0;
    float phi_mean = 0;
    float phi_error_proz = 0;
};

extern RangeArray<mData_reciprocal_Type, 1, 45000> mData_reciprocal_ary;
extern int32_t mData_reciprocal_ary_max;  // number of groups

// Summary of the last statistics run over the groups with at least two members with a valid rho.
struct mData_reciprocal_Summary_Type {
    int32_t n_measured = 0;  // groups evaluated
    float rho_error_min = MissingValue_single, rho_error_mean = MissingValue_single,
          rho_error_max = MissingValue_single;
    float phi_error_min = MissingValue_single, phi_error_mean = MissingValue_single,
          phi_error_max = MissingValue_single;
    float num_valid_mean = 0;  // 0 when no group was evaluated
};
extern mData_reciprocal_Summary_Type mData_reciprocal_Summary;

// With unmark, the reset of a group hands each member's list index to the edit window.
extern void (*mData_reciprocal_unmark_hook)(int32_t i);
// The developer window's Memo7: the search's progress lines when its log is on.
extern void (*mData_reciprocal_Memo7_hook)(const std::string& line);

// Empties every group, clears every taken mark and the summary; no groups afterwards.
void mData_reciprocal_reset();
// Empties group k (its members and values); taken marks stay.
void mData_reciprocal_reset_i(int32_t k, bool unmark);
// Adds list entry i to group k and marks it taken; a full group takes nothing more.
void mData_reciprocal_ary_set(int32_t k, int32_t i);
// Groups the list anew, then the statistics.
void mData_reciprocal_search(bool log);
// Mean and relative standard error (%) of rho and phase per group, and the summary over the groups.
void mData_reciprocal_statistics();
// The summary as text lines.
void mData_reciprocal_show_statistics(std::vector<std::string>& memo, bool clear);
