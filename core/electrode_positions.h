// The electrode position table (-1000..1000), its template copy, the lock table and the four remote
// electrodes, with the one guarded lookup every routine uses to find an electrode's record.
#pragma once
#include <cstdint>

#include "core/electrode_position_type.h"
#include "core/range_array.h"

using Electrode_Position_Table = RangeArray<Electrode_Position_Type, -1000, 1000>;

extern Electrode_Position_Table Electrode_Positions;
extern Electrode_Position_Table Electrode_Positions_template;
extern int32_t Electrode_Positions_template_num_1st;
extern RangeArray<bool, -1000, 1000> Electrode_Locked;
extern Electrode_Position_Type Electrode_Remote_A, Electrode_Remote_B, Electrode_Remote_M, Electrode_Remote_N;

// Roles of an electrode in a configuration.
enum class Electrode_Role { A, B, M, N };

Electrode_Position_Type& Electrode_Remote_of(Electrode_Role role);

// The record of electrode n in the given role. A remote electrode (MissingValue_int) and a number outside
// the table give the remote electrode's record of that role; no table is indexed with them.
const Electrode_Position_Type& Electrode_Position_Lookup(Electrode_Role role, int64_t n);
