// Array generators for profiles: for electrodes Electrode_num_1st..Electrode_num_last each array type
// appends its four-electrode configurations in a fixed order from index `start` upwards (start 1, or
// mData_ary_max + 1 for the second half of a combined type). Remote roles are MissingValue_int.
// Gradient arrays: core/generators_gradient.h.
#pragma once
#include <cstdint>

void Electrodes_Wenner(int32_t start, int32_t level_1st, int32_t level_last);
// Dipole-dipole (A B N M); with n from 1 to 1 it is Wenner beta.
void Electrodes_DipoleDipole(int32_t start, int32_t level_1st, int32_t level_last, int32_t n_1st, int32_t n_last,
                             int32_t rule);
void Electrodes_Schlumberger(int32_t start, int32_t level_1st, int32_t level_last, int32_t n_1st, int32_t n_last,
                             int32_t rule);
// Pole-dipole (B remote); with n from 1 to 1 it is Wenner half.
void Electrodes_PoleDipole(int32_t start, int32_t level_1st, int32_t level_last, int32_t n_1st, int32_t n_last);
void Electrodes_PolePole(int32_t start, int32_t level_1st, int32_t level_last);
void Electrodes_Gradient(int32_t start, int32_t level_1st, int32_t level_last);
// reference < 0: N remote; 0: N = M + 1; > 0: N is that fixed electrode.
void Electrodes_SelfPotential(int32_t first, int32_t last, int32_t reference);
void Electrodes_Sounding(int32_t first, int32_t last, int32_t level_1st, int32_t level_last, int32_t n_1st,
                         int32_t n_last);

// Runs the generator of Electrode_MeasurementType with the profile's settings, the combined types 101 and
// 102 as their two halves. False for the custom list (6) and unknown types: they have no generator here.
bool Electrodes_Generate_Profile();
