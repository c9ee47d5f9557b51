#include "core/geofactor.h"

#include "core/mdata.h"

// Geometry comes with the electrode-position work; until then only the derived values follow.
void mData_calc_geometry(bool valid, bool stamp) { mData_calc_R_rho_phi(valid, stamp); }

void mData_set_XYZ_from_electrodes(const Electrode_Position_Type&, const Electrode_Position_Type&,
                                   const Electrode_Position_Type&, const Electrode_Position_Type&) {}
