// Pseudo-depth rules: the dipole factor n, the median-depth table and the Schlumberger ratio factor.
#pragma once
#include <cstdint>

int32_t mData_n_factor(int32_t type, int32_t A, int32_t B, int32_t M, int32_t N);
// |S| times the median-depth factor of the type and n; |Z| for a type without a table.
float Depth_factor_Edwards(int32_t type, int32_t n, float S, float Z);
// Depth factor of Schlumberger and sounding for c = AB / MN.
double Depth_ratio_factor(double c);
