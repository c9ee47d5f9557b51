// The position record of one electrode or data point.
#pragma once
#include <cstdint>

struct Electrode_Position_Type {
    double x_m = 0;  // x in m (latitude in the GPS moving-array mode)
    double y_m = 0;  // y in m (longitude)
    double z_m = 0;  // height in m; negative below the surface in boreholes
    double p_m = 0;  // position along the profile line in m
    double d_m = 0;  // signed horizontal distance from the profile line in m
    bool used = false;
    int32_t borehole = 0;  // 0 = surface

    bool operator==(const Electrode_Position_Type&) const = default;
};
