#include "model/mdata_configuration.h"

#include <algorithm>
#include <cstdlib>

#include "model/mdata.h"

int32_t mData_configuration_class(int32_t A_, int32_t B_, int32_t M_, int32_t N_, float I_mA) {
    const int64_t A = A_, B = B_, M = M_, N = N_;
    auto remote = [](int64_t e) { return e <= -1001; };
    const bool rA = remote(A), rB = remote(B), rM = remote(M), rN = remote(N);
    const int64_t AM = std::llabs(A - M), AN = std::llabs(A - N), MN = std::llabs(M - N), AB = std::llabs(A - B),
                  BM = std::llabs(B - M), BN = std::llabs(N - B);
    const int64_t S = std::max({AM, AN, MN, AB, BM, BN});
    // Midpoints in tenths of an electrode step; (X+Y)/2*10 is always whole.
    const bool same_mid = (A + B) * 5 == (M + N) * 5;

    if (rA && rB && !rM && !rN && M != N) return I_mA > 0 ? 30 : 92;
    if (rA && rB && rN && !rM) return 91;
    if (!rA && !rM && A != M && rN && rB) return 3;
    const bool four = !rA && !rB && !rM && !rN && A != B && A != M && A != N && B != M && B != N && M != N;
    if (four && AB != S && MN + AB < S && MN != AB && !same_mid) return 10;
    if (four && AB == S && !same_mid) return 9;
    const bool three = !rA && !rM && !rN && rB && A != M && A != N && M != N;
    if (three && (AM >= MN || AN >= MN)) return AM == MN ? 8 : 4;
    const bool dipdip = four && MN == AB && !same_mid && MN + AB < S;
    if (dipdip) return (MN == BN || MN == BM) ? 7 : 1;
    if (four && 3 * MN == AB && same_mid && AB == S) return 0;
    if (four && 3 * MN < AB && AB == S && same_mid) return 2;
    if (four && AB < 3 * MN && same_mid && AB == S) return 5;
    return 6;
}

int32_t mData_configuration_type(int32_t i) {
    const mData_type& d = i <= 0 ? mData : mData_ary[i];
    return mData_configuration_class(d.A, d.B, d.M, d.N, d.I_mA);
}
