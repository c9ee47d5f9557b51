// Geometric factor K: approximate from electrode numbers on an equidistant line, exact from 3-D
// positions with image electrodes mirrored at z = 0, and K of a list entry from the position table.
#pragma once
#include <cstdint>

#include "model/electrode_position_type.h"

// A, M, N, B electrode numbers (MissingValue_int = remote), a = spacing in m. Missing when undefined.
float Electrodes_K_1D(int32_t A, int32_t M, int32_t N, int32_t B, double a);
float Electrodes_K_3D(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                      const Electrode_Position_Type& PM, const Electrode_Position_Type& PN);
void mData_ary_calc_K_i(int32_t entry);
// The configuration type the geometry rules use: the profile's, or the grid's in mapping mode.
int32_t Geometry_MeasurementType();
