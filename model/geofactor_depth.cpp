/*
 * Pure functions that turn electrode numbers and lengths into pseudo-depth factors; they share no
 * state, and the n of the first selects the table column in the second.
 */
#include "model/geofactor_depth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/missing_values.h"
#include "core/tools.h"

int32_t mData_n_factor(int32_t type, int32_t A, int32_t B, int32_t M, int32_t N) {
    const int64_t L = int64_t(Int_Max4(A, B, M, N)) - Int_Min4(A, B, M, N);
    const int64_t a = std::llabs(int64_t(M) - N);
    switch (type) {
        case 0:
        case 3: return 1;
        case 1:
        case 2:
        case 4:
            if (a == 0) return -99;  // M = N: no dipole, no factor
            // Example: A, B, M, N = 1, 2, 4, 5 has length 4 and dipoles of 1, so n = (4 - 1 - 1) /
            // 1 = 2. The division drops any fraction.
            if (type == 1) return int32_t((L - std::llabs(int64_t(A) - B) - a) / a);
            if (type == 2) return int32_t(std::llabs(int64_t(std::min(A, B)) - std::min(M, N)) / a);
            return int32_t((L - a) / a);
        default: return -99;
    }
}

float Depth_factor_Edwards(int32_t type, int32_t n, float S, float Z) {
    static constexpr float dipdip[8] = {0.139f, 0.174f, 0.192f, 0.203f, 0.211f, 0.216f, 0.220f, 0.224f};
    static constexpr float schlum[8] = {0.173f, 0.186f, 0.189f, 0.190f, 0.190f, 0.191f, 0.191f, 0.191f};
    static constexpr float poledip[8] = {0.296f, 0.308f, 0.330f, 0.341f, 0.349f, 0.354f, 0.358f, 0.361f};
    // n = 2 reads the second entry; 8 and above, but also -99, read the last.
    const int k = (n >= 1 && n <= 7) ? n - 1 : 7;
    float f;
    switch (type) {
        case 0: f = 0.173f; break;
        case 7: f = 0.139f; break;
        case 3: f = 0.867f; break;
        case 1: f = dipdip[k]; break;
        case 2: f = schlum[k]; break;
        case 4: f = poledip[k]; break;
        default: return std::fabs(Z);
    }
    return std::fabs(S * f);
}

// Both branches meet at c = 7, where 0.11 + 4 * 0.00375 = 0.125, so the depth does not jump.
double Depth_ratio_factor(double c) { return c >= 7 ? 0.125 : 0.11 + (c - 3) * 0.25 * 0.015; }
