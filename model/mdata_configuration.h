// Classification of a configuration by its electrode numbers (Wenner, dipole-dipole, gradient, ...).
#pragma once
#include <cstdint>

// Class of list entry i, or of the working record mData for i <= 0: 0 Wenner, 1 dipole-dipole,
// 2 Schlumberger, 3 pole-pole, 4 pole-dipole, 5 sounding-like, 6 none of these, 7 Wenner beta,
// 8 Wenner half, 9 multiple gradient, 10 full-range gradient, 30 gradient, 91 and 92 self potential.
int32_t mData_configuration_type(int32_t i);
// The same for explicit electrode numbers and current.
int32_t mData_configuration_class(int32_t A, int32_t B, int32_t M, int32_t N, float I_mA);
