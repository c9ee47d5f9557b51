// The mapping grid record mGrid: so far the configuration type and the node spacings that the geometry
// rules and the electrode map read. The grid layout and its generators extend this record.
#pragma once
#include <cstdint>

struct mGrid_Type {
    float xspacing_m = 5.0f;  // node spacing in m
    float yspacing_m = 5.0f;
    int32_t MeasurementType = 3;  // 0 Wenner (alpha), 3 pole-pole, 6 custom, 7 Wenner (beta), 20 square, 30, 91, 92
};

extern mGrid_Type mGrid;

// Back to the start values.
void mGrid_Reset();
