// Statistics of a series of readings (up to 10000 values, 1-based): moving-average convergence, mean with
// standard deviation and relative error, and the test for missing values.
#pragma once
#include <cstdint>

#include "core/range_array.h"

constexpr int32_t Statistics_N_max = 10000;
using Statistics_Values = RangeArray<float, 1, Statistics_N_max>;

// Mean of the last w values and its change in % against the window that ends `shift` values earlier.
// Too few values: mean missing, change +999.999; an earlier mean of 0 gives +999.999 too (averaging goes on).
void Statistics_MeanChange(int32_t n, const Statistics_Values& values, int32_t w, int32_t shift,
                           double& change_percent, double& mean);
// Population form; relerr = stddev / (sqrt(n) * mean) in %; out of range n shows a box and gives missing.
void Statistics_MeanStdDev(int32_t n, const Statistics_Values& values, double& mean, double& stddev,
                           double& relerr_percent);
bool Statistics_AllValid(const Statistics_Values& values, int32_t n);
