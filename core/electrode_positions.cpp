#include "core/electrode_positions.h"

#include "core/missing_values.h"

Electrode_Position_Table Electrode_Positions;
Electrode_Position_Table Electrode_Positions_template;
int32_t Electrode_Positions_template_num_1st = 1;
RangeArray<bool, -1000, 1000> Electrode_Locked(false);
Electrode_Position_Type Electrode_Remote_A, Electrode_Remote_B, Electrode_Remote_M, Electrode_Remote_N;

Electrode_Position_Type& Electrode_Remote_of(Electrode_Role role) {
    switch (role) {
        case Electrode_Role::A: return Electrode_Remote_A;
        case Electrode_Role::B: return Electrode_Remote_B;
        case Electrode_Role::M: return Electrode_Remote_M;
        case Electrode_Role::N: break;
    }
    return Electrode_Remote_N;
}

const Electrode_Position_Type& Electrode_Position_Lookup(Electrode_Role role, int64_t n) {
    if (n == MissingValue_int || !Electrode_Position_Table::Contains(n)) return Electrode_Remote_of(role);
    return Electrode_Positions[n];
}
