// Four-electrode configurations over the mapping grid: one configuration of the grid's type from a node
// in one step direction, the sweeps over nodes, levels and directions that make the grid's list, and
// pole-pole around a circle of electrodes. Points go through mData_ary_set_ABMN from index 1 upwards;
// remote roles are MissingValue_int. The list build of a mapping survey: model/mdata_create.h.
#pragma once
#include <cstdint>

class mData_Appender;

// The configuration of mGrid.MeasurementType that starts at node (x, y) with nodes P_k = (x, y) +
// k * (dx, dy) * L; appended to `out` when its electrodes are valid and pass the roll-on test. Square
// (20) knows the x, the y and the rising diagonal step; any other step gives no square.
bool mGrid_Node_Config(mData_Appender& out, int64_t x, int64_t y, int64_t L, int64_t dx, int64_t dy);

// Pole-pole with A and M = A + L on a closed ring of the electrodes first..last, for L = L1..L2.
void mGrid_Circle_PolePole(int32_t first, int32_t last, int32_t L1, int32_t L2);

// The grid's whole list by its levels and spread type; with the circle layout only pole-pole "all".
void mGrid_Electrodes_Configurations();
