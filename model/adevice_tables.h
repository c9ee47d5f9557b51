// The instrument's frequency and current tables, addressed by 1-based step indices. The driver wrapper
// fills them from the driver whenever a connected instrument is opened; entries past the steps hold -1.
#pragma once
#include <cstdint>

#include "core/range_array.h"

extern RangeArray<float, 1, 10> aDevice_f_Hz;  // Hz
extern RangeArray<float, 1, 10> aDevice_I_uA;  // microampere
extern int32_t aDevice_f_num_Min, aDevice_f_num_Max, aDevice_f_num_default;
extern int32_t aDevice_i_num_Min, aDevice_i_num_Max, aDevice_i_num_default;

// The instrument allows A and B to stay switched on (the driver's answer).
extern bool aDevice_allow_AB_on;

// Back to the start values (tests, and before the first instrument is opened).
void aDevice_Tables_Reset();
