// Classification of a configuration by its electrode numbers (Wenner, dipole-dipole, gradient, ...).
#pragma once
#include <cstdint>
#include <string>

// Class of list entry i, or of the working record mData for i <= 0: 0 Wenner, 1 dipole-dipole,
// 2 Schlumberger, 3 pole-pole, 4 pole-dipole, 5 sounding-like, 6 none of these, 7 Wenner beta,
// 8 Wenner half, 9 multiple gradient, 10 full-range gradient, 30 gradient, 91 and 92 self potential.
int32_t mData_configuration_type(int32_t i);
// The same for explicit electrode numbers and current.
int32_t mData_configuration_class(int32_t A, int32_t B, int32_t M, int32_t N, float I_mA);
// For classes 0, 2 and 5: M and N are neighbours; false for every other class.
bool mData_MN_adjacent(int32_t i);
// The class that the whole list shares, 6 when it is mixed (and for an empty list). The index of every
// entry that is neither Wenner nor Schlumberger goes to the developer window's log.
int32_t mData_ary_configuration_type();

// The developer window's Memo_test, written whether its log switch is on or not.
extern void (*mData_Memo_test_hook)(const std::string& line);
