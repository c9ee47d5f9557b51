// Four-electrode configurations over the mapping grid: one configuration of the grid's type from a node
// in one step direction, the sweeps over nodes, levels and directions that make the grid's list,
// pole-pole around a circle of electrodes, and the list build of a mapping survey. Points go through
// mData_ary_set_ABMN from index 1 upwards; remote roles are MissingValue_int.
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

// The list of a mapping survey: the information boxes on the remote electrodes (none while monitoring
// runs), the grid's configurations, the custom list for type 6, then the check of a list that is not
// empty.
void mData_ary_create_XYZ();

// Hooks of units above or built later; nullptr = nothing happens (monitoring counts as not running).
// True while monitoring runs (set by the monitoring unit in measure/).
extern bool (*Moni_active_hook)();
// Shows and applies the custom-numbering list (set by the custom-numbering window in survey/).
extern void (*mData_ary_Custom_List_hook)();
// Numbers the points and finds coincident ones after a grid list is built: mData_ary_check, unless a
// test puts its own counter here.
extern void (*mData_ary_check_hook)();
