// The measurement list as the profile window's Set command builds it. For a profile: the generator of
// Electrode_MeasurementType (the full list when roll-back is on), then the roll-back cut, the
// pseudo-depth band, reversed or reciprocal points by Electrode_SpreadDirection, the sort, the
// full-range gradient's interleave, the IP order, the developer window's K limit and the coincident-point
// check. For a mapping grid: its generator and the check. Set runs the filters of model/mdata_reshape.h
// afterwards.
#pragma once

void mData_ary_create();
void mData_ary_create_XYZ();

// Hooks of units above or built later; nullptr = nothing happens (monitoring counts as not running).
// True while monitoring runs: no box tells how the remote electrodes are wired (set by the monitoring
// unit in measure/).
extern bool (*Moni_active_hook)();
// Shows and applies the custom-numbering list of type 6 (set by the custom-numbering window in survey/).
extern void (*mData_ary_Custom_List_hook)();
// Numbers the points and finds coincident ones at the end of a build: mData_ary_check, unless a test
// puts its own counter here.
extern void (*mData_ary_check_hook)();
