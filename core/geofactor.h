// Geometric factor, spread, pseudo depth and position of the data point in mData.
#pragma once
#include "core/electrode_position_type.h"

void mData_calc_geometry(bool valid, bool stamp);
void mData_set_XYZ_from_electrodes(const Electrode_Position_Type& PA, const Electrode_Position_Type& PB,
                                   const Electrode_Position_Type& PM, const Electrode_Position_Type& PN);
