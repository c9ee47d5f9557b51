// Where the electrodes of a mapping survey stand: the grid size from the electrode positions (a data file
// read back), and the layouts that put the electrodes on the grid's nodes and give them positions.
#pragma once

// xsize and ysize from the spread of the electrodes Electrode_num_1st..Electrode_num_last around the
// first one, in node spacings; node (1,1) holds the first electrode. An empty range shows an error box
// and keeps the sizes.
void mGrid_Size_from_Positions();

// Lays the electrodes out from the electrode at node (1,1): on a circle (C), or walking the nodes row by
// row (zig-zag, serpentine Loops, L-, U-shaped, rectangle R); every other node is emptied first. With
// List the profile window's table is used instead. The circle asks for the electrode spacing when
// ask_circle_spacing is set. In mapping mode Electrode_num_last drops to the last electrode placed.
void Electrodes_Calc_Layout(bool ask_circle_spacing);

// Places the electrodes from the profile window's positions table (set by the profile window in survey/);
// nullptr = nothing happens.
extern void (*Electrodes_Calc_Layout_List_hook)();
