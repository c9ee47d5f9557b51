// Numbering of the measurement list and its coincident points: points that share a position (profiling:
// profile position, pseudo depth and spread; mapping: x, y and z; each within 0.001) keep the mean,
// minimum and maximum of rho and phase over their group, with the counts and the indices of the extremes.
#pragma once

// For every entry 1..mData_ary_max: num2 := the highest index of another coincident point (its own index
// when it has none); the rho and phase statistics over the point and all points coincident with it.
void mData_ary_check();
