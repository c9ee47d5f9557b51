/*
 * Sorts electrode configurations into numbered classes by comparing the distances between their
 * electrode numbers. One function holds the rules for a single configuration; the others feed it a
 * list entry or the working record, or compare the results over the whole list to find a class
 * that it shares. The list itself is only read.
 */
#include "model/mdata_configuration.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "core/tools_number.h"
#include "model/mdata.h"

void (*mData_Memo_test_hook)(const std::string& line) = nullptr;

int32_t mData_configuration_class(int32_t A_, int32_t B_, int32_t M_, int32_t N_, float I_mA) {
    // Widened to 64 bits so that no sum or difference of two electrode numbers can overflow.
    const int64_t A = A_, B = B_, M = M_, N = N_;
    auto remote = [](int64_t e) { return e <= -1001; };
    const bool rA = remote(A), rB = remote(B), rM = remote(M), rN = remote(N);
    const int64_t AM = std::llabs(A - M), AN = std::llabs(A - N), MN = std::llabs(M - N), AB = std::llabs(A - B),
                  BM = std::llabs(B - M), BN = std::llabs(N - B);
    const int64_t S = std::max({AM, AN, MN, AB, BM, BN});
    // Midpoints in tenths of an electrode step; (X+Y)/2*10 is always whole.
    const bool same_mid = (A + B) * 5 == (M + N) * 5;

    // The first rule that matches wins, so the order of the tests matters. With A and B remote, a
    // positive current gives 30, zero or a negative one 92.
    if (rA && rB && !rM && !rN && M != N) return I_mA > 0 ? 30 : 92;
    if (rA && rB && rN && !rM) return 91;
    if (!rA && !rM && A != M && rN && rB) return 3;
    const bool four = !rA && !rB && !rM && !rN && A != B && A != M && A != N && B != M && B != N && M != N;
    if (four && AB != S && MN + AB < S && MN != AB && !same_mid) return 10;
    if (four && AB == S && !same_mid) return 9;
    const bool three = !rA && !rM && !rN && rB && A != M && A != N && M != N;
    if (three && (AM >= MN || AN >= MN)) return AM == MN ? 8 : 4;
    const bool dipdip = four && MN == AB && !same_mid && MN + AB < S;
    // A 1, B 2, M 3, N 4 has BM equal to MN and gives 7; with M 4 and N 5 the gap BM is 2 and the
    // result is 1.
    if (dipdip) return (MN == BN || MN == BM) ? 7 : 1;
    // With A 1: B 4, M 2, N 3 gives 0; B 6, M 3, N 4 gives 2; B 6, M 2, N 5 gives 5.
    if (four && 3 * MN == AB && same_mid && AB == S) return 0;
    if (four && 3 * MN < AB && AB == S && same_mid) return 2;
    if (four && AB < 3 * MN && same_mid && AB == S) return 5;
    return 6;
}

int32_t mData_configuration_type(int32_t i) {
    const mData_type& d = i <= 0 ? mData : mData_ary[i];
    return mData_configuration_class(d.A, d.B, d.M, d.N, d.I_mA);
}

bool mData_MN_adjacent(int32_t i) {
    const int32_t c = mData_configuration_type(i);
    if (c != 0 && c != 2 && c != 5) return false;
    const mData_type& d = i <= 0 ? mData : mData_ary[i];
    return std::llabs(int64_t(d.M) - int64_t(d.N)) == 1;
}

int32_t mData_ary_configuration_type() {
    const int32_t n = mData_ary_max;
    if (n < 1) return 6;
    std::vector<int32_t> cls(size_t(n) + 1);
    for (int32_t i = 1; i <= n; ++i) {
        cls[size_t(i)] = mData_configuration_type(i);
        if (cls[size_t(i)] != 0 && cls[size_t(i)] != 2 && mData_Memo_test_hook) mData_Memo_test_hook(std::to_string(i));
    }
    auto all_in = [&](std::initializer_list<int32_t> set) {
        for (int32_t i = 1; i <= n; ++i)
            if (std::find(set.begin(), set.end(), cls[size_t(i)]) == set.end()) return false;
        return true;
    };
    auto mid_MN = [](int32_t i) { return (double(mData_ary[i].M) + double(mData_ary[i].N)) / 2.0; };
    const double mid_1st = mid_MN(1);
    auto same_mid_MN = [&] {
        for (int32_t i = 2; i <= n; ++i)
            if (!Is_Equal(mid_MN(i), mid_1st, 0.1)) return false;
        return true;
    };

    // Later rules are narrower and win: Wenner points alone are Wenner, not Schlumberger, and around one
    // midpoint they are a sounding.
    int32_t type = 6;
    if (all_in({0, 2})) type = 2;
    if (all_in({0})) type = 0;
    // Midpoints are multiples of 0.5, so the tolerance of 0.1 only absorbs rounding. A single
    // Wenner point has no other midpoint to differ from and ends as 5.
    if (all_in({0, 2, 5}) && same_mid_MN()) type = 5;
    if (all_in({1, 7})) type = 1;
    if (all_in({7})) type = 7;
    if (all_in({4, 8})) type = 4;
    for (int32_t only : {8, 9, 10, 3, 91, 92, 30})
        if (all_in({only})) type = only;
    return type;
}
